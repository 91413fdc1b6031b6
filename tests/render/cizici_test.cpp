/*
 * Checks the rasteriser on a two-square page built in memory. A plain render gives an RGB image on
 * white. A transparent background gives RGBA with straight alpha. A cancelled token, a page index
 * out of range, or input that is not a PDF each give an error instead of an image. piksel reads
 * one pixel from the packed buffer and reports alpha 255 for three-channel images.
 */
#include "render/cizici.h"

#include <gtest/gtest.h>

#include "ortak/pdf_yapici.h"

namespace kolvex::render {
namespace {

// A 100 × 50 pt page: an opaque red square on the left, a half-transparent blue one on the right.
std::string iki_kareli_sayfa() {
  // "/Y gs" applies the resource state Y, whose /ca 0.5 halves the fill opacity. It is set after
  // the red fill, so only the blue square is half transparent.
  std::string icerik = "1 0 0 rg 0 0 50 50 re f /Y gs 0 0 1 rg 50 0 50 50 re f";
  deneme::PdfYapici p;
  p.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  p.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  p.nesne(3,
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 50] /Contents 4 0 R "
          "/Resources << /ExtGState << /Y << /ca 0.5 >> >> >> >>");
  p.akis(4, "", icerik);
  p.xref("/Root 1 0 R");
  return p.metin;
}

std::array<int, 4> piksel(const Goruntu& g, int x, int y) {
  // Pixels are packed row by row with kanal bytes each, so the offset is (y·genislik + x)·kanal.
  // The row is widened to size_t before multiplying.
  const auto* p = g.piksel.data() + (static_cast<std::size_t>(y) * g.genislik + x) * g.kanal;
  return {p[0], p[1], p[2], g.kanal == 4 ? p[3] : 255};
}

TEST(Cizici, BeyazVeSaydamZemin) {
  auto belge = Belge::bellekten(iki_kareli_sayfa());
  ASSERT_TRUE(belge) << belge.hata();
  EXPECT_EQ(belge->sayfa_sayisi(), 1);

  auto beyaz = belge->ciz(0, {.olcek = 2.0});
  ASSERT_TRUE(beyaz) << beyaz.hata();
  // At scale 2 the 100 × 50 pt page becomes 200 × 100 pixels. Pixel (50, 50) lies in the red
  // square and (150, 50) in the blue one.
  EXPECT_EQ(beyaz->genislik, 200);
  EXPECT_EQ(beyaz->yukseklik, 100);
  EXPECT_EQ(beyaz->kanal, 3);
  EXPECT_EQ(piksel(*beyaz, 50, 50), (std::array<int, 4>{255, 0, 0, 255}));
  auto mavimsi = piksel(*beyaz, 150, 50);  // half blue over white
  // Half blue over white leaves red near 255·0.5 ≈ 128 while blue stays at 255.
  EXPECT_NEAR(mavimsi[0], 128, 2);
  EXPECT_EQ(mavimsi[2], 255);

  // Straight alpha: the colour of a half-covered pixel is the colour drawn, not a darker one.
  auto saydam = belge->ciz(0, {.olcek = 1.0, .zemin = Zemin::Saydam});
  ASSERT_TRUE(saydam) << saydam.hata();
  EXPECT_EQ(saydam->kanal, 4);
  EXPECT_EQ(piksel(*saydam, 25, 25), (std::array<int, 4>{255, 0, 0, 255}));
  auto yari = piksel(*saydam, 75, 25);
  EXPECT_EQ(yari[0], 0);
  EXPECT_EQ(yari[2], 255);
  EXPECT_NEAR(yari[3], 128, 2);
}

TEST(Cizici, IptalVeHatalar) {
  auto belge = Belge::bellekten(iki_kareli_sayfa());
  ASSERT_TRUE(belge);
  Iptal iptal;
  iptal.iptal_et();
  // The token is cancelled before the call, so drawing ends with kIptal.
  auto durdu = belge->ciz(0, {.iptal = &iptal});
  ASSERT_FALSE(durdu);
  EXPECT_EQ(durdu.hata(), kIptal);

  // The page has only index 0, so 1 and -1 are both refused.
  EXPECT_FALSE(belge->ciz(1, {}));
  EXPECT_FALSE(belge->ciz(-1, {}));
  EXPECT_FALSE(Belge::bellekten("bu bir PDF değil"));
  EXPECT_FALSE(Belge::dosyadan("/yok/boyle/bir/dosya.pdf"));
}

}  // namespace
}  // namespace kolvex::render
