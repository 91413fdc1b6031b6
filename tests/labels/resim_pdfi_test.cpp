/*
 * Tests resimPdfiHazirla, which turns image file bytes and a file name into a one-page PDF and
 * reports its pixel and millimetre size. Test images are built with the deneme fixtures. Each
 * result is rendered with deneme::ciz and single pixels are read back, so the checks cover what a
 * reader shows and not only the PDF's text. The cases are EXIF orientation, alpha becoming a soft
 * mask, 16-bit colour, JPEG passed through or re-encoded, page size, title and type detection.
 */
#include "labels/resim_pdfi.h"

#include <gtest/gtest.h>

#include "labels/fiksturler.h"
#include "pdf/resim.h"

namespace kolvex::labels {
namespace {

// A 3 × 2 image of six colours, no two alike, so any turn or mirror shows.
const std::uint8_t kRenkler[6][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                     {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};

// 25.4 dpi: one pixel is one millimetre, large enough to render.
const std::pair<std::string, std::string> kMilimetre{"pHYs", deneme::pHYs(1000, 1000, 1)};

// Builds the 3 × 2 PNG with the millimetre pHYs chunk and an eXIf chunk carrying orientation yon.
// The first exif argument alternates with the value's parity, so the eight runs meet both of its
// settings.
std::string alti_renk(int yon) {
  std::string satirlar;
  for (const auto& r : kRenkler) satirlar.append(reinterpret_cast<const char*>(r), 3);
  return deneme::png(3, 2, 8, 2, satirlar, {kMilimetre, {"eXIf", deneme::exif(yon % 2 == 0, {yon, 0, 0, 0})}});
}

// The stored pixel shown at (x, y) of the upright picture, by the meaning of each EXIF value.
int gosterilen(int yon, int x, int y) {
  const int W = 3, H = 2;
  int sx = x, sy = y;
  // Maps a point of the upright picture back to the stored pixel. For example, yon 6 at upright
  // (0, 0) reads stored (0, 1), which is index 3, the yellow entry.
  switch (yon) {
    case 2: sx = W - 1 - x; break;
    case 3:
      sx = W - 1 - x;
      sy = H - 1 - y;
      break;
    case 4: sy = H - 1 - y; break;
    case 5:
      sx = y;
      sy = x;
      break;
    case 6:
      sx = y;
      sy = H - 1 - x;
      break;
    case 7:
      sx = W - 1 - y;
      sy = H - 1 - x;
      break;
    case 8:
      sx = W - 1 - y;
      sy = x;
      break;
    default: break;
  }
  return sy * W + sx;
}

TEST(ResimPdfi, EveryOrientationShowsTheImageUpright) {
  for (int yon = 1; yon <= 8; ++yon) {
    SCOPED_TRACE(yon);
    auto r = resimPdfiHazirla("alti.png", alti_renk(yon));
    ASSERT_TRUE(r) << r.hata();
    // EXIF values 5 to 8 swap the axes, so the upright picture is 2 pixels wide and, at one pixel
    // per millimetre, 2 mm wide.
    const bool dik = yon >= 5;
    EXPECT_EQ(r->genislik, dik ? 2u : 3u);
    EXPECT_NEAR(r->genislikMm, dik ? 2 : 3, 1e-9);
    auto g = deneme::ciz(r->pdf, 0, 10);
    // sample the middle of each image pixel
    for (int y = 0; y < static_cast<int>(r->yukseklik); ++y) {
      for (int x = 0; x < static_cast<int>(r->genislik); ++x) {
        const auto& beklenen = kRenkler[gosterilen(yon, x, y)];
        // Scales an image pixel's centre to rendered pixels. With a render 30 pixels wide and an
        // image 3 wide, x = 1 samples column 1.5 × 30 / 3 = 15.
        auto p = deneme::piksel(g, static_cast<int>((x + 0.5) * g.genislik / r->genislik),
                                static_cast<int>((y + 0.5) * g.yukseklik / r->yukseklik));
        EXPECT_EQ(p, (std::vector<int>{beklenen[0], beklenen[1], beklenen[2]})) << x << "," << y;
      }
    }
  }
}

TEST(ResimPdfi, TransparencyBecomesASoftMask) {
  struct Durum {
    const char* ad;
    std::string dosya;
  };
  // Left pixel transparent, right pixel opaque orange, in three encodings.
  const Durum durumlar[] = {
      {"palet ve tRNS",
       deneme::png(2, 1, 8, 3, std::string("\x00\x01", 2),
                   {kMilimetre, {"PLTE", std::string("\0\0\0\xFF\x80\x00", 6)}, {"tRNS", std::string(1, '\0')}})},
      {"gri ve alfa", deneme::png(2, 1, 8, 4, std::string("\x00\x00\x80\xFF", 4), {kMilimetre})},
      {"16 bit rgba",
       deneme::png(2, 1, 16, 6, std::string("\0\0\0\0\0\0\0\0\xFF\xFF\x80\x80\0\0\xFF\xFF", 16), {kMilimetre})},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto r = resimPdfiHazirla("saydam.png", d.dosya);
    ASSERT_TRUE(r) << r.hata();
    EXPECT_NE(r->pdf.find("/SMask"), std::string::npos);
    // Rendering over a transparent background makes alpha, at index 3, readable. A quarter of the
    // way across is the left pixel and three quarters is the right one.
    auto g = deneme::ciz(r->pdf, 0, 10, render::Zemin::Saydam);
    EXPECT_EQ(deneme::piksel(g, g.genislik / 4, g.yukseklik / 2)[3], 0);
    auto sag = deneme::piksel(g, 3 * g.genislik / 4, g.yukseklik / 2);
    EXPECT_EQ(sag[3], 255);
    // The grey-and-alpha file cannot hold orange. Its opaque pixel is mid grey, so red there is
    // about 128 instead of 255.
    EXPECT_NEAR(sag[0], std::string(d.ad) == "gri ve alfa" ? 128 : 255, 1);
  }
}

TEST(ResimPdfi, SixteenBitColourIsKept) {
  auto r = resimPdfiHazirla("on-alti.png",
                            deneme::png(1, 1, 16, 2, std::string("\x20\x00\x80\xFF\xC0\x01", 6), {kMilimetre}));
  ASSERT_TRUE(r) << r.hata();
  EXPECT_EQ(r->pdf.find("/SMask"), std::string::npos);
  auto g = deneme::ciz(r->pdf, 0, 10);
  // The three channels differ, so a lost or swapped channel shows.
  EXPECT_EQ(deneme::piksel(g, g.genislik / 2, g.yukseklik / 2), (std::vector<int>{32, 128, 192}));
}

TEST(ResimPdfi, JpegIsPassedThroughWithTheDecodeArrayOnlyForAdobeCmyk) {
  std::string cmyk(8 * 8 * 4, '\x40');
  for (auto adobe : {pdf::resim::Adobe::Yok, pdf::resim::Adobe::Var}) {
    auto j = pdf::resim::jpeg_yaz(cmyk, 8, 8, 4, 90, adobe);
    ASSERT_TRUE(j);
    auto r = resimPdfiHazirla("cmyk.jpg", *j);
    ASSERT_TRUE(r) << r.hata();
    // The JPEG's bytes appear unchanged inside the PDF and yenidenKodlandi stays false, so the
    // file is embedded as it is.
    EXPECT_NE(r->pdf.find(*j), std::string::npos);
    EXPECT_FALSE(r->yenidenKodlandi);
    EXPECT_NE(r->pdf.find("/DeviceCMYK"), std::string::npos);
    // The /Decode array, which inverts all four channels, is written exactly when the JPEG carries
    // the Adobe setting.
    EXPECT_EQ(r->pdf.find("/Decode [1 0 1 0 1 0 1 0]") != std::string::npos, adobe == pdf::resim::Adobe::Var);
  }
}

TEST(ResimPdfi, JpegKindsReadersCannotShowAreWrittenAgainOrRefused) {
  std::string aritmetik = deneme::aritmetik_jpeg(16, 8);
  auto r = resimPdfiHazirla("aritmetik.jpg", aritmetik);
  ASSERT_TRUE(r) << r.hata();
  // An arithmetic-coded JPEG is decoded and written again, so its own bytes must be absent. The
  // colour check allows 4 levels for the lossy re-encode.
  EXPECT_TRUE(r->yenidenKodlandi);
  EXPECT_EQ(r->pdf.find(aritmetik), std::string::npos);
  auto g = deneme::ciz(r->pdf, 0, 10);
  auto p = deneme::piksel(g, g.genislik / 2, g.yukseklik / 2);
  EXPECT_NEAR(p[0], 200, 4);
  EXPECT_NEAR(p[1], 50, 4);

  const std::pair<const char*, std::string> bozuklar[] = {
      {"kayıpsız", deneme::jpeg_basligi(8, 8, 3, "", 0xC3)},
      {"12 bit", deneme::jpeg_basligi(8, 8, 3, "", 0xC1, 12)},
      {"hiyerarşik", deneme::jpeg_basligi(8, 8, 3, deneme::segment(0xDE, std::string(6, '\0')), 0xC5)},
  };
  for (const auto& [ad, dosya] : bozuklar) {
    SCOPED_TRACE(ad);
    auto b = resimPdfiHazirla("x.jpg", dosya);
    ASSERT_FALSE(b);
    EXPECT_EQ(b.hata(), kJpegGosterilemez);
  }
}

TEST(ResimPdfi, SizeAndTitle) {
  auto r = resimPdfiHazirla("çiçek.png", alti_renk(1), OlcuMm{90, 50});
  ASSERT_TRUE(r);
  // 90 mm is 90 × 72 / 25.4 = 255.11811 points and 50 mm is 141.732283 points.
  EXPECT_NE(r->pdf.find("/MediaBox [0 0 255.11811 141.732283]"), std::string::npos);
  // The title is the file name as UTF-16BE hex after the FEFF byte-order mark, which keeps its
  // non-ASCII letters.
  EXPECT_NE(r->pdf.find("/Title <FEFF00E7006900E70065006B002E0070006E0067>"), std::string::npos);
  auto sifir = resimPdfiHazirla("x.png", alti_renk(1), OlcuMm{0, 50});
  ASSERT_FALSE(sifir);
  EXPECT_EQ(sifir.hata(), kOlcuGecersiz);
  // A bare TIFF header is enough for the result to be typed Tiff.
  auto tiff = resimPdfiHazirla("x.tif", std::string("II*\0\x08\0\0\0\0", 9));
  ASSERT_TRUE(tiff);
  EXPECT_EQ(tiff->tur, ResimPdfi::Tur::Tiff);
}

}  // namespace
}  // namespace kolvex::labels
