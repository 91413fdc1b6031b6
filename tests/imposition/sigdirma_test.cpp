// Fitting the grid to the sheet: best fit, the proposals, the misfit diagnosis and the one-click
// corrections with their values.
#include <gtest/gtest.h>

#include "imposition/duzen.h"
#include "imposition/sigdirma.h"
#include "imposition/tani.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::is_ayarlari;
using nlohmann::json;

// Four 90 × 50 pages in multi mode, with the case's keys laid over the defaults.
Ayar cok(const json& yama) { return ayar_oku(deneme::ile(is_ayarlari(4, 90, 50, {{"mode", "multi"}}), yama)); }

TEST(Sigdirma, EnIyiYerlesim) {
  Ayar a = cok({{"sw", 320}, {"sh", 450}});
  // On a 320 × 450 sheet, upright fits 3 across (270) by 9 down (450) = 27. Turned 90°, 50 × 90
  // fits 6 across (300) by 5 down (450) = 30, so bestFit picks the turned grid.
  EXPECT_EQ(gridCount(a, 0).cells, 27);
  EXPECT_EQ(gridCount(a, 90).cols, 6);
  auto en = bestFit(a);
  ASSERT_TRUE(en);
  EXPECT_EQ(en->cols, 6);
  EXPECT_EQ(en->rows, 5);
  EXPECT_EQ(en->rotation, 90);
  // With the margin and 5 mm gaps, 3 columns still fit: 3 × 90 + 2 × 5 = 280, while a fourth would
  // need 375.
  EXPECT_EQ(gridCount(cok({{"sw", 320}, {"sh", 450}, {"margin", 10}, {"gx", 5}}), 0).cols, 3);
  // At 40 × 40 neither orientation fits, so there is only the error.
  EXPECT_EQ(bestFit(cok({{"sw", 40}, {"sh", 40}})).hata(), "Bu sayfa ölçüsü tabakaya sığmıyor.");
}

TEST(Sigdirma, Oneriler) {
  auto metinler = [](const std::vector<Oneri>& o) {
    std::string s;
    for (const auto& x : o) s += x.uzun + " / " + x.baslik + " | ";
    return s;
  };
  EXPECT_EQ(metinler(fitSuggestions(cok({{"sw", 320}, {"sh", 450}, {"cols", 3}, {"rows", 9}}))),
            "Montajlı: 3 × 9 = 27 adet / Mevcut yerleşimi yeniden uygula. | "
            "Çevirerek montajla: 6 × 5 = 30 adet / İşi çevirince tabakaya daha çok iş sığıyor. | ");
  Ayar sigmaz = cok({{"sw", 320}, {"sh", 450}, {"cols", 4}, {"rows", 9}});
  // The 4 × 9 grid needs 360 mm on a 320 sheet. The offers are the upright fit of 3 × 9 and, for 4
  // columns, the turned grid: 4 × 50 = 200 wide by 5 rows of 90 = 450.
  auto o = fitSuggestions(sigmaz, YazilanSayi{true, 4});
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].kisa, "Bu yönde sığan");
  EXPECT_EQ(o[0].uzun, "Bu ayar sığmıyor · bu yönde sığan: 3 × 9 = 27 adet");
  EXPECT_EQ(o[0].yama, (json{{"cols", 3}, {"rows", 9}, {"rotation", 0}}));
  EXPECT_EQ(o[2].kisa, "4 sütunda (çevirerek): 4×5 = 20 sığar");
  EXPECT_EQ(o[2].yama, (json{{"cols", 4}, {"rows", 5}, {"rotation", 90}}));
  auto hic = fitSuggestions(cok({{"sw", 40}, {"sh", 40}}));
  ASSERT_EQ(hic.size(), 1u);
  // When no orientation fits, one disabled entry explains why.
  EXPECT_FALSE(hic[0].etkin);
  EXPECT_EQ(hic[0].kisa, "Montajla · Sayfa tabakaya sığmıyor");
}

