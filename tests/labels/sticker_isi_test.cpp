// A sticker job traced from its rendered pages and nested: the caches redo only what a change
// touches, the job's counts and sheet reach the nester, and a cancelled run ends with its message.
#include <gtest/gtest.h>

#include <cmath>

#include "fiksturler.h"
#include "labels/resim_pdfi.h"
#include "labels/sticker_isi.h"
#include "labels/sticker_kesimi.h"
#include "ortak/gecici_klasor.h"

namespace kolvex::labels {
namespace {

using nlohmann::json;

// A 20 × 20 mm PNG page: a black disc of radius 8 mm on a transparent background.
std::string disk_pdfi() {
  // 200 pixels over 20 mm gives 10 pixels per millimetre, so the 80-pixel radius is the 8 mm disc.
  constexpr int n = 200;
  std::string satirlar(static_cast<std::size_t>(n) * n * 4, '\0');
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) <= 80)
        satirlar[(static_cast<std::size_t>(y) * n + x) * 4 + 3] = '\xff';
  auto pdf = resimPdfiHazirla("disk.png", deneme::png(n, n, 8, 6, satirlar), OlcuMm{20, 20});
  // EXPECT is used rather than ASSERT because the helper returns a value. On failure it returns an
  // empty string, and that empty string is written as the job's source.
  EXPECT_TRUE(pdf) << pdf.hata();
  return pdf ? pdf->pdf : std::string();
}

// Each test gets a fresh temporary folder, job and engine, so the engine's counters hold only that
// test's calls.
class StickerIsiTesti : public ::testing::Test {
 protected:
  deneme::GeciciKlasor klasor;
  StickerIsi is;
  StickerMotoru motor{2};
  void SetUp() override {
    deneme::dosya_yaz(klasor / "is.pdf", disk_pdfi());
    is.id = "is-1";
    is.kaynak = klasor / "is.pdf";
    // The sheet is 100 × 70 mm, matching the cut drawings' size checked below. Item "1" asks for
    // four copies, with a 2 mm gap, a 2 mm white edge and no filling of the sheet.
    is.ayarlar = {{"order", {1}},
                  {"sw", 100},
                  {"sh", 70},
                  {"sticker", {{"aralik", 2}, {"beyazKenar", 2}, {"tabakayiDoldur", false}}},
                  {"stickerOgeler", {{"1", {{"adet", 4}}}}}};
  }
};

TEST_F(StickerIsiTesti, AChangedGapReNestsWithoutTracingAgain) {
  auto ilk = motor.hesapla(is, {});
  ASSERT_TRUE(ilk) << ilk.hata();
  ASSERT_EQ(ilk->sayfalar.size(), 1u);
  EXPECT_NEAR(ilk->sayfalar[0].iz.kutu.w, 20, 0.2);  // the 8 mm disc with the 2 mm knife offset
  EXPECT_EQ(ilk->dizim->sonuc.yerlesimler.size(), 4u);
  EXPECT_EQ(ilk->dizim->sonuc.tabakalar.size(), 1u);
  EXPECT_TRUE(ilk->dizim->denetim.ihlaller.empty());
  EXPECT_GE(ilk->dizim->denetim.enKisaAralik, 2 - 1e-6);

  // The counters add up over the engine's life, so each row gives the totals expected after its
  // call, not the work that call alone does.
  struct Durum {
    const char* ad;
    json sticker;
    std::size_t cizim, iz, dizim;
  };
  // The same settings redo nothing, and a new gap only re-nests. Going back to gap 2 adds no
  // nesting, so the earlier result is still cached. A new white edge retraces and re-nests but the
  // page is not drawn again.
  const Durum durumlar[] = {
      {"aynısı", {{"aralik", 2}, {"beyazKenar", 2}, {"tabakayiDoldur", false}}, 1, 1, 1},
      {"aralık", {{"aralik", 5}, {"beyazKenar", 2}, {"tabakayiDoldur", false}}, 1, 1, 2},
      {"geri", {{"aralik", 2}, {"beyazKenar", 2}, {"tabakayiDoldur", false}}, 1, 1, 2},
      {"beyaz kenar", {{"aralik", 2}, {"beyazKenar", 1}, {"tabakayiDoldur", false}}, 1, 2, 3},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    is.ayarlar["sticker"] = d.sticker;
    auto h = motor.hesapla(is, {});
    ASSERT_TRUE(h) << h.hata();
    const StickerSayaclari s = motor.sayaclar();
    EXPECT_EQ(s.cizim, d.cizim);
    EXPECT_EQ(s.iz, d.iz);
    EXPECT_EQ(s.dizim, d.dizim);
    EXPECT_GE(h->dizim->denetim.enKisaAralik, d.sticker["aralik"].get<double>() - 1e-6);
  }
  // Releasing the job drops its cached work, so the next call must draw the page again.
  motor.birak("is-1");
  ASSERT_TRUE(motor.hesapla(is, {}));
  EXPECT_EQ(motor.sayaclar().cizim, 2u);
}

