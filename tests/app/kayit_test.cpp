// Saving exports: names beside the last PDF, and the four save commands through the real program
// with scripted dialog answers.
#include <gtest/gtest.h>

#include "app/komutlar_kayit.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

namespace fs = std::filesystem;
using deneme::dosya_oku;
using deneme::dosya_yaz;
using nlohmann::json;

// The cases show what `yan_dosya` accepts: a lowercase suffix that starts with a letter, `pdf`,
// `dxf` or `plt` as the extension, and a last path that has a folder. The result is that folder
// with stem + `_` + suffix + `.` + extension; for example `/a/b.pdf`, `kesim-2`, `plt` gives
// `/a/b_kesim-2.plt`.
TEST(YanDosya, Kurallar) {
  struct Durum {
    const char* son;
    const char* ek;
    const char* uzanti;
    // An empty value means the inputs are refused.
    std::optional<const char*> beklenen;
  } durumlar[] = {
      {"/işler/Broşür_duzen.pdf", "kesim", "dxf", "/işler/Broşür_duzen_kesim.dxf"},
      {"/a/b.pdf", "kesim-2", "plt", "/a/b_kesim-2.plt"},
      {"/a/b.pdf", "Kesim", "dxf", std::nullopt},
      {"/a/b.pdf", "kesim", "svg", std::nullopt},
      {"/a/b.pdf", "2kesim", "pdf", std::nullopt},
      {"/a/b.pdf", "", "pdf", std::nullopt},
      {"/a/b.pdf", "abcdefghijklmnopq", "pdf", std::nullopt},  // 17 bytes
      {"b.pdf", "kesim", "pdf", std::nullopt},                 // no folder
  };
  for (const auto& d : durumlar) {
    auto y = yan_dosya(d.son, d.ek, d.uzanti);
    if (d.beklenen) {
      ASSERT_TRUE(y) << d.son << " " << d.ek;
      EXPECT_EQ(y->string(), *d.beklenen);
    } else {
      EXPECT_FALSE(y) << d.son << " " << d.ek << " " << d.uzanti;
    }
  }
}

// Each test gets its own export folder under the temporary folder.
class KayitKomutlari : public deneme::ProgramTesti {
 protected:
  fs::path disari = klasor / "disari";
  void SetUp() override { fs::create_directories(disari); }
};

TEST_F(KayitKomutlari, YaninaKaydetmeSonPdfIster) {
  // The first save dialog answers `ayar.json` and the second `İş_duzen.pdf`.
  auto p = baslat(json::array({{{"tur", "kaydet"}, {"yol", (disari / "ayar.json").string()}},
                               {{"tur", "kaydet"}, {"yol", (disari / "İş_duzen.pdf").string()}}}));
  auto yanina = [&](std::string_view govde, std::string ek, std::string uzanti) {
    return p.ham_komut("save_export_yanina", govde, "x-ek: " + ek + "\r\nx-uzanti: " + uzanti + "\r\n");
  };
  EXPECT_EQ(hata(yanina("0\nSECTION\n", "kesim", "dxf")), "Önce baskı PDF'i kaydedilmeli.");

  // A JSON save proposes kolvex.json without a name and leaves the last PDF unset.
  EXPECT_EQ(p.ham_komut("save_export", "{}", "x-kind: json\r\n").json()["saved"], true);
  // A JSON save does not set the last PDF, so saving beside it is still refused.
  EXPECT_EQ(hata(yanina("0\nSECTION\n", "kesim", "dxf")), "Önce baskı PDF'i kaydedilmeli.");
  EXPECT_NE(dosya_oku(gunluk).find("diyalog kaydet kolvex.json [JSON]"), std::string::npos);

  // The file name arrives percent-encoded, and the log shows the dialog was offered the decoded
  // name.
  EXPECT_EQ(p.ham_komut("save_export", "%PDF-1.7 baski", "x-kind: pdf\r\nx-file-name: %C4%B0%C5%9F_duzen.pdf\r\n")
                .json()["saved"],
            true);
  EXPECT_NE(dosya_oku(gunluk).find("diyalog kaydet İş_duzen.pdf [PDF]"), std::string::npos) << dosya_oku(gunluk);
  EXPECT_EQ(dosya_oku(disari / "İş_duzen.pdf"), "%PDF-1.7 baski");

  EXPECT_EQ(hata(yanina("x", "Kesim", "dxf")), "Geçersiz dosya eki.");
  EXPECT_EQ(hata(yanina("x", "kesim", "svg")), "Geçersiz dosya eki.");
  // A NUL byte, a PDF header or an empty body each fail the plain-text check for cut files.
  EXPECT_EQ(hata(yanina(std::string("0\n\0x", 4), "kesim", "dxf")), "Kesim dosyası düz metin olmalı.");
  EXPECT_EQ(hata(yanina("%PDF-1.4", "kesim", "plt")), "Kesim dosyası düz metin olmalı.");
  EXPECT_EQ(hata(yanina("", "kesim", "plt")), "Kesim dosyası düz metin olmalı.");
  // The new name is the last PDF's stem plus `_kesim.plt`, placed in the same folder.
  auto yazildi = yanina("IN;PU0,0;\r\n", "kesim", "plt").json();
  EXPECT_EQ(yazildi, (json{{"saved", true}, {"ad", "İş_duzen_kesim.plt"}}));
  EXPECT_EQ(dosya_oku(disari / "İş_duzen_kesim.plt"), "IN;PU0,0;\r\n");
  // An earlier cut file beside the print is kept; the new one is numbered.
  EXPECT_EQ(yanina("IN;PU1,1;\r\n", "kesim", "plt").json()["ad"], "İş_duzen_kesim-2.plt");
  EXPECT_EQ(dosya_oku(disari / "İş_duzen_kesim.plt"), "IN;PU0,0;\r\n");
  // A JSON command carries no raw bytes to save.
  EXPECT_EQ(hata(p.komut("save_export", json::object())), "Kaydedilecek veri alınamadı.");
}

