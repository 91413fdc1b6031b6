// The commands of the settings outside jobs (preferences, templates, paper sizes, colour profiles,
// backups) through the real program: what they store, and a Turkish sentence for every bad value.
#include <gtest/gtest.h>

#include "ortak/gecici_klasor.h"
#include "ortak/program.h"

namespace kolvex::deneme {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One refused call: the command, its arguments and the exact Turkish message expected.
struct BozukCagri {
  const char* komut;
  json arguman;
  std::string ileti;
};

void hepsi_reddedilir(const Program& p, const std::vector<BozukCagri>& cagrilar) {
  for (const auto& c : cagrilar) {
    auto cevap = p.komut(c.komut, c.arguman);
    EXPECT_EQ(cevap.durum, 400) << c.komut << " " << c.arguman;
    // value("hata", "<yok>") yields a placeholder when the answer has no hata key, so a missing
    // message shows up as a readable mismatch instead of throwing.
    EXPECT_EQ(cevap.json().value("hata", "<yok>"), c.ileti) << c.komut << " " << c.arguman;
  }
}

// A CMYK printer profile of 200 bytes whose name tag holds `ad`.
std::string profil(const std::string& ad) {
  // Every byte not set below stays zero. The big-endian profile size in bytes 0 to 3 is 200, and
  // only byte 3 is needed. The device class is at 12, the colour space at 16, and the acsp
  // signature at 36.
  std::string b(200, '\0');
  b[3] = static_cast<char>(200);
  b.replace(8, 2, "\x04\x20");
  b.replace(12, 4, "prtr");
  b.replace(16, 4, "CMYK");
  b.replace(36, 4, "acsp");
  // Bytes 128 to 131 hold the big-endian tag count, and only the low byte is set.
  b[131] = 1;                 // one tag
  b.replace(132, 4, "desc");  // at 144, 56 bytes
  // The tag entry's offset (bytes 136 to 139) and size (bytes 140 to 143) are big-endian with only
  // the low byte set. 144 + 56 = 200 ends the tag exactly at the end of the profile.
  b[139] = static_cast<char>(144), b[143] = 56;
  b.replace(144, 4, "desc");
  // The text length in bytes 152 to 155 includes the terminating zero, and the name starts at 156.
  // That leaves 200 − 156 − 1 = 43 bytes for a name.
  b[155] = static_cast<char>(ad.size() + 1);
  b.replace(156, ad.size(), ad);
  return b;
}

TEST_F(ProgramTesti, TercihKomutlariNormallestirir) {
  auto p = baslat();
  // A decimal comma in "2,5" becomes 2.5, the unknown unit "km" falls back to mm, and the unknown
  // key is dropped. The answer is the stored preferences.
  json t =
      p.komut("tercihleri_degistir", {{"degisen", {{"isaretBoy", "2,5"}, {"birim", "km"}, {"yabanci", 1}}}}).json();
  EXPECT_EQ(t["isaretBoy"], 2.5) << t;
  EXPECT_EQ(t["birim"], "mm");
  EXPECT_FALSE(t.contains("yabanci"));
  p.komut("tercihleri_degistir", {{"degisen", {{"birim", "cm"}, {"kenarPayi", 12}}}});
  // The reset returns layout values such as kenarPayi to 0 but keeps the display unit cm that was
  // set just before.
  json d = p.komut("varsayilanlara_don", nullptr).json();
  EXPECT_EQ(d["kenarPayi"], 0);
  EXPECT_EQ(d["birim"], "cm") << "the display unit is not a layout default";
  // The reset is stored, since reading the preferences gives the same object back.
  EXPECT_EQ(p.komut("tercihleri_oku", nullptr).json(), d);
}

TEST_F(ProgramTesti, SablonKomutlari) {
  auto p = baslat();
  const json ayarlar = {{"mode", "multi"}, {"sw", 320},          {"sh", 450},      {"cols", 2},
                        {"rows", 3},       {"mixedLimit", true}, {"order", {1, 2}}};
  // Spaces around the name are trimmed, as the list shows "Kartvizit".
  ASSERT_EQ(p.komut("sablon_kaydet", {{"ad", " Kartvizit "}, {"ayarlar", ayarlar}}).durum, 200);
  ASSERT_EQ(p.komut("sablon_kaydet", {{"ad", "Afiş"}, {"ayarlar", {{"mode", "single"}}}}).durum, 200);
  json liste = p.komut("sablonlari_oku", nullptr).json();
  ASSERT_EQ(liste.size(), 2u) << liste;
  EXPECT_EQ(liste[0]["ad"], "Kartvizit");
  EXPECT_FALSE(liste[0]["sablon"].contains("order")) << "a job's own keys stay out of a template";
  EXPECT_EQ(liste[0]["ozet"]["modeLabel"], "Sayfada çok");

  // Applying the template overlays it on the given settings, keeps the job's own order [3] and
  // records the template's name.
  json uygula = p.komut("sablon_uygula", {{"ad", "Kartvizit"}, {"ayarlar", {{"order", {3}}}}}).json();
  EXPECT_EQ(uygula["sablonAdi"], "Kartvizit");
  EXPECT_EQ(uygula["order"], json({3}));
  // The status is "ayni" when the given settings match the saved template, and "yok" when no
  // template has that name.
  EXPECT_EQ(p.komut("sablon_durumu", {{"ad", "Kartvizit"}, {"ayarlar", ayarlar}}).json(), "ayni");
  EXPECT_EQ(p.komut("sablon_durumu", {{"ad", "Yok"}, {"ayarlar", ayarlar}}).json(), "yok");

  // Renaming "Afiş" to "kartvizit" clashes with "Kartvizit", so names differing only in case count
  // as the same. Field messages name the field and the rule, and a wrong type or a job-only key
  // gives the general message.
  hepsi_reddedilir(
      p, {
             {"sablon_kaydet", {{"ad", "  "}, {"ayarlar", ayarlar}}, "Şablon adı boş olamaz."},
             {"sablon_kaydet", {{"ad", "Bozuk"}, {"ayarlar", {{"cols", "iki"}}}}, "Şablonun ayarları geçersiz."},
             {"sablon_uygula", {{"ad", "Yok"}, {"ayarlar", ayarlar}}, "Şablon bulunamadı."},
             {"sablon_duzenle",
              {{"eski", "Afiş"}, {"yeni", "kartvizit"}, {"degisiklikler", json::object()}},
              "Bu adda başka bir şablon var."},
             {"sablon_duzenle",
              {{"eski", "Afiş"}, {"yeni", ""}, {"degisiklikler", json::object()}},
              "Şablon adı boş olamaz."},
             {"sablon_duzenle",
              {{"eski", "Kartvizit"}, {"yeni", "Kartvizit"}, {"degisiklikler", {{"cols", 1.5}}}},
              "Sütun: 1 ya da daha büyük tam sayı yaz."},
             {"sablon_duzenle",
              {{"eski", "Kartvizit"}, {"yeni", "Kartvizit"}, {"degisiklikler", {{"sw", nullptr}}}},
              "Tabaka eni: 1 mm ya da daha büyük sayı yaz."},
             {"sablon_duzenle",
              {{"eski", "Kartvizit"}, {"yeni", "Kartvizit"}, {"degisiklikler", {{"mode", 7}}}},
              "Şablonun ayarları geçersiz."},
             {"sablon_duzenle",
              {{"eski", "Kartvizit"}, {"yeni", "Kartvizit"}, {"degisiklikler", {{"order", {1}}}}},
              "Şablonun ayarları geçersiz."},
             {"sablon_duzenle",
              {{"eski", "Yok"}, {"yeni", "Yeni"}, {"degisiklikler", json::object()}},
              "Şablon bulunamadı."},
         });
  // After all the refusals, the list must equal the one read before them.
  EXPECT_EQ(p.komut("sablonlari_oku", nullptr).json(), liste) << "a refused change stores nothing";

  // A rename can carry changes at the same time: "Afiş" becomes "Poster" with bleed 3.
  ASSERT_EQ(p.komut("sablon_duzenle", {{"eski", "Afiş"}, {"yeni", "Poster"}, {"degisiklikler", {{"bleed", 3}}}}).durum,
            200);
  ASSERT_EQ(p.komut("sablon_sil", {{"ad", "Kartvizit"}}).durum, 200);
  liste = p.komut("sablonlari_oku", nullptr).json();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]["ad"], "Poster");
  EXPECT_EQ(liste[0]["sablon"]["bleed"], 3);
}

