// Marks through the composer: an exported sheet rendered by mutool shows the crop marks where the
// generator's segments are, the strip's patches in their inks, the slug as text, and a job barcode
// that a scanner reads as the job and sheet number; failures become the composer's notes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "compose/is_barkodu.h"
#include "dizgi_ortak.h"
#include "imposition/duzen.h"
#include "imposition/isaretler/katlama.h"
#include "imposition/isaretler/kesim_isaretleri.h"
#include "imposition/isaretler/serit.h"
#include "imposition/isaretler/sirt_isaretleri.h"
#include "ortak/arac.h"

namespace kolvex::compose {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Points per millimetre, used to size the source pages: a 90 mm card is 90 × 72 / 25.4 ≈ 255.1 pt
// wide.
constexpr double kPt = 72 / 25.4;

// A page rendered by mutool as a binary PPM.
struct Resim {
  // Width and height in pixels, then the packed RGB bytes row by row, then the PPM path, which is
  // kept so zbarimg can read the same file and the text pass can write beside it.
  int gen = 0, yuk = 0;
  std::string piksel;
  fs::path yol;
  // Millimetres become pixels by truncation, e.g. 10 mm at 300 dpi is 118.1, so column 118; the
  // pixel sits at (y × gen + x) × 3 and its three channels are averaged, so 0 is black and 255
  // white.
  int parlaklik(double xmm, double ymm, double dpi) const {
    const int x = static_cast<int>(xmm / 25.4 * dpi), y = static_cast<int>(ymm / 25.4 * dpi);
    const auto* p = reinterpret_cast<const unsigned char*>(piksel.data()) + (static_cast<std::size_t>(y) * gen + x) * 3;
    return (p[0] + p[1] + p[2]) / 3;
  }
  // Same indexing as parlaklik, but hands back the R, G, B bytes so a caller can test the channels
  // one by one.
  const unsigned char* renk(double xmm, double ymm, double dpi) const {
    const int x = static_cast<int>(xmm / 25.4 * dpi), y = static_cast<int>(ymm / 25.4 * dpi);
    return reinterpret_cast<const unsigned char*>(piksel.data()) + (static_cast<std::size_t>(y) * gen + x) * 3;
  }
};

// The file name carries the process id so test processes running side by side do not overwrite
// each other's PDF or PPM; only page 1 is rendered.
Resim mutool_ciz(const std::string& pdf, int dpi) {
  const fs::path dizin = fs::temp_directory_path();
  const std::string ad = "isaretli_" + std::to_string(::getpid());
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the PDF
  // before mutool opens it.
  std::ofstream(dizin / (ad + ".pdf"), std::ios::binary) << pdf;
  Resim r;
  r.yol = dizin / (ad + ".ppm");
  kolvex::deneme::arac("mutool", {"draw", "-q", "-r", std::to_string(dpi), "-c", "rgb", "-o", r.yol.string(),
                                  (dizin / (ad + ".pdf")).string(), "1"});
  fs::remove(dizin / (ad + ".pdf"));
  std::ifstream g(r.yol, std::ios::binary);
  std::string tur;
  int enCok = 0;
  // The P6 header is magic, width, height and maximum value; the get() that follows eats the one
  // whitespace byte after it, without which every pixel byte would be read one place late.
  g >> tur >> r.gen >> r.yuk >> enCok;
  g.get();
  r.piksel.assign(std::istreambuf_iterator<char>(g), {});
  EXPECT_EQ(tur, "P6");
  // A short or truncated render shows up here, as the byte count must be exactly width × height ×
  // 3.
  EXPECT_EQ(r.piksel.size(), static_cast<std::size_t>(r.gen) * r.yuk * 3);
  return r;
}

// Four cards 90 × 50 on a 320 × 240 sheet with everything switched on.
json kartlar(const std::string& kaynak, const json& yama = json::object()) {
  // The four 90 × 50 cards in two columns and two rows with 20 mm gaps take 200 × 120 mm of the
  // 320 × 240 sheet.
  json a = deneme::ayarlar(
      kaynak, {{"mode", "multi"},
               {"cols", 2},
               {"rows", 2},
               {"gx", 20},
               {"gy", 20},
               {"sw", 320},
               {"sh", 240},
               {"w", 90},
               {"h", 50},
               {"bleed", 3},
               {"marks", true},
               {"markOffset", 2},
               {"markLength", 5},
               {"strip", true},
               {"scale", "off"},
               {"slug", {{"enabled", true}, {"x", 5}, {"y", 5}, {"template", "Tabaka {Tabaka}/{Toplam} · {Müşteri}"}}},
               {"isBarkodu", {{"isNo", "2026-0042"}, {"x", 10}, {"y", 5}}}});
  // update replaces whole top-level keys, so a patch that names "slug" or "spine" supplies the
  // entire object rather than merging into it.
  a.update(yama);
  return a;
}

// Four identical blank pages, one per card of the 2 × 2 grid.
std::string kart_kaynagi() {
  deneme::SayfaTanimi s;
  s.media = {0, 0, 90 * kPt, 50 * kPt};
  return deneme::kaynak_pdf({s, s, s, s});
}

DizgiSecenekleri secenekler() {
  DizgiSecenekleri s;
  // A fixed instant keeps the output independent of the clock, which the byte-for-byte comparison
  // of two runs depends on.
  s.an = 1797321600000;
  return s;
}

TEST(IsaretliDizgi, ExportedSheetShowsTheMarksStripSlugAndBarcode) {
  const std::string kaynak = kart_kaynagi();
  const json ayar = kartlar(kaynak);
  Notlar notlar;
  const std::string pdf = deneme::diz(kaynak, ayar, &notlar, secenekler());
  ASSERT_FALSE(pdf.empty());
  // gtest evaluates the streamed message only on failure, so front() is only reached when the list
  // is not empty.
  EXPECT_TRUE(notlar.liste().empty()) << notlar.liste().front();
  std::string qpdf;
  EXPECT_TRUE(deneme::qpdf_temiz(pdf, &qpdf)) << qpdf;
  EXPECT_EQ(deneme::diz(kaynak, ayar, nullptr, secenekler()), pdf);  // identical input, identical bytes
  EXPECT_NE(pdf.find("/OCProperties"), std::string::npos);
  // The barcode is drawn inside marked content tied to the optional content group KVBarkod0.
  EXPECT_NE(deneme::sayfa_icerigi(pdf, 0).find("/OC /KVBarkod0 BDC"), std::string::npos);

  const int dpi = 300;
  Resim r = mutool_ciz(pdf, dpi);
  // The layout is computed again outside the composer so the crop-mark generator can be run on the
  // same face and cells, giving the positions the render is checked against.
  auto liste = imposition::layoutFaces(ayar);
  ASSERT_TRUE(liste);
  const imposition::Yuz& yuz = liste->yuzler[0];
  imposition::IsaretSonucu kros =
      imposition::kesim_isaretleri(imposition::isaret_ayari_oku(ayar), yuz.width, yuz.height, liste->hucreleri(yuz));
  // 32 is the segment count the generator gives for these four cards with these settings.
  ASSERT_EQ(kros.parcalar.size(), 32u);
  for (const auto& p : kros.parcalar) {
    const double x = (p.x1 + p.x2) / 2, y = (p.y1 + p.y2) / 2;
    EXPECT_LT(r.parlaklik(x, y, dpi), 160) << x << "," << y;
    // Beside the mark, across it, the sheet is blank.
    const double yanX = p.x1 == p.x2 ? x + 1 : x, yanY = p.x1 == p.x2 ? y : y + 1;
    EXPECT_GT(r.parlaklik(yanX, yanY, dpi), 240) << x << "," << y;
  }
  // The first patch is cyan, the thirteenth black.
  const imposition::Alan serit = imposition::serit_kutusu(imposition::isaret_ayari_oku(ayar), yuz.width, yuz.height);
  // The probes are placed on the assumption that patches are 5 mm wide from the strip's origin, so
  // +2.5 mm is the first patch's centre and 12 × 5 + 2.5 the thirteenth's; cyan has low red and
  // high blue.
  const unsigned char* c = r.renk(serit.x + 2.5, serit.y + 2.5, dpi);
  EXPECT_LT(c[0], 100);
  EXPECT_GT(c[2], 180);
  EXPECT_LT(r.parlaklik(serit.x + 12 * 5 + 2.5, serit.y + 2.5, dpi), 60);

  // The slug's text is searchable text in the embedded font; the customer is empty, so is its separator.
  std::ofstream(r.yol.string() + ".pdf", std::ios::binary) << pdf;
  const std::string metin =
      kolvex::deneme::arac("mutool", {"draw", "-q", "-F", "txt", r.yol.string() + ".pdf", "1"}).cikti;
  EXPECT_NE(metin.find("Tabaka 1/1"), std::string::npos) << metin;
  // The template ends in " · {Müşteri}"; with no customer the separator must go too, so "Tabaka
  // 1/1 ·" must not appear.
  EXPECT_EQ(metin.find("Tabaka 1/1 ·"), std::string::npos) << metin;
  // The job barcode reads as the job number and the sheet number.
  EXPECT_EQ(kolvex::deneme::arac("zbarimg", {"-q", "--raw", r.yol.string()}).cikti, "202600420001\n");
  fs::remove(r.yol.string() + ".pdf");
  fs::remove(r.yol);
}

TEST(IsaretliDizgi, FailingGeneratorsBecomeNotes) {
  const std::string kaynak = kart_kaynagi();
  struct Durum {
    json yama;
    std::string not_;
    // yok and var are content-stream fragments; a null pointer skips that check.
    const char* yok;            // what the face must not draw
    const char* var = nullptr;  // and what it must
  } durumlar[] = {
      {{{"stripMargin", 60}}, std::string(imposition::kSeritIsinUstunde) + imposition::kSeritBasilmadi, nullptr},
      // Spine marks reaching into the next row are drawn anyway, in red (M + Y).
      {{{"spine", {{"enabled", true}, {"width", 10}, {"length", 20}}}},
       std::string(imposition::kSirtKomsuda) + imposition::kKirpildiEki,
       nullptr,
       "0 1 1 0 K"},
      {{{"mode", "single"}, {"brosur", {{"tur", "sargi"}, {"kisa", 20}, {"yon", "yatay"}}}, {"h", 30}},
       std::string(imposition::kPanellerSigmiyor) + imposition::kKatlamaBasilmadi,
       "] 0 d"},
      {{{"markLength", 20}, {"strip", false}, {"sw", 230}, {"sh", 170}},
       std::string(imposition::kKesimIsaretiDisarida) + imposition::kKirpildiEki,
       nullptr},
  };
  for (const auto& d : durumlar) {
    // The patch is printed with any failure so the failing case can be told apart.
    SCOPED_TRACE(d.yama.dump());
    Notlar notlar;
    const std::string pdf = deneme::diz(kaynak, kartlar(kaynak, d.yama), &notlar, secenekler());
    ASSERT_FALSE(pdf.empty());
    // The expected note only has to be somewhere in the list; other notes may come with it.
    EXPECT_NE(std::find(notlar.liste().begin(), notlar.liste().end(), d.not_), notlar.liste().end())
        << (notlar.liste().empty() ? "" : notlar.liste().front());
    if (d.yok) {
      EXPECT_EQ(deneme::sayfa_icerigi(pdf, 0).find(d.yok), std::string::npos);
    }
    if (d.var) {
      EXPECT_NE(deneme::sayfa_icerigi(pdf, 0).find(d.var), std::string::npos);
    }
    EXPECT_TRUE(deneme::qpdf_temiz(pdf));
  }
  // The cut file carries no marks, strip, slug or barcode.
  DizgiSecenekleri s = secenekler();
  // With the cut-file option the face must have no stroked line segments (" l") and no marked
  // content (BDC), which is how marks, strip, slug and barcode are shown to be absent.
  s.kesimDosyasi = true;
  const std::string kesim = deneme::sayfa_icerigi(deneme::diz(kaynak, kartlar(kaynak), nullptr, s), 0);
  EXPECT_EQ(kesim.find(" l\n"), std::string::npos);
  EXPECT_EQ(kesim.find("BDC"), std::string::npos);
}

TEST(IsaretliDizgi, JobBarcodeLeftOutWhenSheetNumbersWouldRepeat) {
  deneme::SayfaTanimi s;
  s.media = {0, 0, 90 * kPt, 50 * kPt};
  const std::string kaynak = deneme::kaynak_pdf({s});
  json sira = json::array();
  // One more entry in the order than kBarkodTabakaSiniri, all of page 1, so the sheet count passes
  // the limit at which the barcode's sheet numbers would repeat.
  for (int i = 0; i < kBarkodTabakaSiniri + 1; ++i) sira.push_back(1);
  const json ayar = deneme::ayarlar(kaynak, {{"mode", "single"},
                                             {"sw", 120},
                                             {"sh", 80},
                                             {"w", 90},
                                             {"h", 50},
                                             {"order", sira},
                                             {"scale", "off"},
                                             {"isBarkodu", {{"isNo", "2026-0042"}, {"x", 2}, {"y", 2}}}});
  auto k = pdf::Kaynak::bellekten(kaynak);
  ASSERT_TRUE(k);
  Notlar notlar;
  const std::size_t ilk[] = {0};
  // composeSheets is given only index 0, yet the note still appears, so the check uses the total
  // sheet count rather than the sheets being composed.
  auto pdf = composeSheets(*k, ayar, ilk, notlar, secenekler());
  ASSERT_TRUE(pdf) << pdf.hata().ileti;
  // Exactly one note, and it names the count that went over the limit.
  EXPECT_EQ(notlar.liste(), std::vector<std::string>{barkod_tabaka_iletisi(kBarkodTabakaSiniri + 1)});
  EXPECT_EQ(deneme::sayfa_icerigi(*pdf, 0).find("BDC"), std::string::npos);
}

}  // namespace
}  // namespace kolvex::compose
