/*
 * Builds PDF text by appending pieces to the public metin string. For each object number it
 * records either the byte offset of its latest definition (ofsetler_) or its place in an object
 * stream (akista_). xref and xref_akisi read those maps and write a classic table or a
 * cross-reference stream at the current end, so they must follow every object they list.
 * nesne_akisi packs several objects into one stream compressed with sikistir. The functions at the
 * end assemble fixed documents from these steps.
 */
#include "ortak/pdf_yapici.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kolvex::deneme {

std::string sikistir(std::string_view veri) {
  // compressBound gives the worst-case size, and compress2 lowers boy to the real length, which
  // the resize then keeps. Level 6 is used.
  uLongf boy = compressBound(static_cast<uLong>(veri.size()));
  std::string s(boy, '\0');
  if (compress2(reinterpret_cast<Bytef*>(s.data()), &boy, reinterpret_cast<const Bytef*>(veri.data()),
                static_cast<uLong>(veri.size()), 6) != Z_OK)
    throw std::runtime_error("sıkıştırılamadı");
  s.resize(boy);
  return s;
}

// The second line is a comment of four bytes above 127, the usual sign that the file holds binary
// data.
PdfYapici::PdfYapici(std::string_view surum) { metin = "%PDF-" + std::string(surum) + "\n%\xE2\xE3\xCF\xD3\n"; }

PdfYapici& PdfYapici::nesne(std::uint32_t no, std::string_view govde, std::uint16_t kusak) {
  // The offset is where "N G obj" starts, and a redefinition replaces it. Erasing the akista_
  // entry makes this plain definition win over an earlier object-stream placement.
  ofsetler_[no] = metin.size();
  akista_.erase(no);
  metin += std::to_string(no) + " " + std::to_string(kusak) + " obj\n" + std::string(govde) + "\nendobj\n";
  return *this;
}

PdfYapici& PdfYapici::akis(std::uint32_t no, std::string_view sozluk, std::string_view veri,
                           std::optional<std::string> uzunluk) {
  // /Length defaults to the data's byte count, which excludes the newlines around the data.
  // uzunluk lets a test write any other text there, such as a wrong number.
  std::string govde = "<< " + std::string(sozluk) + " /Length " + uzunluk.value_or(std::to_string(veri.size())) +
                      " >>\nstream\n" + std::string(veri) + "\nendstream";
  return nesne(no, govde);
}

PdfYapici& PdfYapici::nesne_akisi(std::uint32_t no,
                                  const std::vector<std::pair<std::uint32_t, std::string>>& nesneler) {
  std::string baslik, govde;
  // Each header pair is "number offset", with offsets counted from the first object. Each body's
  // trailing newline adds to the next offset. For {(5,"<<>>"),(6,"1")} the header is "5 0 6 5 ",
  // the bodies "<<>>\n1\n", and /First is 8.
  for (std::uint32_t i = 0; i < nesneler.size(); ++i) {
    baslik += std::to_string(nesneler[i].first) + " " + std::to_string(govde.size()) + " ";
    govde += nesneler[i].second + "\n";
  }
  akis(no,
       "/Type /ObjStm /N " + std::to_string(nesneler.size()) + " /First " + std::to_string(baslik.size()) +
           " /Filter /FlateDecode",
       sikistir(baslik + govde));
  // The packed objects lose any file offset and get (stream number, index), so xref_akisi writes
  // type 2 entries for them and xref no longer lists them by default.
  for (std::uint32_t i = 0; i < nesneler.size(); ++i) {
    ofsetler_.erase(nesneler[i].first);
    akista_[nesneler[i].first] = {no, i};
  }
  return *this;
}

// Raw text is added to neither map, so no table lists it.
PdfYapici& PdfYapici::ham(std::string_view m) {
  metin += m;
  return *this;
}

std::uint64_t PdfYapici::xref(std::string_view trailer, std::vector<std::uint32_t> nolar, std::int64_t kayma) {
  // By default every object with a file offset is listed, in ascending order from the map.
  // ofsetler_.at below throws for any number given without one.
  if (nolar.empty())
    for (const auto& [no, o] : ofsetler_) nolar.push_back(no);
  const std::uint64_t tablo = metin.size();
  // Object 0 always opens the table as a free entry, and every entry is 20 bytes ending in \r\n.
  std::string t = "xref\n0 1\n0000000000 65535 f\r\n";
  std::uint32_t enBuyuk = 0;
  // Consecutive numbers form one subsection: {1,2,3,7} gives "1 3" with three entries, then "7 1".
  for (std::size_t i = 0; i < nolar.size();) {
    std::size_t j = i;
    while (j + 1 < nolar.size() && nolar[j + 1] == nolar[j] + 1) ++j;
    t += std::to_string(nolar[i]) + " " + std::to_string(j - i + 1) + "\n";
    for (std::size_t k = i; k <= j; ++k) {
      char satir[32];
      // The offset is written as ten digits, shifted by kayma. The generation is always 00000,
      // whatever kusak the object was defined with.
      std::snprintf(satir, sizeof satir, "%010lld 00000 n\r\n",
                    static_cast<long long>(ofsetler_.at(nolar[k])) + static_cast<long long>(kayma));
      t += satir;
      enBuyuk = std::max(enBuyuk, nolar[k]);
    }
    i = j + 1;
  }
  // /Size is the largest listed number plus one. startxref points at the "xref" keyword, whose
  // offset is also returned for a later /Prev.
  metin += t + "trailer\n<< /Size " + std::to_string(enBuyuk + 1) + " " + std::string(trailer) + " >>\nstartxref\n" +
           std::to_string(tablo) + "\n%%EOF\n";
  return tablo;
}

