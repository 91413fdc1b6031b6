// Preferences, templates and paper sizes on a real library.
#include <gtest/gtest.h>

#include "imposition/ayarlar.h"
#include "ortak.h"
#include "workspace/kagitlar.h"
#include "workspace/renk_profilleri.h"
#include "workspace/sablon_deposu.h"
#include "workspace/sablonlar.h"
#include "workspace/tercih_deposu.h"

namespace kolvex::workspace {
namespace {

using TercihTesti = KutuphaneTesti;

TEST_F(TercihTesti, DegisimNormallesirVeBilinmeyenAnahtarDuser) {
  // Stored raw: a comma decimal as text, an unknown key, a number as text.
  ASSERT_TRUE(k.deger_yaz(kTercihAnahtari, {{"isaretBoy", "2,5"}, {"eski", 1}, {"arayuzBoyutu", "115"}}));
  json t = readPreferences(k);
  EXPECT_EQ(t["isaretBoy"], 2.5);
  EXPECT_EQ(t["arayuzBoyutu"], 115);
  // A 500 margin comes back as 200. The tab and the U+202E format character in the company name
  // each become a space.
  auto s = changePreferences(k, {{"kenarPayi", 500}, {"profil", {{"firma", "A\tB\u202Ec"}}}});
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)["kenarPayi"], 200);
  EXPECT_EQ((*s)["profil"]["firma"], "A B c");
  // The stored record is rewritten only by changePreferences; reading alone did not remove "eski".
  auto saklanan = k.deger_oku(kTercihAnahtari);
  EXPECT_FALSE((**saklanan).contains("eski")) << "the stored record is the normalised one";
  EXPECT_EQ((**saklanan)["isaretBoy"], 2.5);
}

TEST(Sablonlar, KarisikEbatliIstenSablonEbatTasimaz) {
  json ayarlar = {{"mode", "multi"},
                  {"w", 90},
                  {"h", 50},
                  {"cols", 3},
                  {"rows", 4},
                  {"sw", 320},
                  {"sh", 450},
                  {"order", {1, 2}},
                  {"quantities", {1, 2}},
                  {"sablonAdi", "x"},
                  {"pageGeometries", {{{"width", 90}, {"height", 50}}, {{"width", 100}, {"height", 70}}}}};
  // The two pages differ in size (90×50 and 100×70), so the template keeps no piece size, grid,
  // page list, quantities, name or geometries. The sheet size sw stays.
  json t = templateFromSettings(ayarlar);
  for (const char* k : {"w", "h", "cols", "rows", "order", "quantities", "sablonAdi", "pageGeometries"})
    EXPECT_FALSE(t.contains(k)) << k;
  EXPECT_EQ(t["sw"], 320);

  json is = {{"mode", "none"}, {"w", 210}, {"h", 297}, {"cols", 2}, {"rows", 2}, {"order", {1}}, {"bleed", 3}};
  // The template sets no size or grid, so none comes back, while the job's page list passes
  // through.
  json d = applyTemplate(t, is);
  EXPECT_FALSE(d.contains("w"));
  EXPECT_FALSE(d.contains("cols"));
  EXPECT_EQ(d["order"], json({1}));
}

