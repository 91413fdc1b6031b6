// A sticker job from a generated PNG traced, nested and made into sheets: the sheets PDF and the
// job's export hold one page per sheet, the knife lines in the cut colour, and the artwork only
// inside each sticker's bleed outline.
#include <gtest/gtest.h>

#include <cmath>

#include "compose/sticker_disa_aktarim.h"
#include "compose/sticker_tabakalari.h"
#include "compose/sticker_yasaklari.h"
#include "imposition/ayarlar.h"
#include "labels/resim_pdfi.h"
#include "labels/yerlesim_donusumu.h"
#include "ortak/gecici_klasor.h"
#include "ortak/qpdf.h"
#include "pdf/resim.h"
#include "render/cizici.h"

namespace kolvex::compose {
namespace {

using nlohmann::json;
constexpr double kPikselMm = 4;  // the sheets are rendered at 4 px per mm

// A 20 × 20 mm opaque PNG page: a black disc of radius 6 mm on a light grey ground that the
// tracer takes for white but a rendering shows, so any unclipped ground is seen.
std::string disk_pdfi() {
  constexpr int n = 200;
  std::string piksel(static_cast<std::size_t>(n) * n * 3, '\xfa');
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) <= 60)
        for (int c = 0; c < 3; ++c) piksel[(static_cast<std::size_t>(y) * n + x) * 3 + c] = '\0';
  auto png = pdf::resim::png_yaz(piksel, n, n, 3);
  EXPECT_TRUE(png);
  auto pdf = labels::resimPdfiHazirla("disk.png", png.value_or(""), labels::OlcuMm{20, 20});
  EXPECT_TRUE(pdf) << pdf.hata();
  return pdf ? pdf->pdf : std::string();
}

class DenemeHedefi final : public DisaHedef {
 public:
  explicit DenemeHedefi(fs::path yer) : yer_(std::move(yer)) {}
  common::Sonuc<std::optional<fs::path>> dosya(const std::string& ad) override { return std::optional(yer_ / ad); }
  common::Sonuc<std::optional<fs::path>> klasor(const std::string&) override { return std::optional(yer_); }

 private:
  fs::path yer_;
};

// Whether (x, y) is inside one of the polygons (even-odd) or within `pay` of its edges.
bool icinde_ya_da_yakin(const std::vector<labels::Cokgen>& yollar, double x, double y, double pay) {
  for (const labels::Cokgen& c : yollar) {
    bool ic = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      const labels::Nokta& a = c[i];
      const labels::Nokta& b = c[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) ic = !ic;
      const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
      const double t = l > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l, 0.0, 1.0) : 0;
      if (std::hypot(a.x + t * dx - x, a.y + t * dy - y) <= pay) return true;
    }
    if (ic) return true;
  }
  return false;
}

class StickerTabakalariTesti : public ::testing::Test {
 protected:
  deneme::GeciciKlasor klasor;
  labels::StickerIsi is;
  labels::StickerMotoru motor{2};
  void SetUp() override {
    deneme::dosya_yaz(klasor / "is.pdf", disk_pdfi());
    is.id = "is-1";
    is.kaynak = klasor / "is.pdf";
    is.ayarlar = imposition::defaultSettings(1, 20, 20);
    is.ayarlar.update(
        json{{"isTipi", "sticker"},
             {"order", {1}},
             {"sw", 100},
             {"sh", 70},
             {"sticker", {{"aralik", 2}, {"beyazKenar", 0}, {"tabakayiDoldur", false}, {"donmeKipi", "dik"}}},
             {"stickerOgeler", {{"1", {{"adet", 40}}}}}});
  }
  // The placed outlines of one sheet, in sheet mm.
  std::vector<labels::Cokgen> yerlesen(const labels::StickerHesabi& h, std::size_t tabaka,
                                       std::vector<labels::Cokgen> labels::StickerIzi::*yol) {
    std::vector<labels::Cokgen> r;
    const labels::StickerIzi& iz = h.sayfalar[0].iz;
    for (const labels::Yerlesim& y : h.dizim->sonuc.yerlesimler) {
      if (y.tabaka != tabaka) continue;
      for (labels::Cokgen& c :
           labels::donustur(iz.*yol, labels::yerlesim_matrisi(iz.yollar, y.x, y.y, y.donme, y.olcek)))
        r.push_back(std::move(c));
    }
    return r;
  }
};