PdfYapici& PdfYapici::akista_goster(std::uint32_t no, std::uint32_t akis, std::uint32_t sira) {
  // Only akista_ changes, so a real offset stays in ofsetler_. xref_akisi checks akista_ first,
  // and the default list excludes such numbers from the first loop, so none appears twice.
  akista_[no] = {akis, sira};
  return *this;
}

std::uint64_t PdfYapici::xref_akisi(std::uint32_t no, std::string_view sozluk, std::vector<std::uint32_t> nolar,
                                    bool startxref) {
  const std::uint64_t kendi = metin.size();
  // Recorded before any text is written, so the default list includes this stream as a type 1
  // entry at its own offset.
  ofsetler_[no] = kendi;
  if (nolar.empty()) {
    for (const auto& [n, o] : ofsetler_)
      if (!akista_.count(n)) nolar.push_back(n);
    for (const auto& [n, a] : akista_) nolar.push_back(n);
    std::sort(nolar.begin(), nolar.end());
  }
  std::string veri, index;
  for (std::uint32_t n : nolar) {
    // Writes deger big-endian in `bayt` bytes, matching /W [1 4 2]. For example, offset 300 in
    // four bytes becomes 00 00 01 2C.
    auto alan = [&](std::uint64_t deger, int bayt) {
      for (int i = bayt - 1; i >= 0; --i) veri.push_back(static_cast<char>((deger >> (8 * i)) & 0xFF));
    };
    if (auto a = akista_.find(n); a != akista_.end()) {
      alan(2, 1), alan(a->second.first, 4), alan(a->second.second, 2);
    } else {
      alan(1, 1), alan(ofsetler_.at(n), 4), alan(0, 2);
    }
    // Each object gets its own one-entry subsection in /Index, so gaps or any order in nolar still
    // match the order of the data.
    index += std::to_string(n) + " 1 ";
  }
  // /Size comes from the last number in nolar. The default list is sorted, so there it is the
  // largest.
  const std::uint32_t boyut = nolar.empty() ? 1 : nolar.back() + 1;
  std::string govde = "<< /Type /XRef /W [1 4 2] /Index [" + index + "] /Size " + std::to_string(boyut) + " " +
                      std::string(sozluk) + " /Length " + std::to_string(veri.size()) + " >>\nstream\n" + veri +
                      "\nendstream";
  // The data is written without a filter, and /Length is its byte count.
  metin += std::to_string(no) + " 0 obj\n" + govde + "\nendobj\n";
  // With startxref false, the caller appends its own trailer text or further pieces.
  if (startxref) metin += "startxref\n" + std::to_string(kendi) + "\n%%EOF\n";
  return kendi;
}

PdfYapici basit_belge(int sayfa) {
  PdfYapici y;
  std::string kids;
  // Pages take numbers 3 to 2+sayfa. With sayfa 0, Kids is empty and /Count is 0.
  for (int i = 0; i < sayfa; ++i) kids += std::to_string(3 + i) + " 0 R ";
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  // The 612 × 792 MediaBox sits on the page tree, not on the pages.
  y.nesne(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sayfa) + " /MediaBox [0 0 612 792] >>");
  for (int i = 0; i < sayfa; ++i) y.nesne(3 + i, "<< /Type /Page /Parent 2 0 R >>");
  return y;
}

std::string saglam_belge(int sayfa) {
  PdfYapici y = basit_belge(sayfa);
  y.xref("/Root 1 0 R");
  return y.metin;
}

std::string icerigi_silinmis_belge() {
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 /MediaBox [0 0 200 100] >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>");
  y.akis(4, "", "0 0 1 rg 10 10 50 50 re f");
  y.nesne(5, "<< /Type /Page /Parent 2 0 R /Contents [6 0 R 4 0 R] >>");
  y.akis(6, "", "1 0 0 rg 0 0 100 100 re f");
  // The first table's offset becomes /Prev of the update, and guncelleme, the end of the file so
  // far, is where the new table begins.
  const std::uint64_t ilk = y.xref("/Root 1 0 R");
  const std::uint64_t guncelleme = y.boy();
  // The update's one-entry table marks object 4 free with generation 1. /Size 7 covers objects 0
  // to 6.
  y.ham("xref\n4 1\n0000000000 00001 f\r\ntrailer\n<< /Size 7 /Root 1 0 R /Prev " + std::to_string(ilk) +
        " >>\nstartxref\n" + std::to_string(guncelleme) + "\n%%EOF\n");
  return y.metin;
}

}  // namespace kolvex::deneme
