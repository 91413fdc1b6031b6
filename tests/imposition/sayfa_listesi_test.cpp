// Page-list editing: the new order and how rotations, quantities and copy overrides follow their
// pages, single pages and front/back cards.
#include <gtest/gtest.h>

#include "imposition/sayfa_listesi.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using nlohmann::json;

// Page 2 (position 1) carries a rotation, a quantity and a copy override; a cell key stays put.
json isaretli(int n, const json& yama = json::object()) {
  // The rotation "page:1", quantity "1" and copy override "1" all sit at list position 1. The
  // tests below check that they move with that page. "cell:0:0:0" is not tied to a page, so every
  // operation leaves it as is.
  return is_ayarlari(n, 90, 50,
                     ile({{"rotations", {{"page:1", 90}, {"cell:0:0:0", 180}}},
                          {"quantities", {{"1", 5}}},
                          {"copyOverrides", {{"1", {{"bleed", 2}}}}}},
                         yama));
}

TEST(SayfaListesi, Islemler) {
  json kart = {{"duplex", true}};
  struct Durum {
    const char* ad;
    YamaSonucu sonuc;
    json sira, donusler, adetler, kopyalar;
  } durumlar[] = {
      {"tasi",
       sayfa_tasi(isaretli(4), 1, 3),
       {1, 3, 4, 2},
       {{"page:3", 90}, {"cell:0:0:0", 180}},
       {{"3", 5}},
       {{"3", {{"bleed", 2}}}}},
      {"bos ekle ust",
       bos_sayfa_ekle(isaretli(3), 1, false),
       {1, nullptr, 2, 3},
       {{"page:2", 90}, {"cell:0:0:0", 180}},
       {{"2", 5}},
       {{"2", {{"bleed", 2}}}}},
      {"cogalt",
       sayfa_cogalt(isaretli(3), 1),
       {1, 2, 2, 3},
       {{"page:1", 90}, {"page:2", 90}, {"cell:0:0:0", 180}},
       {{"1", 5}},
       {{"1", {{"bleed", 2}}}, {"2", {{"bleed", 2}}}}},
      {"sil",
       sayfalari_sil(isaretli(4), {0, 2}),
       {2, 4},
       {{"page:0", 90}, {"cell:0:0:0", 180}},
       {{"0", 5}},
       {{"0", {{"bleed", 2}}}}},
      {"sil ayarli sayfa",
       sayfalari_sil(isaretli(3), {1}),
       {1, 3},
       {{"cell:0:0:0", 180}},
       json::object(),
       json::object()},
      {"kart tasi",
       kart_tasi(isaretli(4, kart), 0, 1),
       {3, 4, 1, 2},
       {{"page:3", 90}, {"cell:0:0:0", 180}},
       {{"3", 5}},
       {{"3", {{"bleed", 2}}}}},
      {"yalniz kart sona gelmez",
       kart_tasi(isaretli(3, kart), 1, 0),
       {3, nullptr, 1, 2},
       {{"page:3", 90}, {"cell:0:0:0", 180}},
       {{"3", 5}},
       {{"3", {{"bleed", 2}}}}},
      {"bos arkali kart sona",
       kart_tasi(ile(isaretli(4, kart), {{"order", {1, nullptr, 3, 4}}}), 0, 1),
       {3, 4, 1},
       {{"cell:0:0:0", 180}},
       json::object(),
       json::object()},
      {"bos kart alta",
       bos_sayfa_ekle(isaretli(3, kart), 2, true),
       {1, 2, 3, nullptr, nullptr, nullptr},
       {{"page:1", 90}, {"cell:0:0:0", 180}},
       {{"1", 5}},
       {{"1", {{"bleed", 2}}}}},
      {"kart cogalt",
       kart_cogalt(isaretli(4, kart), 0),
       {1, 2, 1, 2, 3, 4},
       {{"page:1", 90}, {"page:3", 90}, {"cell:0:0:0", 180}},
       {{"1", 5}},
       {{"1", {{"bleed", 2}}}, {"3", {{"bleed", 2}}}}},
  };
  for (const auto& d : durumlar) {
    ASSERT_TRUE(d.sonuc.degisti) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["order"], d.sira) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["rotations"], d.donusler) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["quantities"], d.adetler) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["copyOverrides"], d.kopyalar) << d.ad;
  }
}

