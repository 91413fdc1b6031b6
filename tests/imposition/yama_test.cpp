// Changing settings: the patch path and its derived keys, the mode switch with the preferences,
// the job-type cards.
#include <gtest/gtest.h>

#include "imposition/yama.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using nlohmann::json;

// Every case must report a change, hold each key in `beklenen` at exactly that value and give
// exactly the listed notices, so an empty list means no notice; keys not listed are not checked.
TEST(Yama, TuretilenAnahtarlar) {
  // The starting settings carry one slot rotation and one page rotation, so the column cases can
  // show which kind survives a layout change.
  json a = is_ayarlari(4, 90, 50, {{"rotations", {{"slot:3", 90}, {"page:1", 180}}}});
  // The cases trace the derived keys. With scale off, w 100 leaves the art at 90 × 50. With scale
  // "fit", artW follows to 100 and artH stays 50. An artW in the patch (95) wins over both. A bare
  // bleed turns autoBleed off. A hand sheet width sets sourceSize false. cols 2 drops "slot:3",
  // keeps "page:1" and adds the notice. Rotations sent in the same patch replace the old ones.
  struct Durum {
    const char* ad;
    json baslangic, yama, beklenen;  // `beklenen`: keys of the result
    std::vector<std::string> bildirimler;
  } durumlar[] = {
      {"olcek kapali resim boyu kalir", a, {{"w", 100}}, {{"w", 100}, {"artW", 90}, {"artH", 50}}, {}},
      {"olcek acik resim boyu izler", ile(a, {{"scale", "fit"}}), {{"w", 100}}, {{"artW", 100}, {"artH", 50}}, {}},
      {"resim boyu yamadan", a, {{"w", 100}, {"artW", 95}}, {{"artW", 95}, {"artH", 0}}, {}},
      {"tasma elle", ile(a, {{"autoBleed", true}}), {{"bleed", 2}}, {{"autoBleed", false}}, {}},
      {"tasma kaynaktan", a, {{"bleed", 2}, {"autoBleed", true}}, {{"autoBleed", true}}, {}},
      {"tabaka elle", a, {{"sw", 500}}, {{"sourceSize", false}}, {}},
      {"sutun degisti",
       a,
       {{"cols", 2}},
       {{"rotations", {{"page:1", 180}}}},
       {"Montaj değişti; tek tek hücrelere verdiğin dönüşler sıfırlandı."}},
      {"sutun ayni", a, {{"cols", 1}}, {{"rotations", {{"slot:3", 90}, {"page:1", 180}}}}, {}},
      {"donusler yamada", a, {{"cols", 2}, {"rotations", {{"slot:1", 90}}}}, {{"rotations", {{"slot:1", 90}}}}, {}},
  };
  for (const auto& d : durumlar) {
    YamaSonucu s = applySettingsPatch(d.baslangic, d.yama);
    EXPECT_TRUE(s.degisti) << d.ad;
    // The result is read through non-const operator[], so a key it lacks reads as null and fails
    // the comparison instead of being skipped.
    for (auto it = d.beklenen.begin(); it != d.beklenen.end(); ++it)
      EXPECT_EQ(s.ayarlar[it.key()], it.value()) << d.ad << " " << it.key();
    EXPECT_EQ(s.bildirimler, d.bildirimler) << d.ad;
  }
  // A column count of 0 is outside 1–100, so the patch is refused: no change is reported, the
  // settings come back equal to the input, and there is one notice.
  YamaSonucu red = applySettingsPatch(a, {{"cols", 0}});
  EXPECT_FALSE(red.degisti);
  EXPECT_EQ(red.ayarlar, a);
  EXPECT_EQ(red.bildirimler, std::vector<std::string>{"Satır ve sütun sayısı 1–100 arasında olmalı."});
}

