// Page geometry from the page boxes: trim, turned sizes, media margins, both bleed rules, boxes
// that broken files carry, and the source record built from them.
#include <gtest/gtest.h>

#include "imposition/ayar.h"
#include "imposition/ayarlar.h"
#include "imposition/geometri.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using nlohmann::json;

constexpr double kMm = 72 / 25.4;  // points per millimetre
// Takes corner coordinates in millimetres and returns them in points, so each case can be written
// in mm.
Kutu mm(double x0, double y0, double x1, double y1) { return {x0 * kMm, y0 * kMm, x1 * kMm, y1 * kMm}; }

// Trim 8..218 of a 226 mm media gives 210 wide. The bleed box lies 3 mm out at the sides but only
// 2 at top and bottom, so the bleed is the smaller 2. Unequal trim margins (10 and 3) and a small
// even 0.3 mm give no bleed, only media margins. The margins turn with the page: at 90° the left
// 10 becomes the top, and −90 acts as 270. A sliver trim box, or one outside the media, is
// ignored.
TEST(Geometri, Kutulardan) {
  struct Durum {
    const char* ad;
    SayfaKutulari k;
    double w, h, tasma;
    std::optional<Kenarlar> medya;
  } durumlar[] = {
      {"yalniz medya", {mm(0, 0, 210, 297)}, 210, 297, 0, std::nullopt},
      {"kesim ve tasma kutusu",
       {mm(0, 0, 226, 313), std::nullopt, mm(8, 8, 218, 305), mm(5, 6, 221, 308)},
       210,
       297,
       2,
       Kenarlar{8, 8, 8, 8}},
      {"kesim kirpmadan",
       {mm(0, 0, 216, 303), mm(0, 0, 216, 303), mm(3, 3, 213, 300)},
       210,
       297,
       3,
       Kenarlar{3, 3, 3, 3}},
      {"kirpma payi buyuk",
       {mm(0, 0, 230, 303), std::nullopt, mm(10, 3, 220, 300)},
       210,
       297,
       0,
       Kenarlar{10, 3, 10, 3}},
      {"kirpma payi kucuk",
       {mm(0, 0, 210.6, 297.6), std::nullopt, mm(0.3, 0.3, 210.3, 297.3)},
       210,
       297,
       0,
       Kenarlar{0.3, 0.3, 0.3, 0.3}},
      {"kirpmaya gore kesimsiz", {mm(0, 0, 220, 300), mm(5, 5, 215, 295)}, 210, 290, 0, Kenarlar{5, 5, 5, 5}},
      {"donuk 90 sol pay uste",
       {mm(0, 0, 220, 297), std::nullopt, mm(10, 0, 220, 297), std::nullopt, std::nullopt, 90},
       297,
       210,
       0,
       Kenarlar{0, 10, 0, 0}},
      {"donuk 270 eksi",
       {mm(0, 0, 220, 297), std::nullopt, mm(10, 0, 220, 297), std::nullopt, std::nullopt, -90},
       297,
       210,
       0,
       Kenarlar{0, 0, 0, 10}},
      {"donuk 180",
       {mm(0, 0, 220, 300), std::nullopt, mm(10, 3, 220, 300), std::nullopt, std::nullopt, 180},
       210,
       297,
       0,
       Kenarlar{0, 3, 10, 0}},
      {"ters koseler", {mm(210, 297, 0, 0)}, 210, 297, 0, std::nullopt},
      {"dar kesim kutusu silinir",
       {mm(0, 0, 210, 297), std::nullopt, Kutu{10, 10, 10.5, 400}},
       210,
       297,
       0,
       std::nullopt},
      {"medya disinda kesim silinir",
       {mm(0, 0, 210, 297), std::nullopt, mm(300, 0, 400, 100)},
       210,
       297,
       0,
       std::nullopt},
  };
  for (const auto& d : durumlar) {
    // Values come back through the points conversion, so they are compared within 1e-9 rather than
    // exactly.
    SayfaGeometrisi g = sayfa_geometrisi(d.k);
    EXPECT_NEAR(g.width, d.w, 1e-9) << d.ad;
    EXPECT_NEAR(g.height, d.h, 1e-9) << d.ad;
    EXPECT_NEAR(g.bleed, d.tasma, 1e-9) << d.ad;
    ASSERT_EQ(g.medya.has_value(), d.medya.has_value()) << d.ad;
    if (g.medya) {
      EXPECT_NEAR(g.medya->l, d.medya->l, 1e-9) << d.ad;
      EXPECT_NEAR(g.medya->t, d.medya->t, 1e-9) << d.ad;
      EXPECT_NEAR(g.medya->r, d.medya->r, 1e-9) << d.ad;
      EXPECT_NEAR(g.medya->b, d.medya->b, 1e-9) << d.ad;
    }
  }
}

TEST(Geometri, BosIcerik) {
  EXPECT_TRUE(icerik_bos(""));
  EXPECT_TRUE(icerik_bos("q\nQ  q Q\r\n"));
  EXPECT_FALSE(icerik_bos("q 1 0 0 1 0 0 cm Q"));
  // All spaces, yet 513 bytes long, and still expected to count as content.
  EXPECT_FALSE(icerik_bos(std::string(513, ' ')));
}

