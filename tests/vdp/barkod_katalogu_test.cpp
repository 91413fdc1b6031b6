// The catalogue of symbologies through the generator: every sample encodes, the symbols a reader
// knows decode back to what was written, our input rules rewrite or refuse what zint would change,
// and each of the seven messages comes from one bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "vdp/barkod.h"

namespace kolvex::vdp {
namespace {

TEST(BarkodKatalogu, FiftyEntriesWithGroupsAndSamplesThatEncode) {
  const auto katalog = barkod_katalogu();
  ASSERT_EQ(katalog.size(), 50u);
  std::set<std::string_view> idler;
  for (const auto& s : katalog) {
    EXPECT_TRUE(idler.insert(s.id).second) << s.id;
    EXPECT_FALSE(grup_adi(s.group).empty()) << s.id;
    auto art = makeBarcode(s.id, s.sample);
    ASSERT_TRUE(art) << s.id << ": " << art.hata();
    EXPECT_EQ(art->twoD, s.twoD) << s.id;
    EXPECT_FALSE(art->rects.empty()) << s.id;
    EXPECT_FALSE(art->yazi.empty()) << s.id;
  }
}

// The symbol's modules as a grey image, 4 pixels a module, linear symbols 80 pixels tall.
std::string pgm(const BarcodeArt& a) {
  const int m = 4, gen = static_cast<int>(std::lround(a.width * m));
  const double sy = a.twoD ? m : 80 / a.height;
  const int yuk = static_cast<int>(std::lround(a.height * sy)) + (a.twoD ? 0 : 2 * m * 10);
  const double ust = a.twoD ? 0 : m * 10;
  std::string p(static_cast<std::size_t>(gen) * yuk, '\xff');
  for (const auto& r : a.rects)
    for (int y = static_cast<int>(std::lround(ust + r.y * sy)); y < std::lround(ust + (r.y + r.h) * sy); ++y)
      for (int x = static_cast<int>(std::lround(r.x * m)); x < std::lround((r.x + r.w) * m); ++x)
        p[static_cast<std::size_t>(y) * gen + x] = 0;
  return "P5\n" + std::to_string(gen) + " " + std::to_string(yuk) + "\n255\n" + p;
}

TEST(BarkodKatalogu, SamplesDecodeBackToTheirText) {
  struct Durum {
    const char* id;
    const char* okunan;  // what a reader gives back for the catalogue's sample
  } durumlar[] = {
      {"code128", "ABC-12345"},
      {"gs1-128", "0109501101020917"},  // the reader drops the parentheses
      {"code39", "ABC-123"},
      {"code93", "ABC-123"},
      {"code93ext", "Abc-123"},
      {"rationalizedCodabar", "1234567"},  // and the start and stop letters
      {"interleaved2of5", "12345678"},
      {"itf14", "12345678901231"},
      {"ean13", "8690504001478"},
      {"ean8", "96385074"},
      {"upca", "012345678912"},
      {"upce", "01234565"},
      {"isbn", "9781565812314"},
      {"issn", "9770311175001"},
      {"ismn", "9790260000438"},
      {"databaromni", "24012345678905"},
      {"qrcode", "https://www.kolvex.com.tr"},
      {"microqrcode", "12345"},
      {"gs1qrcode", "0109501101020917"},
      {"datamatrix", "Kolvex"},
      {"gs1datamatrix", "0109501101020917"},
      {"azteccode", "Kolvex"},
      {"pdf417", "Kolvex 123"},
  };
  deneme::GeciciKlasor k;
  for (const auto& d : durumlar) {
    auto art = makeBarcode(d.id, sembologi(d.id).sample);
    ASSERT_TRUE(art) << d.id << ": " << art.hata();
    const auto yol = k / (std::string(d.id) + ".pgm");
    deneme::dosya_yaz(yol, pgm(*art));
    const std::string cikti = deneme::arac("ZXingReader", {yol.string()}).cikti;
    EXPECT_NE(cikti.find("Text:       \"" + std::string(d.okunan) + "\""), std::string::npos) << d.id << "\n" << cikti;
  }
}

TEST(BarkodKatalogu, InputRulesRewriteToWhatTheSymbolCarries) {
  struct Durum {
    const char* id;
    const char* metin;
    const char* esId;
    const char* esMetin;
  } durumlar[] = {
      {"issn", "0311-175X", "ean13", "977031117500"},      {"ismn", "979-0-2600-0043-8", "ean13", "9790260000438"},
      {"ismn", "M-2600-0043-8", "ean13", "9790260000438"}, {"isbn", "978-1-56581-231-4", "isbn", "9781565812314"},
      {"auspost", "1139987520", "auspost", "1139987520"},
  };
  for (const auto& d : durumlar) {
    auto a = makeBarcode(d.id, d.metin), b = makeBarcode(d.esId, d.esMetin);
    ASSERT_TRUE(a && b) << d.metin;
    EXPECT_EQ(a->yazi, b->yazi) << d.metin;
    EXPECT_EQ(a->rects.size(), b->rects.size()) << d.metin;
  }
  // Parenthesised AIs become the symbol's data, shown as written; the caption carries check digits.
  EXPECT_EQ(makeBarcode("gs1-128", "(01)09501101020917")->yazi, "(01)09501101020917");
  EXPECT_EQ(makeBarcode("ean13", "869050400147")->yazi, "8690504001478");
  // The Intelligent Mail routing code follows its 20 tracking digits.
  EXPECT_TRUE(makeBarcode("onecode", "01234567094987654321"));
  EXPECT_TRUE(makeBarcode("onecode", "0123456709498765432101234567891"));
}

TEST(BarkodKatalogu, WhatZintWouldChangeIsRefused) {
  struct Durum {
    const char* id;
    const char* metin;
    const char* ileti;
  } durumlar[] = {
      // the seven messages, one bad input each
      {"ean13", "8690504001471", "EAN-13: kontrol hanesi tutmuyor. Ürün barkodu: 12 hane (13. hane hesaplanır)."},
      {"ean13", "86905040014A", "EAN-13: yalnız rakam kabul eder. Ürün barkodu: 12 hane (13. hane hesaplanır)."},
      {"microqrcode", "123456789012345678901234567890123456789", "Micro QR: veri sığmıyor, daha kısa bir içerik ver."},
      {"interleaved2of5", "1234567",
       "Araya geçmeli 2/5 (ITF): hane sayısı uygun değil. Yalnız rakam, çift sayıda hane."},
      {"gs1-128", "0109501101020917",
       "GS1-128 (EAN-128): GS1 verisi okunamadı, parantezli AI kodlarıyla yaz. Lojistik etiketi; veriyi parantezli AI "
       "kodlarıyla yaz."},
      {"code39", "abc-123", "Code 39: bu karakterleri kabul etmiyor. Büyük harf, rakam ve - . $ / + % işaretleri."},
      {"pharmacode", "2", ""},
      // zint would upper-case, pad with zeros or re-encode these
      {"code93", "Abc",
       "Code 93: bu karakterleri kabul etmiyor. Büyük harf, rakam ve - . $ / + % işaretleri; Code 39 "
       "kadar yer kaplamaz."},
      {"ean13", "12345", "EAN-13: hane sayısı uygun değil. Ürün barkodu: 12 hane (13. hane hesaplanır)."},
      {"itf14", "123", "ITF-14: hane sayısı uygun değil. Koli barkodu: 13 hane (14. hane hesaplanır)."},
      {"kix", "1231fz", "KIX (Hollanda): bu karakterleri kabul etmiyor. Hollanda posta kodu: büyük harf ve rakam."},
      {"code16k", "Ağaç",
       "Code 16K: bu karakterleri kabul etmiyor. Çok satırlı Code 128; dar ama yüksek alanlar için."},
      {"issn", "0311-1750", "ISSN: kontrol hanesi tutmuyor. Süreli yayın numarası; tireli yaz."},
      {"onecode", "012345670949876543210",
       "USPS Intelligent Mail: hane sayısı uygun değil. ABD akıllı posta kodu: 20, "
       "25, 29 ya da 31 hane."},
      {"databaromni", "24012345678905",
       "GS1 DataBar: GS1 verisi okunamadı, parantezli AI kodlarıyla yaz. Küçük ürün "
       "için GS1 kodu: (01) ile 14 haneli GTIN."},
  };
  for (const auto& d : durumlar) {
    auto art = makeBarcode(d.id, d.metin);
    ASSERT_FALSE(art) << d.id << " " << d.metin;
    if (*d.ileti) {
      EXPECT_EQ(art.hata(), d.ileti) << d.id;
    }
  }
  // The last row of the table: the generator's own words, its tag removed.
  const std::string ileti = makeBarcode("pharmacode", "2").hata();
  EXPECT_EQ(ileti.rfind("Pharmacode üretilemedi: ", 0), 0u) << ileti;
  EXPECT_EQ(ileti.find("Error"), std::string::npos) << ileti;
  // Non-ASCII text travels as UTF-8 where the symbology carries an ECI.
  EXPECT_TRUE(makeBarcode("qrcode", "Ağaç şişesi"));
}

}  // namespace
}  // namespace kolvex::vdp