TEST(Sigdirma, YonVeCevirme) {
  Ayar a = cok({{"sw", 320}, {"sh", 450}, {"cols", 3}, {"rows", 9}});
  // Turning a grid that only fits upright also replaces it with the turned best grid (6 × 5). A 2
  // × 2 grid that fits either way gets only the rotation.
  EXPECT_EQ(yon_yamasi(a, 90), (json{{"rotation", 90}, {"cols", 6}, {"rows", 5}}));
  EXPECT_EQ(yon_yamasi(cok({{"sw", 320}, {"sh", 450}, {"cols", 2}, {"rows", 2}}), 90), (json{{"rotation", 90}}));
  // A job already at 270 keeps 270 when 90 is asked.
  EXPECT_EQ(yon_yamasi(cok({{"rotation", 270}}), 90)["rotation"], 270);
  // cevir_yamasi adds 90° to the job rotation (270 → 0) and to each page rotation (90 → 180).
  EXPECT_EQ(cevir_yamasi(json{{"rotation", 270}, {"rotations", {{"page:1", 90}}}}),
            (json{{"rotation", 0}, {"rotations", {{"page:1", 180}}}}));
}

TEST(Sigdirma, AralikIpucu) {
  // Gaps are checked against twice the bleed (6 mm). At 4 mm the overlap is stated. At 8 mm only
  // the general rule is shown.
  EXPECT_EQ(aralik_ipucu(cok({{"cols", 2}, {"gx", 4}, {"bleed", 3}})),
            "Aralık taşmanın iki katından (6 mm) az: taşmalar üst üste biner.");
  EXPECT_EQ(aralik_ipucu(cok({{"cols", 2}, {"gx", 8}, {"bleed", 3}})),
            "Aralık taşmanın iki katından (6 mm) azsa taşmalar üst üste biner.");
  // With mirrored bleed, each 4 mm gap splits at its middle: 2 mm of bleed per side across, and 1
  // mm from the 2 mm gap down.
  EXPECT_EQ(aralik_ipucu(cok({{"cols", 2}, {"rows", 2}, {"gx", 4}, {"gy", 2}, {"bleed", 3}, {"otoTasma", "aynala"}})),
            "Aralık taşmanın iki katından (6 mm) az: taşma iki gözün ortasından kırpılır, yanlarda 2 mm, alt–üstte 1 "
            "mm kalır.");
  EXPECT_EQ(aralik_ipucu(cok({{"bleed", 0}})), "");
}

// One misfit case: the patch, the expected diagnosis kind and message, and the fix labels in the
// order quickFixes gives them.
struct TaniDurumu {
  const char* ad;
  json yama;
  std::string tur, ileti;
  std::vector<std::string> duzeltmeler;
};

TEST(Sigdirma, TaniVeDuzeltmeler) {
  json dar = {{"cols", 4}, {"gx", 3}, {"sw", 367}, {"sh", 100}};
  json iki = {{"cols", 2}, {"gx", 10}, {"sw", 300}, {"sh", 200}};
  TaniDurumu durumlar[] = {
      {"bosluk",
       dar,
       "artwork",
       "Yerleşim 367 × 100 mm tabakaya sığmıyor: enine 2 mm eksik.",
       {"Yatay bıçak boşluğu 2,3 mm", "İşi 90° çevir"}},
      {"bosluk tasmanin iki katindan az",
       deneme::ile(dar, {{"bleed", 1.2}}),
       "artwork",
       "Yerleşim 367 × 100 mm tabakaya sığmıyor: enine 2 mm eksik.",
       {"İşi 90° çevir"}},
      {"iki bosluk birden",
       {{"cols", 4}, {"rows", 2}, {"gx", 3}, {"gy", 3}, {"sw", 367}, {"sh", 101}},
       "artwork",
       "Yerleşim 367 × 101 mm tabakaya sığmıyor: enine 2 mm ve boyuna 2 mm eksik.",
       {"Bıçak boşlukları 2,3 mm / 1 mm", "6 × 1 = 6 adet diz"}},
      {"oto tasmayla bosluk serbest",
       deneme::ile(dar, {{"bleed", 1.2}, {"otoTasma", "uzat"}}),
       "artwork",
       "Yerleşim 367 × 100 mm tabakaya sığmıyor: enine 2 mm eksik.",
       {"Yatay bıçak boşluğu 2,3 mm", "İşi 90° çevir"}},
      {"konum",
       deneme::ile(iki, {{"offsetX", 100}}),
       "offset",
       "Konum kaydırması işi tabaka dışına itiyor.",
       {"Konum kaydırmasını sıfırla"}},
      {"arka yuz",
       deneme::ile(iki, {{"duplex", true}, {"backOffsetX", 100}}),
       "back",
       "Ön yüz sığıyor, arka yüz taşıyor: arka yüz kaydırması işi enine 45 mm tabaka dışına itiyor.",
       {"Arka yüz kaydırmasını sıfırla"}},
      {"isaretler",
       {{"cols", 2}, {"gx", 10}, {"sw", 200}, {"sh", 100}, {"marks", true}, {"markLength", 6}},
       "marks",
       "İş sığıyor. Kesim işaretleri 200 × 100 mm tabakaya tam sığmıyor: enine 4 mm taşıyor, o kadarı kenardan "
       "kırpılacak.",
       {"Yatay bıçak boşluğu 6 mm", "İşaret boyu 4 mm"}},
      {"az goz",
       {{"cols", 3}, {"rows", 2}, {"sw", 200}, {"sh", 100}},
       "artwork",
       "Yerleşim 200 × 100 mm tabakaya sığmıyor: enine 70 mm eksik.",
       {"2 × 2 = 4 adet diz"}},
  };
  for (const auto& d : durumlar) {
    Ayar a = cok(d.yama);
    auto y = duzen_kur(a);
    ASSERT_TRUE(y) << d.ad;
    auto t = fitDiagnosis(a, *y);
    ASSERT_TRUE(t) << d.ad;
    EXPECT_EQ(t->tur, d.tur) << d.ad;
    EXPECT_EQ(t->ileti, d.ileti) << d.ad;
    std::vector<std::string> etiketler;
    for (const auto& q : quickFixes(a, *y).adaylar) etiketler.push_back(q.etiket);
    EXPECT_EQ(etiketler, d.duzeltmeler) << d.ad;
  }
  Ayar sigar = cok({{"cols", 2}, {"sw", 300}, {"sh", 200}});
  // Two columns of 180 fit on 300, so there is no diagnosis.
  EXPECT_FALSE(fitDiagnosis(sigar, *duzen_kur(sigar)));
}

