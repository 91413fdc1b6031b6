// The export as the window and automation reach it: pdf_disa_aktar through the real program with
// scripted dialogs, and `kolvex disa-aktar` with its messages, exit codes and a disk that fills up.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ortak/arac.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

namespace fs = std::filesystem;
using deneme::dosya_oku;
using deneme::dosya_yaz;
using nlohmann::json;

// n A6-like pages, each a filled rectangle.
std::string kaynak(int n) {
  // Page i is object 3 + 2i and its content stream 4 + 2i, so for n = 2 the kids are "3 0 R 5 0 R
  // ". Each content fills a CMYK rectangle inset 10 pt.
  deneme::PdfYapici y;
  std::string kids;
  for (int i = 0; i < n; ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) + " >>");
  for (int i = 0; i < n; ++i) {
    y.nesne(3 + 2 * i,
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 298 420] /Contents " + std::to_string(4 + 2 * i) + " 0 R >>");
    y.akis(4 + 2 * i, "", "0 0.5 1 0 k 10 10 278 400 re f");
  }
  y.xref("/Root 1 0 R");
  return y.metin;
}

// Passes when qpdf's structural check exits with status 0.
bool qpdf_temiz(const fs::path& yol) { return deneme::arac("qpdf", {"--check", yol.string()}).durum == 0; }

constexpr const char* kIs = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";

class DisaAktarKomutu : public deneme::ProgramTesti {
 protected:
  fs::path disari = klasor / "disari";
  std::string pdf = kaynak(6);
  void SetUp() override { fs::create_directories(disari); }
  // The PDF added as a job, laid out 2-up by its editor.
  void isEkle(const deneme::Program& p) {
    p.ham_komut("kaynak_yaz", pdf, std::string("x-kimlik: ") + kIs + "\r\nx-konum: 0\r\n");
    p.komut("kaynak_bitir", {{"kimlik", kIs}, {"boyut", pdf.size()}});
    p.komut("is_ekle", {{"dosyalar", {{{"yuklenen", kIs}, {"ad", "Kart.pdf"}}}}});
    p.komut("duzenle", {{"id", kIs}, {"islem", {{"tur", "kip"}, {"kip", "multi"}}}});
    auto c = p.komut(
        "duzenle",
        {{"id", kIs},
         {"islem",
          {{"tur", "yama"}, {"yama", {{"cols", 2}, {"rows", 1}, {"sw", 220}, {"sh", 160}, {"sourceSize", false}}}}}});
    // An unchanged patch would leave the tests below exporting some other layout.
    ASSERT_EQ(c.json()["degisti"], true) << c.govde;
  }
};

TEST_F(DisaAktarKomutu, OneFileThroughTheSaveDialogSeveralIntoANewFolder) {
  // The scripted dialogs answer in order: the single export takes the save dialog and the split
  // export the folder dialog.
  auto p = baslat(json::array(
      {{{"tur", "kaydet"}, {"yol", (disari / "Kart.pdf").string()}}, {{"tur", "klasor"}, {"yol", disari.string()}}}));
  isEkle(p);
  // The editor's settings in force are exported; the command takes none from the page.
  auto tek = p.komut("pdf_disa_aktar", {{"kimlik", kIs}, {"ad", "Kart"}, {"an", 1.7e12}});
  ASSERT_EQ(tek.durum, 200) << tek.govde;
  EXPECT_EQ(tek.json()["saved"], true);
  EXPECT_TRUE(tek.json()["ileti"].get<std::string>().starts_with("3 yüzlü PDF hazır. Dosya: "));
  EXPECT_EQ("3 yüzlü PDF hazır. " + tek.json()["rapor"].get<std::string>(), tek.json()["ileti"]);
  EXPECT_TRUE(qpdf_temiz(disari / "Kart.pdf"));
  EXPECT_NE(dosya_oku(gunluk).find("diyalog kaydet Kart_duzen.pdf [PDF]"), std::string::npos);

  // Three faces split every 2 give two files, written into a new folder Kart inside the chosen
  // one.
  auto bolumlu = p.komut("pdf_disa_aktar", {{"kimlik", kIs}, {"ad", "Kart"}, {"splitEvery", 2}});
  ASSERT_EQ(bolumlu.durum, 200) << bolumlu.govde;
  EXPECT_EQ(bolumlu.json()["dosyalar"], json({"Kart_bolum-1.pdf", "Kart_bolum-2.pdf"}));
  EXPECT_TRUE(qpdf_temiz(disari / "Kart" / "Kart_bolum-2.pdf"));

  auto yok = p.komut("pdf_disa_aktar", {{"kimlik", "is-9"}, {"ad", "Kart"}});
  EXPECT_EQ(hata(yok), "Bu işin PDF'i diskte bulunamadı. İşi silip PDF'i yeniden ekle.");
}

// kod stays -1 when popen fails or the process does not exit normally.
struct Calisma {
  int kod = -1;
  std::string cikti;
};

