// The settings check: each rule's message, their order, and the records from files that no input
// control has seen.
#include <gtest/gtest.h>

#include <cmath>

#include "imposition/dogrulama.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::is_ayarlari;
using nlohmann::json;

// Each case patches one key into a valid job and compares only the first message. The strip is not
// checked while it is off, and a splitEvery of 0 passes. Null back offsets and −90 content
// rotation are accepted.
TEST(Dogrulama, Iletiler) {
  // A data URL used for the eye-mark cases whose size, not image, is at fault; the "x" case stands
  // for an unusable image.
  const std::string png = "data:image/png;base64,AAAA";
  struct Durum {
    const char* ad;
    json yama;
    std::string ilk;  // "" = valid
  } durumlar[] = {
      {"gecerli", {}, ""},
      {"yalniz bos sayfalar", {{"order", {nullptr, nullptr}}}, ""},
      {"goz isareti gorsel",
       {{"eyeMarks", {{{"png", "x"}, {"x", 1}, {"y", 1}, {"width", 2}, {"height", 2}}}}},
       "Eye mark görseli veya ölçüsü geçersiz."},
      {"goz isareti olcu",
       {{"eyeMarks", {{{"png", png}, {"x", -1}, {"y", 1}, {"width", 2}, {"height", 2}}}}},
       "Eye mark görseli veya ölçüsü geçersiz."},
      {"goz isareti gecerli",
       {{"eyeMarks", {{{"pdf", "data:application/pdf;base64,AA"}, {"x", 0}, {"y", 1}, {"width", 2}, {"height", 2}}}}},
       ""},
      {"serit kenari", {{"strip", true}, {"stripEdge", "middle"}}, "CMYK şeridi konumu geçersiz."},
      {"serit kapaliyken bakilmaz", {{"strip", false}, {"stripEdge", "middle"}}, ""},
      {"serit hizasi", {{"strip", true}, {"stripAlign", "left"}}, "CMYK şeridi konumu geçersiz."},
      {"sabit on", {{"fixedFront", 1.5}}, "Sabit ön yüz sayfası geçersiz: tam sayı olmalı (0 = kapalı)."},
      {"sabit arka", {{"fixedBack", -1}}, "Sabit arka yüz sayfası geçersiz: tam sayı olmalı (0 = kapalı)."},
      {"kip", {{"mode", "grid"}}, "Geçersiz düzen türü."},
      {"montaj", {{"pattern", "spiral"}}, "Geçersiz montaj türü."},
      {"bosluk eksi", {{"gx", -1}}, "Boşluk ve taşma ölçüleri geçersiz."},
      {"tasma cok", {{"bleed", 2001}}, "Boşluk ve taşma ölçüleri geçersiz."},
      {"kayma metin", {{"creep", "1"}}, "Boşluk ve taşma ölçüleri geçersiz."},
      {"forma", {{"signature", 12}}, "Geçersiz forma boyutu."},
      {"kirpma", {{"crop", "page"}}, "Geçersiz kırpma kutusu."},
      {"oto tasma", {{"otoTasma", "evet"}}, "Otomatik taşma ayarı geçersiz."},
      {"etiket isi", {{"etiketIsi", 1}}, "Etiket işi ayarı geçersiz."},
      {"kose", {{"kesim", {{"otomatik", {{"kose", 51}}}}}}, "Bıçak izinin köşe yuvarlaklığı 0–50 mm olmalı."},
      {"olcek sifir", {{"scalePercent", 0}}, "Ölçek sıfırdan büyük olmalı."},
      {"tabaka", {{"sw", 0}}, "Tabaka ve sayfa ölçüleri 0–2000 mm arasında olmalı."},
      {"sayfa buyuk", {{"h", 2000.5}}, "Tabaka ve sayfa ölçüleri 0–2000 mm arasında olmalı."},
      {"sutun", {{"cols", 101}}, "Satır ve sütun sayısı 1–100 arasında olmalı."},
      {"satir kesirli", {{"rows", 1.5}}, "Satır ve sütun sayısı 1–100 arasında olmalı."},
      {"ic bosluk eksi", {{"contentInset", -1}}, "İçerik kenar boşluğu eksi olamaz."},
      {"ic bosluk yarim", {{"contentInset", 25}}, "İçerik kenar boşluğu sayfanın yarısından küçük olmalı."},
      {"ic bosluk resim olcusune gore",
       {{"contentInset", 24}, {"artH", 40}},
       "İçerik kenar boşluğu sayfanın yarısından küçük olmalı."},
      {"bolme", {{"splitEvery", 2.5}}, "Bölme aralığı en az 1 tabaka olmalı."},
      {"bolme sifir", {{"splitEvery", 0}}, ""},
      {"bos liste", {{"order", json::array()}}, "İşte en az bir sayfa bulunmalı."},
      // Records from files: values no control would let through.
      {"kaydirma sayi degil", {{"offsetX", "12"}}, "Boşluk ve taşma ölçüleri geçersiz."},
      {"arka kaydirma", {{"backOffsetY", nullptr}}, ""},
      {"donus ceyrek degil", {{"rotation", 45}}, "Dönüş 90°’nin katı olmalı."},
      {"icerik donusu", {{"contentRotation", 30}}, "İçerik dönüşü 90°’nin katı olmalı."},
      {"hucre donusu", {{"rotations", {{"slot:1", 30}}}}, "Sayfa ve hücre dönüşleri 90°’nin katı olmalı."},
      {"eksi ceyrek", {{"contentRotation", -90}}, ""},
      {"konum", {{"position", "middle"}}, "Geçersiz yerleşim konumu."},
      {"icerik konumu", {{"contentPosition", 5}}, "Geçersiz içerik konumu."},
      {"ayna", {{"mirror", "both"}}, "Geçersiz ters çevirme ayarı."},
      {"cevirme", {{"backFlip", "diagonal"}}, "Geçersiz arka yüz çevirme yönü."},
      {"cilt", {{"binding", "top"}}, "Geçersiz cilt yönü."},
      {"karisik dizilis", {{"mixedFlow", "spiral"}}, "Geçersiz karışık ebat dizilişi."},
      {"karisik hiza", {{"mixedAlign", "end"}}, "Geçersiz karışık ebat hizalaması."},
      {"olcek turu", {{"scale", "zoom"}}, "Geçersiz ölçekleme türü."},
      {"olcek asiri", {{"scalePercent", 1e9}}, "Ölçek en çok %10.000 olabilir."},
      {"resim olcusu eksi", {{"artW", -5}}, "Tabaka ve sayfa ölçüleri 0–2000 mm arasında olmalı."},
  };
  for (const auto& d : durumlar) {
    // validateSettings returns every message in rule order, and only the first is compared here.
    auto iletiler = validateSettings(is_ayarlari(2, 90, 50, d.yama));
    EXPECT_EQ(iletiler.empty() ? "" : iletiler.front(), d.ilk) << d.ad;
  }
}

