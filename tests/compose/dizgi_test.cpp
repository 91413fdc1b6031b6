// Composition geometry: every box kind and /Rotate placed on a sheet, rendered and compared with the
// source page rendered alone; the matrices and clips of the cases the layout rules name.
#include <gtest/gtest.h>

#include <cmath>

#include "dizgi_ortak.h"
#include "imposition/hucre_yerlesimi.h"
#include "ortak/pdf_yapici.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {
namespace {

using deneme::SayfaTanimi;
using nlohmann::json;
using pdf::Dikdortgen;

const Dikdortgen kMedia{0, 0, 200, 100};

SayfaTanimi kutulu_sayfa(int rotate) {
  SayfaTanimi s;
  s.media = kMedia;
  s.crop = Dikdortgen{4, 2, 196, 98};
  s.trim = Dikdortgen{12, 6, 180, 90};
  s.bleed = Dikdortgen{9, 3, 183, 93};
  s.art = Dikdortgen{20, 10, 150, 80};
  s.rotate = rotate;
  return s;
}

// The quadrants of kMedia, as the source pages draw them.
std::string dort_renk() {
  pdf::Icerik c;
  const double hw = kMedia.gen() / 2, hh = kMedia.yuk() / 2;
  c.dolgu_rengi(pdf::Renk::rgb(1, 0, 0)).dikdortgen({0, 0, hw, hh}).doldur();
  c.dolgu_rengi(pdf::Renk::rgb(0, 1, 0)).dikdortgen({hw, 0, kMedia.x1, hh}).doldur();
  c.dolgu_rengi(pdf::Renk::rgb(0, 0, 1)).dikdortgen({0, hh, hw, kMedia.y1}).doldur();
  c.dolgu_rengi(pdf::Renk::rgb(1, 1, 0)).dikdortgen({hw, hh, kMedia.x1, kMedia.y1}).doldur();
  return c.metin();
}

Dikdortgen kutusu(const SayfaTanimi& s, const std::string& crop) {
  if (crop == "trim") return *s.trim;
  if (crop == "crop") return *s.crop;
  if (crop == "bleed") return *s.bleed;
  if (crop == "art") return *s.art;
  return s.media;
}

TEST(Dizgi, EveryBoxAndRotationLandsAsTheSourcePageLooksAlone) {
  struct Durum {
    int rotate;
    std::string crop, mirror;
  } durumlar[] = {
      {0, "media", "none"},     {90, "trim", "none"},        {180, "crop", "none"}, {270, "bleed", "none"},
      {0, "art", "horizontal"}, {90, "media", "horizontal"}, {270, "trim", "none"}, {180, "art", "none"},
  };
  const double pay = 10 * 25.4 / 72;  // 10 pt around the cell
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.rotate) + " " + d.crop + " " + d.mirror);
    SayfaTanimi s = kutulu_sayfa(d.rotate);
    const std::string kaynak = deneme::kaynak_pdf({s});
    const Dikdortgen kutu = kutusu(s, d.crop);
    const bool yan = d.rotate % 180 == 90;
    const double w = (yan ? kutu.yuk() : kutu.gen()) * 25.4 / 72, h = (yan ? kutu.gen() : kutu.yuk()) * 25.4 / 72;
    json ayar = deneme::ayarlar(kaynak, {{"mode", "single"},
                                         {"crop", d.crop},
                                         {"mirror", d.mirror},
                                         {"scale", "off"},
                                         {"w", w},
                                         {"h", h},
                                         {"artW", 0},
                                         {"artH", 0},
                                         {"sw", w + 2 * pay},
                                         {"sh", h + 2 * pay},
                                         {"sourceSize", false},
                                         {"bleed", 0},
                                         {"marks", false}});
    std::string cikti = deneme::diz(kaynak, ayar);
    ASSERT_FALSE(cikti.empty());
    EXPECT_TRUE(deneme::qpdf_temiz(cikti));

    // The page alone: its MediaBox is the placed box, with the same quadrants and /Rotate.
    SayfaTanimi yalniz = s;
    yalniz.media = kutu;
    yalniz.crop = yalniz.trim = yalniz.bleed = yalniz.art = std::nullopt;
    yalniz.icerik = dort_renk();
    const std::string ref = deneme::kaynak_pdf({yalniz});
    render::Goruntu beklenen = deneme::ciz(ref, 0);
    if (d.mirror == "horizontal") beklenen = deneme::yatay_aynala(beklenen);
    render::Goruntu sonuc = deneme::ciz(cikti, 0);
    EXPECT_LT(deneme::fark(sonuc, 10, 10, beklenen), 10);
  }
}