TEST(Sablonlar, TemizAyarIsiYeniEklenmisGibiKurar) {
  const json kaynak = {{"pageCount", 2},
                       {"firstPageMm", {{"width", 90}, {"height", 50}}},
                       {"detectedBleed", 2},
                       {"pageGeometries", {{{"width", 90}, {"height", 50}}, {{"width", 100}, {"height", 70}}}}};
  // Starts as a freshly added job would, then adds layout choices and job data that cleaning must
  // treat differently.
  json is = imposition::kaynaktan_ayarlar(kaynak);
  is.update({{"mode", "multi"}, {"cols", 4}, {"gx", 5}, {"bleed", 0}, {"sablonAdi", "Kartvizit"}, {"quantities", {3}}});
  is["slug"]["enabled"] = true;
  is["slug"]["info"]["customer"] = "Ayşe";
  is["vdp"]["copies"] = 7;
  is["stickerKaynaklar"] = {{"a", 1}};

  struct Durum {
    json sira;
    double w, h;  // the page the list starts with
  };
  // {1, 2} and the empty list start from page 1 (90×50); {2, 1} starts from page 2 (100×70).
  for (const Durum& d : {Durum{{1, 2}, 90, 50}, Durum{json::array(), 90, 50}, Durum{{2, 1}, 100, 70}}) {
    is["order"] = d.sira;
    imposition::sayfa_geometrilerini_ekle(is, kaynak);
    json t = cleanSettings(is, kaynak);
    EXPECT_EQ(t["order"], d.sira) << "the page list stays";
    EXPECT_EQ(t["w"], d.w) << d.sira;
    EXPECT_EQ(t["h"], d.h) << d.sira;
    // Layout goes back to defaults: mode none, gap 0, bleed back to the detected 2 with autoBleed
    // on. The template name and quantities are dropped, and the slug is switched off but its info
    // kept. vdp and stickerKaynaklar pass through.
    EXPECT_EQ(t["mode"], "none");
    EXPECT_EQ(t["gx"], 0);
    EXPECT_EQ(t["bleed"], 2) << "the detected bleed";
    EXPECT_EQ(t["autoBleed"], true);
    EXPECT_FALSE(t.contains("sablonAdi"));
    EXPECT_NE(t["quantities"], json({3}));
    EXPECT_EQ(t["slug"]["enabled"], false);
    EXPECT_EQ(t["slug"]["info"]["customer"], "Ayşe");
    EXPECT_EQ(t["vdp"]["copies"], 7);
    EXPECT_EQ(t["stickerKaynaklar"], is["stickerKaynaklar"]);
    EXPECT_EQ(t["pageGeometries"].size(), 2u);
  }
}

TEST(Sablonlar, UygulananSablonDegismedikceAyni) {
  json sablon = {{"mode", "multi"}, {"w", 90}, {"h", 50}, {"cols", 3}, {"rows", 4}, {"autoBleed", true}, {"bleed", 2}};
  json is = {{"mode", "none"},
             {"w", 210},
             {"h", 297},
             {"bleed", 3},
             {"autoBleed", true},
             {"order", {1}},
             {"slug", {{"info", {{"Müşteri", "A"}}}}}};
  // Both template and job have autoBleed, so the job's bleed of 3 stays; artW comes from the job's
  // width of 210.
  json d = applyTemplate(sablon, is);
  EXPECT_EQ(d["bleed"], 3) << "an automatic bleed keeps the job's own";
  EXPECT_EQ(d["artW"], 210);
  EXPECT_EQ(d["mixedLimit"], true);
  // Laying d's keys over the job gives the settings as applied, so templateChanged starts out
  // false.
  json uygulanmis = is;
  for (auto it = d.begin(); it != d.end(); ++it) uygulanmis[it.key()] = it.value();
  EXPECT_FALSE(templateChanged(sablon, uygulanmis));
  uygulanmis["slug"]["info"]["Müşteri"] = "B";
  EXPECT_FALSE(templateChanged(sablon, uygulanmis)) << "the slug's job information is the job's";
  uygulanmis["gx"] = 4;
  EXPECT_FALSE(templateChanged(sablon, uygulanmis)) << "a key the template does not set is the job's";
  uygulanmis["cols"] = 5;
  EXPECT_TRUE(templateChanged(sablon, uygulanmis));
}