// The expected sheets exceed the pages' span by 16 mm each way. For booklet this is 2 × 210 + 16 =
// 436 by 297 + 16 = 313, with two columns. For crossfold it is 436 by 2 × 297 + 16 = 610, with two
// rows. A user sheet of 320 × 450 is too narrow for 436 but fits turned, so it comes back 450 ×
// 320; 700 × 450 fits as it is.
TEST(Yama, KipDegisimi) {
  json kaynak = {{"firstPageMm", {{"width", 210}, {"height", 297}}}};
  json a4 = is_ayarlari(8, 210, 297, {{"bleed", 3}});
  // In multi mode, the preference bicakBoslugu 2 becomes gx 2 and isaretAcik false becomes marks
  // false. One page gives "repeat" and four give "unique". A user sheet of 200 × 100 is kept. A
  // 500 × 500 page still switches, with one column. The kunye preferences are laid over
  // varsayilan_kunye().
  struct Durum {
    const char* ad;
    json ayarlar;
    const char* kip;
    json tercihler, beklenen;
  } durumlar[] = {
      {"kitapcik en kucuk tabaka",
       a4,
       "booklet",
       json::object(),
       {{"sw", 436}, {"sh", 313}, {"sourceSize", false}, {"cols", 2}, {"rows", 1}, {"duplex", true}, {"marks", true}}},
      {"fransiz", a4, "crossfold", json::object(), {{"sw", 436}, {"sh", 610}, {"rows", 2}}},
      {"kitapcik cevrik tabaka yeter",
       ile(a4, {{"mode", "single"}, {"sourceSize", false}, {"sw", 320}, {"sh", 450}}),
       "booklet",
       json::object(),
       {{"sw", 450}, {"sh", 320}}},
      {"kitapcik tabaka yeter",
       ile(a4, {{"mode", "single"}, {"sourceSize", false}, {"sw", 700}, {"sh", 450}}),
       "booklet",
       json::object(),
       {{"sw", 700}, {"sh", 450}}},
      {"cok tercih tabakasi",
       is_ayarlari(4, 90, 50),
       "multi",
       {{"bicakBoslugu", 2}, {"isaretAcik", false}},
       {{"sw", 320},
        {"sh", 450},
        {"cols", 3},
        {"rows", 8},
        {"rotation", 0},
        {"pattern", "unique"},
        {"gx", 2},
        {"marks", false}}},
      {"tek sayfa tekrar",
       is_ayarlari(1, 90, 50),
       "multi",
       json::object(),
       {{"cols", 6}, {"rows", 5}, {"pattern", "repeat"}}},
      {"kullanicinin tabakasi",
       ile(is_ayarlari(4, 90, 50), {{"sourceSize", false}, {"sw", 200}, {"sh", 100}}),
       "multi",
       json::object(),
       {{"sw", 200}, {"sh", 100}, {"cols", 2}, {"rows", 2}}},
      {"sigmayan sayfa",
       is_ayarlari(2, 500, 500),
       "multi",
       json::object(),
       {{"mode", "multi"}, {"sw", 320}, {"cols", 1}}},
      {"kunye kalibi",
       is_ayarlari(2, 90, 50),
       "single",
       {{"kunyeAcik", true}, {"kunyeKalibi", "{Firma}"}},
       {{"slug", ile(varsayilan_kunye(), {{"enabled", true}, {"template", "{Firma}"}})}}},
  };
  for (const auto& d : durumlar) {
    YamaSonucu s = switchLayoutMode(d.ayarlar, d.kip, json::object(), d.tercihler, kaynak);
    // ASSERT stops the whole test at the first refused switch, printing that case's first notice
    // if there is one.
    ASSERT_TRUE(s.degisti) << d.ad << ": " << (s.bildirimler.empty() ? "" : s.bildirimler[0]);
    EXPECT_EQ(s.ayarlar["mode"], d.kip) << d.ad;
    for (auto it = d.beklenen.begin(); it != d.beklenen.end(); ++it)
      EXPECT_EQ(s.ayarlar[it.key()], it.value()) << d.ad << " " << it.key();
  }

  // The trim size comes from the first page that prints something.
  json bosIlk = is_ayarlari(2, 100, 100);
  // The first page is marked blank, so w and artH must come from the second page, 148 × 210.
  bosIlk["pageGeometries"][0]["bos"] = true;
  bosIlk["pageGeometries"][1] = {{"width", 148}, {"height", 210}, {"bleed", 0}, {"bos", false}};
  YamaSonucu s = switchLayoutMode(bosIlk, "single", json::object(), json::object(), kaynak);
  EXPECT_EQ(s.ayarlar["w"], 148);
  EXPECT_EQ(s.ayarlar["artH"], 210);

  // A mixed-size job starts unique and unturned.
  json karisik = is_ayarlari(2, 90, 50, {{"rotation", 90}});
  // Widening only the second page to 120 against 90 makes the job mixed; the stored rotation of 90
  // must drop to 0, with one column.
  karisik["pageGeometries"][1]["width"] = 120;
  YamaSonucu m = switchLayoutMode(karisik, "multi", json::object(), json::object(), kaynak);
  EXPECT_EQ(m.ayarlar["pattern"], "unique");
  EXPECT_EQ(m.ayarlar["rotation"], 0);
  EXPECT_EQ(m.ayarlar["cols"], 1);
}

