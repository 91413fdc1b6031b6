// The flow layout of pages of different sizes: where each page lands, the die cell, copies per
// sheet, duplex backs, and every message that stops it.
#include <gtest/gtest.h>

#include "imposition/duzen.h"
#include "imposition/ipuclari.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using deneme::sayfa_ozeti;
using nlohmann::json;

// Pages of the given sizes (w, h, bleed) in "multi" on a 320 × 200 sheet.
json karisik(std::vector<std::array<double, 3>> olculer, const json& yama = json::object()) {
  // Each page's own size and bleed override the shared 100 × 50 size. bos is false so no page
  // counts as blank. The patch is merged last, so it can change sw, sh or mode.
  json a = is_ayarlari(static_cast<int>(olculer.size()), 100, 50, {{"mode", "multi"}, {"sw", 320}, {"sh", 200}});
  for (std::size_t i = 0; i < olculer.size(); ++i)
    a["pageGeometries"][i] = {
        {"width", olculer[i][0]}, {"height", olculer[i][1]}, {"bleed", olculer[i][2]}, {"bos", false}};
  return ile(a, yama);
}

// Renders one face's cells as "x,y wxh rN" joined by " | ", with %g dropping trailing zeros. A
// face index past the end yields "yüz yok" instead of indexing out of range.
std::string yerler(const YuzListesi& y, std::size_t yuz = 0) {
  std::string s;
  if (yuz >= y.yuzler.size()) return "yüz yok";
  for (const auto& h : y.hucreleri(y.yuzler[yuz])) {
    char t[96];
    std::snprintf(t, sizeof t, "%s%g,%g %gx%g r%d", s.empty() ? "" : " | ", h.x, h.y, h.w, h.h, h.rotation);
    s += t;
  }
  return s;
}

// Each case must fail layout and report exactly this message. A width of 100.02 against 100 is
// already enough to count as a mismatched duplex pair.
TEST(Karma, Hatalar) {
  struct Durum {
    const char* ad;
    json ayarlar;
    std::string ileti;
  } durumlar[] = {
      {"sayfa sigmiyor", karisik({{100, 50, 0}, {400, 300, 0}}),
       "Sayfa 2 (400 × 300 mm) tabakaya sığmıyor. Tabaka ebadını büyütün veya kenar payını azaltın."},
      {"bu donusle", karisik({{100, 50, 0}, {300, 100, 0}}, {{"rotations", {{"page:1", 90}}}}),
       "Sayfa 2 bu dönüşle tabakaya sığmıyor."},
      {"kenar payi", karisik({{100, 50, 0}, {90, 50, 0}}, {{"margin", 100}}),
       "Kenar payından sonra tabakada yer kalmıyor."},
      {"arka farkli", karisik({{100, 50, 0}, {100.02, 50, 0}, {90, 50, 0}, {90, 50, 0}}, {{"duplex", true}}),
       "Karışık ebatlı çift yüz işte karşılıklı ön ve arka sayfaların kesim ebatları aynı olmalı. Sayfa sırasını "
       "kontrol "
       "edin veya tek yüz seçin."},
      {"kitapcik", karisik({{100, 50, 0}, {90, 50, 0}}, {{"mode", "booklet"}}), kKarisikEbatIletisi},
      {"kes ve yig", karisik({{100, 50, 0}, {90, 50, 0}}, {{"pattern", "cut-row"}}), kKarisikEbatIletisi},
  };
  for (const auto& d : durumlar) {
    auto y = layoutFaces(d.ayarlar);
    ASSERT_FALSE(y) << d.ad;
    EXPECT_EQ(y.hata(), d.ileti) << d.ad;
  }
  // In inches the sizes are 400 / 25.4 ≈ 15.75 and 300 / 25.4 ≈ 11.81, written with a decimal
  // comma.
  auto inc = layoutFaces(karisik({{100, 50, 0}, {400, 300, 0}}), common::Birim::inc);
  EXPECT_EQ(inc.hata(),
            "Sayfa 2 (15,75 × 11,81 inç) tabakaya sığmıyor. Tabaka ebadını büyütün veya kenar payını azaltın.");
}

