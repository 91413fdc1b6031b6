/*
 * Pure JSON rules for a job's stored forms. `saklanacak_tam` shapes the full record and
 * `hafif_kayit` the light one, which moves the source into `kaynak`; `hafiften_is` turns a light
 * record back into a job. `kayitlari_birlestir` lays the newer light record over the full one, and
 * `isi_normallestir` gives every read job its defaults. The time helpers, `zaman` and
 * `son_degisiklik`, decide which record is newer and which jobs count as old.
 */
#include "workspace/kayit.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "common/sayi.h"
#include "imposition/ayarlar.h"

namespace kolvex::workspace {

std::int64_t simdi_ms() {
  using namespace std::chrono;
  // Wall-clock time from system_clock, so it follows changes to the system time.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t zaman(const json& is, const char* alan) {
  auto it = is.find(alan);
  if (it == is.end() || !it->is_number()) return 0;
  // The number is read as a double and truncated; fractions of a millisecond are dropped.
  return static_cast<std::int64_t>(it->get<double>());
}

std::int64_t son_degisiklik(const json& is) {
  auto it = is.find("updated");
  // A numeric `updated` is used even when it is 0; only a missing or non-numeric one falls back to
  // `created`.
  return it != is.end() && it->is_number() ? zaman(is, "updated") : zaman(is, "created");
}

std::string tirnakli_ad(const json& is) {
  auto it = is.find("name");
  // A missing or non-text name gives empty quotes.
  return "“" + (it != is.end() && it->is_string() ? it->get<std::string>() : std::string()) + "”";
}

namespace {

// The source record as stored: its bytes never, its place always the disk store.
json saklanacak_kaynak(json kaynak, std::uint64_t boyut) {
  // A missing or non-object source becomes an object holding only `diskte` and `boyut`.
  if (!kaynak.is_object()) kaynak = json::object();
  kaynak.erase("bytes");
  kaynak.erase("parcaDeposunda");
  kaynak["diskte"] = true;
  kaynak["boyut"] = boyut;
  return kaynak;
}

void geometrileri_cikar(json& is) {
  auto it = is.find("config");
  // Settings without a `config` object are left untouched.
  if (it != is.end() && it->is_object()) it->erase("pageGeometries");
}

// A page list that names pages the source does not have (a record whose source was replaced by a
// shorter PDF) loses those entries.
void sayfa_listesini_onar(json& is) {
  const json* kaynak = is.contains("source") && is["source"].is_object() ? &is["source"] : nullptr;
  // The record is left as it is unless the source has a numeric page count above 0 and the
  // settings hold an `order` array.
  if (!kaynak || !kaynak->contains("pageCount") || !(*kaynak)["pageCount"].is_number()) return;
  double sayfa = (*kaynak)["pageCount"].get<double>();
  if (sayfa <= 0 || !is.contains("config") || !is["config"].is_object()) return;
  json& ayarlar = is["config"];
  if (!ayarlar.contains("order") || !ayarlar["order"].is_array()) return;
  json& sira = ayarlar["order"];
  bool asan =
      std::any_of(sira.begin(), sira.end(), [&](const json& g) { return g.is_number() && g.get<double>() > sayfa; });
  if (!asan) return;
  json yeni = json::array();
  for (const json& g : sira)
    if (!(g.is_number() && g.get<double>() > sayfa)) yeni.push_back(g);
  while (!yeni.empty() && yeni.back().is_null()) yeni.erase(yeni.size() - 1);
  if (yeni.empty()) yeni.push_back(1);
  double on =
      ayarlar.contains("frontPage") && ayarlar["frontPage"].is_number() ? ayarlar["frontPage"].get<double>() : 0;
  if (on == 0) on = 1;
  // A missing `frontPage` or a 0 becomes 1, then it is capped at the new order's length: page
  // count 3, order [1,2,5,null] and frontPage 4 give order [1,2] and frontPage 2.
  ayarlar["frontPage"] = std::min(on, std::max<double>(1, static_cast<double>(yeni.size())));
  sira = std::move(yeni);
}

}  // namespace

json saklanacak_tam(json is, std::int64_t yazimZamani, std::uint64_t boyut) {
  // The revision is not kept inside the stored record.
  is.erase("surum");
  is["updated"] = yazimZamani;
  is["source"] = saklanacak_kaynak(is.contains("source") ? is["source"] : json(), boyut);
  geometrileri_cikar(is);
  return is;
}

json hafif_kayit(const json& is, std::int64_t zaman) {
  json hafif = is;
  hafif.erase("surum");
  hafif.erase("source");
  hafif["updated"] = zaman;
  json kaynak = is.contains("source") && is["source"].is_object() ? is["source"] : json::object();
  kaynak.erase("bytes");
  // `boyut` is copied only when the source holds it as an unsigned integer; otherwise it is 0.
  hafif["boyut"] = kaynak.contains("boyut") && kaynak["boyut"].is_number_unsigned() ? kaynak["boyut"] : json(0);
  hafif["kaynak"] = std::move(kaynak);
  geometrileri_cikar(hafif);
  return hafif;
}

json hafiften_is(json hafif) {
  // Without `kaynak`, `source` becomes null; `listedeki_is` only calls this when `kaynak` is an
  // object.
  hafif["source"] = std::move(hafif["kaynak"]);
  hafif.erase("kaynak");
  hafif.erase("boyut");
  return hafif;
}

json kayitlari_birlestir(json tam, const json* hafif) {
  // A tie in time goes to the light record. `source`, `kaynak` and `boyut` never come from it, so
  // the source always comes from the full record. The page list is mended whether or not a merge
  // happened.
  if (hafif && hafif->is_object() && zaman(*hafif, "updated") >= son_degisiklik(tam)) {
    for (auto it = hafif->begin(); it != hafif->end(); ++it)
      if (it.key() != "kaynak" && it.key() != "source" && it.key() != "boyut") tam[it.key()] = it.value();
  }
  sayfa_listesini_onar(tam);
  return tam;
}

json acik_ayarlar(const json& is) {
  const json bos = json::object();
  // A missing or non-object field is passed on as an empty object.
  auto alan = [&](const char* ad) -> const json& { return is.contains(ad) && is[ad].is_object() ? is[ad] : bos; };
  json a = imposition::kayitli_ayarlari_ac(alan("source"), alan("config"));
  a.erase("pageGeometries");
  return a;
}

void isi_normallestir(json& is) {
  // With neither time present, `updated` becomes 0.
  if (!is.contains("updated") || !is["updated"].is_number()) is["updated"] = zaman(is, "created");
  // Only a stored JSON true pins a job; any other value becomes false.
  is["pinned"] = is.contains("pinned") && is["pinned"] == true;
  if (is.contains("config") && is["config"].is_object()) imposition::montaji_duzelt(is["config"]);
}

std::vector<json> oldJobs(const std::vector<json>& isler, int gun, const std::vector<std::string>& acikSekmeler,
                          std::int64_t simdi) {
  // Days are turned into milliseconds (86 400 000 per day).
  std::int64_t sinir = simdi - static_cast<std::int64_t>(gun) * 86400000;
  std::set<std::string> acik(acikSekmeler.begin(), acikSekmeler.end());
  std::vector<json> sonuc;
  for (const json& is : isler) {
    if (is.value("pinned", false) == true) continue;
    if (acik.count(is.value("id", ""))) continue;
    // Strictly older: a job touched exactly at the limit stays.
    if (std::max(son_degisiklik(is), zaman(is, "created")) < sinir) sonuc.push_back(is);
  }
  return sonuc;
}

std::string saklama_boyutu(std::uint64_t bayt) {
  if (bayt < 1048576) {
    // Below 1 MiB the size is shown in whole KB, at least 1 for any nonzero size: 100 bytes give
    // "1 KB" and 0 gives "0 KB".
    double k = bayt == 0 ? 0 : std::max(1.0, common::js_yuvarla(static_cast<double>(bayt) / 1024));
    return common::tr_sayi(k, 0) + " KB";
  }
  return common::tr_sayi(static_cast<double>(bayt) / 1048576, 1) + " MB";
}

}  // namespace kolvex::workspace
