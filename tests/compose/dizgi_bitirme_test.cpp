// Finishing the composed document: PDF/X-4 identification and output intents, identical bytes for
// identical input, layers kept hidden, widgets flattened, the notes, and the composer's refusals.
#include <gtest/gtest.h>

#include <sstream>

#include "compose/cikti_amaci.h"
#include "compose/kimlik.h"
#include "dizgi_ortak.h"
#include "imposition/hucre_yerlesimi.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"

namespace kolvex::compose {
namespace {

using deneme::SayfaTanimi;
using nlohmann::json;

// Substring test on the raw file bytes; the checks below rely on these objects being stored
// uncompressed.
bool icerir(const std::string& s, std::string_view alt) { return s.find(alt) != std::string::npos; }

// The fonts pdffonts lists in the file, each as "{name} {emb}" (emb: "yes" or "no").
std::vector<std::string> yazi_tipleri(const std::string& pdf) {
  // pdffonts reads only files, so the bytes go to a temporary folder that is removed when `k` goes
  // out of scope.
  kolvex::deneme::GeciciKlasor k;
  kolvex::deneme::dosya_yaz(k / "a.pdf", pdf);
  auto cikti = kolvex::deneme::arac_ciktisi("pdffonts", {(k / "a.pdf").string()});
  // A failed tool run marks the test failed; parsing then continues on empty text and yields no
  // fonts.
  EXPECT_TRUE(cikti);
  std::vector<std::string> yazilar;
  std::istringstream satirlar(cikti.value_or(""));
  std::string satir;
  for (int i = 0; std::getline(satirlar, satir); ++i) {
    if (i < 2) continue;  // the heading and its rule
    std::istringstream s(satir);
    std::vector<std::string> sozcukler;
    for (std::string w; s >> w;) sozcukler.push_back(w);
    // ... emb sub uni object generation
    if (sozcukler.size() >= 6) yazilar.push_back(sozcukler.front() + " " + sozcukler[sozcukler.size() - 5]);
  }
  return yazilar;
}

// Single mode on a 100 × 60 mm sheet, with a 70.556 × 35.278 mm cell (200 × 100 pt, the default
// page size) and no bleed. Each key of `yama` replaces the default.
json tek_sayfa(const std::string& kaynak, json yama = json::object()) {
  json a = {{"mode", "single"}, {"sw", 100},           {"sh", 60},       {"w", 70.556},
            {"h", 35.278},      {"sourceSize", false}, {"scale", "fit"}, {"bleed", 0}};
  for (auto it = yama.begin(); it != yama.end(); ++it) a[it.key()] = it.value();
  return deneme::ayarlar(kaynak, a);
}

TEST(DizgiBitirme, PdfX4CarriesItsIdentificationAndRepeatsByteForByte) {
  const std::string kaynak = deneme::kaynak_pdf({SayfaTanimi{}});
  DizgiSecenekleri s;
  s.an = 1700000000000;
  // The title holds parentheses, a backslash and angle brackets, so it tests escaping both in the
  // PDF string and in the XMP.
  s.pdfx = "Müşteri (broşür) \\ <son>";
  s.ciktiAmaci = CiktiAmaci{kYerlesikProfilAdi, std::string(yerlesik_profil())};
  const json ayar = tek_sayfa(kaynak, {{"pageNumbers", true}});
  std::string pdf = deneme::diz(kaynak, ayar, nullptr, s);
  ASSERT_FALSE(pdf.empty());
  std::string q;
  EXPECT_TRUE(deneme::qpdf_temiz(pdf, &q)) << q;
  // With PDF/X the header is 1.6; the test without PDF/X expects 1.7.
  EXPECT_TRUE(pdf.starts_with("%PDF-1.6\n"));
  EXPECT_TRUE(icerir(pdf, "/OutputConditionIdentifier (FOGRA39)"));
  EXPECT_TRUE(icerir(pdf, "/S /GTS_PDFX"));
  EXPECT_TRUE(icerir(pdf, "/GTS_PDFXVersion (PDF/X-4)"));
  EXPECT_TRUE(icerir(pdf, "<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>"));
  EXPECT_TRUE(icerir(pdf, "&lt;son&gt;")) << "title not escaped in XMP";
  EXPECT_TRUE(icerir(pdf, "/Trapped /False"));
  // The creation date comes from `s.an`, written in UTC.
  EXPECT_TRUE(icerir(pdf, "/CreationDate (D:20231114221320+00'00')"));
  // The sheet number is drawn in 25 % DeviceGray with the embedded font at 7 pt; without PDF/X the
  // same grey is written as RGB (see the next test).
  EXPECT_TRUE(icerir(deneme::sayfa_icerigi(pdf, 0), "0.25 g\nBT\n/KVYazi 7 Tf\n8 5 Td\n"))
      << "sheet number not in DeviceGray";
  // The sheet number's font travels with the file, as PDF/X asks of every font.
  const auto yazilar = yazi_tipleri(pdf);
  ASSERT_EQ(yazilar.size(), 1u);
  EXPECT_TRUE(yazilar[0].ends_with("DejaVuSans yes")) << yazilar[0];
  // The document ID hashes the title, the time, a 0 and "baski"; it appears twice in /ID and, in
  // UUID form, elsewhere in the file.
  const std::string kimlik = belge_kimligi(std::string(*s.pdfx) + "|1700000000000|0|baski");
  EXPECT_TRUE(icerir(pdf, "/ID [<" + kimlik + "> <" + kimlik + ">]"));
  EXPECT_TRUE(icerir(pdf, uuid_bicimi(kimlik)));

  // Identical input yields identical bytes, and a time one second later yields a different ID.
  EXPECT_EQ(deneme::diz(kaynak, ayar, nullptr, s), pdf);
  DizgiSecenekleri sonra = s;
  sonra.an = 1700000001000;
  EXPECT_FALSE(icerir(deneme::diz(kaynak, ayar, nullptr, sonra), kimlik));
}

TEST(DizgiBitirme, WithoutPdfXAProfileIsNamedByItselfAndInfoStaysPlain) {
  const std::string kaynak = deneme::kaynak_pdf({SayfaTanimi{}});
  DizgiSecenekleri s;
  s.an = 1700000000000;
  s.ciktiAmaci = CiktiAmaci{"Benim profilim", std::string(yerlesik_profil())};
  std::string pdf = deneme::diz(kaynak, tek_sayfa(kaynak, {{"pageNumbers", true}}), nullptr, s);
  EXPECT_TRUE(pdf.starts_with("%PDF-1.7\n"));
  // Without PDF/X the identifier is the profile's own description, not the name given here ("Benim
  // profilim"), with its parentheses escaped.
  EXPECT_TRUE(icerir(pdf, "/OutputConditionIdentifier (Kolvex FOGRA39 \\(FOGRA39L\\))"));
  EXPECT_FALSE(icerir(pdf, "GTS_PDFXVersion"));
  EXPECT_FALSE(icerir(pdf, "/Metadata"));
  EXPECT_TRUE(icerir(deneme::sayfa_icerigi(pdf, 0), "0.25 0.25 0.25 rg\n"));
  EXPECT_TRUE(deneme::qpdf_temiz(pdf));
}

// Names are matched regardless of case and spacing ("isocoated V2 300%"), an explicit FOGRA number
// wins, and blank or unknown names give "Custom".
TEST(DizgiBitirme, OutputConditionFromTheProfileName) {
  struct {
    const char *ad, *kosul;
  } durumlar[] = {{"ISO Coated v2 (ECI)", "FOGRA39"},
                  {"isocoated V2 300%", "FOGRA39"},
                  {"PSO Coated v3", "FOGRA51"},
                  {"PSO Uncoated v3 (FOGRA52)", "FOGRA52"},
                  {"Kolvex FOGRA39 (FOGRA39L)", "FOGRA39"},
                  {"Coated FOGRA27", "FOGRA27"},
                  {"  ", "Custom"},
                  {"SWOP", "Custom"}};
  for (const auto& d : durumlar) EXPECT_EQ(cikti_kosulu(d.ad), d.kosul) << d.ad;
  auto p = readIccProfile(yerlesik_profil());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->renkUzayi, "CMYK");
  EXPECT_EQ(p->ad, "Kolvex FOGRA39 (FOGRA39L)");
}

TEST(DizgiBitirme, FatalConditionsStopWithTheirMessage) {
  const std::string kaynak = deneme::kaynak_pdf({SayfaTanimi{}});
  std::string rgb(yerlesik_profil());
  // Bytes 16–19 of an ICC header are its data colour space signature; overwriting them with "RGB "
  // makes the built-in CMYK profile read as RGB.
  rgb.replace(16, 4, "RGB ");
  struct Durum {
    std::string ad;
    json yama;
    DizgiSecenekleri s;
    std::string ileti;
  };
  DizgiSecenekleri pdfxProfilsiz, rgbProfil;
  pdfxProfilsiz.pdfx = "iş";
  rgbProfil.ciktiAmaci = CiktiAmaci{"Ekran", rgb};
  // An 80 custom crop leaves an empty box; page 3 does not exist in a one-page source; a 50 mm
  // sheet is narrower than the 70.556 mm cell; PDF/X is asked for with no profile; the profile is
  // RGB.
  std::vector<Durum> durumlar = {
      {"kutu boş", {{"crop", "custom"}, {"cropLeft", 80}}, {}, imposition::kKirpmaKutusuGecersiz},
      {"sayfa yok", {{"order", {1, 3}}}, {}, kKaynakSayfaYok},
      {"sığmıyor", {{"sw", 50}}, {}, "Yerleşim tabakaya sığmıyor. Ölçüleri veya konumu düzelt."},
      {"profilsiz PDF/X", {}, pdfxProfilsiz, kProfilYok},
      {"RGB profil", {}, rgbProfil, "\"Ekran\" CMYK profil değil (RGB)."},
  };
  for (const auto& d : durumlar) EXPECT_EQ(deneme::hata(kaynak, tek_sayfa(kaynak, d.yama), d.s), d.ileti) << d.ad;
}

TEST(DizgiBitirme, HiddenLayersStayHiddenAndWidgetsArePrinted) {
  // Layer 100 is off in the default configuration, 101 on, 102 off in print. The page has a
  // printable widget with a green appearance, a printable comment, and a printable widget
  // without any appearance.
  SayfaTanimi s;
  // Red content marked with /L1, the layer that is off by default.
  s.icerik = "/OC /L1 BDC 1 0 0 rg 0 0 10 10 re f EMC\n";
  s.ek = "/Resources << /Properties << /L1 100 0 R /L2 101 0 R /L3 102 0 R >> >> /Annots [103 0 R 105 0 R 106 0 R]";
  const std::string kaynak = deneme::kaynak_pdf(
      {s}, "/OCProperties << /OCGs [100 0 R 101 0 R 102 0 R] /D << /OFF [100 0 R] >> >>",
      {"<< /Type /OCG /Name (Gizli) >>", "<< /Type /OCG /Name (Açık) >>",
       "<< /Type /OCG /Name (Baskıda yok) /Usage << /Print << /PrintState /OFF >> >> >>",
       "<< /Type /Annot /Subtype /Widget /F 4 /Rect [100 40 140 60] /AP << /N 104 0 R >> >>",
       "<< /Type /XObject /Subtype /Form /BBox [0 0 20 10] /Length 23 >>\nstream\n0 1 0 rg 0 0 20 10 re f\nendstream",
       "<< /Type /Annot /Subtype /Text /F 4 /Rect [0 0 10 10] >>",
       "<< /Type /Annot /Subtype /Widget /F 4 /Rect [0 0 10 10] /FT /Tx >>"});
  Notlar notlar;
  // Scale off: the page keeps its 200 × 100 pt size, centred in the cell and on the sheet.
  std::string pdf = deneme::diz(kaynak, tek_sayfa(kaynak, {{"scale", "off"}, {"w", 70.556}, {"h", 35.278}}), &notlar);
  ASSERT_FALSE(pdf.empty());
  std::string q;
  EXPECT_TRUE(deneme::qpdf_temiz(pdf, &q)) << q;
  // This key is only checked for presence.
  EXPECT_TRUE(icerir(pdf, "/KolvexKapali true"));
  auto oc = pdf.find("/OCProperties");
  ASSERT_NE(oc, std::string::npos);
  std::string ocp = pdf.substr(oc, pdf.find(">> >>", oc) - oc);
  auto kapali = ocp.substr(ocp.find("/OFF ["), ocp.find("]", ocp.find("/OFF [")) - ocp.find("/OFF ["));
  // Counting 'R' counts the references in /OFF: layer 100 (off by default) and layer 102 (off in
  // print) must both end up hidden.
  EXPECT_EQ(std::count(kapali.begin(), kapali.end(), 'R'), 2) << ocp;
  EXPECT_TRUE(icerir(pdf, "/FlatWidget1"));
  // The widget's green lands where the annotation was, scaled onto its rectangle.
  render::Goruntu g = deneme::ciz(pdf, 0);
  // The sheet is about 283.46 × 170.08 pt, so the page starts about 41.73 pt in and 35.04 pt down.
  // The widget's centre (120, 50) maps to pixels (161, 85), rendered at 1 px per pt. y = 50 is the
  // page's middle, so flipping between PDF and image rows changes nothing.
  const double pay = (100 * 72 / 25.4 - 200) / 2, ust = (60 * 72 / 25.4 - 100) / 2;
  EXPECT_EQ(deneme::renk(g, int(pay + 120), int(ust + 50)), "0,255,0");
  // Two notes: the printable Text annotation counts as one comment, and the Tx widget has no
  // appearance.
  ASSERT_EQ(notlar.liste().size(), 2u);
  EXPECT_TRUE(notlar.liste()[0].starts_with("PDF'te 1 yorum/damga var"));
  EXPECT_TRUE(notlar.liste()[1].starts_with("PDF'te 1 form alanının görünümü yok"));
}

}  // namespace
}  // namespace kolvex::compose