TEST(Dizgi, DrawingAngleAndClipOfTheNamedCases) {
  // A page with /Rotate 90 in an unturned cell stands as viewers show it: drawn at −90°.
  SayfaTanimi s = kutulu_sayfa(90);
  const std::string kaynak = deneme::kaynak_pdf({s, s});
  std::vector<Yerlesim> yerler;
  DizgiSecenekleri sec;
  sec.yerlesimler = &yerler;
  // Two cells 2 mm apart with 3 mm bleed: with automatic bleed each clip grows 1 mm toward the
  // other and 3 mm elsewhere.
  json ayar = deneme::ayarlar(kaynak, {{"mode", "multi"},
                                       {"cols", 2},
                                       {"rows", 1},
                                       {"gx", 2},
                                       {"gy", 0},
                                       {"w", 90},
                                       {"h", 50},
                                       {"artW", 90},
                                       {"artH", 50},
                                       {"sw", 200},
                                       {"sh", 70},
                                       {"sourceSize", false},
                                       {"bleed", 3},
                                       {"otoTasma", "aynala"},
                                       {"crop", "media"},
                                       {"scale", "fit"},
                                       {"contentInset", 5}});
  Notlar notlar;
  ASSERT_FALSE(deneme::diz(kaynak, ayar, &notlar, sec).empty());
  ASSERT_EQ(yerler.size(), 2u);
  const pdf::Matris& m = yerler[0].matris;
  EXPECT_NEAR(m.a, 0, 1e-9);
  EXPECT_NEAR(m.d, 0, 1e-9);
  EXPECT_LT(m.b, 0);  // x of the page goes down the sheet: a quarter turn clockwise
  EXPECT_GT(m.c, 0);
  // Inset 5 mm in a 90 × 50 mm cell: the turned page (100 × 200 pt) fits 80 × 40 mm by its height.
  const double olcek = std::abs(m.b);
  EXPECT_NEAR(200 * olcek, 40 / 25.4 * 72, 1e-6);
  const double mm = 72 / 25.4;
  const Dikdortgen h0 = yerler[0].kirpma, h1 = yerler[1].kirpma;
  EXPECT_NEAR(h1.x0 - h0.x1, 0, 1e-6) << "the clips meet in the middle of the gap";
  EXPECT_NEAR(h0.gen(), (90 + 3 + 1) * mm, 1e-6);
  EXPECT_NEAR(h0.yuk(), (50 + 6) * mm, 1e-6);
  EXPECT_TRUE(notlar.liste().empty());

  // Without automatic bleed both grow 3 mm, and the overlap is noted.
  ayar["otoTasma"] = "kapali";
  yerler.clear();
  ASSERT_FALSE(deneme::diz(kaynak, ayar, &notlar, sec).empty());
  EXPECT_NEAR(yerler[0].kirpma.gen(), (90 + 6) * mm, 1e-6);
  ASSERT_EQ(notlar.liste().size(), 1u);
  EXPECT_EQ(notlar.liste()[0], kTasmalarCakisiyor);
}

