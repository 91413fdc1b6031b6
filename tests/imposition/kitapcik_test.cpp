// Booklet and cross-fold page order, signatures, creep and the booklet repeated per record.
#include <gtest/gtest.h>

#include "imposition/duzen.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using deneme::sayfa_ozeti;
using nlohmann::json;

// Duplex booklet of 210 × 297 pages on a 440 × 320 sheet. The patch is merged last, so it can
// override the mode or binding.
json kitapcik(int n, const json& yama = json::object()) {
  return is_ayarlari(n, 210, 297, ile({{"mode", "booklet"}, {"duplex", true}, {"sw", 440}, {"sh", 320}}, yama));
}

// Saddle stitch puts the last and first pages on the outer front. Ten pages pad to twelve with the
// blanks outermost. A signature of 8 keeps pages 1–8 whole and pads pages 9–10 into a second
// four-page signature.
TEST(Kitapcik, SayfaSirasi) {
  struct Durum {
    const char* ad;
    json ayarlar;
    std::string beklenen;
  } durumlar[] = {
      {"tel dikis 8", kitapcik(8), "0F: 8 1; 0B: 2 7; 1F: 6 3; 1B: 4 5"},
      {"tel dikis 10 eksik", kitapcik(10), "0F: - 1; 0B: 2 -; 1F: 10 3; 1B: 4 9; 2F: 8 5; 2B: 6 7"},
      {"forma 8 ile 10", kitapcik(10, {{"signature", 8}}), "0F: 8 1; 0B: 2 7; 1F: 6 3; 1B: 4 5; 2F: - 9; 2B: 10 -"},
      {"sagdan cilt", kitapcik(4, {{"binding", "right"}}), "0F: 1 4; 0B: 3 2"},
      {"fransiz", is_ayarlari(8, 100, 140, {{"mode", "crossfold"}, {"duplex", true}, {"sw", 300}, {"sh", 300}}),
       "0F: 5 4 8 1; 0B: 3 6 2 7"},
      {"fransiz sagdan",
       is_ayarlari(8, 100, 140, {{"mode", "crossfold"}, {"binding", "right"}, {"sw", 300}, {"sh", 300}}),
       "0F: 4 5 1 8; 0B: 6 3 7 2"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(sayfa_ozeti(deneme::kur(d.ayarlar)), d.beklenen) << d.ad;
}

TEST(Kitapcik, FormaVeDonus) {
  auto y = layoutFaces(kitapcik(10, {{"signature", 8}}));
  ASSERT_TRUE(y);
  std::string imzalar;
  // The first signature has two sheets and so four faces; the padded second has one sheet and two
  // faces.
  for (const auto& yuz : y->yuzler) imzalar += std::to_string(yuz.signature);
  EXPECT_EQ(imzalar, "000011");
  // Upside down on the top row of a cross fold; a booklet back turned on the top edge adds nothing.
  auto f = layoutFaces(
      is_ayarlari(8, 100, 140, {{"mode", "crossfold"}, {"backFlip", "vertical"}, {"sw", 300}, {"sh", 300}}));
  ASSERT_TRUE(f);
  std::string donusler;
  for (const auto& yuz : f->yuzler)
    for (const auto& h : f->hucreleri(yuz)) donusler += std::to_string(h.rotation) + " ";
  EXPECT_EQ(donusler, "180 180 0 0 180 180 0 0 ");
}

// Twelve pages make three sheets and six faces. The innermost sheet (faces 4 and 5) moves 0.4 = 2
// × 0.2, the left page right and the right page left, while the outer sheet moves 0.
TEST(Kitapcik, KaymaSirtaDogru) {
  auto y = layoutFaces(kitapcik(12, {{"creep", 0.2}, {"position", "top-left"}}));
  ASSERT_TRUE(y);
  ASSERT_EQ(y->yuzler.size(), 6u);
  auto hucre = [&](int yuz, int c) { return y->hucreleri(y->yuzler[yuz])[c]; };
  EXPECT_EQ(hucre(0, 0).creep, 0.0);
  EXPECT_DOUBLE_EQ(hucre(4, 0).creep, 0.4);
  EXPECT_DOUBLE_EQ(hucre(4, 1).creep, -0.4);
  EXPECT_NEAR(hucre(4, 0).x - hucre(0, 0).x, 0.4, 1e-9);
  EXPECT_NEAR(hucre(4, 1).x - hucre(0, 1).x, -0.4, 1e-9);
  EXPECT_DOUBLE_EQ(hucre(5, 0).creep, 0.4) << "the back of the innermost sheet too";
}

// Four pages make one sheet, so 3 copies give six faces. Face 4 is the third repetition, with
// sheet, signature and copy all 2.
TEST(Kitapcik, KayitBasinaTekrar) {
  auto y = layoutFaces(kitapcik(4, {{"vdp", {{"enabled", true}, {"copies", 3}}}}));
  ASSERT_TRUE(y);
  ASSERT_EQ(y->yuzler.size(), 6u);
  EXPECT_EQ(y->yuzler[4].sheet, 2);
  EXPECT_EQ(y->yuzler[4].signature, 2);
  EXPECT_EQ(y->hucreleri(y->yuzler[4])[0].copy, 2);
  // The repetitions stop where every other expansion does.
  auto buyuk = layoutFaces(kitapcik(400, {{"vdp", {{"enabled", true}, {"copies", 100000}}}}));
  ASSERT_TRUE(buyuk);
  EXPECT_EQ(buyuk->tabaka_sayisi(), 250 * 100);
}

}  // namespace
}  // namespace kolvex::imposition