TEST_F(KayitKomutlari, KlasoreKaydetmeYeniKlasorAcar) {
  // `Katalog` and `Katalog (2)` are taken, so the next free name is `Katalog (3)`.
  fs::create_directories(disari / "Katalog");
  fs::create_directories(disari / "Katalog (2)");
  fs::path dolu = klasor / "dolu";
  fs::create_directories(dolu / "Dolu");
  // `Dolu` and every number from 2 to 999 are taken.
  for (int n = 2; n <= 999; ++n) fs::create_directories(dolu / ("Dolu (" + std::to_string(n) + ")"));
  // The folder dialog answers in order: cancel, `disari`, then `dolu`.
  auto p = baslat(json::array({{{"tur", "klasor"}, {"iptal", true}},
                               {{"tur", "klasor"}, {"yol", disari.string()}},
                               {{"tur", "klasor"}, {"yol", dolu.string()}}}));
  // Refused before any folder is picked, without using up a dialog answer.
  EXPECT_EQ(hata(p.ham_komut("save_export_into", "x", "x-file-name: a.pdf\r\n")), "Önce hedef klasör seçilmeli.");
  // The cancelled dialog gives null and creates nothing.
  EXPECT_EQ(p.komut("pick_export_folder", {{"name", "Katalog"}}).json(), nullptr);
  EXPECT_EQ(p.komut("pick_export_folder", {{"name", "Katalog"}}).json(), (disari / "Katalog (3)").string());
  EXPECT_TRUE(fs::is_directory(disari / "Katalog (3)"));
  // Every number taken: an error, never a folder shared with an earlier batch.
  EXPECT_EQ(hata(p.komut("pick_export_folder", {{"name", "Dolu"}})),
            "Klasör oluşturulamadı: Dolu adıyla 999 klasör zaten var");

  // The percent-encoded slash is dropped, so the file stays inside the picked folder.
  EXPECT_EQ(p.ham_komut("save_export_into", "parca-1", "x-file-name: Katalog%2F1.pdf\r\n").json()["saved"], true);
  EXPECT_EQ(dosya_oku(disari / "Katalog (3)" / "Katalog1.pdf"), "parca-1");
  // Without a name header the file is called `Kolvex`.
  EXPECT_EQ(p.ham_komut("save_export_into", "adsiz", "").json()["saved"], true);
  EXPECT_EQ(dosya_oku(disari / "Katalog (3)" / "Kolvex"), "adsiz");
}

}  // namespace
}  // namespace kolvex::app
