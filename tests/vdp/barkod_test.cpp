// The barcode generator: the raw Code 128 symbol as bars in modules, our input rules before zint,
// the quiet zone kept, and the generator's failures worded for the user.
#include <gtest/gtest.h>

#include "vdp/barkod.h"

namespace kolvex::vdp {
namespace {

TEST(Barkod, Code128SymbolAsBarsInModules) {
  // 12 digits in code set C: start, 6 pairs, check and stop make 35 + 5.5 · 12 = 101 modules.
  auto art = makeBarcode("code128", " 202600422345 ");
  ASSERT_TRUE(art) << art.hata();
  EXPECT_FALSE(art->twoD);
  EXPECT_EQ(art->quiet, 10);
  EXPECT_EQ(art->width, 101 + 20);
  EXPECT_EQ(art->height, 1);
  // Start C is bar 2, space 1, bar 1, space 2, bar 3, space 2; the stop ends in a bar of 2.
  ASSERT_GE(art->rects.size(), 3u);
  EXPECT_EQ(art->rects[0].x, 10);
  EXPECT_EQ(art->rects[0].w, 2);
  EXPECT_EQ(art->rects[1].x, 13);
  EXPECT_EQ(art->rects[1].w, 1);
  EXPECT_EQ(art->rects[2].x, 16);
  EXPECT_EQ(art->rects[2].w, 3);
  EXPECT_EQ(art->rects.back().x + art->rects.back().w, 111);
  for (const auto& r : art->rects) EXPECT_EQ(r.h, 1);
}

TEST(Barkod, InputRulesAndMessages) {
  struct Durum {
    const char* metin;
    const char* ileti;
  } durumlar[] = {
      {"   ", "Barkod içeriği boş."},
      // zint would take UTF-8 bytes as Latin-1 through FNC4 and print other letters.
      {"Şekerci", "Code 128: bu karakterleri kabul etmiyor. Harf ve rakam; en yaygın çizgili barkod."},
      {"A\tB", "Code 128: bu karakterleri kabul etmiyor. Harf ve rakam; en yaygın çizgili barkod."},
  };
  for (const auto& d : durumlar) {
    auto art = makeBarcode("code128", d.metin);
    ASSERT_FALSE(art) << d.metin;
    EXPECT_EQ(art.hata(), d.ileti);
  }
  // An unknown symbology falls back to the first entry.
  EXPECT_EQ(sembologi("yok").id, "code128");
}

TEST(Barkod, GeneratorTextsMappedInTableOrder) {
  const Sembologi& s = sembologi("code128");
  const std::string ipucu = " Harf ve rakam; en yaygın çizgili barkod.";
  struct Durum {
    const char* uretici;
    std::string ileti;
  } durumlar[] = {
      {"Invalid check digit", "Code 128: kontrol hanesi tutmuyor." + ipucu},
      {"Input length wrong, digits only", "Code 128: yalnız rakam kabul eder." + ipucu},  // the earlier row wins
      {"Input too long", "Code 128: hane sayısı uygun değil." + ipucu},
      {"Data too long for symbol", "Code 128: veri sığmıyor, daha kısa bir içerik ver."},
      {"Invalid AI in input", "Code 128: GS1 verisi okunamadı, parantezli AI kodlarıyla yaz." + ipucu},
      {"Invalid character in data", "Code 128: bu karakterleri kabul etmiyor." + ipucu},
      {"Error 800: Memory exhausted", "Code 128 üretilemedi: Memory exhausted" + ipucu},
  };
  for (const auto& d : durumlar) EXPECT_EQ(barkod_iletisi(s, d.uretici), d.ileti) << d.uretici;
}

TEST(Barkod, QuietZoneNeverBelowTheStandard) {
  const Sembologi& s = sembologi("code128");
  EXPECT_EQ(sessiz_alan(s, 2), 10);
  EXPECT_EQ(sessiz_alan(s, 14), 14);
}

}  // namespace
}  // namespace kolvex::vdp