// The first page is blank, a4 has a 210 × 297 trim with 2 mm of bleed box, and a5 has only a
// turned media box. detectedBleed is min(2, 0) = 0 over the two non-blank pages. The first size
// and both box sizes come from a4, the first non-blank page.
TEST(Geometri, KaynakKaydi) {
  SayfaKutulari bos{mm(0, 0, 100, 100)};
  bos.bos = true;
  SayfaKutulari a4{mm(0, 0, 216, 303), std::nullopt, mm(3, 3, 213, 300), mm(1, 1, 215, 302)};
  SayfaKutulari a5{mm(0, 0, 148, 210), std::nullopt, std::nullopt, std::nullopt, std::nullopt, 90};
  json k = kaynak_kaydi("is.pdf", {bos, a4, a5});
  EXPECT_EQ(k["pageCount"], 3);
  EXPECT_EQ(k["geometriSurumu"], kGeometriSurumu);
  EXPECT_TRUE(k["pageGeometries"][0]["bos"]);
  EXPECT_EQ(k["detectedBleed"], 0) << "the smallest over the non-blank pages";
  EXPECT_NEAR(k["firstPageMm"]["width"].get<double>(), 210, 1e-9) << "the first non-blank page";
  EXPECT_EQ(k["boxesMm"]["media"], (json{{"width", 216.0}, {"height", 303.0}}));
  EXPECT_EQ(k["boxesMm"]["bleed"], (json{{"width", 214.0}, {"height", 301.0}}));
  EXPECT_TRUE(geometri_guncel(k));

  // Every page blank: bleed and size from all pages, the first one first.
  SayfaKutulari bosTasmali = a4;
  bosTasmali.bos = true;
  // When all pages are blank, bleed 2 and bleed 0 still give 0. A lone blank a4 yields its own 2.
  json hepsiBos = kaynak_kaydi("bos.pdf", {bosTasmali, bos});
  EXPECT_EQ(hepsiBos["detectedBleed"], 0);
  EXPECT_NEAR(hepsiBos["firstPageMm"]["height"].get<double>(), 297, 1e-9);
  json tek = kaynak_kaydi("tek.pdf", {bosTasmali});
  EXPECT_EQ(tek["detectedBleed"], 2);

  // A new job takes the media box of the first non-blank page and the detected bleed.
  json ayarlar = kaynaktan_ayarlar(kaynak_kaydi("is.pdf", {bos, a4}));
  EXPECT_EQ(ayarlar["w"], 216);
  EXPECT_EQ(ayarlar["sh"], 303);
  EXPECT_EQ(ayarlar["bleed"], 2);
  EXPECT_EQ(ayarlar["autoBleed"], true);
  EXPECT_EQ(ayarlar["order"], (json{1, 2}));
}

// Page 3 differs by 0.4 mm, within the 0.5 mm tolerance, so the job is not mixed. The override
// keyed "1" sets width 95 and bleed 2 at list position 1, making it mixed. Position 3 holds the
// null entry. With ownSizes false the job never counts as mixed.
TEST(Geometri, KonumGeometrisiVeKarisiklik) {
  json a = deneme::is_ayarlari(3, 90, 50, {{"order", {1, 2, 3, nullptr}}});
  a["pageGeometries"][2] = {{"width", 90.4}, {"height", 50}, {"bleed", 0}, {"bos", false}};
  EXPECT_FALSE(isMixedSize(ayar_oku(a))) << "within 0.5 mm";
  a["copyOverrides"] = {{"1", {{"width", 95}, {"bleed", 2}}}};
  Ayar ay = ayar_oku(a);
  EXPECT_TRUE(isMixedSize(ay));
  EXPECT_EQ(pageGeometry(ay, 1)->width, 95);
  EXPECT_EQ(pageGeometry(ay, 1)->bleed, 2);
  EXPECT_FALSE(pageGeometry(ay, 3)) << "a blank entry has no geometry";
  a["ownSizes"] = false;
  EXPECT_FALSE(isMixedSize(ayar_oku(a)));

  // Sizes 90 × 50 (pages 2, 3) and 100 × 70 (pages 1, 4, one key within 0.01 mm); page 1 repeated
  // counts once, so the two sizes tie and the earlier one wins.
  json s = deneme::is_ayarlari(4, 90, 50, {{"order", {2, 4, 1, 1, 1, 3}}});
  s["pageGeometries"][0] = {{"width", 100}, {"height", 70}, {"bos", false}};
  s["pageGeometries"][3] = {{"width", 100.001}, {"height", 70}, {"bos", false}};
  EXPECT_EQ(mostCommonSize(ayar_oku(s))->first, 90);
  s["pageGeometries"][2] = {{"width", 100}, {"height", 70}, {"bos", false}};
  // Once page 3 is also 100 × 70, that size wins 3 to 1. Page 4 is the first of those pages in the
  // order, so its width 100.001 is reported.
  EXPECT_EQ(mostCommonSize(ayar_oku(s))->first, 100.001) << "the size as first seen";
}

}  // namespace
}  // namespace kolvex::imposition