TEST_F(StickerTabakalariTesti, SheetsHoldClippedArtworkAndCutLines) {
  auto h = motor.hesapla(is, {});
  ASSERT_TRUE(h) << h.hata();
  const std::size_t tabakaSayisi = h->dizim->sonuc.tabakalar.size();
  ASSERT_GE(tabakaSayisi, 2u);  // 40 stickers of about 12 mm do not fit one 100 × 70 mm sheet
  EXPECT_TRUE(h->dizim->denetim.ihlaller.empty());

  auto kaynak = pdf::Kaynak::dosyadan(is.kaynak);
  ASSERT_TRUE(kaynak);
  auto pdf = stickerSheetsPdf(*kaynak, *h, {});
  ASSERT_TRUE(pdf) << pdf.hata().ileti;
  EXPECT_TRUE(deneme::qpdf_temiz_mi(deneme::qpdf_denetle(*pdf))) << deneme::qpdf_denetle(*pdf);
  EXPECT_NE(pdf->find("/Separation /CutContour /DeviceCMYK"), std::string::npos);
  EXPECT_NE(pdf->find("/C1 [0 1 0 0]"), std::string::npos);
  EXPECT_NE(pdf->find("/OP true /op true /OPM 1"), std::string::npos);
  EXPECT_NE(pdf->find("/OCProperties"), std::string::npos);
  EXPECT_NE(pdf->find("/Producer (Kolvex)"), std::string::npos);

  // The knife lines stay inside the sheet's margin.
  for (std::size_t t = 0; t < tabakaSayisi; ++t)
    for (const labels::Cokgen& c : yerlesen(*h, t, &labels::StickerIzi::yollar))
      for (const labels::Nokta& p : c) {
        EXPECT_GE(p.x, 5 - 1e-6);
        EXPECT_GE(p.y, 5 - 1e-6);
        EXPECT_LE(p.x, 95 + 1e-6);
        EXPECT_LE(p.y, 65 + 1e-6);
      }

  // Without the cut lines, every inked pixel lies inside a bleed outline and every disc is drawn.
  auto yalniz = stickerSheetsPdf(*kaynak, *h, {.cizgi = false});
  ASSERT_TRUE(yalniz);
  EXPECT_EQ(yalniz->find("CutContour"), std::string::npos);
  auto belge = render::Belge::bellekten(*yalniz);
  ASSERT_TRUE(belge) << belge.hata();
  ASSERT_EQ(belge->sayfa_sayisi(), static_cast<int>(tabakaSayisi));
  for (std::size_t t = 0; t < tabakaSayisi; ++t) {
    SCOPED_TRACE(t);
    auto resim = belge->ciz(static_cast<int>(t), {.olcek = kPikselMm * 25.4 / 72});
    ASSERT_TRUE(resim) << resim.hata();
    const std::vector<labels::Cokgen> tasma = yerlesen(*h, t, &labels::StickerIzi::tasmaYollari);
    int disari = 0, murekkep = 0;
    for (int y = 0; y < resim->yukseklik; ++y)
      for (int x = 0; x < resim->genislik; ++x) {
        const std::uint8_t* p = &resim->piksel[(static_cast<std::size_t>(y) * resim->genislik + x) * resim->kanal];
        if (std::min({p[0], p[1], p[2]}) >= 254) continue;
        ++murekkep;
        if (!icinde_ya_da_yakin(tasma, (x + 0.5) / kPikselMm, (y + 0.5) / kPikselMm, 1.5 / kPikselMm)) ++disari;
      }
    EXPECT_EQ(disari, 0);
    EXPECT_GT(murekkep, 0);
    const labels::StickerIzi& iz = h->sayfalar[0].iz;
    for (const labels::Yerlesim& y : h->dizim->sonuc.yerlesimler) {
      if (y.tabaka != t) continue;
      const labels::Matris m = labels::yerlesim_matrisi(iz.yollar, y.x, y.y, y.donme, y.olcek);
      const labels::Nokta merkez = m.uygula({iz.resimMm.w / 2, iz.resimMm.h / 2});
      const std::size_t i = (static_cast<std::size_t>(merkez.y * kPikselMm) * resim->genislik +
                             static_cast<std::size_t>(merkez.x * kPikselMm)) *
                            resim->kanal;
      EXPECT_LT(resim->piksel[i], 40) << "disc centre at " << merkez.x << "," << merkez.y;
    }
  }
}