// Sheet 320 × 200. Pages 1 and 2 fill a row 250 wide and 80 tall, and page 3 would reach 350 wide,
// so it starts row 2. Centred, x = (320 − 250) / 2 = 35, the rows' 130 height gives y = 35, and
// page 1 sits (80 − 50) / 2 = 15 lower within its row. Turned 90, both pages fit one row 130 wide
// and 150 tall, giving x 95 and y 25. A 89 × 49.5 page in a 90 × 50 die cell is centred: 160.5,
// 50.25.
TEST(Karma, Akis) {
  struct Durum {
    const char* ad;
    json ayarlar;
    std::string beklenen;
    std::size_t yuz = 0;
  } durumlar[] = {
      {"satirlar ortali", karisik({{100, 50, 0}, {150, 80, 0}, {100, 50, 0}}),
       "35,50 100x50 r0 | 135,35 150x80 r0 | 110,115 100x50 r0"},
      {"satirlar bastan", karisik({{100, 50, 0}, {150, 80, 0}, {100, 50, 0}}, {{"mixedAlign", "start"}}),
       "35,35 100x50 r0 | 135,35 150x80 r0 | 35,115 100x50 r0"},
      {"sutunlar",
       karisik({{100, 50, 0}, {150, 80, 0}, {100, 120, 0}}, {{"mixedFlow", "columns"}, {"mixedAlign", "start"}}),
       "35,35 100x50 r0 | 35,85 150x80 r0 | 185,35 100x120 r0"},
      {"donen sayfa", karisik({{100, 50, 0}, {150, 80, 0}}, {{"rotation", 90}, {"mixedAlign", "start"}}),
       "95,25 50x100 r90 | 145,25 80x150 r90"},
      {"sinirli satir",
       karisik({{100, 50, 0}, {100, 50, 0}, {120, 50, 0}},
               {{"mixedLimit", true}, {"kalipYeri", false}, {"cols", 2}, {"rows", 2}}),
       "60,50 100x50 r0 | 160,50 100x50 r0 | 100,100 120x50 r0"},
      {"kalip gozu",
       karisik({{90, 50, 0}, {89, 49.5, 0}, {90, 50, 0}}, {{"mixedLimit", true}, {"cols", 2}, {"rows", 2}}),
       "70,50 90x50 r0 | 160.5,50.25 89x49.5 r0 | 70,100 90x50 r0 | 160,100 90x50 r0"},
      {"donusumlu satirlar",
       karisik({{100, 50, 0}, {100, 50, 0}, {99, 50, 0}, {100, 50, 0}},
               {{"alternateRows", true}, {"sw", 210}, {"mixedAlign", "start"}}),
       "5,50 100x50 r0 | 105,50 100x50 r0 | 5,100 99x50 r180 | 104,100 100x50 r180"},
      // A taller page joining a row that would then pass the sheet's height goes to the next sheet.
      {"uzun sayfa satira katilir", karisik({{300, 300, 0}, {100, 100, 0}, {100, 200, 0}}, {{"sh", 450}}),
       "10,25 300x300 r0 | 110,325 100x100 r0"},
      {"uzun sayfa sonraki tabakada", karisik({{300, 300, 0}, {100, 100, 0}, {100, 200, 0}}, {{"sh", 450}}),
       "110,125 100x200 r0", 1},
  };
  // The default face index is 0. The last case reads face 1 to see the page pushed to the next
  // sheet.
  for (const auto& d : durumlar) EXPECT_EQ(yerler(deneme::kur(d.ayarlar), d.yuz), d.beklenen) << d.ad;
}

TEST(Karma, Ipuclari) {
  EXPECT_EQ(
      cok_ipuclari(ayar_oku(karisik({{100, 50, 0}, {150, 80, 0}}, {{"mixedLimit", true}, {"cols", 3}, {"rows", 2}}))),
      (std::vector<std::string>{
          "Farklı ebatlı sayfalar: Sayfada çok düzeninde her sayfa kendi kesim ebadında, ölçeklenmeden yan yana (satır "
          "satır) yerleşir. Dizilişi aşağıdan değiştirebilirsin.",
          "Tabaka eksik dolsa da sayfalar 3 × 2 ızgaradaki yerlerinde kalır: ilk gözlerden dolar, kalan gözler boş "
          "kalır. "
          "Bıçak kalıbı (dekupe) için. Kapalıyken eksik dolan sayfalar tabakada ortalanır."}));
}

