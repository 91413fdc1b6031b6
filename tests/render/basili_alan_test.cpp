// Measurements on rendered pages: the printed area to a tenth of a millimetre, relative to the
// crop box, and the empty-bleed check on a face whose background stops at the trim.
#include "render/basili_alan.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "ortak/pdf_yapici.h"

namespace kolvex::render {
namespace {

constexpr double kMmPt = 72 / 25.4;

std::string sayilar(std::initializer_list<double> s) {
  std::string m;
  char t[32];
  for (double d : s) {
    std::snprintf(t, sizeof t, "%.4f ", d);
    m += t;
  }
  return m;
}

// A one-page PDF of `gen` × `yuk` mm whose content is grey rectangles given in mm from the top
// left (x, y, width, height), with an optional crop box inset by `kirp` mm on every side.
std::string sayfa(double gen, double yuk, const std::vector<KutuMm>& kutular, double kirp = 0) {
  std::string icerik = "0.5 g ";
  for (const KutuMm& k : kutular)
    icerik += sayilar({k.x0 * kMmPt, (yuk - k.y1) * kMmPt, k.gen() * kMmPt, k.yuk() * kMmPt}) + "re f ";
  std::string kutu = "/MediaBox [" + sayilar({0, 0, gen * kMmPt, yuk * kMmPt}) + "]";
  if (kirp > 0)
    kutu += " /CropBox [" + sayilar({kirp * kMmPt, kirp * kMmPt, (gen - kirp) * kMmPt, (yuk - kirp) * kMmPt}) + "]";
  deneme::PdfYapici p;
  p.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  p.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  p.nesne(3, "<< /Type /Page /Parent 2 0 R " + kutu + " /Contents 4 0 R >>");
  p.akis(4, "", icerik);
  p.xref("/Root 1 0 R");
  return p.metin;
}

TEST(BasiliAlan, MurekkepKutusu) {
  struct Durum {
    const char* ad;
    std::string pdf;
    std::optional<KutuMm> beklenen;
  } durumlar[] = {
      {"tek kutu", sayfa(100, 60, {{12.3, 8.1, 47.8, 31.7}}), KutuMm{12.3, 8.1, 47.8, 31.7}},
      {"iki kutu", sayfa(210, 297, {{20, 30, 40, 50}, {150.5, 200.2, 190.4, 280.9}}), KutuMm{20, 30, 190.4, 280.9}},
      {"kırpma kutusuna göre", sayfa(100, 60, {{12.3, 8.1, 47.8, 31.7}}, 5), KutuMm{7.3, 3.1, 42.8, 26.7}},
      {"boş sayfa", sayfa(100, 60, {}), std::nullopt},
  };
  for (const auto& d : durumlar) {
    auto belge = Belge::bellekten(d.pdf);
    ASSERT_TRUE(belge) << d.ad;
    auto alan = basili_alan(*belge, 0);
    ASSERT_TRUE(alan) << d.ad << ": " << alan.hata();
    ASSERT_EQ(alan->has_value(), d.beklenen.has_value()) << d.ad;
    if (!d.beklenen) continue;
    EXPECT_NEAR((*alan)->x0, d.beklenen->x0, 0.1) << d.ad;
    EXPECT_NEAR((*alan)->y0, d.beklenen->y0, 0.1) << d.ad;
    EXPECT_NEAR((*alan)->x1, d.beklenen->x1, 0.1) << d.ad;
    EXPECT_NEAR((*alan)->y1, d.beklenen->y1, 0.1) << d.ad;

    auto kaba = basili_alan_kaba(*belge, 0);
    ASSERT_TRUE(kaba && *kaba);
    EXPECT_NEAR((*kaba)->gen(), d.beklenen->gen(), 1.0) << d.ad;
  }
}

// A 100 × 100 mm face with a 60 × 60 mm trim at 20 mm and 3 mm of bleed wanted: a background
// that stops at the trim leaves every side empty; one that runs 3 mm past it leaves none; one
// that runs past on the left only leaves the other three.
TEST(BasiliAlan, BosTasma) {
  const KesimKutusu kesim{{20, 20, 80, 80}, 3};
  struct Durum {
    const char* ad;
    KutuMm zemin;
    std::array<bool, 4> bos;  // left, right, top, bottom
  } durumlar[] = {
      {"kesimde biten zemin", {20, 20, 80, 80}, {true, true, true, true}},
      {"taşmalı zemin", {17, 17, 83, 83}, {false, false, false, false}},
      {"yalnız solda taşma", {17, 20, 80, 80}, {false, true, true, true}},
  };
  for (const auto& d : durumlar) {
    auto belge = Belge::bellekten(sayfa(100, 100, {d.zemin}));
    ASSERT_TRUE(belge);
    const double pikselMm = 8;
    auto g = belge->ciz(0, {.olcek = pikselMm / kMmPt});
    ASSERT_TRUE(g);
    const Kenar kenarlar[] = {Kenar::Sol, Kenar::Sag, Kenar::Ust, Kenar::Alt};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tasma_bos_mu(*g, pikselMm, kesim, kenarlar[i]), d.bos[i]) << d.ad << " " << i;
  }
  // A band that would reach past the face is not judged; nor is a bleed under 0.5 mm.
  auto belge = Belge::bellekten(sayfa(100, 100, {{1, 20, 80, 80}}));
  auto g = belge->ciz(0, {.olcek = 8 / kMmPt});
  EXPECT_FALSE(tasma_bos_mu(*g, 8, {{1, 20, 80, 80}, 3}, Kenar::Sol));
  EXPECT_FALSE(tasma_bos_mu(*g, 8, {{1, 20, 80, 80}, 0.4}, Kenar::Sag));
}

}  // namespace
}  // namespace kolvex::render
