// Cut lines in customer PDFs: names recognised, candidates found, cut content measured, kept
// alone or removed, and drawn out as lines in mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "labels/kesim_adaylari.h"
#include "labels/kesim_adlari.h"
#include "labels/kesim_cikarma.h"
#include "labels/kesim_suzgeci.h"
#include "ortak/pdf_yapici.h"
#include "ortak/qpdf.h"
#include "render/cizici.h"

namespace kolvex::labels {
namespace {

// Resource dictionary shared by the page, form 13, pattern 14 and the annotation form: /Kes is a
// Separation spot named CutContour with tint function 10, /Dn a DeviceN space naming CutContour
// and None, /Bk and /Dl mark content as OCGs 11 and 12, /Fm is form 13, /Ds pattern 14 and /F1
// font 15. The entries refer to objects by number, so a document painting with one of these names
// has to define that object.
constexpr const char* kKaynaklar =
    "<< /ColorSpace << /Kes [/Separation /CutContour /DeviceCMYK 10 0 R] /Dn [/DeviceN [/CutContour /None] "
    "/DeviceCMYK 10 0 R] >> /Properties << /Bk 11 0 R /Dl 12 0 R >> /XObject << /Fm 13 0 R >> "
    "/Pattern << /Ds 14 0 R >> /Font << /F1 15 0 R >> >>";

// One page (200 × 200 pt) drawing `icerik`, with the spot, the layers "Bıçak" (Windows-1254) and
// "Dieline" (off), a form 13 drawing `form` inside the layer "Dieline", and a tiling pattern.
std::string belge(const std::string& icerik, const std::string& form = "0 0 1 rg 0 0 5 5 re f") {
  deneme::PdfYapici y;
  // The catalog lists both OCGs and puts 12 in the default /OFF array, which is why the candidate
  // test expects "Dieline" to be hidden.
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [11 0 R 12 0 R] /D << /OFF [12 0 R] >> >> >>")
      .nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
      .nesne(3, std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R /Resources ") +
                    kKaynaklar + " >>")
      .akis(4, "", icerik)
      .nesne(10, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>")
      .nesne(11,
             "<< /Type /OCG /Name (B\xFD\xE7"
             "ak) >>")
      .nesne(12, "<< /Type /OCG /Name (Dieline) >>")
      .akis(13, std::string("/Type /XObject /Subtype /Form /BBox [0 0 50 50] /OC 12 0 R /Resources ") + kKaynaklar,
            form)
      .akis(14,
            std::string("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 "
                        "/Resources ") +
                kKaynaklar,
            "/Kes CS 1 SCN 0 0 10 10 re S 0 0 1 rg 2 2 2 2 re f")
      .nesne(15, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  // The trailer names object 1 as the root; the finished file bytes are then read from metin.
  y.xref("/Root 1 0 R");
  return y.metin;
}

// "Die" is recognised while "Diet" is not, so a name is not matched by a plain prefix, and "Crop
// Marks" and "Kesim payı" are turned down even though they sound cut-related.
TEST(KesimAdlari, TaninanTurler) {
  struct Durum {
    const char* ad;
    // An empty optional means the name is not a cut name; otherwise it holds the kind
    // taninan_kesim should report.
    std::optional<std::string> tur;
  } durumlar[] = {
      {"CutContour", "kesim"}, {"Dieline", "kesim"},  {"Bıçak", "kesim"},  {"Crop Marks", {}}, {"Kesim payı", {}},
      {"PerfCut", "perfore"},  {"Kiss Cut", "yarim"}, {"Rill", "bigleme"}, {"Die", "kesim"},   {"Diet", {}}};
  for (const Durum& d : durumlar) EXPECT_EQ(taninan_kesim(d.ad), d.tur) << d.ad;
  EXPECT_EQ(kesim_turu("Thru-Cut"), KesimTuru::ThruCut);
  // The bytes of OCG 11's name must come out as the UTF-8 spelling, and a name already in UTF-8
  // must pass through unchanged.
  EXPECT_EQ(ad_metne("B\xFD\xE7"
                     "ak"),
            "Bıçak");
  EXPECT_EQ(ad_metne("Bıçak"), "Bıçak");
}

TEST(KesimAdaylari, SpotVeKatmanlarSiraliVeGizli) {
  // The content "0 0 m" paints nothing, so every candidate must come from the resources and
  // optional-content properties rather than from painting.
  auto k = pdf::Kaynak::bellekten(belge("0 0 m"));
  ASSERT_TRUE(k);
  auto a = findCutCandidates(*k);
  ASSERT_TRUE(a);
  // Three candidates, although CutContour is named by both /Kes and /Dn: the spot comes first,
  // followed by the layers in OCGs order, and page numbers start at 1.
  ASSERT_EQ(a->size(), 3u);
  EXPECT_EQ((*a)[0].ad, "CutContour");
  EXPECT_EQ((*a)[0].tur, "spot");
  EXPECT_EQ((*a)[0].sayfalar, std::vector<int>{1});
  EXPECT_EQ((*a)[1].ad, "Bıçak");
  EXPECT_FALSE((*a)[1].gizli);
  EXPECT_EQ((*a)[2].ad, "Dieline");
  EXPECT_TRUE((*a)[2].gizli);
}

// Each fixture paints CMYK art (a filled square) beside one kind of cut content.
struct SuzgecDurumu {
  const char* ad;
  std::string icerik;
  int kesim;
  int okunamayan = 0;
};

// The "desen" case measures 0 at page level although pattern 14 strokes with the spot; its removal
// is checked on its own below. A form counts as cut because form 13 carries /OC 12, and in "bozuk
// akış" the cut before the stray ") (" is still counted.
std::vector<SuzgecDurumu> suzgec_durumlari() {
  const std::string art = "0 0 0 1 k 100 100 20 20 re f\n";
  // The inline image is 4 × 1 gray pixels at 8 bits, so its data is exactly the 4 bytes after ID,
  // and they contain "EI". A reader that stops at the first "EI" would misparse the rest of the
  // stream.
  std::string ei =
      "BI /W 4 /H 1 /BPC 8 /CS /G ID \x01"
      "EI\x02\n EI\n";
  return {
      {"spot çizgi", art + "/Kes CS 1 SCN 10 10 50 50 re S", 1},
      {"DeviceN dolgu", art + "/Dn cs 1 0 scn 10 10 50 50 re f", 1},
      {"katman Bıçak", art + "/OC /Bk BDC 0 G 10 10 m 60 60 l S EMC", 1},
      {"katmanlı form", art + "q 1 0 0 1 20 20 cm /Fm Do Q", 1},
      {"kesim yazısı", art + "BT /F1 12 Tf /Kes cs 1 scn 10 10 Td (Kes) Tj ET", 1},
      {"EI içeren satır içi resim", art + ei + "/Kes CS 1 SCN 10 10 50 50 re S", 1},
      {"desen", art + "/Pattern cs /Ds scn 10 10 50 50 re f", 0},
      {"bozuk akış", art + "/Kes CS 1 SCN 10 10 50 50 re S ) (", 1, 1},
  };
}

TEST(KesimSuzgeci, CikarYalnizKesimiAlirQpdfTemiz) {
  // The first list holds spot names and the second layer names.
  KesimSecimi secim{{"CutContour"}, {"Bıçak", "Dieline"}};
  for (const SuzgecDurumu& d : suzgec_durumlari()) {
    SCOPED_TRACE(d.ad);
    const std::string pdf = belge(d.icerik);
    auto olc = filterCutContent(pdf, secim, SuzgecKipi::olc);
    ASSERT_TRUE(olc);
    EXPECT_EQ(olc->kesim, d.kesim);
    EXPECT_EQ(olc->okunamayan, d.okunamayan);
    // Measuring never writes output bytes.
    EXPECT_TRUE(olc->bytes.empty());
    auto cikar = filterCutContent(pdf, secim, SuzgecKipi::cikar);
    ASSERT_TRUE(cikar);
    EXPECT_EQ(cikar->okunamayan, d.okunamayan);
    if (d.okunamayan == 0) {
      EXPECT_TRUE(deneme::qpdf_temiz_mi(deneme::qpdf_denetle(cikar->bytes))) << deneme::qpdf_denetle(cikar->bytes);
    } else {
      // When the content stream is unreadable, nothing readable can be removed, so the whole file
      // must stay as it was.
      EXPECT_EQ(cikar->bytes, pdf);  // nothing readable to remove: the stream stays as it was
    }
    // Measuring the removed file again must find no cut when everything was readable, and the same
    // non-cut count, diger, as before.
    auto sonra = filterCutContent(cikar->bytes, secim, SuzgecKipi::olc);
    ASSERT_TRUE(sonra);
    if (d.okunamayan == 0) {
      EXPECT_EQ(sonra->kesim, 0);
    }
    EXPECT_EQ(sonra->diger, olc->diger);  // the art stays
    // Keep-only output must pass qpdf and keep exactly the cuts that were measured.
    auto yalniz = filterCutContent(pdf, secim, SuzgecKipi::yalniz);
    ASSERT_TRUE(yalniz);
    EXPECT_TRUE(deneme::qpdf_temiz_mi(deneme::qpdf_denetle(yalniz->bytes)));
    auto kalan = filterCutContent(yalniz->bytes, secim, SuzgecKipi::olc);
    ASSERT_TRUE(kalan);
    EXPECT_EQ(kalan->kesim, d.okunamayan ? 0 : d.kesim);  // an unreadable page keeps nothing
  }
}

TEST(KesimSuzgeci, DesendekiKesimCizgisiDeCikar) {
  KesimSecimi secim{{"CutContour"}, {}};
  // The page paints pattern 14, whose content both strokes with the spot and fills a small blue
  // square.
  const std::string pdf = belge("/Pattern cs /Ds scn 10 10 50 50 re f");
  auto cikar = filterCutContent(pdf, secim, SuzgecKipi::cikar);
  ASSERT_TRUE(cikar);
  // The page paints with a new pattern that keeps its blue square and loses the stroke.
  auto k = pdf::Kaynak::bellekten(cikar->bytes);
  ASSERT_TRUE(k);
  bool sayfada = false, bulundu = false;
  // Every stream in the cross-reference table is decoded and searched: the page's content for the
  // new pattern name, and any tiling pattern other than the untouched object 14 for the result.
  for (const auto& [no, g] : k->tablo()) {
    auto n = k->nesne(no);
    if (!n || !n->akis) continue;
    auto v = k->akis_coz(*n->sozluk(), *n->akis);
    ASSERT_TRUE(v);
    if (v->find("/KVKesim1 scn") != std::string::npos) sayfada = true;
    if (pdf::sayi(*n->sozluk(), "PatternType", 0) == 1 && no != 14) {
      // The stroke operator must be gone from the new pattern while its fill stays.
      EXPECT_EQ(v->find(" S\n"), std::string::npos) << *v;
      EXPECT_NE(v->find("2 2 2 2 re"), std::string::npos);
      bulundu = true;
    }
  }
  EXPECT_TRUE(sayfada);
  EXPECT_TRUE(bulundu);
}

TEST(KesimSuzgeci, NotGorunumundekiKesimCizgisiDeCikar) {
  const std::string form = std::string("/Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources ") + kKaynaklar;
  deneme::PdfYapici y;
  // Annotation 16 names its normal appearance 17 directly; annotation 18 names a subdictionary
  // whose /On entry, stream 19, is chosen by /AS. Both appearances stroke with the spot.
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>")
      .nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
      .nesne(3, std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R /Annots [16 0 R "
                            "18 0 R] /Resources ") +
                    kKaynaklar + " >>")
      .akis(4, "", "0 0 1 rg 0 0 5 5 re f")
      .nesne(10, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>")
      .nesne(16, "<< /Type /Annot /Subtype /Stamp /Rect [0 0 10 10] /AP << /N 17 0 R >> >>")
      .akis(17, form, "/Kes CS 1 SCN 0 0 10 10 re S 0 0 1 rg 2 2 2 2 re f")
      .nesne(18, "<< /Type /Annot /Subtype /Stamp /Rect [0 0 10 10] /AP << /N << /On 19 0 R >> >> /AS /On >>")
      .akis(19, form, "/Kes CS 1 SCN 0 0 10 10 re S");
  y.xref("/Root 1 0 R");
  auto cikar = filterCutContent(y.metin, KesimSecimi{{"CutContour"}, {}}, SuzgecKipi::cikar);
  ASSERT_TRUE(cikar);
  // One cut for each appearance stream, both counted on page 1.
  EXPECT_EQ(cikar->kesim, 2);
  EXPECT_EQ(cikar->sayfalar, std::vector<int>{1});
  EXPECT_TRUE(deneme::qpdf_temiz_mi(deneme::qpdf_denetle(cikar->bytes)));
  auto k = pdf::Kaynak::bellekten(cikar->bytes);
  ASSERT_TRUE(k);
  // Returns "?" when the object is missing, not a stream, or fails to decode; the checks that need
  // the fill or an empty stream then fail, so a read failure cannot pass unnoticed.
  auto icerik = [&](std::uint32_t no) {
    auto n = k->nesne(no);
    auto v =
        n && n->akis ? k->akis_coz(*n->sozluk(), *n->akis) : common::Sonuc<std::string, pdf::Hata>(std::string("?"));
    return v ? *v : std::string("?");
  };
  EXPECT_EQ(icerik(17).find("re\nS"), std::string::npos) << icerik(17);
  EXPECT_NE(icerik(17).find("2 2 2 2 re"), std::string::npos);
  // Stream 19 held only the cut stroke, so removal leaves it empty.
  EXPECT_EQ(icerik(19), "");
}

// The largest difference of one channel between two drawings of the same size.
int en_buyuk_fark(const render::Goruntu& a, const render::Goruntu& b) {
  if (a.piksel.size() != b.piksel.size()) return 256;
  int f = 0;
  for (std::size_t i = 0; i < a.piksel.size(); ++i) f = std::max(f, std::abs(a.piksel[i] - b.piksel[i]));
  return f;
}

// Renders page 0 at scale 1, giving an empty image on any failure.
render::Goruntu ciz(const std::string& pdf) {
  auto b = render::Belge::bellekten(pdf);
  if (!b) return {};
  auto g = b->ciz(0, {.olcek = 1});
  return g ? *g : render::Goruntu{};
}

TEST(KesimSuzgeci, CikarilanSayfaYalnizBaskiGibiCizilir) {
  // The art is a CMYK square from 40 to 160 pt with a 4 pt black outline; the cut stroke is a 3 pt
  // square from 30 to 170 pt lying outside it, each wrapped in q/Q.
  const std::string art = "q 0.6 0 0.1 0 k 0 0 0 1 K 4 w 40 40 120 120 re B Q\n";
  const std::string kesim = "q /Kes CS 1 SCN 3 w 30 30 140 140 re S Q\n";
  const std::string pdf = belge(art + kesim + "0 0 0 1 k 90 90 20 20 re f\n");
  auto cikar = filterCutContent(pdf, KesimSecimi{{"CutContour"}, {}}, SuzgecKipi::cikar);
  ASSERT_TRUE(cikar);
  const render::Goruntu beklenen = ciz(belge(art + "0 0 0 1 k 90 90 20 20 re f\n"));
  ASSERT_FALSE(beklenen.piksel.empty());
  EXPECT_GT(en_buyuk_fark(ciz(pdf), beklenen), 100);  // the cut stroke shows before
  // After removal the page must match the rendering of the file drawn without the cut, within 2
  // per channel.
  EXPECT_LE(en_buyuk_fark(ciz(cikar->bytes), beklenen), 2);
}

TEST(KesimCikarma, KareVeEgri) {
  // A 10 mm square at (10, 10) mm from the top-left of a 100 mm page, and a quarter circle.
  const double k = 72 / 25.4;
  // std::to_string writes six decimals, which is why the millimetre checks below allow 1e-4.
  const std::string kare = "/Kes CS 1 SCN " + std::to_string(10 * k) + " " + std::to_string(80 * k) + " " +
                           std::to_string(10 * k) + " " + std::to_string(10 * k) + " re S";
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>")
      .nesne(2, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>")
      .nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(100 * k) + " " +
                    std::to_string(100 * k) + "] /Contents 4 0 R /Resources " + kKaynaklar + " >>")
      .akis(4, "", kare + "\n" + kare + "\n/Kes CS 0 0 m 0 50 50 100 100 100 c S")
      .nesne(5, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(100 * k) + " " +
                    std::to_string(100 * k) + "] /Contents 4 0 R /Resources " + kKaynaklar + " >>")
      .nesne(10, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>");
  y.xref("/Root 1 0 R");
  // One drawing per page; both pages share content stream 4, so each yields the same two lines.
  auto c = extractCutDrawings(y.metin, KesimSecimi{{"CutContour"}, {}});
  ASSERT_TRUE(c);
  ASSERT_EQ(c->size(), 2u);
  const CutDrawing& d = (*c)[0];
  EXPECT_NEAR(d.genislik, 100, 1e-6);
  ASSERT_EQ(d.cizgiler.size(), 2u);  // the square drawn twice is kept once
  const KesimCizgisi& kr = d.cizgiler[0];
  EXPECT_TRUE(kr.kapali);
  // The square comes out as four corners: point 0 is the re origin, (10, 20) mm from the top-left,
  // and point 2 the opposite corner, 10 mm from the top.
  ASSERT_EQ(kr.noktalar.size(), 4u);
  EXPECT_NEAR(kr.noktalar[0].x, 10, 1e-4);
  EXPECT_NEAR(kr.noktalar[0].y, 20, 1e-4);
  EXPECT_NEAR(kr.noktalar[2].y, 10, 1e-4);
  const KesimCizgisi& egri = d.cizgiler[1];
  EXPECT_FALSE(egri.kapali);
  // The curve from (0, 0) to (100, 100) pt stays open and is flattened into more than ten points.
  EXPECT_GT(egri.noktalar.size(), 10u);
  EXPECT_EQ((*c)[1].cizgiler.size(), 2u);
}

}  // namespace
}  // namespace kolvex::labels
