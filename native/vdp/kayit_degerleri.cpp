/*
 * Reads the job's vdp settings from JSON and builds the ordered column-to-text list for one copy.
 * vdp_oku keeps only fields of the expected JSON type. It reads generated-column settings for each
 * kind uretilen_turler lists, except "numara". recordValues adds table columns, then the serial
 * column, then generated columns. The first column with a given key wins, so later ones never
 * shadow it.
 */
#include "vdp/kayit_degerleri.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "vdp/sutun_anahtari.h"

namespace kolvex::vdp {

Vdp vdp_oku(const nlohmann::json& j) {
  Vdp v;
  // Anything but a JSON object gives the default settings.
  if (!j.is_object()) return v;
  if (auto it = j.find("enabled"); it != j.end() && it->is_boolean()) v.enabled = it->get<bool>();
  if (auto it = j.find("data"); it != j.end()) v.data = tablo_oku(*it);
  if (auto it = j.find("copies"); it != j.end() && it->is_number()) v.copies = it->get<double>();
  if (auto it = j.find("ozel"); it != j.end() && it->is_object())
    for (const auto& t : uretilen_turler())
      if (t.id != "numara")
        if (auto o = it->find(std::string(t.id)); o != it->end() && o->is_object())
          v.ozel.emplace(std::string(t.id), ozel_oku(t.id, *o));
  return v;
}

KayitDegerleri recordValues(const Vdp& v, std::int64_t kopya, const KayitBaglami& b) {
  KayitDegerleri d;
  const Tablo& t = v.data;
  const std::vector<std::string>* satir = nullptr;
  // Copies cycle through the rows, so with 3 rows copy 4 gets row 1. With no rows satir stays null
  // and every table column gets empty text.
  if (!t.rows.empty()) satir = &t.rows[static_cast<std::size_t>(kopya % static_cast<std::int64_t>(t.rows.size()))];
  std::unordered_set<std::string> anahtarlar;
  std::string seriAnahtari = t.numbering ? columnKey(t.numbering->column) : std::string();
  for (std::size_t c = 0; c < t.columns.size(); ++c) {
    std::string k = columnKey(t.columns[c]);
    if (t.numbering && k == seriAnahtari) continue;  // the serial number wins over the table
    // Of table columns sharing a key only the first is kept; a row shorter than the header gives
    // "" for the missing cells.
    if (!anahtarlar.insert(k).second) continue;
    d.emplace_back(t.columns[c], satir && c < satir->size() ? (*satir)[c] : std::string());
  }
  if (t.numbering) {
    d.emplace_back(t.numbering->column, serialText(*t.numbering, kopya));
    anahtarlar.insert(seriAnahtari);
  }
  for (const auto& tur : uretilen_turler()) {
    auto it = v.ozel.find(tur.id);
    if (it == v.ozel.end() || it->second.ad.empty()) continue;
    const OzelSutun& o = it->second;
    // A generated column whose key is already taken by a table or serial column is left out.
    if (!anahtarlar.insert(columnKey(o.ad)).second) continue;
    std::string deger;
    if (tur.id == "tarih") {
      if (o.sabit.empty()) {
        deger = tarih_metni({b.an.yil, b.an.ay, b.an.gun}, o.bicim);
      } else if (auto g = sabit_tarih(o.sabit)) {
        deger = tarih_metni(*g, o.bicim);
      }
    } else if (tur.id == "saat") {
      deger = saat_metni(b.an, o.bicim);
    } else if (tur.id == "sira") {
      deger = std::to_string(kopya + 1);
    } else if (tur.id == "toplam") {
      // A caller's toplamKayit takes precedence. Otherwise copies is floored and kept at least 1:
      // 2.7 gives 2, 0.3 gives 1, and NaN or infinity gives 1.
      long long adet = std::isfinite(v.copies) ? static_cast<long long>(std::max(1.0, std::floor(v.copies))) : 1;
      deger = std::to_string(b.toplamKayit ? *b.toplamKayit : adet);
    } else if (tur.id == "sayfa" && b.sayfa) {
      deger = sayfa_no_metni(o, b.sayfa->sira, b.sayfa->toplam, b.sayfa->sabit);
    }
    d.emplace_back(o.ad, std::move(deger));
  }
  return d;
}

}  // namespace kolvex::vdp