TEST(SayfaListesi, BildirimlerVeSinirlar) {
  EXPECT_EQ(sayfa_cogalt(isaretli(3), 1).bildirimler,
            std::vector<std::string>{
                "Sayfa 2 çoğaltıldı; kopya hemen altında (sayfa 3). Ebadını sağdan ayrı ayarlayabilirsin."});
  EXPECT_EQ(kart_cogalt(isaretli(4, {{"duplex", true}}), 1).bildirimler,
            std::vector<std::string>{"Kart 2 (ön + arka) çoğaltıldı; kopya hemen altında."});
  // Deleting every page is refused.
  EXPECT_FALSE(sayfalari_sil(isaretli(2), {0, 1}).degisti) << "the last page is never deleted";
  // Position 5 does not exist in a two-page list, so nothing moves.
  EXPECT_FALSE(sayfa_tasi(isaretli(2), 0, 5).degisti);
  json silinen = sayfalari_sil(isaretli(3, {{"frontPage", 3}}), {2}).ayarlar;
  // With page 3 deleted, a frontPage of 3 is expected to become 2.
  EXPECT_EQ(silinen["frontPage"], 2);
  EXPECT_TRUE(kart_duzeni(isaretli(2, {{"duplex", true}})));
  EXPECT_FALSE(kart_duzeni(isaretli(2, {{"duplex", true}, {"mode", "multi"}, {"fixedFront", 1}})));
  // In card layout, the lone page 3 first gets a blank back, so the two new pages 4 and 5 start a
  // new card.
  EXPECT_EQ(sayfa_ekle(isaretli(3, {{"duplex", true}}), 4, 2).ayarlar["order"], (json{1, 2, 3, nullptr, 4, 5}));
  EXPECT_EQ(sayfa_ekle(isaretli(3), 4, 2).ayarlar["order"], (json{1, 2, 3, 4, 5}));
}

// A cover of 210 × 297 before inner pages of 148 × 210 (and, in the third job, one of 100 × 100).
json kapakli(const json& yama = json::object(), bool ucuncuFarkli = false) {
  json g = json::array();
  g.push_back({{"width", 210}, {"height", 297}, {"bleed", 0}, {"bos", false}});
  g.push_back({{"width", 148}, {"height", 210}, {"bleed", 0}, {"bos", false}});
  g.push_back(
      {{"width", ucuncuFarkli ? 100 : 148}, {"height", ucuncuFarkli ? 100 : 210}, {"bleed", 0}, {"bos", false}});
  // The geometries are passed in the patch, so they replace the equal-sized ones that is_ayarlari
  // attaches.
  return is_ayarlari(3, 210, 297, ile({{"pageGeometries", g}}, yama));
}

// After a deletion, the job size follows the pages left. It switches to their size only when the
// deleted pages carried the old size (by w/h or by art size), none left has it, and the pages left
// agree on one size.
TEST(SayfaListesi, SilinenlerinArdindan) {
  struct Durum {
    const char* ad;
    json ayarlar;
    std::set<int> silinen;
    json beklenen;  // the keys checked after deleting
  } durumlar[] = {
      {"the cover's size goes with it", kapakli(), {0}, {{"w", 148}, {"h", 210}, {"artW", 148}, {"artH", 210}}},
      {"the art size is what counts",
       kapakli({{"w", 148}, {"h", 210}, {"artW", 210}, {"artH", 297}}),
       {0},
       {{"w", 148}, {"h", 210}, {"artW", 148}, {"artH", 210}}},
      {"a page of the size is left", ile(kapakli(), {{"order", {1, 2, 1}}}), {0}, {{"w", 210}, {"h", 297}}},
      {"the pages left differ", kapakli({}, true), {0}, {{"w", 210}, {"h", 297}}},
      {"a page of another size deleted", kapakli(), {1}, {{"w", 210}, {"h", 297}}},
      {"a fixed face whose page left is off",
       isaretli(3, {{"mode", "multi"}, {"duplex", true}, {"fixedFront", 2}, {"fixedBack", 3}}),
       {1},
       {{"fixedFront", 0}, {"fixedBack", 3}}},
  };
  for (const auto& d : durumlar) {
    YamaSonucu s = sayfalari_sil(d.ayarlar, d.silinen);
    ASSERT_TRUE(s.degisti) << d.ad;
    for (auto it = d.beklenen.begin(); it != d.beklenen.end(); ++it)
      EXPECT_EQ(s.ayarlar[it.key()], it.value()) << d.ad << " " << it.key();
  }
}

