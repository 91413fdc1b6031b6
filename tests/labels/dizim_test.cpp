// Sticker nesting on polygon fixtures: every result passes the independent check, which itself
// catches planted faults; forbidden areas, fixed counts, filling, the sheet limit, the angles, and
// the same answer from one thread or several.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "labels/denetim.h"
#include "labels/dizim.h"
#include "labels/dizim_ogeleri.h"

namespace kolvex::labels {
namespace {

// A w × h rectangle with one corner at the origin.
Cokgen dikdortgen(double w, double h) { return {{0, 0}, {0, h}, {w, h}, {w, 0}}; }

// A concave L of 30 × 20 mm with 10 mm legs.
Cokgen l_harfi() { return {{0, 0}, {0, 20}, {30, 20}, {30, 10}, {10, 10}, {10, 0}}; }

// Every other item field keeps its default; `adet` stays empty unless passed.
DizimOgesi oge(const std::string& id, Cokgen yol, std::optional<double> adet = std::nullopt) {
  DizimOgesi o;
  o.id = id;
  o.yollar = {std::move(yol)};
  o.adet = adet;
  return o;
}

// Only the sheet size and items are set; margins, gap, rotation mode and the rest keep the input's
// defaults, which the area arithmetic below relies on.
DizimGirdisi girdi(double w, double h, std::vector<DizimOgesi> ogeler) {
  DizimGirdisi g;
  g.tabaka.w = w;
  g.tabaka.h = h;
  g.ogeler = std::move(ogeler);
  return g;
}

// Runs the nesting with no progress callback on `isci` workers. The run's own check must be clean:
// no violations, and a shortest gap no less than the input's gap within 1e-6. On an error it
// records a failure and returns an empty result, so callers' checks fail instead of dereferencing
// nothing.
Dizim diz(const DizimGirdisi& g, std::size_t isci = 1) {
  auto d = nestStickers(g, {}, isci);
  EXPECT_TRUE(d) << d.hata();
  if (!d) return {};
  // The streamed front() is evaluated only when the expectation fails, that is when the list is
  // not empty.
  EXPECT_TRUE(d->denetim.ihlaller.empty()) << d->denetim.ihlaller.front();
  EXPECT_GE(d->denetim.enKisaAralik, g.aralik - 1e-6);
  return *d;
}

std::size_t adedi(const Dizim& d, const std::string& id) {
  std::size_t n = 0;
  // The bool comparison adds 0 or 1.
  for (const auto& y : d.sonuc.yerlesimler) n += y.id == id;
  return n;
}

// Each case breaks one field of an otherwise valid input and expects that exact message. A count
// of 1.5 and one of −1 share a message, and the copied item repeats the id "a".
TEST(Dizim, GirdiDenetimi) {
  struct Durum {
    const char* ad;
    void (*boz)(DizimGirdisi&);
    const char* ileti;
  } durumlar[] = {
      {"eksi aralık", [](DizimGirdisi& g) { g.aralik = -1; }, "Aralık eksi olamaz."},
      {"sıfır tabaka", [](DizimGirdisi& g) { g.tabaka.h = 0; }, "Tabaka ölçüsü pozitif olmalı."},
      {"aynı ad", [](DizimGirdisi& g) { g.ogeler.push_back(g.ogeler[0]); }, "Aynı adla iki öğe var: a"},
      {"kesirli adet", [](DizimGirdisi& g) { g.ogeler[0].adet = 1.5; }, "a: adet 0 ya da pozitif tam sayı olmalı."},
      {"eksi adet", [](DizimGirdisi& g) { g.ogeler[0].adet = -1; }, "a: adet 0 ya da pozitif tam sayı olmalı."},
      {"sıfır hücre", [](DizimGirdisi& g) { g.hucre = 0; }, "Izgara hücresi pozitif olmalı."},
  };
  for (const auto& d : durumlar) {
    auto g = girdi(100, 100, {oge("a", dikdortgen(10, 10), 1)});
    d.boz(g);
    auto s = nestStickers(g);
    ASSERT_FALSE(s) << d.ad;
    EXPECT_EQ(s.hata(), d.ileti) << d.ad;
  }
}

// 20 mm squares, 2 mm gap, on a 90 × 90 mm area: four a row, four rows.
TEST(Dizim, KarelerIzgarayaTamSigar) {
  // Four squares and three gaps take 4 × 20 + 3 × 2 = 86 mm of the 90, while a fifth would need
  // 108. So 16 fit, filling 16 × 400 / 8100 ≈ 0.790 of the area.
  auto g = girdi(100, 100, {oge("k", dikdortgen(20, 20))});
  g.tabakayiDoldur = true;
  g.donmeKipi = DonmeKipi::yok;
  const Dizim d = diz(g);
  ASSERT_EQ(d.sonuc.tabakalar.size(), 1u);
  EXPECT_EQ(d.sonuc.tabakalar[0].adet, 16u);
  EXPECT_NEAR(d.sonuc.tabakalar[0].doluluk, 16 * 400 / 8100.0, 1e-9);
  EXPECT_TRUE(d.sonuc.sigmayanlar.empty());
}

// The counts in `yerlesen` must sum to all placements, so no other id may appear; unplaced entries
// are (id, count left, reason), checked in order. Since 16 squares fit a sheet, 20 spread over two
// sheets, or leave 4 as "tabakaSiniri" with a one-sheet limit. A 140 mm item is "buyuk", three
// collinear points are "gecersiz", and a count of 0 is neither placed nor listed.
TEST(Dizim, SabitAdetlerVeSigmayanlar) {
  struct Durum {
    const char* ad;
    std::vector<DizimOgesi> ogeler;
    std::size_t tabakaSiniri;
    std::map<std::string, std::size_t> yerlesen;
    std::size_t tabaka;
    std::vector<std::tuple<std::string, std::optional<std::size_t>, std::string>> sigmayanlar;
  } durumlar[] = {
      {"tek tabakada", {oge("a", dikdortgen(20, 20), 5), oge("b", l_harfi(), 3)}, 0, {{"a", 5}, {"b", 3}}, 1, {}},
      {"ikinci tabakaya taşar", {oge("a", dikdortgen(20, 20), 20)}, 0, {{"a", 20}}, 2, {}},
      {"tabakadan büyük",
       {oge("a", dikdortgen(20, 20), 2), oge("dev", dikdortgen(140, 20), 4)},
       0,
       {{"a", 2}},
       1,
       {{"dev", 4, "buyuk"}}},
      {"geçersiz",
       {oge("a", dikdortgen(20, 20), 1), oge("cizgi", {{0, 0}, {10, 0}, {20, 0}}, 2)},
       0,
       {{"a", 1}},
       1,
       {{"cizgi", 2, "gecersiz"}}},
      {"adet 0 dizilmez", {oge("a", dikdortgen(20, 20), 1), oge("yok", dikdortgen(20, 20), 0)}, 0, {{"a", 1}}, 1, {}},
      {"tabaka sınırı", {oge("a", dikdortgen(20, 20), 20)}, 1, {{"a", 16}}, 1, {{"a", 4, "tabakaSiniri"}}},
  };
  for (auto& d : durumlar) {
    auto g = girdi(100, 100, d.ogeler);
    // 0 in the table means no limit is set and the input's default stands.
    if (d.tabakaSiniri) g.tabakaSayisiSiniri = d.tabakaSiniri;
    const Dizim s = diz(g);
    for (const auto& [id, n] : d.yerlesen) EXPECT_EQ(adedi(s, id), n) << d.ad << " " << id;
    EXPECT_EQ(s.sonuc.yerlesimler.size(), [&] {
      std::size_t t = 0;
      for (const auto& [id, n] : d.yerlesen) t += n;
      return t;
    }()) << d.ad;
    EXPECT_EQ(s.sonuc.tabakalar.size(), d.tabaka) << d.ad;
    ASSERT_EQ(s.sonuc.sigmayanlar.size(), d.sigmayanlar.size()) << d.ad;
    for (std::size_t i = 0; i < d.sigmayanlar.size(); ++i) {
      EXPECT_EQ(s.sonuc.sigmayanlar[i].id, std::get<0>(d.sigmayanlar[i])) << d.ad;
      EXPECT_EQ(s.sonuc.sigmayanlar[i].adet, std::get<1>(d.sigmayanlar[i])) << d.ad;
      EXPECT_EQ(s.sonuc.sigmayanlar[i].neden, std::get<2>(d.sigmayanlar[i])) << d.ad;
    }
  }
}

// One sticker a sheet and 250 asked: the limit of 200 sheets stops it.
TEST(Dizim, TabakaSayisiSiniri) {
  // With no margins, a 30 mm sheet takes one 20 mm square, since two need 40 mm plus the gap. So
  // 250 copies under a limit of 200 sheets leave 50 unplaced.
  auto g = girdi(30, 30, {oge("a", dikdortgen(20, 20), 250)});
  g.tabaka.kenarBosluklari = {0, 0, 0, 0};
  g.tabakaSayisiSiniri = 200;
  g.hizli = true;
  const Dizim d = diz(g);
  EXPECT_EQ(d.sonuc.tabakalar.size(), 200u);
  ASSERT_EQ(d.sonuc.sigmayanlar.size(), 1u);
  EXPECT_EQ(d.sonuc.sigmayanlar[0].neden, "tabakaSiniri");
  EXPECT_EQ(d.sonuc.sigmayanlar[0].adet, 50u);
}

// A run whose stop is set from its own first progress report places nothing more: every
// strategy stops at its next placement and the run ends with the cancellation.
TEST(Dizim, IptalSonrakiYerlesimdeDurdurur) {
  auto g = girdi(30, 30, {oge("a", dikdortgen(20, 20), 500)});
  g.tabaka.kenarBosluklari = {0, 0, 0, 0};
  g.hizli = true;
  std::atomic<bool> iptal{false};
  std::size_t sonraki = 0;
  auto d = nestStickers(
      g,
      [&](double oran) {
        // The first report sets the stop. Any later report below 1 means work went on after it and
        // is counted; a final report of 1 is allowed.
        if (iptal && oran < 1) ++sonraki;
        iptal = true;
      },
      1, &iptal);
  // The run must end with the cancellation error, not a partial result.
  EXPECT_EQ(d.hata(), kDizimIptal);
  EXPECT_EQ(sonraki, 0u);
}

// Every strategy alone keeps the forbidden corners clear on a sheet with uneven margins.
TEST(Dizim, YasakAlanlarBosKalir) {
  // Each strategy is run alone through `denemeler`, so one that ignores the forbidden areas cannot
  // hide behind another.
  const Strateji stratejiler[] = {{Yon::satir, Sira::alan, 0.1},
                                  {Yon::sutun, Sira::alan, 0.1},
                                  {Yon::satir, Sira::uzunKenar, 0},
                                  {Yon::sutun, Sira::alan, 0}};
  for (const auto& s : stratejiler) {
    auto g = girdi(160, 120, {oge("l", l_harfi()), oge("k", dikdortgen(12, 7))});
    g.tabaka.kenarBosluklari = {4, 8, 6, 3};
    g.tabaka.yasakAlanlar = {{6, 97, 30, 15}, {120, 4, 34, 10}};
    g.tabakayiDoldur = true;
    g.donmeKipi = DonmeKipi::dik;
    g.denemeler = std::vector<Strateji>{s};
    const Dizim d = diz(g);
    EXPECT_GT(d.sonuc.yerlesimler.size(), 10u);
    // Above 0 means no cut line enters a forbidden area; under 5 mm means lines were placed close
    // to one.
    EXPECT_GT(d.denetim.enYakinYasak, 0);
    EXPECT_LT(d.denetim.enYakinYasak, 5);  // the corners were approached, not avoided by luck
  }
}

// Angles come out within 0–360: a fixed 405 becomes 45, and −30 in the list becomes 330.
TEST(Dizim, DonmelerYalnizIzinliAcilardan) {
  struct Durum {
    const char* ad;
    void (*ayarla)(DizimGirdisi&);
    std::set<double> izinli;
  } durumlar[] = {
      {"döndürme yok", [](DizimGirdisi& g) { g.donmeKipi = DonmeKipi::yok; }, {0}},
      {"yalnız dik", [](DizimGirdisi& g) { g.donmeKipi = DonmeKipi::dik; }, {0, 90, 180, 270}},
      {"sabit açı", [](DizimGirdisi& g) { g.ogeler[0].sabitAci = 405; }, {45}},
      {"liste",
       [](DizimGirdisi& g) {
         g.donmeler = std::vector<double>{30, -30};
       },
       {30, 330}},
  };
  for (const auto& d : durumlar) {
    auto g = girdi(120, 90, {oge("l", l_harfi())});
    g.tabakayiDoldur = true;
    d.ayarla(g);
    const Dizim s = diz(g);
    EXPECT_FALSE(s.sonuc.yerlesimler.empty()) << d.ad;
    // The set holds exact values, so an angle off by rounding fails.
    for (const auto& y : s.sonuc.yerlesimler) EXPECT_TRUE(d.izinli.count(y.donme)) << d.ad << " " << y.donme;
  }
  auto g = girdi(100, 100, {});
  // 360 / 7 ≈ 51.4 gives 51 angles, spaced evenly at 360 / 51 ≈ 7.06 rather than 7.
  g.aciAdimi = 7;
  const auto acilar = oge_acilari(g, oge("a", dikdortgen(1, 1)));
  ASSERT_EQ(acilar.size(), 51u);
  EXPECT_NEAR(acilar[1], 360.0 / 51, 1e-9);
}

// The same input on 1 and 4 workers must give the same placements in the same order.
TEST(Dizim, IsciSayisiSonucuDegistirmez) {
  auto g = girdi(
      210, 150, {oge("l", l_harfi(), 7), oge("k", dikdortgen(14, 9), 5), oge("u", {{0, 0}, {8, 25}, {16, 0}, {8, 9}})});
  g.tabakayiDoldur = true;
  g.aciAdimi = 30;
  const Dizim bir = diz(g, 1);
  const Dizim dort = diz(g, 4);
  ASSERT_EQ(bir.sonuc.yerlesimler.size(), dort.sonuc.yerlesimler.size());
  for (std::size_t i = 0; i < bir.sonuc.yerlesimler.size(); ++i) {
    const auto& a = bir.sonuc.yerlesimler[i];
    const auto& b = dort.sonuc.yerlesimler[i];
    // Coordinates and angles are compared exactly, with no tolerance.
    EXPECT_EQ(std::tie(a.id, a.tabaka, a.x, a.y, a.donme), std::tie(b.id, b.tabaka, b.x, b.y, b.donme)) << i;
  }
}

// The check finds faults planted in hand-made placements.
TEST(Denetim, YerlestirilmisHatalariBulur) {
  // Placements on a 100 × 100 sheet with a forbidden area at 90, 90. Sheet indexes start at 0 but
  // messages count from 1, so index 1 reads "tabaka 2". The square at x 10 ends at 30, so b at
  // 31.5 leaves 1.5 mm and b at 25 overlaps. x 3 reaches the margin, and a at 75 reaches 95,
  // inside the area.
  struct Durum {
    const char* ad;
    std::vector<Yerlesim> yerlesimler;
    std::string ihlal;
  } durumlar[] = {
      {"üst üste", {{"a", 0, 10, 10, 0, 1}, {"b", 0, 25, 12, 0, 1}}, "tabaka 1: a ile b arası 0.000 mm (< 2 mm)"},
      {"dar aralık", {{"a", 1, 10, 10, 0, 1}, {"b", 1, 31.5, 10, 0, 1}}, "tabaka 2: a ile b arası 1.500 mm (< 2 mm)"},
      {"kenar boşluğu", {{"a", 0, 3, 10, 0, 1}}, "a (tabaka 1): kesim çizgisi kenar boşluğuna giriyor"},
      {"döndürülünce taşar", {{"b", 0, 60, 70, 90, 1}}, "b (tabaka 1): kesim çizgisi kenar boşluğuna giriyor"},
      {"yasak alan", {{"a", 0, 75, 75, 0, 1}}, "a (tabaka 1): kesim çizgisi yasak alana giriyor"},
      {"bilinmeyen", {{"x", 0, 10, 10, 0, 1}}, "x: girdide yok"},
  };
  for (const auto& d : durumlar) {
    auto g = girdi(100, 100, {oge("a", dikdortgen(20, 20)), oge("b", l_harfi())});
    g.tabaka.yasakAlanlar = {{90, 90, 10, 10}};
    const Denetim s = denetim(g, d.yerlesimler);
    // Exactly one violation is expected, so each planted fault must be found without any other
    // being reported.
    ASSERT_EQ(s.ihlaller.size(), 1u) << d.ad;
    EXPECT_EQ(s.ihlaller[0], d.ihlal) << d.ad;
  }
}

}  // namespace
}  // namespace kolvex::labels
