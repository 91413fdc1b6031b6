/*
 * Keeps the named layout templates as one JSON array in the library. Save, delete and edit each
 * take one process-wide mutex, read the whole list, change it in memory and write all of it back,
 * so two changes in this process cannot overwrite each other. Names are trimmed and cut by `kirp`,
 * and edits check their values and keys before locking.
 */
#include "workspace/sablon_deposu.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "common/sayi.h"
#include "common/turkce.h"
#include "common/utf8.h"
#include "imposition/ayarlar.h"
#include "imposition/dogrulama.h"
#include "workspace/sablonlar.h"

namespace kolvex::workspace {

namespace {

std::mutex& kilit() {
  static std::mutex k;
  return k;
}

// Example: "  Kartvizit\n" becomes "Kartvizit", and a name of only white space gives "". The cut
// counts decoded code points, so no multi-byte letter is split.
std::string kirp(std::string_view ad) {
  std::string m = common::utf8_onar(ad);
  auto bas = m.find_first_not_of(" \t\r\n");
  if (bas == std::string::npos) return "";
  m = m.substr(bas, m.find_last_not_of(" \t\r\n") - bas + 1);
  std::u32string u = common::utf8_coz(m);
  if (u.size() > kSablonAdiSiniri) u.resize(kSablonAdiSiniri);
  return common::utf8_yaz(u);
}

// Exact byte match on the first entry found; the case-insensitive clash test is only in
// renameTemplate.
Sablonlar::iterator bul(Sablonlar& s, std::string_view ad) {
  return std::find_if(s.begin(), s.end(), [&](const auto& e) { return e.first == ad; });
}

// The editable fields of a template card: key, label, minimum, whole number.
struct Alan {
  const char* anahtar;
  const char* etiket;
  double enAz;
  bool tam;
};
constexpr Alan kAlanlar[] = {
    {"sw", "Tabaka eni", 1, false},
    {"sh", "Tabaka boyu", 1, false},
    {"w", "Kesim eni", 1, false},
    {"h", "Kesim boyu", 1, false},
    {"cols", "Sütun", 1, true},
    {"rows", "Satır", 1, true},
    {"gx", "Yatay bıçak boşluğu", 0, false},
    {"gy", "Dikey bıçak boşluğu", 0, false},
    {"bleed", "Taşma", 0, false},
    {"margin", "Kenar payı", 0, false},
};

}  // namespace

Sablonlar templates(Kutuphane& k) {
  Sablonlar s;
  auto d = k.deger_oku(kSablonAnahtari);
  // Missing, unreadable or non-array data reads as an empty list; an entry without a string name
  // or an object template is skipped.
  if (!d || !*d || !(**d).is_array()) return s;
  for (const json& e : **d) {
    if (!e.is_object() || !e.contains("ad") || !e["ad"].is_string() || !e.contains("sablon") ||
        !e["sablon"].is_object())
      continue;
    json t = e["sablon"];
    imposition::montaji_duzelt(t);
    s.emplace_back(e["ad"].get<std::string>(), std::move(t));
  }
  return s;
}

common::Sonuc<void> storeTemplates(Kutuphane& k, const Sablonlar& sablonlar) {
  // More than 1000 entries fails with the same message as a failed write.
  if (sablonlar.size() > kSablonSiniri) return common::Basarisiz{std::string(kSablonKaydedilemedi)};
  json liste = json::array();
  for (const auto& [ad, t] : sablonlar) liste.push_back({{"ad", ad}, {"sablon", templateFromSettings(t)}});
  if (!k.deger_yaz(kSablonAnahtari, liste)) return common::Basarisiz{std::string(kSablonKaydedilemedi)};
  return {};
}

common::Sonuc<void> saveTemplate(Kutuphane& k, std::string_view ad, const json& sablon) {
  std::string a = kirp(ad);
  if (a.empty()) return common::Basarisiz{std::string(kSablonAdiBos)};
  // Checked before locking, so an invalid template never reaches the store.
  if (!sablon_gecerli(sablon)) return common::Basarisiz{std::string(kGecersizSablon)};
  std::lock_guard l(kilit());
  Sablonlar s = templates(k);
  if (auto it = bul(s, a); it != s.end())
    it->second = sablon;
  else
    s.emplace_back(a, sablon);
  return storeTemplates(k, s);
}

common::Sonuc<void> deleteTemplate(Kutuphane& k, std::string_view ad) {
  std::lock_guard l(kilit());
  Sablonlar s = templates(k);
  auto it = bul(s, ad);
  // An unknown name succeeds without writing; the name is matched as given, not trimmed.
  if (it == s.end()) return {};
  s.erase(it);
  return storeTemplates(k, s);
}

common::Sonuc<Sablonlar> renameTemplate(const Sablonlar& sablonlar, std::string_view eski, std::string_view yeni) {
  std::string a = kirp(yeni);
  if (a.empty()) return common::Basarisiz{std::string(kSablonAdiBos)};
  Sablonlar s = sablonlar;
  // An unchanged trimmed name returns the copy without checking that the old entry exists.
  if (a == eski) return s;
  const std::string kucuk = common::tr_kucuk(a);
  // The entry being renamed is skipped, so its own name may change case only; any other entry with
  // the same tr_kucuk form blocks the rename.
  for (const auto& [ad, _] : s)
    if (ad != eski && common::tr_kucuk(ad) == kucuk) return common::Basarisiz{std::string(kSablonAdiVar)};
  auto it = bul(s, eski);
  if (it == s.end()) return common::Basarisiz{std::string(kSablonYok)};
  it->first = a;
  return s;
}

common::Sonuc<void> editTemplate(Kutuphane& k, std::string_view eski, std::string_view yeni, const json& degisiklikler,
                                 common::Birim birim) {
  if (!degisiklikler.is_object()) return common::Basarisiz{std::string(kGecersizSablon)};
  for (const Alan& alan : kAlanlar) {
    auto it = degisiklikler.find(alan.anahtar);
    if (it == degisiklikler.end()) continue;
    double v = it->is_number() ? it->get<double>() : NAN;
    // A non-number became NaN and fails here; a whole field fails on 2.5 because floor gives 2. An
    // example message is "Sütun: 1 ya da daha büyük tam sayı yaz.", and lengths are shown in the
    // caller's unit.
    if (!std::isfinite(v) || v < alan.enAz || (alan.tam && v != std::floor(v))) {
      if (alan.tam)
        return common::Basarisiz{std::string(alan.etiket) + ": " + common::js_metin(alan.enAz) +
                                 " ya da daha büyük tam sayı yaz."};
      return common::Basarisiz{std::string(alan.etiket) + ": " + common::formatLength(alan.enAz, birim) + " " +
                               std::string(common::birim_bilgisi(birim).kisa) + " ya da daha büyük sayı yaz."};
    }
  }
  // Keys other than mode, marks and the ten fields make the whole card invalid.
  for (auto it = degisiklikler.begin(); it != degisiklikler.end(); ++it) {
    const bool bilinen =
        it.key() == "mode" || it.key() == "marks" ||
        std::any_of(std::begin(kAlanlar), std::end(kAlanlar), [&](const Alan& a) { return it.key() == a.anahtar; });
    if (!bilinen) return common::Basarisiz{std::string(kGecersizSablon)};
  }

  std::lock_guard l(kilit());
  auto s = renameTemplate(templates(k), eski, yeni);
  if (!s) return common::Basarisiz{s.hata()};
  auto it = bul(*s, kirp(yeni));
  json& t = it->second;
  // A new or changed trim width or height drops the art size, which applyTemplate then takes from
  // the job.
  for (const char* k2 : {"w", "h"})
    if (degisiklikler.contains(k2) && (!t.contains(k2) || t[k2] != degisiklikler[k2])) {
      t.erase("artW");
      t.erase("artH");
    }
  for (auto d = degisiklikler.begin(); d != degisiklikler.end(); ++d) t[d.key()] = d.value();
  if (degisiklikler.contains("bleed")) t["autoBleed"] = false;
  // Checked after the overlay. `t` refers into *s, so storing *s writes the edit, and a failure
  // stores nothing.
  if (!sablon_gecerli(t)) return common::Basarisiz{std::string(kGecersizSablon)};
  return storeTemplates(k, *s);
}

bool sablon_gecerli(const json& sablon) {
  if (!sablon.is_object()) return false;
  json ayarlar = imposition::defaultSettings(1, 210, 297);
  // Template keys override the defaults of one page of 210 × 297; the result is valid when
  // validateSettings lists no problem.
  for (auto it = sablon.begin(); it != sablon.end(); ++it) ayarlar[it.key()] = it.value();
  imposition::montaji_duzelt(ayarlar);
  return imposition::validateSettings(ayarlar).empty();
}

}  // namespace kolvex::workspace
