/*
 * Runs the pdf_bilgi command in-process on a two-page sample PDF, on two damaged files, on a
 * missing path and with no arguments. It checks the exit code and the JSON the command prints.
 * calistir captures standard output around each call so the assertions can read what would have
 * gone to the terminal.
 */
#include "app/pdf_bilgi.h"

#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ortak/gecici_klasor.h"

namespace kolvex::app {
namespace {

struct Cikti {
  int kod;
  nlohmann::json json;
};

// Swaps std::cout's buffer for a string stream during the call and restores it before parsing.
// nlohmann's parse is called with exceptions off, so output that is not JSON becomes a discarded
// value and the checks fail instead of throwing.
Cikti calistir(const std::vector<std::string_view>& a) {
  std::ostringstream s;
  auto* eski = std::cout.rdbuf(s.rdbuf());
  const int kod = pdf_bilgi(a);
  std::cout.rdbuf(eski);
  return {kod, nlohmann::json::parse(s.str(), nullptr, false)};
}

TEST(PdfBilgi, OkunanDosya) {
  const std::string yol = std::string(KOLVEX_KAYNAK_DIZINI) + "/tests/pdf/dosyalar/gs_iki_sayfa.pdf";
  auto c = calistir({yol});
  ASSERT_EQ(c.kod, 0);
  EXPECT_EQ(c.json["surum"], "1.7");
  EXPECT_EQ(c.json["yenidenKuruldu"], false);
  EXPECT_EQ(c.json["sifreli"], false);
  EXPECT_EQ(c.json["sayfaSayisi"], 2);
  EXPECT_EQ(c.json["okunamayanNesneSayisi"], 0);
  EXPECT_EQ(c.json["sayfalar"][1]["MediaBox"], nlohmann::json::parse("[0, 0, 595, 842]"));
  EXPECT_EQ(c.json["sayfalar"][1]["Rotate"], 0);
}

TEST(PdfBilgi, BozukDosyaHataVerir) {
  deneme::GeciciKlasor k;
  deneme::dosya_yaz(k / "kesik.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
  deneme::dosya_yaz(k / "yazi.pdf", "bir metin");
  struct {
    std::string dosya;
    std::string ileti;
  } durumlar[] = {
      {"kesik.pdf", "startxref yok"},
      {"yazi.pdf", "PDF başlığı yok"},
  };
  for (const auto& d : durumlar) {
    const std::string yol = (k / d.dosya).string();
    auto c = calistir({yol});
    EXPECT_EQ(c.kod, 1) << d.dosya;
    EXPECT_EQ(c.json["hata"]["tur"], "Bozuk") << d.dosya;
    EXPECT_EQ(c.json["hata"]["ileti"], d.ileti) << d.dosya;
  }
  auto yok = calistir({(k / "yok.pdf").string()});
  EXPECT_EQ(yok.kod, 1);
  EXPECT_EQ(yok.json["hata"]["tur"], "Io");
  // With no arguments the command returns 2, which is kept apart from the 1 given for a file it
  // could not read.
  EXPECT_EQ(calistir({}).kod, 2);
}

}  // namespace
}  // namespace kolvex::app
