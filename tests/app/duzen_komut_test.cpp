// The layout commands through the real program, as the page calls them.
#include <gtest/gtest.h>

#include "imposition/ayarlar.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

using nlohmann::json;

// Default settings for n pages plus one geometry per page, 90 wide and 50 high, with no bleed and
// not empty.
json is(int n) {
  json a = imposition::defaultSettings(n, 90, 50);
  a["pageGeometries"] = json::array();
  for (int i = 0; i < n; ++i)
    a["pageGeometries"].push_back({{"width", 90}, {"height", 50}, {"bleed", 0}, {"bos", false}});
  return a;
}

TEST(DuzenKomutlari, GercekProgramda) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");

  // A job switched to "multi" lays out with its generation echoed.
  auto tur = p.komut("duzen_turu_sec", {{"ayarlar", is(4)}, {"kip", "multi"}});
  ASSERT_EQ(tur.durum, 200) << tur.govde;
  json ayarlar = tur.json()["ayarlar"];
  EXPECT_EQ(ayarlar["cols"], 6);
  // kusak is echoed back unchanged, and yuzSayisi 1 asks for one face.
  auto duzen = p.komut("duzen_kur", {{"ayarlar", ayarlar}, {"kusak", 41}, {"yuzSayisi", 1}});
  json d = duzen.json();
  EXPECT_EQ(d["kusak"], 41);
  EXPECT_EQ(d["yuzToplami"], 1);
  // Six columns by five rows give the 30 cells of the single face.
  EXPECT_EQ(d["yuzler"][0]["cells"].size(), 30u);
  EXPECT_EQ(d["adet"]["ozet"], "4");
  EXPECT_EQ(d["tani"]["tur"], "marks") << "the best fit leaves no room for the crop marks the preferences switch on";
  EXPECT_EQ(d["duzeltmeler"]["baslik"],
            "İşaretleri kısaltmadan sığmıyor. Baskıda kenardan kırpılır; montaj olduğu gibi kalır.");
  EXPECT_EQ(d["oneriler"][0]["uzun"], "Montajlı: 6 × 5 = 30 adet");

  // A layout that fails is an answer with its message, not a failed command.
  json karisik = ayarlar;
  // The 500 mm page width no longer fits; the message gives sizes in cm because birim asks for cm.
  karisik["pageGeometries"][1]["width"] = 500;
  json k = p.komut("duzen_kur", {{"ayarlar", karisik}, {"kusak", 42}, {"birim", "cm"}}).json();
  EXPECT_EQ(k["hata"], "Sayfa 2 (5 × 50 cm) tabakaya sığmıyor. Tabaka ebadını büyütün veya kenar payını azaltın.");
  EXPECT_EQ(k["yuzToplami"], 1) << "one empty sheet meanwhile";

  json bilgi = p.komut("duzen_bilgisi", {{"ayarlar", ayarlar}, {"konum", 1}}).json();
  EXPECT_EQ(bilgi["enIyi"], (json{{"cols", 6}, {"rows", 5}, {"rotation", 90}}));
  EXPECT_EQ(bilgi["konum"]["sayfaGeometrisi"]["width"], 90);

  // A zero sheet width is refused, and the notice gives its range in inches as birim asks.
  auto red = p.komut("ayar_degistir", {{"ayarlar", ayarlar}, {"yama", {{"sw", 0}}}, {"birim", "in"}}).json();
  EXPECT_EQ(red["degisti"], false);
  EXPECT_EQ(red["bildirimler"][0], "Tabaka ve sayfa ölçüleri 0–78,74 inç arasında olmalı.");

  // Duplicating the page at position 0 repeats page 1 in the order: [1,2,3,4] becomes [1,1,2,3,4].
  auto cogalt = p.komut("sayfa_listesi_duzenle", {{"ayarlar", ayarlar}, {"islem", "cogalt"}, {"konum", 0}}).json();
  EXPECT_EQ(cogalt["ayarlar"]["order"], (json{1, 1, 2, 3, 4}));

  // 210 mm is 8.2677 in, shown as "8,268" with a decimal comma. Reading "8,268" back gives 8.268 ×
  // 25.4 = 210.0072 mm.
  EXPECT_EQ(p.komut("uzunluk_bicimle", {{"degerler", {210, 2000}}, {"birim", "in"}}).json()["sonuclar"][0]["etiketli"],
            "8,268 inç");
  EXPECT_EQ(p.komut("uzunluk_oku", {{"metin", "8,268"}, {"birim", "in"}}).json()["mm"], 210.0072);
  // With mevcut 210, the same text yields 210 rather than 210.0072.
  EXPECT_EQ(p.komut("uzunluk_oku", {{"metin", "8,268"}, {"birim", "in"}, {"mevcut", 210}}).json()["mm"], 210);
  // The source record of a stored PDF, read with the engine.
  std::string pdf = deneme::saglam_belge(3);
  // Stored under is-1 through the same upload commands the page uses. 215.9 mm is the 8.5 in width
  // of the first page.
  p.ham_komut("kaynak_yaz", pdf, "x-kimlik: is-1\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "is-1"}, {"boyut", pdf.size()}});
  json kayit = p.komut("kaynak_kaydi", {{"kimlik", "is-1"}, {"ad", "is.pdf"}}).json();
  EXPECT_EQ(kayit["pageCount"], 3);
  EXPECT_NEAR(kayit["firstPageMm"]["width"].get<double>(), 215.9, 0.01);
  json acilan = p.komut("ayarlari_ac", {{"kaynak", kayit}}).json();
  EXPECT_EQ(acilan["ayarlar"]["order"], (json{1, 2, 3}));
  EXPECT_EQ(acilan["geometriGuncel"], true);
  // Bytes that are not a PDF are stored normally, and only reading their record fails.
  p.ham_komut("kaynak_yaz", "bu bir PDF değil", "x-kimlik: is-2\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "is-2"}, {"boyut", std::string("bu bir PDF değil").size()}});
  std::string bozuk = p.komut("kaynak_kaydi", {{"kimlik", "is-2"}, {"ad", "x.pdf"}}).json()["hata"];
  EXPECT_EQ(bozuk.rfind("PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir.", 0), 0u) << bozuk;
  EXPECT_EQ(p.komut("kaynak_kaydi", {{"kimlik", "yok"}, {"ad", "x.pdf"}}).json()["hata"],
            "Bu işin PDF'i diskte bulunamadı. İşi silip PDF'i yeniden ekle.");

  // pt is not one of the allowed units, so argument checking rejects the command before it runs.
  auto yanlis = p.komut("uzunluk_oku", {{"metin", "1"}, {"birim", "pt"}});
  EXPECT_EQ(yanlis.json()["hata"],
            "invalid args for command `uzunluk_oku`: field `birim`: expected \"mm\", \"cm\" or \"in\"");
}

// The page sections of the settings panel ask one command for their hints and ready patches, and
// another for the patch of one page's own size.
TEST(DuzenKomutlari, SayfaAyarlari) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  json ayarlar = is(3);
  ayarlar["mode"] = "multi";
  ayarlar["w"] = 80;
  ayarlar["spine"] = {{"width", 90}};
  // The trim box is 90 × 50 and the media box 96 × 56.
  json kaynak = {{"boxesMm", {{"trim", {{"width", 90}, {"height", 50}}}, {"media", {{"width", 96}, {"height", 56}}}}},
                 {"detectedBleed", 0}};
  json b = p.komut("sayfa_ayar_bilgisi", {{"ayarlar", ayarlar}, {"kaynak", kaynak}, {"konum", 1}}).json();
  EXPECT_EQ(b["kutuYamalari"]["media"]["w"], 96);
  // The trim is 90 wide against the page's 80 mm, so it is 10 mm narrower, 5 mm per side; both
  // heights are 50.
  EXPECT_EQ(b["kesim"]["fark"], "Her kenardan: sağ/sol 5 mm içeride · üst/alt değişmedi");
  EXPECT_EQ(b["otoTasma"]["baslik"], "Taşma yok — otomatik üret");
  EXPECT_EQ(b["sayfa"]["konum"], 1);
  EXPECT_EQ(b["sayfa"]["ebat"]["width"], 80);
  EXPECT_EQ(b["sirt"]["ayarlar"]["frontWidth"], 150) << "the back cover's width while the front's is absent";
  EXPECT_EQ(b["sirt"]["hata"],
            "Sırt kapağın dışına taşıyor. Arka kapak + sırt + ön kapak, net kapak enine sığmalı; konumu veya "
            "kaydırmayı düzelt.")
      << "a 90 mm spine on an 80 mm cover is checked even while the marks are off";

  // Position 9 is beyond the three pages, so no page is chosen and the hint is returned.
  json bos = p.komut("sayfa_ayar_bilgisi", {{"ayarlar", ayarlar}, {"konum", 9}}).json();
  EXPECT_TRUE(bos["sayfa"]["konum"].is_null());
  EXPECT_EQ(bos["sayfa"]["ipucu"], "Ebadını ayarlamak için soldaki listeden ya da tabakadan bir sayfa seç.");

  // Changing page 0's height yields a patch whose copyOverrides has three entries for this
  // three-page job.
  json y = p.komut("sayfa_ebadi_yamasi", {{"ayarlar", ayarlar}, {"konum", 0}, {"degisen", {{"height", 40}}}}).json();
  EXPECT_EQ(y["yama"]["copyOverrides"]["0"]["height"], 40);
  EXPECT_EQ(y["yama"]["copyOverrides"].size(), 3u);
  // A 45 mm bleed is answered with a message rather than a patch.
  EXPECT_EQ(
      p.komut("sayfa_ebadi_yamasi", {{"ayarlar", ayarlar}, {"konum", 0}, {"degisen", {{"bleed", 45}}}}).json()["hata"],
      "Taşma bu sayfanın ebadından büyük olamaz; taşmayı küçült.");
}

}  // namespace
}  // namespace kolvex::app
