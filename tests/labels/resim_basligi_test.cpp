/*
 * Tests resim_basligi_oku on PNG and JPEG files built in memory by the deneme helpers: which
 * header a resolution is taken from, how EXIF orientation swaps size and resolution, the colour
 * and kind fields, and which of two error constants a foreign or damaged file gets. The small
 * builders below wrap raw segment or chunk bodies in the helpers' framing, so each case states
 * only the header fields under test. The last test runs the fuzz corpus and saved crash inputs
 * through the same readers.
 */
#include "labels/resim_basligi.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "labels/fiksturler.h"
#include "ortak/gecici_klasor.h"
#include "pdf/resim.h"

namespace kolvex::labels {
namespace {

using deneme::ExifAlanlari;

// A 40 × 30 three-component JPEG carrying the given segments; its pixel size plays no part in the
// resolution cases.
std::string jpeg(std::string_view segmentler) { return deneme::jpeg_basligi(40, 30, 3, segmentler); }
// JFIF APP0 body: identifier and version, the unit byte (0 ratio only, 1 per inch, 2 per cm), X
// and Y density as big-endian 16-bit values, and zero thumbnail sizes.
std::string jfif(int birim, int x, int y) {
  std::string v("JFIF\0\1\2", 7);
  v += static_cast<char>(birim);
  v += std::string{
      static_cast<char>(x >> 8), static_cast<char>(x), static_cast<char>(y >> 8), static_cast<char>(y), 0, 0};
  return deneme::segment(0xE0, v);
}
// EXIF APP1 segment; `kucuk` picks little-endian byte order, and the fields are orientation, X and
// Y resolution and unit, as the cases below use them.
std::string exif_segmenti(bool kucuk, const ExifAlanlari& a) {
  return deneme::segment(0xE1, std::string("Exif\0\0", 6) + deneme::exif(kucuk, a));
}
// Photoshop APP13 segment carrying a resolution block with the given dpi.
std::string photoshop_segmenti(double dpi) {
  return deneme::segment(0xED, std::string("Photoshop 3.0\0", 14) + deneme::photoshop(dpi));
}
// A 4 × 2 grayscale PNG at 8 bits, so its 8 data bytes are one per pixel, with the given extra
// chunks.
std::string png(const std::vector<std::pair<std::string, std::string>>& parcalar) {
  return deneme::png(4, 2, 8, 0, std::string(8, '\x80'), parcalar);
}

// One resolution case: the file, the expected source name and the expected X and Y dpi.
struct Cozunurluk {
  const char* ad;
  std::string dosya;
  const char* kaynak;
  double x, y;
};

// Traced values: pHYs in pixels per metre gives 11811 × 0.0254 = 299.9994 dpi and 5906 × 0.0254 =
// 150.0124; 100 dots per cm gives 254. A pHYs or JFIF unit of 0 only gives a ratio and falls
// through; an EXIF unit of 1 is skipped for JFIF while unit 0 is accepted; Photoshop beats JFIF
// and a dpi of 0.5 is refused.
TEST(ResimBasligi, ResolutionComesFromTheFirstSourceThatGivesOne) {
  const Cozunurluk durumlar[] = {
      {"png pHYs metre", png({{"pHYs", deneme::pHYs(11811, 5906, 1)}}), "pHYs", 299.9994, 150.0124},
      {"png pHYs oran", png({{"pHYs", deneme::pHYs(1, 1, 0)}}), "varsayılan", 300, 300},
      {"png oran ve eXIf", png({{"pHYs", deneme::pHYs(1, 2, 0)}, {"eXIf", deneme::exif(false, {0, 200, 100, 2})}}),
       "EXIF", 200, 100},
      {"jfif inç", jpeg(jfif(1, 72, 96)), "JFIF", 72, 96},
      {"jfif cm", jpeg(jfif(2, 100, 100)), "JFIF", 254, 254},
      {"jfif oran", jpeg(jfif(0, 1, 1)), "varsayılan", 300, 300},
      {"photoshop jfif'i yener", jpeg(jfif(1, 72, 72) + photoshop_segmenti(300)), "Photoshop", 300, 300},
      {"exif küçük uç", jpeg(exif_segmenti(true, {0, 150, 150, 2})), "EXIF", 150, 150},
      {"exif büyük uç cm", jpeg(exif_segmenti(false, {0, 100, 50, 3})), "EXIF", 254, 127},
      {"exif jfif'i yener", jpeg(jfif(1, 72, 72) + exif_segmenti(true, {0, 240, 240, 0})), "EXIF", 240, 240},
      {"exif birimi bilinmez", jpeg(exif_segmenti(true, {0, 240, 240, 1}) + jfif(1, 72, 72)), "JFIF", 72, 72},
      {"geçersiz photoshop", jpeg(photoshop_segmenti(0.5) + jfif(1, 72, 72)), "JFIF", 72, 72},
      {"hiçbiri", jpeg(""), "varsayılan", 300, 300},
  };
  for (const Cozunurluk& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto b = resim_basligi_oku(d.dosya);
    ASSERT_TRUE(b) << b.hata();
    EXPECT_EQ(b->dpiKaynagi, d.kaynak);
    EXPECT_NEAR(b->dpiX, d.x, 1e-3);
    EXPECT_NEAR(b->dpiY, d.y, 1e-3);
    // The guess flag is set exactly when no header gave a resolution and the 300 dpi default was
    // used.
    EXPECT_EQ(b->dpiTahmini, std::string(d.kaynak) == "varsayılan");
  }
}

TEST(ResimBasligi, TurnedOrientationsSwapSizeAndResolution) {
  auto b = resim_basligi_oku(deneme::jpeg_basligi(4000, 3000, 3, exif_segmenti(false, {6, 300, 150, 2})));
  ASSERT_TRUE(b) << b.hata();
  EXPECT_EQ(b->yon, 6);
  EXPECT_EQ(b->genislik, 3000u);
  EXPECT_EQ(b->yukseklik, 4000u);
  EXPECT_NEAR(b->genislikMm, 3000 / 150.0 * 25.4, 1e-6);
  EXPECT_NEAR(b->yukseklikMm, 4000 / 300.0 * 25.4, 1e-6);
  auto dik = resim_basligi_oku(deneme::jpeg_basligi(4000, 3000, 3, exif_segmenti(true, {6, 300, 300, 2})));
  // With 300 dpi both ways only the sizes swap: 3000 / 300 × 25.4 = 254 mm.
  EXPECT_NEAR(dik->genislikMm, 254, 1e-6);
  EXPECT_NEAR(dik->yukseklikMm, 338.6667, 1e-3);
  // An orientation outside the known values is reported as 1.
  auto yabanci = resim_basligi_oku(deneme::jpeg_basligi(10, 10, 3, exif_segmenti(true, {9, 0, 0, 0})));
  EXPECT_EQ(yabanci->yon, 1);
}

TEST(ResimBasligi, ColourAndKindFields) {
  // Colour type 3 with a PLTE chunk reads as a palette, and a tRNS chunk counts as an alpha
  // channel.
  auto palet = resim_basligi_oku(deneme::png(2, 1, 4, 3, "\x01", {{"PLTE", "abcdef"}, {"tRNS", "\x00"}}));
  ASSERT_TRUE(palet) << palet.hata();
  EXPECT_EQ(palet->renk, "palet");
  EXPECT_TRUE(palet->alfaKanali);
  // Four components with an Adobe APP14 segment read as CMYK; the 0xC2 frame marker makes it
  // interlaced.
  auto cmyk = resim_basligi_oku(deneme::jpeg_basligi(8, 8, 4, deneme::segment(0xEE, "Adobe\0\0\0\0\0\2"), 0xC2));
  ASSERT_TRUE(cmyk);
  EXPECT_EQ(cmyk->renk, "cmyk");
  EXPECT_TRUE(cmyk->adobe);
  EXPECT_TRUE(cmyk->gecmeli);
  EXPECT_FALSE(cmyk->alfaKanali);
}

// Files that are neither PNG nor JPEG, a TIFF header among them, get kPngJpegDegil; files that
// start as PNG or JPEG but break later get kResimBozuk.
TEST(ResimBasligi, DamagedOrForeignFilesAreRefused) {
  const std::pair<const char*, std::string> durumlar[] = {
      {"metin", "merhaba dünya"},
      {"tiff", std::string("II*\0\x08\0\0\0\0", 9)},
  };
  for (const auto& [ad, dosya] : durumlar) {
    SCOPED_TRACE(ad);
    auto b = resim_basligi_oku(dosya);
    ASSERT_FALSE(b);
    EXPECT_EQ(b.hata(), kPngJpegDegil);
  }
  // Breakages covered: a PNG cut at 30 bytes, zero width, bit depth 4 with RGB colour type, a JPEG
  // with no frame, a non-marker byte where a marker is due, a segment length below 2, and a zero
  // dimension in the frame.
  const std::pair<const char*, std::string> bozuklar[] = {
      {"png kısa", deneme::png(1, 1, 8, 0, "\x10").substr(0, 30)},
      {"png sıfır genişlik", deneme::png(0, 1, 8, 0, "")},
      {"png yanlış derinlik", deneme::png(1, 1, 4, 2, "\x10\x10\x10")},
      {"jpeg çerçevesiz", std::string("\xFF\xD8\xFF\xD9\0\0", 6)},
      {"jpeg işaretsiz bayt", std::string("\xFF\xD8\xFF\xE0\x00\x04\0\0\x12\x34\x56\x78", 12)},
      {"jpeg kısa uzunluk", std::string("\xFF\xD8\xFF\xE0\x00\x01\0\0", 8)},
      {"jpeg sıfır boy", deneme::jpeg_basligi(0, 10, 3, "")},
  };
  for (const auto& [ad, dosya] : bozuklar) {
    SCOPED_TRACE(ad);
    auto b = resim_basligi_oku(dosya);
    ASSERT_FALSE(b);
    EXPECT_EQ(b.hata(), kResimBozuk);
  }
}

// The fuzzer's seeds and any crash it found are read here too, so a fixed crash stays fixed.
TEST(ResimBasligi, FuzzSeedsAreRead) {
  // Missing folders are skipped; corpus files must parse, while crash files only have to go
  // through resim_basligi_oku and exif_oku without failing the run.
  std::filesystem::path kok = KOLVEX_KAYNAK_DIZINI;
  for (const char* klasor : {"fuzz/korpus/resim", "fuzz/cokmeler/resim"}) {
    if (!std::filesystem::exists(kok / klasor)) continue;
    for (const auto& g : std::filesystem::directory_iterator(kok / klasor)) {
      std::string b = deneme::dosya_oku(g.path());
      if (std::string_view(klasor).ends_with("korpus/resim")) {
        EXPECT_TRUE(resim_basligi_oku(b)) << g.path();
      }
      (void)exif_oku(b);
    }
  }
}

}  // namespace
}  // namespace kolvex::labels