TEST(Dizgi, ModeNoneTakesEachPagesBoxAndBleed) {
  // TrimBox 6 mm inside a MediaBox on every side, 3 mm bleed wanted: the page is the trim plus
  // 3 mm all round, with its TrimBox.
  SayfaTanimi s;
  s.media = {0, 0, 300, 400};
  const double alti = 6 * 72 / 25.4;
  s.trim = Dikdortgen{alti, alti, 300 - alti, 400 - alti};
  s.rotate = 90;
  const std::string kaynak = deneme::kaynak_pdf({s});
  std::string cikti = deneme::diz(kaynak, deneme::ayarlar(kaynak, {{"crop", "trim"}, {"bleed", 3}}));
  auto k = pdf::Kaynak::bellekten(cikti);
  ASSERT_TRUE(k);
  auto sayfalar = k->sayfalar();
  ASSERT_TRUE(sayfalar && sayfalar->size() == 1);
  auto n = k->nesne((*sayfalar)[0].ref.no);
  ASSERT_TRUE(n);
  const double uc = 3 * 72 / 25.4;
  auto dizi = [&](const char* ad) {
    std::vector<double> v;
    for (const auto& o : pdf::al(*n->sozluk(), ad)->dizi()[0]) v.push_back(*o.deger.sayi());
    return v;
  };
  // Turned: the page is as wide as the source is high.
  std::vector<double> media = dizi("MediaBox"), trim = dizi("TrimBox");
  EXPECT_NEAR(media[2], 400 - 2 * alti + 2 * uc, 1e-3);
  EXPECT_NEAR(media[3], 300 - 2 * alti + 2 * uc, 1e-3);
  EXPECT_NEAR(trim[0], uc, 1e-3);
  EXPECT_NEAR(trim[3], 300 - 2 * alti + uc, 1e-3);
  EXPECT_TRUE(deneme::qpdf_temiz(cikti));
}

// The numbers of a box entry of page `sayfa` of a composed file (none when it has no such box).
std::vector<double> kutu_degerleri(const std::string& pdf, const char* ad, int sayfa = 0) {
  auto k = pdf::Kaynak::bellekten(pdf);
  if (!k) return {};
  auto sayfalar = k->sayfalar();
  if (!sayfalar || static_cast<int>(sayfalar->size()) <= sayfa) return {};
  auto n = k->sayfa_nesnesi((*sayfalar)[sayfa]);
  const pdf::Deger* d = n && n->sozluk() ? pdf::al(*n->sozluk(), ad) : nullptr;
  std::vector<double> v;
  if (d && d->dizi())
    for (const auto& o : *d->dizi()) v.push_back(o.deger.sayi().value_or(0));
  return v;
}

TEST(Dizgi, ModeNoneTurnsTheSourceTrimBoxWithThePage) {
  // MediaBox 300 × 400 with the trim 10, 30, 50, 20 pt in from its left, top, right and bottom.
  struct {
    int rotate;
    std::vector<double> trim;
  } durumlar[] = {
      {0, {10, 20, 250, 370}},
      {90, {20, 50, 370, 290}},
      {180, {50, 30, 290, 380}},
      {270, {30, 10, 380, 250}},
  };
  for (const auto& d : durumlar) {
    SayfaTanimi s;
    s.media = {0, 0, 300, 400};
    s.trim = Dikdortgen{10, 20, 250, 370};
    s.rotate = d.rotate;
    const std::string kaynak = deneme::kaynak_pdf({s});
    const std::string cikti = deneme::diz(kaynak, deneme::ayarlar(kaynak, {{"crop", "media"}}));
    const std::vector<double> trim = kutu_degerleri(cikti, "TrimBox");
    ASSERT_EQ(trim.size(), 4u) << d.rotate;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trim[i], d.trim[i], 1e-3) << d.rotate << " " << i;
    EXPECT_TRUE(deneme::qpdf_temiz(cikti));
  }
}

TEST(Dizgi, UserUnitPagesArePlacedAtTheirPhysicalSize) {
  // A 200 × 100 unit page in units of 2 pt is 400 × 200 pt: the output page has that size and the
  // quadrants land where the doubled page has them.
  SayfaTanimi s;
  s.media = kMedia;
  s.ek = "/UserUnit 2";
  const std::string kaynak = deneme::kaynak_pdf({s});
  const std::string cikti = deneme::diz(kaynak, deneme::ayarlar(kaynak, {{"crop", "media"}}));
  EXPECT_EQ(kutu_degerleri(cikti, "MediaBox"), (std::vector<double>{0, 0, 400, 200}));
  const render::Goruntu g = deneme::ciz(cikti, 0);
  ASSERT_EQ(g.genislik, 400);
  EXPECT_EQ(deneme::renk(g, 100, 150), "255,0,0");
  EXPECT_EQ(deneme::renk(g, 300, 150), "0,255,0");
  EXPECT_EQ(deneme::renk(g, 100, 50), "0,0,255");
  EXPECT_EQ(deneme::renk(g, 390, 10), "255,255,0");
  EXPECT_TRUE(deneme::qpdf_temiz(cikti));
}