TEST_F(StickerIsiTesti, JobInputAndFailures) {
  is.ayarlar["stickerOgeler"] = {{"1", {{"adet", 2}, {"aci", 90}}}};
  // The zone with zero width is dropped, leaving only the named zone in the nester's input.
  is.yasaklar = {{"Künye", {5, 5, 30, 30}}, {"boş", {0, 0, 0, 3}}};
  auto h = motor.hesapla(is, {});
  ASSERT_TRUE(h) << h.hata();
  ASSERT_EQ(h->girdi.ogeler.size(), 1u);
  EXPECT_EQ(h->girdi.ogeler[0].id, "s1");
  EXPECT_EQ(h->girdi.ogeler[0].adet, 2);
  EXPECT_EQ(h->girdi.ogeler[0].sabitAci, 90);
  EXPECT_EQ(h->girdi.tabaka.yasakAlanlar.size(), 1u);
  // 200 is the sheet limit that reaches the nester when the settings give none.
  EXPECT_EQ(h->girdi.tabakaSayisiSiniri, 200u);
  for (const Yerlesim& y : h->dizim->sonuc.yerlesimler) {
    EXPECT_EQ(y.donme, 90);
    EXPECT_TRUE(y.x >= 35 || y.y >= 35) << y.x << "," << y.y;
  }
  EXPECT_EQ(hesap_json(*h)["sonuc"]["yerlesimler"].size(), 2u);

  // Without counts and without filling nothing is placed.
  is.ayarlar["stickerOgeler"] = json::object();
  // An empty item map still lists the page as an item, but it has no count. With filling off,
  // nothing reaches a sheet.
  auto bos = motor.hesapla(is, {});
  ASSERT_TRUE(bos) << bos.hata();
  ASSERT_EQ(bos->girdi.ogeler.size(), 1u);
  EXPECT_FALSE(bos->girdi.ogeler[0].adet);
  EXPECT_TRUE(bos->dizim->sonuc.tabakalar.empty());

  // A flag already set before the call ends the run with kStickerIptal.
  std::atomic<bool> iptal{true};
  EXPECT_EQ(motor.hesapla(is, {}, &iptal).hata(), kStickerIptal);
  is.ayarlar["sticker"] = {{"enBuyuk", {{"w", 5}, {"h", 5}}}, {"beyazKenar", 2}};
  // The job runs the white-edge check too and returns the same message whiteMarginFit gives for 5
  // × 5 mm with a 2 mm edge.
  EXPECT_EQ(motor.hesapla(is, {}).hata(), "5 × 5 mm'de 2 mm beyaz kenar sığmıyor: kenar en çok 1,5 mm olabilir.");
  is.ayarlar["order"] = {nullptr, 7};
  is.ayarlar["sticker"] = json::object();
  // When no entry of order gives a usable page, the job fails with this message.
  EXPECT_EQ(motor.hesapla(is, {}).hata(), "Dizilecek resim yok.");
}

TEST_F(StickerIsiTesti, CutDrawingsPerSheet) {
  // Twelve 20 mm discs need at least two 100 × 70 sheets at these settings, which the size check
  // below relies on.
  is.ayarlar["stickerOgeler"] = {{"1", {{"adet", 12}}}};
  auto h = motor.hesapla(is, {});
  ASSERT_TRUE(h) << h.hata();
  const std::vector<CutDrawing> cizimler = sticker_kesim_cizimleri(*h);
  ASSERT_EQ(cizimler.size(), h->dizim->sonuc.tabakalar.size());
  ASSERT_GE(cizimler.size(), 2u);
  for (std::size_t t = 0; t < cizimler.size(); ++t) {
    SCOPED_TRACE(t);
    const CutDrawing& c = cizimler[t];
    EXPECT_EQ(c.genislik, 100);
    EXPECT_EQ(c.yukseklik, 70);
    EXPECT_EQ(c.cizgiler.size(), h->dizim->sonuc.tabakalar[t].adet);  // a disc has no holes
    for (const KesimCizgisi& k : c.cizgiler) {
      EXPECT_EQ(k.tur, KesimTuru::CutContour);
      EXPECT_TRUE(k.kapali);
      double x0 = 1e9, x1 = -1e9;
      for (const Nokta& p : k.noktalar) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        // Every point stays inside a 5 mm sheet margin, the default kenarBoslugu, because the
        // settings leave it unset.
        EXPECT_TRUE(p.x >= 5 - 1e-6 && p.x <= 95 + 1e-6 && p.y >= 5 - 1e-6 && p.y <= 65 + 1e-6);
      }
      EXPECT_NEAR(x1 - x0, 20, 0.2);
    }
  }
}

TEST_F(StickerIsiTesti, WarningsAfterTracing) {
  // A recorded source of 60 × 60 pixels spread over the 20 mm page is about 76 dpi, under the 150
  // dpi limit, so it raises the low-resolution warning.
  is.ayarlar["stickerKaynaklar"] = {{"1", {{"ad", "logo.png"}, {"px", {60, 60}}}}};
  // A 6 mm white edge on this small sticker raises the second warning. The test also fixes the
  // order: resolution first, then edge.
  is.ayarlar["sticker"] = {{"aralik", 2}, {"beyazKenar", 6}, {"tabakayiDoldur", false}};
  auto h = motor.hesapla(is, {});
  ASSERT_TRUE(h) << h.hata();
  ASSERT_EQ(h->uyarilar.size(), 2u) << h->uyarilar.front();
  EXPECT_TRUE(h->uyarilar[0].starts_with("Düşük çözünürlük (150 dpi altı): logo.png ")) << h->uyarilar[0];
  EXPECT_TRUE(h->uyarilar[0].ends_with(". Baskıda bulanık çıkabilir.")) << h->uyarilar[0];
  EXPECT_TRUE(h->uyarilar[1].starts_with("logo.png: Beyaz kenar 6 mm, ")) << h->uyarilar[1];
  EXPECT_TRUE(h->uyarilar[1].ends_with(" mm sticker için büyük: resim küçük kalır.")) << h->uyarilar[1];
}

}  // namespace
}  // namespace kolvex::labels