TEST_F(TercihTesti, SablonAdKurallariVeBasarisizDuzenleme) {
  // The name is trimmed before saving.
  ASSERT_TRUE(saveTemplate(k, "  Kartvizit ", {{"mode", "multi"}, {"cols", 2}}));
  ASSERT_TRUE(saveTemplate(k, "Broşür", {{"mode", "booklet"}}));
  auto s = templates(k);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].first, "Kartvizit");

  // "kartvizit" collides with "Kartvizit" despite the case difference.
  EXPECT_EQ(editTemplate(k, "Broşür", "kartvizit", json::object(), common::Birim::mm).hata(), kSablonAdiVar);
  EXPECT_EQ(editTemplate(k, "Broşür", "  ", json::object(), common::Birim::mm).hata(), kSablonAdiBos);
  EXPECT_EQ(editTemplate(k, "Broşür", "Broşür", {{"cols", 1.5}}, common::Birim::mm).hata(),
            "Sütun: 1 ya da daha büyük tam sayı yaz.");
  // The message states the lower bound in the unit passed, here cm.
  EXPECT_EQ(editTemplate(k, "Broşür", "Broşür", {{"gx", -1}}, common::Birim::cm).hata(),
            "Yatay bıçak boşluğu: 0 cm ya da daha büyük sayı yaz.");
  // The new name is trimmed and keeps index 1. Setting the bleed explicitly turns autoBleed off.
  ASSERT_TRUE(editTemplate(k, "Broşür", " Broşür A4 ", {{"bleed", 3}}, common::Birim::mm));
  s = templates(k);
  EXPECT_EQ(s[1].first, "Broşür A4") << "renamed in place";
  EXPECT_EQ(s[1].second["autoBleed"], false);
  EXPECT_EQ(templateSummary(s[0].second)["modeLabel"], "Sayfada çok");
}

TEST(Kagitlar, EbatDenetimi) {
  const auto& hepsi = builtinPaperSizes();
  // 38 built-in sizes, with "A4 yatay" at index 9.
  ASSERT_EQ(hepsi.size(), 38u);
  EXPECT_EQ(hepsi[9].name, "A4 yatay");
  struct Durum {
    Kagit kagit;
    std::string ileti;
  };
  // The first row clashes as a size already present. The second clashes by name regardless of
  // case. 2000 mm passes but 2000.01 does not, and a blank name fails with the same message.
  const Durum durumlar[] = {
      {{"Poster", 297, 210, ""}, kKagitVar},
      {{"a4 yatay", 333, 444, ""}, kKagitAdiVar},
      {{"Dev", 2000, 1999, ""}, ""},
      {{"Dev", 2000.01, 1999, ""}, "Bir ad ve 0–2.000 mm arasında en/boy gir."},
      {{"  ", 100, 100, ""}, "Bir ad ve 0–2.000 mm arasında en/boy gir."},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(checkPaperSize(d.kagit, hepsi, common::Birim::mm), d.ileti) << d.kagit.name;
  // Centimetres are shown with a decimal comma.
  EXPECT_EQ(paperLabel(hepsi[0], common::Birim::cm), "A0 (84,1 × 118,9 cm)");
}

TEST_F(TercihTesti, AyniAdliIkiProfilBirbiriniSilmez) {
  // A 200-byte buffer with the ICC header's size (200, big-endian at offset 0), device class at
  // 12, colour space at 16 and signature at 36.
  std::string a(200, '\0'), b;
  a[3] = static_cast<char>(200);
  a.replace(36, 4, "acsp");
  a.replace(16, 4, "CMYK");
  a.replace(12, 4, "prtr");
  b = a;
  // b differs from a only at byte 150.
  b[150] = 1;  // same name and size, other bytes
  ASSERT_TRUE(addColourProfile(k, "a.icc", a, 1));
  // Adding a's bytes a second time yields no second entry, so the list holds two profiles.
  ASSERT_TRUE(addColourProfile(k, "a.icc", a, 2));
  ASSERT_TRUE(addColourProfile(k, "b.icc", b, 3));
  auto liste = listColourProfiles(k);
  ASSERT_TRUE(liste);
  ASSERT_EQ(liste->size(), 2u);
  EXPECT_TRUE((*liste)[0].cikti_amacina_uygun());
  // The first 131 bytes alone are refused.
  EXPECT_EQ(addColourProfile(k, "k.icc", a.substr(0, 131), 4).hata(), "Bu dosya ICC renk profili değil.");
}

}  // namespace
}  // namespace kolvex::workspace
