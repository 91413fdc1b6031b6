// The export flow: which files a job becomes and their names, the folder or file asked for, the
// same bytes from one thread or several, the messages, and nothing written when it fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "compose/disa_aktarim.h"
#include "dizgi_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "store/pdf_iletisi.h"

namespace kolvex::compose {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Answers the dialogs as a test says: a folder (or none: cancelled), and counts the questions.
class DenemeHedefi final : public DisaHedef {
 public:
  // With no folder given, both questions below answer as if cancelled; otherwise the folder stands
  // for what the user picked.
  explicit DenemeHedefi(std::optional<fs::path> yer) : yer_(std::move(yer)) {}
  // The single-file question: returns the chosen folder joined with the suggested name, or nullopt
  // when cancelled, and counts itself in `soru`.
  common::Sonuc<std::optional<fs::path>> dosya(const std::string& ad) override {
    ++soru;
    return yer_ ? std::optional(*yer_ / ad) : std::nullopt;
  }
  // The folder question returns the folder itself; the suggested name is ignored.
  common::Sonuc<std::optional<fs::path>> klasor(const std::string&) override {
    ++soru;
    return yer_;
  }
  // Counts both kinds of question, so a test can check that an export split into several files
  // still asks only once.
  int soru = 0;

 private:
  std::optional<fs::path> yer_;
};

// Names are sorted so comparisons do not depend on the directory's iteration order.
// `directory_iterator` throws if `k` does not exist, so callers keep the output folder in place
// even when nothing should be written.
std::vector<std::string> dosyalar(const fs::path& k) {
  std::vector<std::string> v;
  for (const auto& d : fs::directory_iterator(k)) v.push_back(d.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

class DisaAktarim : public ::testing::Test {
 protected:
  kolvex::deneme::GeciciKlasor tmp;
  // Built from `tmp`, so `tmp` must stay declared before it and be constructed first.
  fs::path cikis = tmp / "cikis";
  DisaAktarimGirdisi g;

  void SetUp() override {
    fs::create_directories(cikis);
    deneme::SayfaTanimi s;
    // Twelve default pages: 200 × 100 pt, each filled with the four-colour quadrants.
    const std::string pdf = deneme::kaynak_pdf(std::vector<deneme::SayfaTanimi>(12, s));
    g.kaynak = tmp / "kaynak.pdf";
    kolvex::deneme::dosya_yaz(g.kaynak, pdf);
    g.ayarlar =
        deneme::ayarlar(pdf, {{"mode", "single"}, {"sw", 100}, {"sh", 60}, {"sourceSize", false}, {"scale", "fit"}});
    // The extension is upper case, yet every expected file name below is "Broşür_…", without it.
    g.ad = "Broşür.PDF";
    // A fixed time in milliseconds, so repeated runs produce the same bytes.
    g.an = 1700000000000;
  }
};

// 12 pages split every 5 gives parts of 5, 5 and 2 pages, written as three numbered files after a
// single folder question.
TEST_F(DisaAktarim, IntervalsBecomeNumberedFilesInOneFolder) {
  g.splitEvery = 5;
  DenemeHedefi h(cikis);
  auto s = disa_aktar(g, h);
  ASSERT_TRUE(s) << s.hata().ileti;
  EXPECT_EQ(h.soru, 1);
  EXPECT_EQ(dosyalar(cikis),
            (std::vector<std::string>{"Broşür_bolum-1.pdf", "Broşür_bolum-2.pdf", "Broşür_bolum-3.pdf"}));
  EXPECT_TRUE(s->ileti.starts_with("3 bölüm kaydedildi → " + cikis.string() + ". Dosyalar (3 parça toplam): "))
      << s->ileti;
  const int sayfalar[] = {5, 5, 2};
  for (int i = 0; i < 3; ++i) {
    std::string pdf = kolvex::deneme::dosya_oku(cikis / ("Broşür_bolum-" + std::to_string(i + 1) + ".pdf"));
    EXPECT_TRUE(deneme::qpdf_temiz(pdf));
    auto k = pdf::Kaynak::bellekten(pdf);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->sayfalar()->size(), std::size_t(sayfalar[i]));
    // PDF/X-4 identification is expected in every part, although this test never sets it on `g`.
    EXPECT_TRUE(pdf.find("/GTS_PDFXVersion (PDF/X-4)") != std::string::npos) << "the preference's PDF/X is off";
  }
}

// Runs the same export with a worker limit of 1 and then 3; the first run's file contents are kept
// in `ilk`, and the second run must match them byte for byte.
TEST_F(DisaAktarim, OneThreadAndSeveralWriteTheSameBytes) {
  g.splitEvery = 4;
  std::vector<std::string> ilk;
  for (unsigned isci : {1u, 3u}) {
    fs::path k = tmp / ("isci" + std::to_string(isci));
    fs::create_directories(k);
    g.isciSiniri = isci;
    DenemeHedefi h(k);
    std::vector<std::string> metinler;
    auto s = disa_aktar(g, h, [&](double, const std::string& m) { metinler.push_back(m); });
    ASSERT_TRUE(s) << s.hata().ileti;
    std::vector<std::string> icerik;
    for (const auto& d : dosyalar(k)) icerik.push_back(kolvex::deneme::dosya_oku(k / d));
    if (ilk.empty()) {
      ilk = icerik;
    } else {
      EXPECT_EQ(icerik, ilk);
    }
    ASSERT_FALSE(metinler.empty());
    // The first progress message names the worker count: the limit, capped by `isci_sayisi` for
    // three parts.
    EXPECT_EQ(metinler.front(),
              "3 bölüm " + std::to_string(std::min(isci, isci_sayisi(3, 0))) + " worker'da hazırlanıyor…");
  }
}

// Each case is a proof of the first two sheets, a split interval of 0 (one "_duzen" file, as with
// no split), or a cancelled dialog. A cancelled export still succeeds, with `kaydedildi` false and
// no files.
TEST_F(DisaAktarim, ProofsSingleFilesAndCancelling) {
  struct Durum {
    int prova;
    std::optional<double> aralik;
    bool iptal;
    std::vector<std::string> beklenen;
    std::string ileti;
  } durumlar[] = {
      {2, std::nullopt, false, {"Broşür_prova.pdf"}, "Prova hazır: 2 yüz (ilk 2 tabaka). Dosya: "},
      {0, 0, false, {"Broşür_duzen.pdf"}, "12 yüzlü PDF hazır. Dosya: "},
      {0, 5, true, {}, ""},
      {0, std::nullopt, true, {}, ""},
  };
  for (const auto& d : durumlar) {
    // The folder is emptied per case so a file left by an earlier case cannot count.
    fs::remove_all(cikis);
    fs::create_directories(cikis);
    g.prova = d.prova;
    g.splitEvery = d.aralik;
    DenemeHedefi h(d.iptal ? std::nullopt : std::optional(cikis));
    auto s = disa_aktar(g, h);
    ASSERT_TRUE(s) << s.hata().ileti;
    EXPECT_EQ(s->kaydedildi, !d.iptal);
    EXPECT_EQ(dosyalar(cikis), d.beklenen);
    EXPECT_TRUE(s->ileti.starts_with(d.ileti)) << s->ileti;
  }
}

// Each patch breaks the layout: zero columns, page 13 of a 12-page source, or a custom crop of 300
// from the left. The export must fail with a non-empty message and leave the folder empty, with no
// partial parts. The zero-column message is not pinned.
TEST_F(DisaAktarim, AFailingLayoutOrPageWritesNothing) {
  struct Durum {
    json yama;
    std::string ileti;
  } durumlar[] = {
      {{{"cols", 0}}, ""},
      {{{"order", {1, 13}}}, kKaynakSayfaYok},
      {{{"crop", "custom"}, {"cropLeft", 300}}, "PDF kırpma kutusu geçersiz."},
  };
  for (const auto& d : durumlar) {
    // A copy, so one case's patch does not carry into the next.
    DisaAktarimGirdisi gg = g;
    for (auto it = d.yama.begin(); it != d.yama.end(); ++it) gg.ayarlar[it.key()] = it.value();
    DenemeHedefi h(cikis);
    auto s = disa_aktar(gg, h);
    ASSERT_FALSE(s);
    if (!d.ileti.empty()) {
      EXPECT_EQ(s.hata().ileti, d.ileti);
    }
    EXPECT_FALSE(s.hata().ileti.empty());
    EXPECT_TRUE(dosyalar(cikis).empty());
  }
}

// A chosen colour profile that cannot be found is not fatal: the file is still written with the
// built-in FOGRA39 profile, and exactly one note explains the fallback.
TEST_F(DisaAktarim, AMissingChosenProfileFallsBackWithANote) {
  g.profilSecili = true;
  DenemeHedefi h(cikis);
  auto s = disa_aktar(g, h);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->notlar.size(), 1u);
  EXPECT_EQ(s->notlar[0],
            "Seçili renk profili bu bilgisayarda yok (Ayarlar → Renk profilleri); PDF/X-4 programın profiliyle "
            "(ISO Coated v2, FOGRA39) kaydedildi.");
  EXPECT_NE(kolvex::deneme::dosya_oku(cikis / "Broşür_duzen.pdf").find("(FOGRA39)"), std::string::npos);
}

// qpdf encrypts with an empty user password and owner password "sahip" (256-bit). The source
// therefore opens without a password. Each part must come out unencrypted, with one note for the
// whole export rather than one per part.
TEST_F(DisaAktarim, AnEncryptedSourceIsWrittenPlainWithOneNote) {
  const fs::path sifreli = tmp / "sifreli.pdf";
  ASSERT_EQ(
      kolvex::deneme::arac("qpdf", {"--encrypt", "", "sahip", "256", "--", g.kaynak.string(), sifreli.string()}).durum,
      0);
  g.kaynak = sifreli;
  g.splitEvery = 5;
  DenemeHedefi h(cikis);
  auto s = disa_aktar(g, h);
  ASSERT_TRUE(s) << s.hata().ileti;
  EXPECT_EQ(s->notlar, std::vector<std::string>{store::kSifreliKaynakNotu});
  for (const std::string& ad : dosyalar(cikis)) {
    const std::string pdf = kolvex::deneme::dosya_oku(cikis / ad);
    EXPECT_TRUE(deneme::qpdf_temiz(pdf)) << ad;
    auto k = pdf::Kaynak::bellekten(pdf);
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->sifreliydi());
  }
}

// 100 bytes gives "1 KB"; 1536 (1.5 KB) rounds to "2 KB"; 1572864 is exactly 1.5 MB, shown with a
// decimal comma; 12 MB + 600000 bytes is about 12.57 MB, which is over ten and so rounds to a
// whole "13 MB".
TEST(BoyutMetni, WholeMegabytesFromTenOneDecimalFromOneElseKilobytes) {
  EXPECT_EQ(boyut_metni(100), "1 KB");
  EXPECT_EQ(boyut_metni(1536), "2 KB");
  EXPECT_EQ(boyut_metni(1572864), "1,5 MB");
  EXPECT_EQ(boyut_metni(12 * 1048576 + 600000), "13 MB");
}

}  // namespace
}  // namespace kolvex::compose