TEST(Sigdirma, DuzeltmeDegerleri) {
  Ayar a = cok({{"cols", 4}, {"gx", 3}, {"sw", 367}, {"sh", 100}, {"offsetY", 1}});
  auto d = quickFixes(a, *duzen_kur(a));
  EXPECT_EQ(d.baslik, "Tek tıkla düzelt:");
  ASSERT_FALSE(d.adaylar.empty());
  EXPECT_EQ(d.adaylar[0].yama, (json{{"gx", 2.3}}));
  EXPECT_EQ(d.adaylar[0].ayrinti, "şu an 3 mm");
  auto az = std::find_if(d.adaylar.begin(), d.adaylar.end(), [](const Duzeltme& q) { return q.azalir; });
  // No candidate here lowers the number of pieces.
  EXPECT_EQ(az, d.adaylar.end());
  Ayar cozumsuz = cok({{"w", 500}, {"h", 500}, {"sw", 400}, {"sh", 400}});
  // A 500 × 500 page on a 400 × 400 sheet has no automatic fix, so only the fallback heading is
  // given.
  EXPECT_EQ(quickFixes(cozumsuz, *duzen_kur(cozumsuz)).baslik,
            "Otomatik çözüm bulunamadı; tabaka ölçüsünü veya sütun/satır sayısını değiştir.");
}

TEST(Sigdirma, KitapcikKaymasiKapsamaGirer) {
  // The innermost sheet's pages are crept toward the spine; the outer sheet still sets the extent.
  json k = is_ayarlari(16, 100, 100, {{"mode", "booklet"}, {"gx", 0}, {"sw", 201}, {"sh", 120}, {"creep", 1}});
  Ayar a = ayar_oku(k);
  auto y = duzen_kur(a);
  ASSERT_TRUE(y);
  EXPECT_FALSE(fitDiagnosis(a, *y));
  Ayar dar = ayar_oku(deneme::ile(k, {{"gx", 2}}));
  auto d = quickFixes(dar, *duzen_kur(dar));
  ASSERT_FALSE(d.adaylar.empty());
  // With gx 2 the pair needs 202, so the fix brings the gap down to 1 mm: 200 + 1 = 201.
  EXPECT_EQ(d.adaylar[0].etiket, "Yatay bıçak boşluğu 1 mm");
}

}  // namespace
}  // namespace kolvex::imposition