// Five faults give four messages, in a fixed order led by the layout mode. The bad gx and gy share
// one message, so each rule reports at most once.
TEST(Dogrulama, SiraTekrarVeBirim) {
  auto iletiler = validateSettings(
      is_ayarlari(1, 90, 50, {{"gx", -1}, {"gy", -1}, {"mode", "x"}, {"sw", -1}, {"order", json::array()}}));
  EXPECT_EQ(iletiler, (std::vector<std::string>{"Geçersiz düzen türü.", "Boşluk ve taşma ölçüleri geçersiz.",
                                                "Tabaka ve sayfa ölçüleri 0–2000 mm arasında olmalı.",
                                                "İşte en az bir sayfa bulunmalı."}));
  // The size limit follows the display unit: 2000 mm = 200 cm = 2000 / 25.4 ≈ 78,74 inches, with a
  // decimal comma.
  EXPECT_EQ(validateSettings(is_ayarlari(1, 90, 50, {{"w", 0}}), common::Birim::cm).front(),
            "Tabaka ve sayfa ölçüleri 0–200 cm arasında olmalı.");
  EXPECT_EQ(validateSettings(is_ayarlari(1, 90, 50, {{"w", 0}}), common::Birim::inc).front(),
            "Tabaka ve sayfa ölçüleri 0–78,74 inç arasında olmalı.");
  json nan = is_ayarlari(1, 90, 50);
  // A NaN offset is rejected the same way as the string "12".
  nan["offsetY"] = std::nan("");
  EXPECT_EQ(validateSettings(nan).front(), "Boşluk ve taşma ölçüleri geçersiz.");
}

}  // namespace
}  // namespace kolvex::imposition
