// What the skeleton and filler tests share: stream data of a given size, one object's text in a
// written file, and an output that cuts its source file short on the first block it receives
// (a source that changes on disk while it is being copied).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "common/sonuc.h"
#include "ortak/pdf_yapici.h"
#include "pdf/yazici.h"

namespace kolvex::deneme {

// `n` bytes that differ with `tohum`, so that equal sizes do not mean equal data.
inline std::string veri(std::size_t n, unsigned tohum) {
  std::string s(n, '\0');
  std::uint32_t x = tohum * 2654435761u + 1;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

// "N G obj\n … endobj\n" of object `no` as it was written, or empty.
inline std::string nesne_metni(std::string_view pdf, std::uint32_t no) {
  const std::string bas = "\n" + std::to_string(no) + " 0 obj\n";
  auto b = pdf.find(bas);
  if (b == std::string_view::npos) return {};
  auto s = pdf.find("endobj\n", b);
  return std::string(pdf.substr(b + 1, s + 7 - b - 1));
}

// A source with one of everything the skeleton writer treats differently:
//    4 the page's Flate content                 copied
//    5 a 5,000,000-byte image, stale /KVKucult   placeholder
//    6 a 40,000-byte image, stale /KVIskelet and /KVSikistir   copied, without them
//    7, 8 identical 70,000-byte images          placeholders, both naming 7
//    9 2,048 bytes reachable only via /PieceInfo    placeholder of itself
//   10 50 bytes reachable only via /PieceInfo       copied
//   11 a 2,048-byte form reached from the page and from /PieceInfo   copied
//   12 a 70,000-byte font program (/Length1)    placeholder
// and a trailer with /Info and /ID.
inline std::string zengin_kaynak() {
  const std::string gri = "/Type /XObject /Subtype /Image /BitsPerComponent 8 /ColorSpace /DeviceGray ";
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3,
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /XObject << /B 5 0 R "
          "/K 6 0 R /C1 7 0 R /C2 8 0 R /F 11 0 R >> /Font << /F1 15 0 R >> >> /PieceInfo << /Kolvex << /Private "
          "<< /Buyuk 9 0 R /Kucuk 10 0 R /Ortak 11 0 R >> >> >> >>");
  y.akis(4, "/Filter /FlateDecode", sikistir("q 1 0 0 1 0 0 cm /B Do Q BT /F1 12 Tf (a) Tj ET"));
  y.akis(5, gri + "/Width 2500 /Height 2000 /KVKucult [10 10 1]", veri(5000000, 5));
  y.akis(6, gri + "/Width 200 /Height 200 /KVIskelet [0 1 2] /KVSikistir 3", veri(40000, 6));
  y.akis(7, gri + "/Width 350 /Height 200", veri(70000, 7));
  y.akis(8, gri + "/Width 350 /Height 200", veri(70000, 7));
  y.akis(9, "", veri(2048, 9));
  y.akis(10, "", veri(50, 10));
  y.akis(11, "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", "0 0 1 1 re f" + std::string(2036, ' '));
  y.akis(12, "/Length1 70000", veri(70000, 12));
  y.nesne(13,
          "<< /Type /FontDescriptor /FontName /Deneme /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 800 "
          "/Descent -200 /CapHeight 700 /StemV 80 /FontFile2 12 0 R >>");
  y.nesne(14, "<< /Producer (deneme) >>");
  y.nesne(15,
          "<< /Type /Font /Subtype /TrueType /BaseFont /Deneme /FirstChar 97 /LastChar 97 /Widths [500] "
          "/FontDescriptor 13 0 R >>");
  y.xref("/Root 1 0 R /Info 14 0 R /ID [<0102> <0304>]");
  return y.metin;
}

class KesenYazici final : public pdf::Yazici {
 public:
  KesenYazici(std::string& hedef, std::filesystem::path kaynak, std::uint64_t boy)
      : hedef_(hedef), kaynak_(std::move(kaynak)), boy_(boy) {}
  common::Sonuc<void, std::error_code> yaz(std::string_view bayt) override {
    if (!kesildi_) std::filesystem::resize_file(kaynak_, boy_);
    kesildi_ = true;
    hedef_ += bayt;
    return {};
  }

 private:
  std::string& hedef_;
  std::filesystem::path kaynak_;
  std::uint64_t boy_;
  bool kesildi_ = false;
};

}  // namespace kolvex::deneme