// Runs through the shell with stderr merged into the collected output and returns the exit status.
Calisma calistir(const std::string& komut) {
  Calisma c;
  if (FILE* p = popen((komut + " 2>&1").c_str(), "r")) {
    char t[512];
    while (std::fgets(t, sizeof t, p)) c.cikti += t;
    int d = pclose(p);
    c.kod = WIFEXITED(d) ? WEXITSTATUS(d) : -1;
  }
  return c;
}

TEST(DisaAktarSatiri, WritesWhatTheWindowWouldAndFailsWithItsMessages) {
  deneme::GeciciKlasor k;
  dosya_yaz(k / "kaynak.pdf", kaynak(4));
  dosya_yaz(k / "ayar.json", R"({"mode":"multi","cols":2,"rows":1,"sw":220,"sh":160,"sourceSize":false})");
  dosya_yaz(k / "bozuk.json", R"({"mode":"multi","crop":"custom","cropLeft":500})");
  const std::string program = KOLVEX_PROGRAMI;
  auto komut = [&](const std::string& ayar, const std::string& hedef, const std::string& on = "") {
    // Paths are single-quoted for the shell. The fixed --an time lets two runs be compared byte
    // for byte.
    return on + "'" + program + "' disa-aktar --ayar '" + (k / ayar).string() + "' --kaynak '" +
           (k / "kaynak.pdf").string() + "' --hedef '" + (k / hedef).string() + "' --an 1700000000000";
  };

  auto iyi = calistir(komut("ayar.json", "is.pdf"));
  EXPECT_EQ(iyi.kod, 0) << iyi.cikti;
  EXPECT_TRUE(iyi.cikti.starts_with("2 yüzlü PDF hazır. Dosya: ")) << iyi.cikti;
  EXPECT_TRUE(qpdf_temiz(k / "is.pdf"));
  fs::create_directories(k / "yine");
  auto yine = calistir(komut("ayar.json", "yine/is.pdf"));
  EXPECT_TRUE(dosya_oku(k / "is.pdf") == dosya_oku(k / "yine" / "is.pdf")) << "the same input gave other bytes";

  auto kotu = calistir(komut("bozuk.json", "kotu.pdf"));
  EXPECT_EQ(kotu.kod, 1);
  EXPECT_EQ(kotu.cikti, "PDF kırpma kutusu geçersiz.\n");
  EXPECT_FALSE(fs::exists(k / "kotu.pdf"));

  // A disk that fills up after 8 KiB: the message, and neither the target nor a temporary file.
  fs::create_directories(k / "dolu");
  // Ignoring SIGXFSZ turns the file-size limit into a failing write rather than a killed process,
  // so the program's own message and exit code 1 are observed.
  auto dolu = calistir(komut("ayar.json", "dolu/is.pdf", "trap '' XFSZ; ulimit -f 8; exec "));
  EXPECT_EQ(dolu.kod, 1);
  EXPECT_TRUE(dolu.cikti.starts_with("PDF yazılamadı: ")) << dolu.cikti;
  EXPECT_TRUE(fs::is_empty(k / "dolu"));
}

TEST(DisaAktarSatiri, BadOptionsGiveTheUsageLineAndDeepSettingsAMessage) {
  deneme::GeciciKlasor k;
  dosya_yaz(k / "kaynak.pdf", kaynak(1));
  // 100000 nested arrays are far deeper than the 512 levels the settings reader allows.
  dosya_yaz(k / "derin.json", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  const std::string bas = "'" + std::string(KOLVEX_PROGRAMI) + "' disa-aktar --kaynak '" + (k / "kaynak.pdf").string() +
                          "' --hedef '" + (k / "is.pdf").string() + "' --ayar '" + (k / "derin.json").string() + "'";
  const std::string kullanim =
      "Kullanım: kolvex disa-aktar --ayar AYAR.json --kaynak KAYNAK.pdf --hedef HEDEF.pdf [--an MS] [--pdfx4 0|1]\n";
  struct Durum {
    const char* ekler;
    int kod;
    std::string cikti;
  } const durumlar[] = {
      {" --an abc", 2, kullanim},
      {" --an 18446744073709551616", 2, kullanim},
      {" --an 9223372036854775808", 2, kullanim},
      {" --an 12x", 2, kullanim},
      {" --bilinmeyen 1", 2, kullanim},
      {" --an", 2, kullanim},
      {" --an 1700000000000", 1, "Ayar dosyası okunamadı: veri 512 düzeyden derin iç içe geçmiş.\n"},
  };
  // Option errors (a non-number, 2^64, 2^63 over the signed range, trailing characters, an unknown
  // option, a missing value) exit 2 with the usage line. Only valid options reach the settings
  // file and its exit 1.
  for (const auto& d : durumlar) {
    auto c = calistir(bas + d.ekler);
    EXPECT_EQ(c.kod, d.kod) << d.ekler;
    EXPECT_EQ(c.cikti, d.cikti) << d.ekler;
  }
  // No run in the loop, failing options or too-deep settings, leaves a target file.
  EXPECT_FALSE(fs::exists(k / "is.pdf"));
}

}  // namespace
}  // namespace kolvex::app