// Repeat fills a sheet per page: 100 × 50 fits 3 × 4 = 12 on 320 × 200, and 150 × 80 fits 2 × 2 =
// 4. A 2 × 5 grid limit caps the first at 2 × 4 = 8.
TEST(Karma, TekrarVeKopyaSayisi) {
  json a = karisik({{100, 50, 0}, {150, 80, 0}}, {{"pattern", "repeat"}});
  Ayar ayar = ayar_oku(a);
  EXPECT_EQ(copiesPerSheet(ayar), (std::vector<int>{12, 4}));
  auto y = layoutFaces(a);
  ASSERT_TRUE(y);
  ASSERT_EQ(y->yuzler.size(), 2u);
  EXPECT_EQ(y->yuzler[0].adet, 12u);
  EXPECT_EQ(y->yuzler[1].adet, 4u);
  EXPECT_EQ(copiesPerSheet(ayar_oku(ile(a, {{"mixedLimit", true}, {"cols", 2}, {"rows", 5}}))),
            (std::vector<int>{8, 4}));
  EXPECT_EQ(copiesPerSheet(ayar_oku(ile(a, {{"pattern", "rows"}, {"cols", 3}}))), (std::vector<int>{3, 3}));
}

// Each cell takes the job bleed 3 as bleed and the page's own bleed 1 as kaynakTasma. Turned on
// the top edge, the 50-tall page on the back drops to y 90, mirrored within its 80-tall row.
TEST(Karma, CiftYuzVeTasma) {
  auto y = layoutFaces(karisik(
      {{100, 50, 1}, {100, 50, 1}, {150, 80, 2}},
      {{"duplex", true}, {"backFlip", "vertical"}, {"otoTasma", "aynala"}, {"bleed", 3}, {"mixedAlign", "start"}}));
  ASSERT_TRUE(y) << y.hata();
  EXPECT_EQ(sayfa_ozeti(*y), "0F: 1 3; 0B: 2 -");
  EXPECT_EQ(yerler(*y, 0), "35,60 100x50 r0 | 135,60 150x80 r0");
  EXPECT_EQ(yerler(*y, 1), "35,90 100x50 r180 | 135,60 150x80 r180");
  const Hucre& h = y->hucreleri(y->yuzler[0])[0];
  EXPECT_EQ(h.bleed, 3.0);
  EXPECT_EQ(h.kaynakTasma, 1.0);
  EXPECT_EQ(h.layoutRow, 0);
  EXPECT_EQ(h.layoutCol, 0);
}

// In "none" mode each face is its page's size after rotation, 100 × 50 giving 50 × 100. The media
// margins add 5 + 5 and 1 + 1, so 150 × 80 becomes 160 × 82, then 82 × 160 turned, and that cell's
// bleed is 0.
TEST(Karma, DuzensizKipteSayfaKendiEbadinda) {
  json a = karisik({{100, 50, 2}, {150, 80, 0}}, {{"mode", "none"}, {"rotation", 90}});
  a["pageGeometries"][1]["medya"] = {{"l", 5}, {"t", 1}, {"r", 5}, {"b", 1}};
  auto y = layoutFaces(a);
  ASSERT_TRUE(y) << y.hata();
  ASSERT_EQ(y->yuzler.size(), 2u);
  EXPECT_EQ(y->yuzler[0].width, 50);
  EXPECT_EQ(y->yuzler[0].height, 100);
  EXPECT_EQ(y->hucreleri(y->yuzler[0])[0].bleed, 2.0);
  const Hucre& medya = y->hucreleri(y->yuzler[1])[0];
  EXPECT_EQ(y->yuzler[1].width, 82);
  EXPECT_EQ(y->yuzler[1].height, 160);
  EXPECT_TRUE(medya.medya);
  EXPECT_EQ(medya.bleed, 0.0);
}

}  // namespace
}  // namespace kolvex::imposition