TEST_F(ProgramTesti, KagitKomutlari) {
  auto p = baslat();
  // The name is trimmed, and the label reads as the name followed by "(width × height mm)".
  json liste = p.komut("kagit_kaydet", {{"kagit", {{"name", " Kuşe 35×50 "}, {"width", 350}, {"height", 500}}}}).json();
  ASSERT_EQ(liste["kayitli"].size(), 1u) << liste;
  EXPECT_EQ(liste["kayitli"][0]["name"], "Kuşe 35×50");
  EXPECT_EQ(liste["kayitli"][0]["etiket"], "Kuşe 35×50 (350 × 500 mm)");
  EXPECT_EQ(liste["yerlesik"][0]["name"], "A0");

  // One message covers a name that is missing or not a string and a width or height that is null
  // or text.
  const std::string olcu = "Bir ad ve 0–2.000 mm arasında en/boy gir.";
  // A size that is already registered is refused under a new name. A name equal to a saved one
  // except for case is refused even with another size. sira 1 points past the only saved paper.
  hepsi_reddedilir(p, {
                          {"kagit_kaydet", {{"kagit", {{"name", 5}, {"width", 100}, {"height", 100}}}}, olcu},
                          {"kagit_kaydet", {{"kagit", {{"name", "Boş"}, {"width", nullptr}, {"height", 100}}}}, olcu},
                          {"kagit_kaydet", {{"kagit", {{"name", "Metin"}, {"width", "100"}, {"height", 100}}}}, olcu},
                          {"kagit_kaydet", {{"kagit", {{"width", 100}, {"height", 100}}}}, olcu},
                          {"kagit_kaydet",
                           {{"kagit", {{"name", "Poster"}, {"width", 297}, {"height", 210}}}},
                           "Bu kâğıt ebadı zaten kayıtlı; tabaka formatından seçebilirsin."},
                          {"kagit_kaydet",
                           {{"kagit", {{"name", "kuşe 35×50"}, {"width", 10}, {"height", 10}}}},
                           "Bu isim kayıtlı. Farklı bir ad kullan."},
                          {"kagit_kaydet",
                           {{"sira", 1}, {"kagit", {{"name", "X"}, {"width", 10}, {"height", 10}}}},
                           "Kâğıt ebadı bulunamadı."},
                          {"kagit_sil", {{"sira", 1}}, "Kâğıt ebadı bulunamadı."},
                      });

  // Editing a saved paper compares it with the others only, so its own size and name stay free.
  liste = p.komut("kagit_kaydet", {{"sira", 0}, {"kagit", {{"name", "Kuşe 35×50"}, {"width", 500}, {"height", 350}}}})
              .json();
  EXPECT_EQ(liste["kayitli"][0]["width"], 500) << liste;
  // Deleting index 0 leaves the saved list empty, so the edit above replaced the entry instead of
  // adding a second one.
  EXPECT_TRUE(p.komut("kagit_sil", {{"sira", 0}}).json()["kayitli"].empty());
}

