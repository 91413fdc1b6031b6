/*
 * Reads, saves and merges the stored preferences record. changePreferences reads through
 * readPreferences and writes through savePreferences, both of which normalise, while holding one
 * mutex that is shared by every Kutuphane in the process.
 */
#include "workspace/tercih_deposu.h"

#include <mutex>

#include "imposition/tercihler.h"

namespace kolvex::workspace {

namespace {
std::mutex& degisim_kilidi() {
  static std::mutex k;
  return k;
}
}  // namespace

json readPreferences(Kutuphane& k) {
  auto s = k.deger_oku(kTercihAnahtari);
  return imposition::readPreferences(s && *s ? **s : json::object());
}

common::Sonuc<json> savePreferences(Kutuphane& k, const json& tercihler) {
  json t = imposition::readPreferences(tercihler);
  if (!k.deger_yaz(kTercihAnahtari, t)) return common::Basarisiz{std::string(kAyarKaydedilemedi)};
  return t;
}

common::Sonuc<json> changePreferences(Kutuphane& k, const json& degisen) {
  std::lock_guard kilit(degisim_kilidi());
  json t = readPreferences(k);
  // Only top-level keys are replaced, each by its whole value. A change that is not an object just
  // saves the stored record again.
  if (degisen.is_object())
    for (auto it = degisen.begin(); it != degisen.end(); ++it) t[it.key()] = it.value();
  return savePreferences(k, t);
}

}  // namespace kolvex::workspace