TEST(Dizgi, FilesWrittenElsewhereCompose) {
  // A deleted content stream still named by the pages reads as null; a page written inside /Kids
  // is a page.
  const std::string silinmis = kolvex::deneme::icerigi_silinmis_belge();
  std::string cikti = deneme::diz(silinmis, deneme::ayarlar(silinmis, {}));
  EXPECT_EQ(kutu_degerleri(cikti, "MediaBox", 1).size(), 4u) << "both pages composed";
  EXPECT_TRUE(deneme::qpdf_temiz(cikti));

  kolvex::deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [<< /Type /Page /MediaBox [0 0 200 100] /Contents 3 0 R >>] /Count 1 >>");
  y.akis(3, "", "1 0 0 rg 0 0 200 100 re f");
  y.xref("/Root 1 0 R");
  cikti = deneme::diz(y.metin, deneme::ayarlar(y.metin, {{"crop", "media"}}));
  EXPECT_EQ(kutu_degerleri(cikti, "MediaBox"), (std::vector<double>{0, 0, 200, 100}));
  EXPECT_EQ(deneme::renk(deneme::ciz(cikti, 0), 100, 50), "255,0,0");
  EXPECT_TRUE(deneme::qpdf_temiz(cikti));
}

TEST(Dizgi, AutomaticBleedFillsWhatThePageLacksButNotTheSpine) {
  const double mm = 72 / 25.4;
  struct Durum {
    std::string kip, oto;
    double kendi = 0;  // the page's own bleed (mm) around a TrimBox; 0: the background ends at its edge
  } durumlar[] = {{"single", "uzat"}, {"single", "aynala"}, {"booklet", "uzat"}, {"single", "aynala", 1}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.kip + " " + d.oto + " " + std::to_string(d.kendi));
    // A blue background over the whole MediaBox; with a bleed of its own, only that much of it
    // may be taken beyond the trim.
    SayfaTanimi s;
    s.media = {0, 0, 100, 150};
    s.icerik = "0 0 1 rg 0 0 100 150 re f\n";
    Dikdortgen kesim = s.media;
    if (d.kendi > 0) {
      kesim = {10, 10, 90, 140};
      s.trim = kesim;
      s.bleed = kesim.buyut(d.kendi * mm, d.kendi * mm, d.kendi * mm, d.kendi * mm);
    }
    const std::string kaynak = deneme::kaynak_pdf({s, s, s, s});
    const double w = kesim.gen() / mm, h = kesim.yuk() / mm;
    json yama = {{"mode", d.kip},
                 {"w", w},
                 {"h", h},
                 {"artW", 0},
                 {"artH", 0},
                 {"sw", 2 * w + 20},
                 {"sh", h + 20},
                 {"sourceSize", false},
                 {"bleed", 3},
                 {"otoTasma", d.oto},
                 {"crop", d.kendi > 0 ? "trim" : "media"},
                 {"scale", "off"},
                 {"marks", false},
                 {"gx", 0}};
    std::vector<Yerlesim> yerler;
    DizgiSecenekleri sec;
    sec.yerlesimler = &yerler;
    std::string cikti = deneme::diz(kaynak, deneme::ayarlar(kaynak, yama), nullptr, sec);
    ASSERT_FALSE(cikti.empty());
    EXPECT_TRUE(deneme::qpdf_temiz(cikti));
    render::Goruntu g = deneme::ciz(cikti, 0);
    const Dikdortgen k = yerler[0].kirpma;  // the clip: the trim plus what bleed it may have
    const int H = g.yukseklik;
    auto piksel = [&](double x, double y) { return deneme::renk(g, int(x), H - 1 - int(y)); };
    const double ortaY = (k.y0 + k.y1) / 2;
    EXPECT_EQ(piksel(k.x0 + 1.5 * mm / 2, ortaY), "0,0,255") << "left bleed left empty";
    EXPECT_EQ(piksel((k.x0 + k.x1) / 2, k.y1 - 1), "0,0,255") << "top bleed left empty";
    EXPECT_EQ(piksel(k.x0 + 1, k.y1 - 1), "0,0,255") << "corner left empty";
    if (d.kip == "booklet") {
      // The first page's right side is the spine: the next page starts right there.
      EXPECT_NEAR(yerler[0].kirpma.x1, yerler[1].kirpma.x0, 1e-6);
    }
  }
}

}  // namespace
}  // namespace kolvex::compose