TEST_F(ProgramTesti, RenkProfiliKomutlari) {
  fs::create_directories(klasor / "icc");
  dosya_yaz(klasor / "icc" / "baski.icc", profil("Baski CMYK"));
  // Cut to 131 bytes, the file ends inside the tag count, and it is rejected as not an ICC
  // profile.
  dosya_yaz(klasor / "icc" / "yarim.icc", profil("Yarım").substr(0, 131));
  auto yollar = [&](std::initializer_list<const char*> adlar) {
    json j = json::array();
    for (const char* a : adlar) j.push_back((klasor / "icc" / a).string());
    return j;
  };
  // The open dialog is answered twice: first with three files (one good, one cut short, one
  // missing), then with the good file again.
  auto p = baslat(json::array({{{"tur", "ac"}, {"yollar", yollar({"baski.icc", "yarim.icc", "yok.icc"})}},
                               {{"tur", "ac"}, {"yollar", yollar({"baski.icc"})}}}));

  json ekle = p.komut("renk_profili_ekle", nullptr).json();
  EXPECT_EQ(ekle["eklenen"], 1) << ekle;
  // Failures are joined with " · " and named by file name, while the good file is still added.
  EXPECT_EQ(ekle["hatalar"], "yarim.icc: Bu dosya ICC renk profili değil. · yok.icc: Dosya okunamadı.");
  EXPECT_EQ(p.komut("renk_profili_ekle", nullptr).json()["eklenen"], 1);

  json liste = p.komut("renk_profilleri", nullptr).json();
  ASSERT_EQ(liste.size(), 1u) << "the same profile added twice is one record: " << liste;
  // The name comes from the desc tag that profil writes, and the file is listed by its base name.
  EXPECT_EQ(liste[0]["ad"], "Baski CMYK");
  EXPECT_EQ(liste[0]["ciktiAmaci"], true);
  EXPECT_EQ(liste[0]["dosya"], "baski.icc");

  // A profile is deleted by the id the list reports.
  ASSERT_EQ(p.komut("renk_profili_sil", {{"id", liste[0]["id"]}}).durum, 200);
  EXPECT_TRUE(p.komut("renk_profilleri", nullptr).json().empty());
}