TEST_F(StickerTabakalariTesti, ExportComposesTheSheetsWithTheirCutLines) {
  auto h = motor.hesapla(is, {});
  ASSERT_TRUE(h) << h.hata();
  const std::size_t tabakaSayisi = h->dizim->sonuc.tabakalar.size();
  DisaAktarimGirdisi g;
  g.kaynak = is.kaynak;
  g.ayarlar = is.ayarlar;
  g.ayarlar["pageGeometries"] = json::array({{{"width", 20}, {"height", 20}}});
  g.ad = "Çıkartma";
  g.pdfx4 = false;
  DenemeHedefi hedef(klasor.yol());
  std::vector<std::string> metinler;
  auto r = sticker_disa_aktar(g, *h, hedef, [&](double, const std::string& m) { metinler.push_back(m); });
  ASSERT_TRUE(r) << r.hata().ileti;
  ASSERT_TRUE(r->kaydedildi);
  ASSERT_EQ(r->dosyalar.size(), 1u);
  EXPECT_EQ(r->dosyalar[0].filename(), "Çıkartma_duzen.pdf");
  EXPECT_TRUE(r->ileti.starts_with("40 sticker, " + std::to_string(tabakaSayisi) + " tabaka PDF hazır. Dosya: "))
      << r->ileti;
  ASSERT_FALSE(metinler.empty());
  EXPECT_EQ(metinler.front(), "Sticker tabakaları hazırlanıyor…");
  const std::string cikti = deneme::dosya_oku(r->dosyalar[0]);
  EXPECT_TRUE(deneme::qpdf_temiz_mi(deneme::qpdf_denetle(cikti))) << deneme::qpdf_denetle(cikti);
  EXPECT_NE(cikti.find("CutContour"), std::string::npos);
  auto belge = render::Belge::bellekten(cikti);
  ASSERT_TRUE(belge);
  EXPECT_EQ(belge->sayfa_sayisi(), static_cast<int>(tabakaSayisi));

  // A proof holds the first sheet; a separate cut file takes the cut line out of the print.
  g.prova = 1;
  g.ayarlar["kesim"] = {{"ayriDosya", true}};
  auto prova = sticker_disa_aktar(g, *h, hedef);
  ASSERT_TRUE(prova) << prova.hata().ileti;
  EXPECT_EQ(prova->dosyalar[0].filename(), "Çıkartma_prova.pdf");
  const std::string p = deneme::dosya_oku(prova->dosyalar[0]);
  EXPECT_EQ(p.find("CutContour"), std::string::npos);
  auto pb = render::Belge::bellekten(p);
  ASSERT_TRUE(pb);
  EXPECT_EQ(pb->sayfa_sayisi(), 1);

  is.ayarlar["stickerOgeler"] = json::object();
  auto bos = motor.hesapla(is, {});
  ASSERT_TRUE(bos);
  EXPECT_EQ(sticker_disa_aktar(g, *bos, hedef).hata().ileti, kStickerYok);
}

// The nester keeps off the eye marks (grown by their clear zone), the slug and the job barcode.
TEST_F(StickerTabakalariTesti, ForbiddenAreasOfTheJob) {
  is.ayarlar["eyeMarks"] = {{{"name", "Göz"}, {"x", 2}, {"y", 2}, {"width", 5}, {"height", 5}, {"bosluk", 1}}};
  is.ayarlar["slug"] = {{"enabled", true}, {"x", 20}, {"y", 0}};
  is.ayarlar["isBarkodu"] = {{"isNo", "2026-0042"}, {"x", 10}, {"y", 5}};
  const std::vector<labels::YasakAlan> y = sticker_yasaklari(is.ayarlar);
  ASSERT_EQ(y.size(), 3u);
  EXPECT_EQ(y[0].ad, "Göz");
  EXPECT_DOUBLE_EQ(y[0].kutu.x, 1);
  EXPECT_DOUBLE_EQ(y[0].kutu.w, 7);
  EXPECT_EQ(y[1].ad, "Künye");
  EXPECT_GT(y[1].kutu.w, 4);
  EXPECT_GT(y[1].kutu.h, 2);
  EXPECT_EQ(y[2].ad, "İş barkodu");
  EXPECT_DOUBLE_EQ(y[2].kutu.x, 10);
  EXPECT_NEAR(y[2].kutu.y + y[2].kutu.h, 65, 1e-9);  // 5 mm above the bottom edge

  is.ayarlar.erase("slug");
  is.ayarlar["isBarkodu"]["isNo"] = "yok";
  EXPECT_EQ(sticker_yasaklari(is.ayarlar).size(), 1u);
}

}  // namespace
}  // namespace kolvex::compose
