/*
 * Screens the label job's stored sticker records before use: page-number keys pass only a digit
 * check, each number goes through the json_alanlari readers with its own range and default, and
 * image source maps are merged key by key. Malformed input turns into defaults, null or missing
 * entries, never an error.
 */
#include "labels/sticker.h"

#include "labels/json_alanlari.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kolvex::labels {

using nlohmann::json;

using alan::aralikta;
using alan::mantik;
using alan::sayi;
using alan::secenek;

namespace {

// A page number key: decimal digits without a leading zero, at least 1.
bool sayfa_anahtari(std::string_view s) {
  // At most nine digits keeps the number below 10^9, inside a 32-bit int; "", "0" and "07" fail.
  return !s.empty() && s.size() <= 9 && s[0] != '0' &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

json resim_kaynagi(std::string_view ad, std::uint32_t genislik, std::uint32_t yukseklik, bool dpiTahmini) {
  json r = {{"ad", ad}, {"px", {genislik, yukseklik}}};
  if (dpiTahmini) r["dpiTahmini"] = true;
  return r;
}

json sticker_normalle(const json& s) {
  json enBuyuk = nullptr;
  if (s.is_object() && s.contains("enBuyuk")) {
    const json& e = s["enBuyuk"];
    auto w = sayi(e, "w"), h = sayi(e, "h");
    // A maximum size is kept only when both sides are present and positive; each is then clamped
    // to 1…2000, so {w 5000, h 0.5} becomes {2000, 1}.
    if (w && h && *w > 0 && *h > 0) enBuyuk = {{"w", std::clamp(*w, 1.0, 2000.0)}, {"h", std::clamp(*h, 1.0, 2000.0)}};
  }
  // Read first because it is the upper end of bicakIceri's range two lines below.
  const double beyazKenar = aralikta(s, "beyazKenar", 2, 0, 10);
  return {
      {"enBuyuk", enBuyuk},
      {"beyazKenar", beyazKenar},
      {"bicakIceri", aralikta(s, "bicakIceri", 0, 0, beyazKenar)},
      {"aralik", aralikta(s, "aralik", 2, 0, 50)},
      {"donmeKipi", secenek(s, "donmeKipi", {"serbest", "dik", "yok"})},
      {"tabakayiDoldur", mantik(s, "tabakayiDoldur", true)},
      {"kenarBoslugu", aralikta(s, "kenarBoslugu", 5, 0, 100)},
      {"parca", secenek(s, "parca", {"tek", "ayri"})},
      {"icBosluklariKes", mantik(s, "icBosluklariKes", false)},
      {"kaynak", secenek(s, "kaynak", {"otomatik", "saydam", "beyaz"})},
      {"saydamlikEsigi", std::round(aralikta(s, "saydamlikEsigi", 128, 1, 255))},
      {"beyazEsigi", std::round(aralikta(s, "beyazEsigi", 240, 1, 255))},
      {"aciAdimi", aralikta(s, "aciAdimi", 15, 1, 90)},
  };
}

json sticker_ogesi_normalle(const json& oge) {
  json r = json::object();
  // A fractional or negative count is dropped, not rounded; 0 is kept, and dizim_girdisi later
  // leaves such a page out of nesting.
  if (auto adet = sayi(oge, "adet"); adet && *adet >= 0 && *adet <= 100000 && std::floor(*adet) == *adet)
    r["adet"] = static_cast<std::int64_t>(*adet);
  if (auto aci = sayi(oge, "aci")) {
    // fmod keeps the dividend's sign, so -30 stays -30 and becomes 330; the ≥ 360 test catches a
    // tiny negative such as -1e-15, whose sum with 360 rounds to exactly 360.
    double a = std::fmod(*aci, 360.0);
    if (a < 0) a += 360;
    r["aci"] = a >= 360 ? 0.0 : a;
  }
  return r.empty() ? json(nullptr) : r;
}

json sticker_ogeleri_normalle(const json& ogeler) {
  json r = json::object();
  if (!ogeler.is_object()) return r;
  for (auto it = ogeler.begin(); it != ogeler.end(); ++it) {
    if (!sayfa_anahtari(it.key())) continue;
    json oge = sticker_ogesi_normalle(it.value());
    if (!oge.is_null()) r[it.key()] = std::move(oge);
  }
  return r;
}

json kaynaklari_birlestir(const json& eski, const json& yeni) {
  // Keys of eski are never removed; a valid key of yeni replaces that entry whole, and a
  // non-object eski starts from an empty map.
  json r = eski.is_object() ? eski : json::object();
  if (!yeni.is_object()) return r;
  for (auto it = yeni.begin(); it != yeni.end(); ++it) {
    if (sayfa_anahtari(it.key()) && it.value().is_object()) r[it.key()] = it.value();
  }
  return r;
}

}  // namespace kolvex::labels
