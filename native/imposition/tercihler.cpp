/*
 * Normalises the stored preferences record into a fixed set of keys, each read through a typed
 * helper that falls back to its default when the stored value has the wrong type, does not parse
 * or is not one of the allowed values. Lengths are rounded and clamped, booleans must be real
 * booleans, enumerations must match one of their listed texts, and company fields are cleaned of
 * control and layout characters. resetLayoutDefaults runs the same reader on an empty object, so
 * the defaults are defined in one place.
 */
#include "imposition/tercihler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/sayi.h"
#include "common/utf8.h"
#include "imposition/ayarlar.h"

namespace kolvex::imposition {

namespace {

using nlohmann::json;

// A millimetre length: a number, or a text whose first "," is a decimal point; two decimals,
// clamped to its range.
double uzunluk(const json& j, double yoksa, double enAz, double enCok) {
  double d = 0;
  // Only numbers and strings are read; booleans, null, arrays and objects give the fallback.
  if (j.is_number()) {
    d = j.get<double>();
  } else if (j.is_string()) {
    std::string metin = j.get<std::string>();
    // Only the first comma becomes a point, so "1,5" reads as 1.5; any later comma is left for the
    // parser.
    if (auto v = metin.find(','); v != std::string::npos) metin[v] = '.';
    if (!common::sayi_oku(metin, d)) return yoksa;
  } else {
    return yoksa;
  }
  // NaN would pass through std::clamp unchanged, so non-finite values are rejected first.
  if (!std::isfinite(d)) return yoksa;
  // Rounding comes before clamping: 0.04 against a 0.1 minimum rounds to 0.04 and is then raised
  // to 0.1.
  return std::clamp(common::ondalik_yuvarla(d, 2), enAz, enCok);
}

bool mantik(const json& j, bool yoksa) { return j.is_boolean() ? j.get<bool>() : yoksa; }

std::u32string sinirla(std::u32string m, std::size_t enCok) {
  // Cuts by code points, since the callers work in UTF-32.
  if (m.size() > enCok) m.resize(enCok);
  return m;
}

// A company field: control and bidirectional formatting characters become blanks, blank runs one
// blank, trimmed and cut to its limit.
std::string firma_alani(const json& j, std::size_t enCok) {
  if (!j.is_string()) return "";
  // Invalid UTF-8 is repaired before decoding so each character can be tested as a code point.
  std::u32string girdi = common::utf8_coz(common::utf8_onar(j.get<std::string>()));
  std::u32string cikti;
  for (char32_t c : girdi) {
    // Covers C0 controls, DEL, bidirectional embedding, override and isolate marks, ordinary and
    // typographic spaces, line and paragraph separators, ideographic space and the BOM; each acts
    // as a separator.
    bool bos = c < 0x20 || c == 0x7F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == U' ' ||
               c == U'\u00A0' || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x3000 ||
               c == 0xFEFF;
    if (bos) {
      // A blank is added only after a non-blank character, so leading blanks vanish and runs
      // collapse to one.
      if (!cikti.empty() && cikti.back() != U' ') cikti += U' ';
    } else {
      cikti += c;
    }
  }
  if (!cikti.empty() && cikti.back() == U' ') cikti.pop_back();
  return common::utf8_yaz(sinirla(std::move(cikti), enCok));
}

std::string kunye_kalibi(const json& j) {
  if (!j.is_string()) return std::string(kVarsayilanKunyeKalibi);
  std::string metin = common::utf8_onar(j.get<std::string>());
  // A text of only whitespace falls back to the default template; any other text is kept as
  // written, up to 300 code points.
  if (metin.find_first_not_of(" \t\r\n\f\v") == std::string::npos) return std::string(kVarsayilanKunyeKalibi);
  return common::utf8_yaz(sinirla(common::utf8_coz(metin), 300));
}

}  // namespace

json readPreferences(const json& saklanan) {
  // A non-object record is read as empty, so every key takes its default.
  static const json bos = json::object();
  const json& s = saklanan.is_object() ? saklanan : bos;
  auto al = [&](const char* k) -> const json& {
    // The static null stands for a missing key; every helper treats null as the wrong type and
    // uses its default.
    static const json yok;
    auto it = s.find(k);
    return it == s.end() ? yok : *it;
  };

  json t = json::object();
  const json& tabaka = al("cokTabaka");
  // The sheet defaults to 320 × 450 mm, each side clamped to 50–2000.
  t["cokTabaka"] = {{"w", uzunluk(tabaka.is_object() ? tabaka.value("w", json()) : json(), 320, 50, 2000)},
                    {"h", uzunluk(tabaka.is_object() ? tabaka.value("h", json()) : json(), 450, 50, 2000)}};
  t["isaretAcik"] = mantik(al("isaretAcik"), true);
  t["isaretBoy"] = uzunluk(al("isaretBoy"), 3, 0.1, 20);
  t["isaretUzaklik"] = uzunluk(al("isaretUzaklik"), 1, 0, 30);
  t["bicakBoslugu"] = uzunluk(al("bicakBoslugu"), 0, 0, 100);
  t["kenarPayi"] = uzunluk(al("kenarPayi"), 0, 0, 200);
  t["kunyeAcik"] = mantik(al("kunyeAcik"), false);
  t["kunyeKalibi"] = kunye_kalibi(al("kunyeKalibi"));
  t["surumDuyurusu"] = mantik(al("surumDuyurusu"), true);

  const json& profil = al("profil");
  auto alan = [&](const char* k, std::size_t enCok) {
    return firma_alani(profil.is_object() ? profil.value(k, json()) : json(), enCok);
  };
  t["profil"] = {{"firma", alan("firma", 120)},
                 {"telefon", alan("telefon", 40)},
                 {"adres", alan("adres", 240)},
                 {"web", alan("web", 120)},
                 {"eposta", alan("eposta", 160)}};

  const json& birim = al("birim");
  // Only these three units are kept; anything else, including "MM", becomes mm.
  t["birim"] = birim.is_string() && (birim == "mm" || birim == "cm" || birim == "in") ? birim : json("mm");
  const json& rapor = al("hataRaporu");
  // Any value other than the two answers means the question has not been asked.
  t["hataRaporu"] = rapor.is_string() && (rapor == "evet" || rapor == "hayir") ? rapor : json("sorulmadi");

  double boyut = 100;
  const json& ab = al("arayuzBoyutu");
  if (ab.is_number()) boyut = ab.get<double>();
  // A string that does not parse resets to 100; one that parses is then checked like a number.
  if (ab.is_string() && !common::sayi_oku(ab.get<std::string>(), boyut)) boyut = 100;
  // Only 115 and 130 are kept besides 100, so 120 or 115.5 become 100.
  t["arayuzBoyutu"] = (boyut == 115 || boyut == 130) ? static_cast<int>(boyut) : 100;

  // The machine records themselves are normalised by the cutting-machine rules; here only the
  // list's shape and its limit.
  json makineler = json::array();
  const json& km = al("kesimMakineleri");
  if (km.is_array())
    for (const auto& m : km)
      if (m.is_object() && makineler.size() < 20) makineler.push_back(m);
  t["kesimMakineleri"] = std::move(makineler);

  t["boyutKucult"] = mantik(al("boyutKucult"), true);
  t["pdfx4"] = mantik(al("pdfx4"), true);
  return t;
}

json resetLayoutDefaults(const json& tercihler) {
  json t = readPreferences(tercihler);
  const json varsayilan = readPreferences(json::object());
  // These are the keys a new layout takes from the preferences; unit, profile, machines and the
  // rest keep their normalised stored values.
  for (const char* k : {"cokTabaka", "isaretAcik", "isaretBoy", "isaretUzaklik", "bicakBoslugu", "kenarPayi",
                        "kunyeAcik", "kunyeKalibi"})
    t[k] = varsayilan[k];
  return t;
}

}  // namespace kolvex::imposition