TEST(Yama, KayitliIsAcilir) {
  json kaynak = {{"pageCount", 2},
                 {"boxesMm", {{"media", {{"width", 216}, {"height", 303}}}}},
                 {"pageGeometries",
                  {{{"width", 210}, {"height", 297}, {"bleed", 3}}, {{"width", 210}, {"height", 297}, {"bleed", 3}}}},
                 {"detectedBleed", 3}};
  // The pageOverrides key "2" is a page number counted from 1, so its width 200 lands on
  // pageGeometries[1]. An unknown pattern such as "spiral" falls back to "unique"; a known one
  // such as "cut-row" is kept.
  json acilan = kayitli_ayarlari_ac(kaynak, {{"pattern", "spiral"},
                                             {"cols", 3},
                                             {"kesim", {{"bicim", "dxf"}}},
                                             {"pageOverrides", {{"2", {{"width", 200}}}}}});
  EXPECT_EQ(acilan["pattern"], "unique") << "an unknown pattern";
  EXPECT_EQ(acilan["cols"], 3) << "stored keys win";
  EXPECT_EQ(acilan["kesim"], (json{{"bicim", "dxf"}})) << "keys of later features are carried";
  EXPECT_EQ(acilan["markLength"], 3) << "keys the stored job lacks come from the defaults";
  // 216 is the media box width, which also equals 210 plus 3 mm bleed on each side.
  EXPECT_EQ(acilan["w"], 216);
  EXPECT_EQ(acilan["pageGeometries"][1]["width"], 200) << "page overrides laid over the geometries";
  EXPECT_EQ(kayitli_ayarlari_ac(kaynak, {{"pattern", "cut-row"}})["pattern"], "cut-row");
}

// A one-page job is asked for its type unless etiketIsi is already set, and its first card is
// disabled because there is no back page.
TEST(Yama, IsTipiKartlari) {
  json tek = is_ayarlari(1, 90, 50);
  EXPECT_TRUE(is_tipi_sorulur(tek));
  EXPECT_FALSE(is_tipi_sorulur(ile(tek, {{"etiketIsi", true}})));
  json kartlar = is_tipi_kartlari(tek);
  EXPECT_EQ(kartlar["kartlar"][0]["etkin"], false);
  EXPECT_EQ(kartlar["kartlar"][0]["satir"], "PDF’te arka yüz sayfası yok");

  // Choosing a card applies its settings and records the choice in isTipi: kartvizit gives repeat
  // and duplex, etiket a margin of 5 (or 8 when kenarPayi 8 is passed), montajsiz mode none and
  // kitapcik booklet.
  json iki = is_ayarlari(2, 90, 50);
  YamaSonucu kartvizit = is_tipi_sec(iki, "kartvizit", json::object(), json::object());
  EXPECT_EQ(kartvizit.ayarlar["pattern"], "repeat");
  EXPECT_EQ(kartvizit.ayarlar["duplex"], true);
  EXPECT_EQ(kartvizit.ayarlar["isTipi"], "kartvizit");
  EXPECT_EQ(is_tipi_sec(iki, "etiket", json::object(), json::object()).ayarlar["margin"], 5);
  EXPECT_EQ(is_tipi_sec(iki, "etiket", {{"kenarPayi", 8}}, json::object()).ayarlar["margin"], 8);
  YamaSonucu montajsiz = is_tipi_sec(iki, "montajsiz", json::object(), json::object());
  EXPECT_EQ(montajsiz.ayarlar["mode"], "none");
  EXPECT_EQ(montajsiz.ayarlar["isTipi"], "montajsiz");
  EXPECT_EQ(is_tipi_sec(iki, "kitapcik", json::object(), json::object()).ayarlar["mode"], "booklet");
}

}  // namespace
}  // namespace kolvex::imposition
