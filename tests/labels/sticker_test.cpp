// The label job's records read through their normalisers: every field in range, defaults for
// what is missing or not finite, per-image records that become empty removed.
#include <gtest/gtest.h>

#include <limits>

#include "labels/sticker.h"

namespace kolvex::labels {
namespace {

using nlohmann::json;

TEST(Sticker, AlanlarAraligaGelir) {
  // A null input returns every field at its default, the base that each row below departs from.
  const json varsayilan = sticker_normalle(nullptr);
  EXPECT_EQ(varsayilan, json::parse(R"({"enBuyuk":null,"beyazKenar":2,"bicakIceri":0,"aralik":2,"donmeKipi":"serbest",
    "tabakayiDoldur":true,"kenarBoslugu":5,"parca":"tek","icBosluklariKes":false,"kaynak":"otomatik",
    "saydamlikEsigi":128,"beyazEsigi":240,"aciAdimi":15})"));
  // Numbers out of range are clamped, for example a width of 5000 becomes 2000 and a white edge of
  // 30 becomes 10. bicakIceri is capped by the white edge. A zero or missing box side turns
  // enBuyuk into null. Wrong types and unknown words fall back to the defaults. Thresholds come
  // back as whole numbers of at least 1, so 250.6 gives 251 and 0.2 gives 1.
  struct Durum {
    json girdi;
    const char* alan;
    json beklenen;
  } durumlar[] = {
      {{{"enBuyuk", {{"w", 5000}, {"h", 0.5}}}}, "enBuyuk", {{"w", 2000}, {"h", 1}}},
      {{{"enBuyuk", {{"w", 50}, {"h", 0}}}}, "enBuyuk", nullptr},
      {{{"enBuyuk", {{"w", 50}}}}, "enBuyuk", nullptr},
      {{{"beyazKenar", 30}}, "beyazKenar", 10},
      {{{"beyazKenar", 3}, {"bicakIceri", 5}}, "bicakIceri", 3},
      {{{"aralik", -1}}, "aralik", 0},
      {{{"aralik", "4"}}, "aralik", 2},
      {{{"donmeKipi", "dik"}}, "donmeKipi", "dik"},
      {{{"donmeKipi", "yan"}}, "donmeKipi", "serbest"},
      {{{"tabakayiDoldur", false}}, "tabakayiDoldur", false},
      {{{"tabakayiDoldur", 0}}, "tabakayiDoldur", true},
      {{{"kenarBoslugu", 1000}}, "kenarBoslugu", 100},
      {{{"parca", "ayri"}}, "parca", "ayri"},
      {{{"parca", "iki"}}, "parca", "tek"},
      {{{"icBosluklariKes", true}}, "icBosluklariKes", true},
      {{{"icBosluklariKes", 1}}, "icBosluklariKes", false},
      {{{"kaynak", "beyaz"}}, "kaynak", "beyaz"},
      {{{"kaynak", "siyah"}}, "kaynak", "otomatik"},
      {{{"saydamlikEsigi", 0.2}}, "saydamlikEsigi", 1},
      {{{"beyazEsigi", 250.6}}, "beyazEsigi", 251},
      {{{"aciAdimi", 0}}, "aciAdimi", 1},
      {{{"aciAdimi", 180}}, "aciAdimi", 90},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.girdi.dump());
    EXPECT_EQ(sticker_normalle(d.girdi)[d.alan], d.beklenen);
  }
}

TEST(Sticker, BosalanOgeSilinir) {
  // Angles wrap into one turn, so 370 gives 10 and -90 gives 270. Counts that are too large or not
  // whole are dropped, and an item left empty is removed. Keys other than plain positive numbers,
  // such as 01, 0 or x, are removed.
  json ogeler = {{"1", {{"adet", 3}, {"aci", 370}}},
                 {"2", {{"adet", 100001}}},
                 {"3", {{"adet", 2.5}, {"aci", -90}}},
                 {"4", json::object()},
                 {"01", {{"adet", 1}}},
                 {"0", {{"adet", 1}}},
                 {"x", {{"adet", 1}}}};
  EXPECT_EQ(sticker_ogeleri_normalle(ogeler), json({{"1", {{"adet", 3}, {"aci", 10.0}}}, {"3", {{"aci", 270.0}}}}));
}

TEST(Sticker, KaynakKaydiYalnizBuyur) {
  // Merging keeps the old sources, adds the new ones and drops entries that are not objects.
  // dpiTahmini is written only when true.
  json eski = {{"1", resim_kaynagi("a.png", 10, 20, false)}};
  json yeni = {{"2", resim_kaynagi("b.jpg", 30, 40, true)}, {"bozuk", 1}};
  EXPECT_EQ(kaynaklari_birlestir(eski, yeni), json({{"1", {{"ad", "a.png"}, {"px", {10, 20}}}},
                                                    {"2", {{"ad", "b.jpg"}, {"px", {30, 40}}, {"dpiTahmini", true}}}}));
}

}  // namespace
}  // namespace kolvex::labels
