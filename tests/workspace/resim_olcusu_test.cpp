// "Resim ölçüsü": a chosen page gets the new size with the old page fitted and centred in it,
// the other pages stay, and a size out of range changes nothing.
#include <gtest/gtest.h>

#include "../labels/fiksturler.h"
#include "pdf/kaynak.h"
#include "workspace/etiket_ekleme.h"
#include "workspace/ortak.h"
#include "workspace/resim_olcusu.h"

namespace kolvex::workspace {
namespace {

class ResimOlcusu : public KutuphaneTesti {
 protected:
  // A job PDF of a black 100 × 50 mm image page and a page of a PDF.
  void SetUp() override {
    auto png = veri / "siyah.png";
    deneme::dosya_yaz(png,
                      deneme::png(100, 50, 8, 0, std::string(100 * 50, '\0'), {{"pHYs", deneme::pHYs(1000, 1000, 1)}}));
    auto pdf = veri / "b.pdf";
    deneme::dosya_yaz(pdf, deneme::saglam_belge(1));
    ASSERT_TRUE(addFilesToPdf(k.depo(), "is", false, {{"siyah.png", png, {}}, {"b.pdf", pdf, {}}}, {}, 0));
  }
  std::string pdf() { return *store::oku(k.depo(), "is", 0, **store::boyut(k.depo(), "is")); }
};

TEST_F(ResimOlcusu, SayfaYeniOlcuyeSigarVeOrtalanir) {
  const std::string once = pdf();
  auto n = resizeImagePages(k.depo(), "is", {1, 1, 9}, 90, 50);
  ASSERT_TRUE(n) << n.hata();
  EXPECT_EQ(*n, 1);
  const std::string sonra = pdf();
  // 1 pixel a point: the page is 256 × 142 px, the image 90 × 45 mm, 2.5 mm (7 pt) from top and bottom.
  auto g = deneme::ciz(sonra, 0, 1);
  EXPECT_EQ(g.genislik, 256);
  EXPECT_EQ(g.yukseklik, 142);
  EXPECT_EQ(deneme::piksel(g, 127, 4)[0], 255) << "white above the image";
  EXPECT_LT(deneme::piksel(g, 127, 10)[0], 40);
  EXPECT_LT(deneme::piksel(g, 2, 71)[0], 40) << "the full width is used";
  EXPECT_LT(deneme::piksel(g, 127, 131)[0], 40);
  EXPECT_EQ(deneme::piksel(g, 127, 138)[0], 255) << "white below the image";
  auto k2 = pdf::Kaynak::bellekten(sonra);
  ASSERT_TRUE(k2);
  EXPECT_EQ(k2->sayfalar()->size(), 2u);
  EXPECT_EQ(deneme::ciz(sonra, 1, 1).genislik, deneme::ciz(once, 1, 1).genislik) << "the other page stays";
}

TEST_F(ResimOlcusu, GecersizOlcuHicbirSeyiDegistirmez) {
  const std::string once = pdf();
  for (auto [w, h] : {std::pair(0.0, 50.0), std::pair(90.0, -1.0), std::pair(5000.5, 10.0)}) {
    auto n = resizeImagePages(k.depo(), "is", {1}, w, h);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.hata(), "Resim ölçüsü geçersiz.");
  }
  EXPECT_EQ(pdf(), once);
}

}  // namespace
}  // namespace kolvex::workspace
