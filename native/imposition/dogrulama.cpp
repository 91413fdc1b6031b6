#include "imposition/dogrulama.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "common/sayi.h"
#include "imposition/ayarlar.h"

namespace kolvex::imposition {

namespace {

using nlohmann::json;

const json* bul(const json& j, const char* ad) {
  auto it = j.find(ad);
  return it == j.end() ? nullptr : &*it;
}
// Present: there and not null (a stored record has no other way to leave a key out).
const json* var(const json& j, const char* ad) {
  const json* d = bul(j, ad);
  return d && !d->is_null() ? d : nullptr;
}
bool sonlu(const json* d) { return d && d->is_number() && std::isfinite(d->get<double>()); }
bool tamsayi(const json* d) { return sonlu(d) && std::floor(d->get<double>()) == d->get<double>(); }
double deger(const json* d) { return d->get<double>(); }
bool biri(const json* d, std::initializer_list<std::string_view> secenekler) {
  if (!d || !d->is_string()) return false;
  const auto& s = d->get_ref<const std::string&>();
  return std::find(secenekler.begin(), secenekler.end(), s) != secenekler.end();
}
const std::initializer_list<std::string_view> kKonumlar = {
    "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
bool ceyrek(const json* d) { return tamsayi(d) && std::fmod(deger(d), 90) == 0; }

bool veri_adresi(const json& isaret) {
  auto basliyor = [&](const char* ad, std::string_view onek) {
    const json* d = var(isaret, ad);
    return d && d->is_string() && d->get_ref<const std::string&>().starts_with(onek);
  };
  return basliyor("png", "data:image/png;base64,") || basliyor("pdf", "data:application/pdf;base64,");
}

bool goz_isareti_gecersiz(const json& j) {
  const json* liste = var(j, "eyeMarks");
  if (!liste) return false;
  if (!liste->is_array()) return true;
  for (const auto& m : *liste) {
    if (!m.is_object() || !veri_adresi(m)) return true;
    const json *x = bul(m, "x"), *y = bul(m, "y"), *w = bul(m, "width"), *h = bul(m, "height");
    if (!sonlu(x) || !sonlu(y) || !sonlu(w) || !sonlu(h)) return true;
    if (deger(x) < 0 || deger(y) < 0 || deger(w) <= 0 || deger(h) <= 0) return true;
  }
  return false;
}

bool serit_gecersiz(const json& j) {
  const json* acik = var(j, "strip");
  if (!acik || !(acik->is_boolean() && acik->get<bool>())) return false;
  if (!biri(bul(j, "stripEdge"), {"top", "bottom", "left", "right"})) return true;
  if (const json* d = var(j, "stripLength"); d && !biri(d, {"long", "short"})) return true;
  if (const json* d = var(j, "stripAlign"); d && !biri(d, {"start", "center", "end"})) return true;
  const json* pay = bul(j, "stripMargin");
  return !sonlu(pay) || !sonlu(bul(j, "stripX")) || !sonlu(bul(j, "stripY")) || deger(pay) < 0;
}

// The quarter-turn and choice keys that only the panels' controls keep valid, each with its own
// message, in the order they are checked.
void secimleri_denetle(const json& j, const std::function<void(std::string)>& ekle) {
  auto secim = [&](const char* anahtar, std::initializer_list<std::string_view> secenekler, const char* ileti) {
    if (const json* d = var(j, anahtar); d && !biri(d, secenekler)) ekle(ileti);
  };
  secim("position", kKonumlar, "Geçersiz yerleşim konumu.");
  secim("contentPosition", kKonumlar, "Geçersiz içerik konumu.");
  secim("mirror", {"none", "horizontal", "vertical"}, "Geçersiz ters çevirme ayarı.");
  secim("backFlip", {"horizontal", "vertical"}, "Geçersiz arka yüz çevirme yönü.");
  secim("binding", {"left", "right"}, "Geçersiz cilt yönü.");
  secim("mixedFlow", {"rows", "columns"}, "Geçersiz karışık ebat dizilişi.");
  secim("mixedAlign", {"center", "start"}, "Geçersiz karışık ebat hizalaması.");
  if (const json* d = var(j, "rotation"); d && !ceyrek(d)) ekle("Dönüş 90°’nin katı olmalı.");
  if (const json* d = var(j, "contentRotation"); d && !ceyrek(d)) ekle("İçerik dönüşü 90°’nin katı olmalı.");
  if (const json* d = var(j, "rotations");
      d && (!d->is_object() || std::any_of(d->begin(), d->end(), [](const json& v) { return !ceyrek(&v); })))
    ekle("Sayfa ve hücre dönüşleri 90°’nin katı olmalı.");
}

bool kose_gecersiz(const json& j) {
  const json* kesim = var(j, "kesim");
  const json* oto = kesim && kesim->is_object() ? var(*kesim, "otomatik") : nullptr;
  const json* kose = oto && oto->is_object() ? var(*oto, "kose") : nullptr;
  return kose && !(sonlu(kose) && deger(kose) >= 0 && deger(kose) <= 50);
}

}  // namespace

std::vector<std::string> validateSettings(const json& j, common::Birim birim) {
  std::vector<std::string> iletiler;
  auto ekle = [&](std::string m) {
    if (std::find(iletiler.begin(), iletiler.end(), m) == iletiler.end()) iletiler.push_back(std::move(m));
  };
  if (!j.is_object()) return {"İşte en az bir sayfa bulunmalı."};

  if (goz_isareti_gecersiz(j)) ekle("Eye mark görseli veya ölçüsü geçersiz.");
  if (serit_gecersiz(j)) ekle("CMYK şeridi konumu geçersiz.");
  for (auto [anahtar, ad] : {std::pair{"fixedFront", "Sabit ön yüz"}, std::pair{"fixedBack", "Sabit arka yüz"}})
    if (const json* d = var(j, anahtar); d && !(tamsayi(d) && deger(d) >= 0))
      ekle(std::string(ad) + " sayfası geçersiz: tam sayı olmalı (0 = kapalı).");
  const json* kip = bul(j, "mode");
  if (!(kip && kip->is_string() && kip_oku(kip->get<std::string>()))) ekle("Geçersiz düzen türü.");
  const json* montaj = bul(j, "pattern");
  if (!(montaj && montaj->is_string() && montaj_oku(montaj->get<std::string>()))) ekle("Geçersiz montaj türü.");
  secimleri_denetle(j, ekle);

  for (const char* k : {"gx", "gy", "bleed", "margin", "markLength", "markOffset", "cropLeft", "cropRight", "cropTop",
                        "cropBottom", "creep"}) {
    const json* d = bul(j, k);
    if (!sonlu(d) || deger(d) < 0 || deger(d) > 2000) ekle("Boşluk ve taşma ölçüleri geçersiz.");
  }
  for (const char* k : {"offsetX", "offsetY", "backOffsetX", "backOffsetY", "contentX", "contentY"})
    if (const json* d = var(j, k); d && !sonlu(d)) ekle("Boşluk ve taşma ölçüleri geçersiz.");

  const json* forma = bul(j, "signature");
  if (!(tamsayi(forma) && (deger(forma) == 0 || deger(forma) == 4 || deger(forma) == 8 || deger(forma) == 16 ||
                           deger(forma) == 32)))
    ekle("Geçersiz forma boyutu.");
  if (!biri(bul(j, "crop"), {"trim", "crop", "media", "bleed", "art", "custom"})) ekle("Geçersiz kırpma kutusu.");
  if (const json* d = var(j, "otoTasma"); d && !biri(d, {"aynala", "uzat", "kapali"}))
    ekle("Otomatik taşma ayarı geçersiz.");
  if (const json* d = var(j, "etiketIsi"); d && !d->is_boolean()) ekle("Etiket işi ayarı geçersiz.");
  if (kose_gecersiz(j)) ekle("Bıçak izinin köşe yuvarlaklığı 0–50 mm olmalı.");

  const json* olcek = bul(j, "scalePercent");
  if (!sonlu(olcek) || deger(olcek) <= 0)
    ekle("Ölçek sıfırdan büyük olmalı.");
  else if (deger(olcek) > kEnBuyukOlcek)
    ekle("Ölçek en çok %" + common::tr_sayi(kEnBuyukOlcek, 0) + " olabilir.");
  if (const json* d = var(j, "scale"); d && !biri(d, {"off", "fit", "fill", "stretch", "manual"}))
    ekle("Geçersiz ölçekleme türü.");

  // The art size may be 0 ("as the trim"), the sheet and trim sizes may not.
  for (const char* k : {"sw", "sh", "w", "h", "artW", "artH"}) {
    bool art = k[0] == 'a';
    const json* d = art ? var(j, k) : bul(j, k);
    if (art && !d) continue;
    if (!sonlu(d) || deger(d) < 0 || (deger(d) == 0 && !art) || deger(d) > 2000)
      ekle("Tabaka ve sayfa ölçüleri 0–" + common::girdi_metni(2000, birim) + " " +
           std::string(common::birim_bilgisi(birim).kisa) + " arasında olmalı.");
  }
  for (const char* k : {"rows", "cols"}) {
    const json* d = bul(j, k);
    if (!tamsayi(d) || deger(d) < 1 || deger(d) > 100) ekle("Satır ve sütun sayısı 1–100 arasında olmalı.");
  }

  const json* ic = var(j, "contentInset");
  double icPay = ic ? (sonlu(ic) ? deger(ic) : NAN) : 0;
  if (!std::isfinite(icPay) || icPay < 0) {
    ekle("İçerik kenar boşluğu eksi olamaz.");
  } else {
    auto etkin = [&](const char* art, const char* kesim) {
      const json* a = bul(j, art);
      if (sonlu(a) && deger(a) != 0) return deger(a);
      const json* k = bul(j, kesim);
      return sonlu(k) ? deger(k) : 0.0;
    };
    if (2 * icPay >= std::min(etkin("artW", "w"), etkin("artH", "h")))
      ekle("İçerik kenar boşluğu sayfanın yarısından küçük olmalı.");
  }

  if (const json* d = var(j, "splitEvery"); d && !(sonlu(d) && deger(d) == 0) && !(tamsayi(d) && deger(d) >= 1))
    ekle("Bölme aralığı en az 1 tabaka olmalı.");
  const json* sira = bul(j, "order");
  if (!sira || !sira->is_array() || sira->empty()) ekle("İşte en az bir sayfa bulunmalı.");
  return iletiler;
}

}  // namespace kolvex::imposition