// Quantities are keyed by list position, and the value 1 is the default, so setting 1 removes the
// key. At least one printed page must keep a count above 0, or the change is refused with
// kHepsiSifir.
TEST(SayfaListesi, Adetler) {
  json iki = is_ayarlari(2, 90, 50);
  json tekrar = is_ayarlari(1, 90, 50, {{"mode", "multi"}, {"pattern", "repeat"}, {"cols", 2}, {"rows", 2}});
  json kart = is_ayarlari(4, 90, 50, {{"duplex", true}, {"mode", "multi"}});
  json sabit = is_ayarlari(3, 90, 50, {{"duplex", true}, {"mode", "multi"}, {"fixedBack", 3}});
  struct Durum {
    const char* ad;
    YamaSonucu sonuc;
    bool degisti;
    json adetler;  // null: not looked at
    std::vector<std::string> bildirimler;
  } durumlar[] = {
      {"son basilan 0 olamaz",
       adet_ayarla(ile(iki, {{"quantities", {{"1", 0}}}}), 0, 0),
       false,
       nullptr,
       {kHepsiSifir}},
      {"baska basilan varken 0", adet_ayarla(iki, 0, 0), true, {{"0", 0}}, {}},
      {"1 anahtari siler", adet_ayarla(ile(iki, {{"quantities", {{"0", 5}, {"1", 0}}}}), 0, 1), true, {{"1", 0}}, {}},
      {"asagi yuvarlanir", adet_ayarla(iki, 1, 7.9), true, {{"1", 7}}, {}},
      {"ust sinir", adet_ayarla(iki, 1, 250000), true, {{"1", 100000}}, {}},
      {"kartin arkasinin adedi yok", adet_ayarla(kart, 1, 4), false, nullptr, {}},
      {"kartin onu", adet_ayarla(kart, 2, 4), true, {{"2", 4}}, {}},
      {"sabit arkanin adedi yok", adet_ayarla(sabit, 2, 4), false, nullptr, {}},
      {"sabit arka sayilmaz",
       adet_ayarla(ile(sabit, {{"quantities", {{"1", 0}}}}), 0, 0),
       false,
       nullptr,
       {kHepsiSifir}},
      {"hepsine binlik nokta", hepsine(iki, " 1.000 "), true, {{"0", 1000}, {"1", 1000}}, {}},
      {"hepsine virgullu", hepsine(iki, "2,7"), true, {{"0", 2}, {"1", 2}}, {}},
      {"hepsine 1", hepsine(ile(iki, {{"quantities", {{"0", 4}}}}), "1"), true, json::object(), {}},
      {"hepsine 0", hepsine(iki, "0"), false, nullptr, {kHepsiSifir}},
      {"hepsine sayi degil", hepsine(iki, "on"), false, nullptr, {}},
      {"hepsine bos", hepsine(iki, ""), false, nullptr, {}},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(d.sonuc.degisti, d.degisti) << d.ad;
    if (!d.adetler.is_null()) {
      EXPECT_EQ(d.sonuc.ayarlar["quantities"], d.adetler) << d.ad;
    }
    EXPECT_EQ(d.sonuc.bildirimler, d.bildirimler) << d.ad;
  }

  // One design on a repeating sheet: a count above 1 fills the sheets with copies instead.
  EXPECT_EQ(adet_ayarla(tekrar, 0, 3).ayarlar["pattern"], "unique");
  EXPECT_EQ(adet_ayarla(tekrar, 0, 1).ayarlar["pattern"], "repeat");
  EXPECT_EQ(adet_ayarla(ile(tekrar, {{"order", {1, 1}}}), 0, 3).ayarlar["pattern"], "repeat") << "two designs";
}

TEST(SayfaListesi, AdediListeyeAc) {
  json a = ile(isaretli(3), {{"quantities", {{"0", 2}, {"1", 1}, {"2", 0}}}});
  auto s = adedi_listeye_ac(a);
  ASSERT_TRUE(s.degisti);
  // Counts 2, 1, 0 become entries 1, 1, 2: page 3 with count 0 drops out, and the map is emptied.
  EXPECT_EQ(s.ayarlar["order"], (json{1, 1, 2}));
  EXPECT_EQ(s.ayarlar["quantities"], json::object());
  // Page 2 now sits at position 2, so its rotation key moves from "page:1" to "page:2".
  EXPECT_EQ(s.ayarlar["rotations"], (json{{"page:2", 90}, {"cell:0:0:0", 180}})) << "page 2's rotation stays with it";
  EXPECT_EQ(s.bildirimler, std::vector<std::string>{"3 sayfa listeye açıldı. Shift ile aralık seç."});

  json kart = is_ayarlari(3, 90, 50, {{"duplex", true}, {"quantities", {{"2", 2}}}});
  // Page 3 is a lone card: its first copy gets a blank back to keep the pairs aligned, while the
  // last copy at the end does not.
  EXPECT_EQ(adedi_listeye_ac(kart).ayarlar["order"], (json{1, 2, 3, nullptr, 3})) << "a lone card's back stays blank";

  EXPECT_FALSE(adedi_listeye_ac(is_ayarlari(2, 90, 50)).degisti) << "nothing to open";
  // At most 2000 entries may result: 2000 opens, 2001 is refused.
  EXPECT_FALSE(adedi_listeye_ac(is_ayarlari(1, 90, 50, {{"quantities", {{"0", 2001}}}})).degisti)
      << "over 2,000 entries";
  EXPECT_TRUE(adedi_listeye_ac(is_ayarlari(1, 90, 50, {{"quantities", {{"0", 2000}}}})).degisti);
}

}  // namespace
}  // namespace kolvex::imposition
