/*
 * Tests tiffToPdf, which turns TIFF bytes into a PDF with one page per full-size image and reports
 * each page's millimetre width, colour kind, dpi guess and conversion note. Input files come from
 * deneme::tiff, built from one TiffDizini per directory, or from el_yapimi for directories written
 * by hand. Pages are rendered with deneme::ciz to check the colours a reader sees. Oversized or
 * broken files must fail with the expected message before any pixels are decoded.
 */
#include "labels/tiff.h"

#include <gtest/gtest.h>

#include "common/ileti.h"
#include "labels/fiksturler.h"

namespace kolvex::labels {
namespace {

using deneme::TiffDizini;
using namespace std::string_literals;

// Repeats one pixel's bytes w × h times, giving the uncompressed samples of a flat image.
std::string dolu(std::uint32_t w, std::uint32_t h, std::string_view piksel) {
  std::string s;
  for (std::uint32_t i = 0; i < w * h; ++i) s += piksel;
  return s;
}

TEST(Tiff, FullImagesBecomePagesAndThumbnailsAreSkipped) {
  // 20 pixels at 254 dpi is 20 / 254 inch, which is exactly 2 mm.
  TiffDizini tam{.w = 20, .h = 10, .dpi = 254, .piksel = dolu(20, 10, "\xFF\0\0"s)};
  // altTur 1 marks a reduced-resolution image, which must not become a page.
  TiffDizini kucuk{.w = 4, .h = 2, .dpi = 25.4f, .altTur = 1, .piksel = dolu(4, 2, "\0\xFF\0"s)};
  auto tek = tiffToPdf(deneme::tiff({tam, kucuk}), "tek.tif");
  ASSERT_TRUE(tek) << tek.hata();
  ASSERT_EQ(tek->sayfalar.size(), 1u);
  EXPECT_NEAR(tek->sayfalar[0].genislikMm, 2, 1e-4);
  EXPECT_FALSE(tek->sayfalar[0].dpiTahmini);
  auto iki = tiffToPdf(deneme::tiff({tam, tam}), "iki.tif");
  ASSERT_TRUE(iki);
  EXPECT_EQ(iki->sayfalar.size(), 2u);
  EXPECT_TRUE(deneme::ciz(iki->pdf, 1, 1).genislik > 0);
  tam.dpi = 5;  // below 10 dpi: not a resolution
  auto tahmin = tiffToPdf(deneme::tiff({tam}), "az.tif");
  ASSERT_TRUE(tahmin);
  EXPECT_TRUE(tahmin->sayfalar[0].dpiTahmini);
}

TEST(Tiff, KindsAndTheirColours) {
  struct Durum {
    const char* ad;
    TiffDizini d;
    const char* renk;
    std::vector<int> beklenen;  // the rendered RGB
    bool not_;
  };
  // fotometrik follows TIFF: 0 means white is zero, 1 means black is zero and 5 means separated
  // inks. With white as zero, 64 renders as 255 − 64 = 191. Eight 1-bit pixels fill the one byte
  // of each row.
  const Durum durumlar[] = {
      {"rgb", {.w = 2, .h = 2, .dpi = 25.4f, .piksel = dolu(2, 2, "\x10\x80\xF0"s)}, "rgb", {16, 128, 240}, false},
      {"cmyk 8",
       {.w = 2, .h = 2, .dpi = 25.4f, .fotometrik = 5, .ornek = 4, .piksel = dolu(2, 2, "\0\0\0\0"s)},
       "cmyk",
       {255, 255, 255},
       false},
      {"gri siyah sıfır",
       {.w = 2, .h = 2, .dpi = 25.4f, .fotometrik = 1, .ornek = 1, .piksel = dolu(2, 2, "\x40"s)},
       "gri",
       {64, 64, 64},
       false},
      {"gri beyaz sıfır",
       {.w = 2, .h = 2, .dpi = 25.4f, .fotometrik = 0, .ornek = 1, .piksel = dolu(2, 2, "\x40"s)},
       "gri",
       {191, 191, 191},
       false},
      {"1 bit",
       {.w = 8, .h = 2, .dpi = 25.4f, .fotometrik = 1, .bit = 1, .ornek = 1, .piksel = std::string("\xFF\xFF", 2)},
       "gri",
       {255, 255, 255},
       false},
      {"16 bit cmyk",
       {.w = 2, .h = 2, .dpi = 25.4f, .fotometrik = 5, .bit = 16, .ornek = 4, .piksel = std::string(32, '\0')},
       "rgb",
       {255, 255, 255},
       true},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto r = tiffToPdf(deneme::tiff({d.d}), "t.tif");
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(r->sayfalar[0].renk, d.renk);
    EXPECT_FALSE(r->sayfalar[0].dpiTahmini);
    // Only the 16-bit CMYK case comes out as rgb, and it carries kTiffCmykNotu filled with 16.
    EXPECT_EQ(r->sayfalar[0].donusum, d.not_ ? common::ileti(kTiffCmykNotu, 16) : "");
    auto g = deneme::ciz(r->pdf, 0, 10);
    EXPECT_EQ(deneme::piksel(g, g.genislik / 2, g.yukseklik / 2), d.beklenen);
  }
}

TEST(Tiff, AssociatedAlphaIsUnpremultipliedUnassociatedKept) {
  struct Durum {
    const char* ad;
    TiffDizini d;
    int kirmizi;
  };
  // Red 100 at alpha 128: stored premultiplied it means 199, stored straight it means 100.
  const Durum durumlar[] = {
      {"ilişkili",
       {.w = 2, .h = 2, .dpi = 25.4f, .ornek = 4, .ekOrnek = 1, .piksel = dolu(2, 2, "\x64\0\0\x80"s)},
       199},
      {"ilişkisiz",
       {.w = 2, .h = 2, .dpi = 25.4f, .ornek = 4, .ekOrnek = 2, .piksel = dolu(2, 2, "\x64\0\0\x80"s)},
       100},
      {"16 bit ilişkisiz (RGBA yolu)",
       {.w = 2,
        .h = 2,
        .dpi = 25.4f,
        .bit = 16,
        .ornek = 4,
        .ekOrnek = 2,
        .piksel = dolu(2, 2, "\x64\x64\0\0\0\0\x80\x80"s)},
       100},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto r = tiffToPdf(deneme::tiff({d.d}), "a.tif");
    ASSERT_TRUE(r) << r.hata();
    auto g = deneme::ciz(r->pdf, 0, 10, render::Zemin::Saydam);
    auto p = deneme::piksel(g, g.genislik / 2, g.yukseklik / 2);
    EXPECT_NEAR(p[3], 128, 1) << p[0] << " " << p[1] << " " << p[2];
    EXPECT_NEAR(p[0], d.kirmizi, 2);
  }
}

// A little-endian TIFF of one directory with the given entries (tag, type, count, value).
std::string el_yapimi(const std::vector<std::array<std::uint32_t, 4>>& girdiler) {
  // Writes the low n bytes of v, least significant first, as a little-endian TIFF needs.
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
  };
  // After the II*\0 header comes the first directory's offset, 8, which points right after it, and
  // then the entry count in two bytes.
  std::string s = std::string("II*\0", 4) + le(8, 4) + le(static_cast<std::uint32_t>(girdiler.size()), 2);
  // Each 12-byte entry holds tag, type, count and the value itself in its last four bytes, so only
  // single values that fit there can be given.
  for (const auto& g : girdiler) s += le(g[0], 2) + le(g[1], 2) + le(g[2], 4) + le(g[3], 4);
  // A zero next-directory offset ends the chain, followed by 64 zero bytes of padding.
  return s + le(0, 4) + std::string(64, '\0');
}

TEST(Tiff, HostileAndBrokenFilesAreRefusedBeforeDecoding) {
  // Tags 256 and 257 are width and length, 258 is bits per sample, 262 is photometric, and 273 and
  // 279 are strip offset and byte count. The first file is refused for its 8000 × 6000 size, and
  // the second claims a strip far longer than the file. The bare header points past the end, and
  // the last file holds only a reduced-resolution image.
  const std::pair<std::string, std::string> durumlar[] = {
      {common::ileti(kTiffCokBuyuk, 8000, 6000), el_yapimi({{256, 4, 1, 8000},
                                                            {257, 4, 1, 6000},
                                                            {258, 3, 1, 8},
                                                            {262, 3, 1, 1},
                                                            {273, 4, 1, 8},
                                                            {279, 4, 1, 48000000}})},
      {kTiffOkunamadi, el_yapimi({{256, 4, 1, 100},
                                  {257, 4, 1, 100},
                                  {258, 3, 1, 8},
                                  {262, 3, 1, 1},
                                  {273, 4, 1, 8},
                                  {279, 4, 1, 0x7FFFFFFF}})},
      {kTiffOkunamadi, std::string("II*\0\xFF\xFF\xFF\x7F\0", 9)},
      {kTiffGoruntuYok, deneme::tiff({{.w = 4, .h = 2, .dpi = 25.4f, .altTur = 1, .piksel = dolu(4, 2, "\0\xFF\0"s)}})},
  };
  for (const auto& [beklenen, dosya] : durumlar) {
    SCOPED_TRACE(beklenen);
    auto r = tiffToPdf(dosya, "kotu.tif");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), beklenen);
  }
}

}  // namespace
}  // namespace kolvex::labels
