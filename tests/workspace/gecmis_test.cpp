// The undo history: merging typed edits, the stored window, reconciliation on open, and its storage
// in the library's database with values shared between steps.
#include <gtest/gtest.h>

#include "ortak.h"
#include "workspace/gecmis.h"

namespace kolvex::workspace {
namespace {

// A step holding only cols and a fixed mode, so cases compare steps by cols alone.
Adim adim(int cols) { return Adim::yap({{"cols", cols}, {"mode", "multi"}}); }
int cols(const Adim& a) { return a.ayarlar()["cols"].get<int>(); }

// Every step's `cols` and the cursor.
std::pair<std::vector<int>, std::size_t> ozet(const Gecmis& g) {
  // saklanacak gives the window that would be stored: its steps and the cursor within them.
  GecmisPenceresi p = g.saklanacak();
  std::vector<int> c;
  for (const Adim& a : p.adimlar) c.push_back(cols(a));
  return {c, p.imlec};
}

constexpr int kGeriAl = -1;

// A typed edit merges into the previous step only for the same box and focus within 1000 ms (1001
// ms does not merge), or when the platform undo flag is set, even after 5000 ms. Typing back the
// value from before the merged step removes that step. An edit without box input breaks merging,
// and after an undo any edit starts a new step and drops the redo.
TEST(Gecmis, YazilanlarBirlesir) {
  auto kutu = [](const char* k, std::int64_t odak, double zaman, bool geriAl = false) {
    return std::optional<KutuGirdisi>(KutuGirdisi{k, odak, zaman, geriAl});
  };
  struct Islem {
    int cols;  // kGeriAl: undo
    std::optional<KutuGirdisi> kutu;
  };
  struct Durum {
    const char* ad;
    std::vector<Islem> islemler;
    std::vector<int> adimlar;
    std::size_t imlec;
  } durumlar[] = {
      {"ayni kutu bir saniye icinde", {{12, kutu("en", 1, 0)}, {125, kutu("en", 1, 1000)}}, {10, 125}, 1},
      {"bir saniyeden sonra", {{12, kutu("en", 1, 0)}, {125, kutu("en", 1, 1001)}}, {10, 12, 125}, 2},
      {"baska odak", {{12, kutu("en", 1, 0)}, {125, kutu("en", 2, 100)}}, {10, 12, 125}, 2},
      {"baska kutu", {{12, kutu("en", 1, 0)}, {125, kutu("boy", 1, 100)}}, {10, 12, 125}, 2},
      {"platformun geri almasi bes saniye sonra",
       {{12, kutu("en", 1, 0)}, {125, kutu("en", 1, 5000, true)}},
       {10, 125},
       1},
      {"eski degere donmek adimi siler",
       {{12, kutu("en", 1, 0)}, {125, kutu("en", 1, 400)}, {10, kutu("en", 1, 800)}},
       {10},
       0},
      {"geri donduktan sonra yeniden yazmak",
       {{12, kutu("en", 1, 0)}, {10, kutu("en", 1, 400)}, {13, kutu("en", 1, 800)}},
       {10, 13},
       1},
      {"araya giren degisiklik",
       {{12, kutu("en", 1, 0)}, {20, std::nullopt}, {125, kutu("en", 1, 100)}},
       {10, 12, 20, 125},
       3},
      {"geri aldiktan sonra yazmak yeni adim",
       {{12, kutu("en", 1, 0)}, {kGeriAl, {}}, {13, kutu("en", 1, 100)}},
       {10, 13},
       1},
      {"geri aldiktan sonra degisiklik yinelemeyi keser",
       {{12, {}}, {13, {}}, {kGeriAl, {}}, {20, {}}},
       {10, 12, 20},
       2},
      {"ayni ayarlar adim olmaz", {{10, {}}, {10, kutu("en", 1, 0)}}, {10}, 0},
  };
  for (const auto& d : durumlar) {
    // Every case starts from a history whose only step has cols 10.
    Gecmis g(adim(10));
    for (const auto& i : d.islemler) {
      if (i.cols == kGeriAl) {
        g.geri_al();
      } else {
        g.kaydet(adim(i.cols), i.kutu);
      }
    }
    EXPECT_EQ(ozet(g), std::make_pair(d.adimlar, d.imlec)) << d.ad;
  }
}

// On open, the stored window is kept with its redo when the current settings equal the step at its
// cursor. Otherwise the steps up to the cursor are kept and the settings are appended. A cursor
// past the steps, or no window, leaves only the settings.
TEST(Gecmis, AcilistaUzlasma) {
  GecmisPenceresi saklanan{{adim(1), adim(2), adim(3), adim(4)}, 2};
  EXPECT_EQ(ozet(Gecmis::ac(adim(3), saklanan)), std::make_pair(std::vector<int>{1, 2, 3, 4}, std::size_t{2}))
      << "unchanged settings: the stored history with its redo";
  EXPECT_EQ(ozet(Gecmis::ac(adim(9), saklanan)), std::make_pair(std::vector<int>{1, 2, 3, 9}, std::size_t{3}))
      << "settings changed outside the history: stored steps up to the cursor, then the settings";
  EXPECT_EQ(ozet(Gecmis::ac(adim(9), GecmisPenceresi{{adim(1)}, 4})),
            std::make_pair(std::vector<int>{9}, std::size_t{0}))
      << "a cursor outside its steps";
  EXPECT_EQ(ozet(Gecmis::ac(adim(9), std::nullopt)), std::make_pair(std::vector<int>{9}, std::size_t{0}));
}

// Page geometries are stripped from a step, and 436 and 436.0 compare equal, so integer or
// floating number types do not split steps.
TEST(Gecmis, AdimlarSayfaGeometrisiTasimaz) {
  Adim a = Adim::yap({{"cols", 2}, {"pageGeometries", json::array({{{"width", 90}}})}});
  EXPECT_EQ(a.ayarlar(), (json{{"cols", 2}}));
  EXPECT_TRUE(Adim::yap({{"sw", 436}}) == Adim::yap({{"sw", 436.0}})) << "one number on the page";
  EXPECT_FALSE(Adim::yap({{"sw", 436}}) == Adim::yap({{"sw", 436}, {"sh", 313}}));
}

class GecmisDeposu : public KutuphaneTesti {
 protected:
  std::int64_t satir_sayisi(const char* sql) {
    // Runs the query in a read transaction and returns the first column of its first row.
    return *k.vt().islem(Veritabani::Tur::Okuma, [&](sqlite3* db) {
      Ifade s(db, sql);
      s.adim();
      return s.sayi(0);
    });
  }
};

// Steps 0 to 79 with the cursor on 10: the window holds 50 steps starting at the cursor, 10 to 59,
// so the cursor is at index 0 and nothing earlier can be undone.
TEST_F(GecmisDeposu, PencereVeYenidenAcilis) {
  // 80 steps, the cursor moved back to step 10.
  Gecmis g(adim(0));
  for (int i = 1; i < 80; ++i) g.kaydet(adim(i), std::nullopt);
  while (g.imlec() > 10) g.geri_al();
  GecmisPenceresi p = g.saklanacak();
  ASSERT_EQ(p.adimlar.size(), 50u);
  EXPECT_EQ(cols(p.adimlar.front()), 10);
  EXPECT_EQ(cols(p.adimlar.back()), 59);
  EXPECT_EQ(p.imlec, 0u);
  ASSERT_TRUE(k.gecmis_yaz("a", p));

  // Read back by another library on the same file, as after a restart.
  Kutuphane sonra(veri.yol());
  auto okunan = sonra.gecmis_oku("a");
  ASSERT_TRUE(okunan && *okunan);
  // The settings equal the step at the stored cursor, so the redo steps survive and redoing
  // reaches step 59.
  Gecmis acilan = Gecmis::ac(adim(10), std::move(**okunan));
  EXPECT_EQ(acilan.imlec(), 0u);
  EXPECT_FALSE(acilan.geri_al());
  while (acilan.yinele()) {
  }
  EXPECT_EQ(cols(acilan.simdiki()), 59);

  // The last 50 when the cursor is among them.
  Gecmis sonda(adim(0));
  for (int i = 1; i < 60; ++i) sonda.kaydet(adim(i), std::nullopt);
  EXPECT_EQ(cols(sonda.saklanacak().adimlar.front()), 10);
  EXPECT_EQ(sonda.saklanacak().imlec, 49u);
}

// Fifty steps share one 1 MiB table. The parts table holds it once, plus one part for each step's
// cols and one for each step, 101 rows in all.
TEST_F(GecmisDeposu, ParcalarPaylasilirVeSilinir) {
  is_koy("a", "Veri.pdf", mart(2026));
  const json tablo = {{"enabled", true}, {"data", std::string(1 << 20, 'x')}};
  Gecmis g(Adim::yap({{"cols", 0}, {"vdp", tablo}}));
  // Each step is built with the current step passed as its second argument.
  for (int i = 1; i < 50; ++i) g.kaydet(Adim::yap({{"cols", i}, {"vdp", tablo}}, &g.simdiki()), std::nullopt);
  ASSERT_TRUE(k.gecmis_yaz("a", g.saklanacak()));
  EXPECT_LT(satir_sayisi("SELECT sum(length(deger)) FROM gecmis_parcalari"), (1 << 20) + 100000) << "the table once";
  EXPECT_EQ(satir_sayisi("SELECT count(*) FROM gecmis_parcalari"), 1 + 50 + 50) << "the table, each cols, each step";

  // The same table built again (not shared in memory) is still stored once.
  Gecmis yeniden(Adim::yap({{"cols", 0}, {"vdp", tablo}}));
  // This table is built again rather than shared in memory, yet it is stored only once, so parts
  // are matched by content.
  yeniden.kaydet(Adim::yap({{"cols", 1}, {"vdp", tablo}}), std::nullopt);
  ASSERT_TRUE(k.gecmis_yaz("a", yeniden.saklanacak()));
  // Rewriting the history with two steps removes the parts no step refers to, leaving 1 + 2 + 2.
  EXPECT_EQ(satir_sayisi("SELECT count(*) FROM gecmis_parcalari"), 1 + 2 + 2) << "parts no step names are gone";
  auto okunan = k.gecmis_oku("a");
  ASSERT_TRUE(okunan && *okunan);
  EXPECT_EQ((*okunan)->adimlar[1].ayarlar()["vdp"], tablo);

  // Removing the job also removes its history rows and all their parts.
  ASSERT_TRUE(k.removeJob("a"));
  EXPECT_EQ(satir_sayisi("SELECT count(*) FROM gecmis_parcalari"), 0);
  EXPECT_EQ(satir_sayisi("SELECT count(*) FROM gecmis"), 0);
}

// With the part of lowest rowid gone, reading still succeeds but yields no history rather than an
// incomplete one.
TEST_F(GecmisDeposu, EksikParcaliGecmisYokSayilir) {
  ASSERT_TRUE(k.gecmis_yaz("a", {{adim(1), adim(2)}, 1}));
  ASSERT_TRUE(k.vt().islem(Veritabani::Tur::Yazma, [](sqlite3* db) {
    sql_calistir(db, "DELETE FROM gecmis_parcalari WHERE rowid = (SELECT min(rowid) FROM gecmis_parcalari)");
  }));
  auto okunan = k.gecmis_oku("a");
  ASSERT_TRUE(okunan);
  EXPECT_FALSE(*okunan);
}

}  // namespace
}  // namespace kolvex::workspace
