// Variable fields in the composed sheets: each record's text and code on its page, and the
// export's stop messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "compose/dizgi_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"

namespace kolvex::compose {
namespace {

using nlohmann::json;

// One white 90 × 50 mm page.
std::string kart() {
  // The media is 90 × 50 mm in points, about 255.1 × 141.7. The white fill runs to 300 × 300 and
  // is cut by that box.
  deneme::SayfaTanimi s;
  s.media = {0, 0, 90 * 72 / 25.4, 50 * 72 / 25.4};
  s.icerik = "1 1 1 rg 0 0 300 300 re f";
  return deneme::kaynak_pdf({s});
}

// Wraps fields and data into a one-column, one-row layout whose variable-data section asks for 3
// copies. The tests read three pages, one per record of kVeri.
json is(const json& alanlar, const json& veri) {
  return {{"mode", "multi"}, {"cols", 1},
          {"rows", 1},       {"sw", 110},
          {"sh", 70},        {"vdp", {{"enabled", true}, {"copies", 3}, {"data", veri}, {"fields", alanlar}}}};
}

const json kVeri = {{"columns", {"Ad", "Kod"}},
                    {"rows",
                     {{{"Ad", "Ayşe Işık"}, {"Kod", "K-001"}},
                      {{"Ad", "Ömer Çelik"}, {"Kod", "K-002"}},
                      {{"Ad", "İpek Güneş"}, {"Kod", "K-003"}}}}};

json metin(const std::string& kalip, json ek = json::object()) {
  json a = {{"kind", "text"}, {"name", "Ad"}, {"template", kalip}, {"x", 5}, {"y", 5}, {"w", 45}, {"h", 8}};
  // update overwrites the defaults key by key, so a row can move or restyle a single field, such
  // as the QR's x.
  a.update(ek);
  return a;
}

json kod(const std::string& kalip, json ek = json::object()) {
  // The QR box spans x 55 to 85 mm, inside the 90 mm card. The stop case that sets x to 70 pushes
  // its right edge to 100 mm.
  json a = {
      {"kind", "code"}, {"symbology", "qrcode"}, {"name", "QR"}, {"template", kalip}, {"x", 55}, {"y", 5}, {"w", 30},
      {"h", 30}};
  a.update(ek);
  return a;
}

TEST(AlanDizgisi, EachRecordsTextAndCodeOnItsPage) {
  const std::string pdf = kart();
  const std::string cikti =
      deneme::diz(pdf, deneme::ayarlar(pdf, is({metin("{Ad}", {{"harf", "buyuk"}}), kod("$Kod")}, kVeri)));
  ASSERT_FALSE(cikti.empty());
  EXPECT_TRUE(deneme::qpdf_temiz(cikti));
  kolvex::deneme::GeciciKlasor klasor;
  const auto yol = klasor / "alanlar.pdf";
  kolvex::deneme::dosya_yaz(yol, cikti);
  const char* adlar[] = {"AYŞE IŞIK", "ÖMER ÇELİK", "İPEK GÜNEŞ"};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const std::string no = std::to_string(s + 1);
    // -f and -l limit pdftotext to page s + 1, so each name is looked for only on its own record's
    // page.
    const std::string yazi = kolvex::deneme::arac("pdftotext", {"-f", no, "-l", no, yol.string(), "-"}).cikti;
    EXPECT_NE(yazi.find(adlar[s]), std::string::npos) << yazi;
    // Scaling by 300/72 renders at 300 dpi. The pixels are then written as a binary PPM, which
    // ZXingReader opens.
    const render::Goruntu g = deneme::ciz(cikti, s, 300 / 72.0);
    const auto resim = klasor / "sayfa.ppm";
    kolvex::deneme::dosya_yaz(resim, "P6\n" + std::to_string(g.genislik) + " " + std::to_string(g.yukseklik) +
                                         "\n255\n" + std::string(g.piksel.begin(), g.piksel.end()));
    const std::string okunan = kolvex::deneme::arac("ZXingReader", {resim.string()}).cikti;
    // The reader's "Text:" line must hold exactly the code of this page's record.
    EXPECT_NE(okunan.find("Text:       \"K-00" + no + "\""), std::string::npos) << okunan;
  }
}

TEST(AlanDizgisi, StopsBeforeAnythingIsDrawn) {
  const std::string pdf = kart();
  // The fields as an explicit array: a braced single value is a copy for one compiler and a
  // one-element array for another.
  struct Durum {
    const char* ad;
    json alanlar, veri;
    const char* ileti;
  } durumlar[] = {
      {"veri yok", json::array({metin("{Ad}")}), json::object(),
       "Değişken veri alanları veri bekliyor ama veri yüklenmedi ({Ad})."},
      {"sütun yok", json::array({metin("{Soyad}")}), kVeri,
       "Değişken veride bulunamayan sütun: \"Ad\" alanı {Soyad} sütununu arıyor. Veri dosyasındaki başlıklar: Ad, "
       "Kod."},
      {"kod kesim dışında", json::array({kod("$Kod", {{"x", 70}})}), kVeri,
       "Barkod / QR alanı kesimin dışına taşıyor: \"QR\" (QR kod)."},
      {"kurulu olmayan yazı tipi", json::array({metin("{Ad}", {{"font", "sistem:Yok Sans"}})}), kVeri,
       "\"Ad\" alanının yazı tipi (Yok Sans) yüklenemedi: \"Yok Sans\" yazı tipi bu bilgisayarda kurulu değil."},
      {"olmayan harf", json::array({metin("{Ad} \u4e2d")}), kVeri,
       "alanının yazı tipinde olmayan harf var: \u4e2d — kayıt 1, 2, 3."},
      {"boş barkod", json::array({kod("$Kod")}), json{{"columns", {"Kod"}}, {"rows", {{{"Kod", "1"}}, {{"Kod", " "}}}}},
       "Değişken veride 1 kayıtta barkod boş: kayıt 2. Bu kayıtlar barkodsuz basılırdı"},
      {"basılamayan barkod", json::array({kod("$Ad", {{"symbology", "ean13"}})}), kVeri,
       "Değişken veride 3 barkod basılamıyor: Kayıt 1 (QR: “Ayşe Işık”)"},
      {"kart dışına taşan yazı", json::array({metin(std::string(80, 'W'), {{"autoShrink", false}})}), kVeri,
       "\"Ad\" alanında yazı kartın dışına taşıyor (kayıt 1, 2, 3): komşu karta basılır."},
  };
  for (const auto& d : durumlar) {
    // A stop comes back as a message text, and each row checks only a fragment of it, so the
    // wording around that fragment can change without failing the row.
    const std::string h = deneme::hata(pdf, deneme::ayarlar(pdf, is(d.alanlar, d.veri)));
    EXPECT_NE(h.find(d.ileti), std::string::npos) << d.ad << ": " << h;
    EXPECT_FALSE(h.empty()) << d.ad;
    // The preview draws the sheet and lists the stop among its warnings.
    Notlar notlar;
    DizgiSecenekleri onizleme;
    onizleme.onizleme = true;
    // With preview on, the same inputs still produce a sheet that qpdf accepts, and the stop
    // message must appear among the notes instead of ending the export.
    const std::string cikti = deneme::diz(pdf, deneme::ayarlar(pdf, is(d.alanlar, d.veri)), &notlar, onizleme);
    EXPECT_TRUE(deneme::qpdf_temiz(cikti)) << d.ad;
    EXPECT_TRUE(std::any_of(notlar.liste().begin(), notlar.liste().end(), [&](const std::string& n) {
      return n.find(d.ileti) != std::string::npos;
    })) << d.ad;
  }
}

}  // namespace
}  // namespace kolvex::compose