TEST_F(ProgramTesti, YedekKomutlari) {
  fs::create_directories(klasor / "masaustu");
  const fs::path yedek = klasor / "masaustu" / "yedek.json", bozuk = klasor / "masaustu" / "bozuk.json",
                 duzen = klasor / "masaustu" / "duzen.json";
  dosya_yaz(bozuk, "{\"app\":");
  dosya_yaz(duzen, R"({"app":"Kolvex","version":2,"config":{}})");
  // Dialog answers are used in order: the first yedek_al cancels, the second saves to yedek.json,
  // then the three loads open bozuk, duzen and yedek.
  auto p = baslat(json::array({{{"tur", "kaydet"}, {"iptal", true}},
                               {{"tur", "kaydet"}, {"yol", yedek.string()}},
                               {{"tur", "ac"}, {"yollar", {bozuk.string()}}},
                               {{"tur", "ac"}, {"yollar", {duzen.string()}}},
                               {{"tur", "ac"}, {"yollar", {yedek.string()}}}}));
  p.komut("sablon_kaydet", {{"ad", "Kartvizit"}, {"ayarlar", {{"mode", "single"}}}});
  p.komut("kagit_kaydet", {{"kagit", {{"name", "Kuşe"}, {"width", 350}, {"height", 500}}}});

  // A cancelled backup answers with an empty string, not with an error.
  EXPECT_EQ(p.komut("yedek_al", nullptr).json(), "") << "cancelled";
  EXPECT_EQ(p.komut("yedek_al", nullptr).json(),
            "Yedek alındı: 1 şablon, 1 kâğıt ebadı ve ayarlar (işler yedeğe girmez).");
  // The written backup is JSON whose tur is "yedek".
  EXPECT_EQ(json::parse(dosya_oku(yedek))["tur"], "yedek");

  // The truncated JSON cannot be read at all. The second file parses but is recognised as a layout
  // file, not a backup.
  hepsi_reddedilir(
      p, {
             {"yedekten_yukle", nullptr, "Bu dosya okunamadı. Kolvex yedek dosyası (.json) seçtiğinden emin ol."},
             {"yedekten_yukle", nullptr,
              "Bu bir düzen dosyası, yedek değil. Düzen dosyası işin içinden \"Düzen dosyası aç\" ile "
              "açılır."},
         });
  // The backup taken above loads successfully, and the counts it reports are all zero.
  EXPECT_EQ(p.komut("yedekten_yukle", nullptr).json(),
            "0 iş, 0 şablon, 0 kâğıt ebadı eklendi; ayarlar yedektekiyle değişti.");
}

}  // namespace
}  // namespace kolvex::deneme
