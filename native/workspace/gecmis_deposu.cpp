/*
 * Stores and loads a job's undo history as parts keyed by hash. gecmisi_yaz writes each top-level
 * settings value and each step record only when its hash is not yet stored for the job, then
 * upserts the cursor and the list of step hashes, and finally deletes the parts this window no
 * longer names. gecmisi_oku reverses this: it loads every part text of the job once, rebuilds each
 * step from its record, and shares one Parca per hash. gecmisi_sil drops both tables' rows for the
 * job.
 */
#include "workspace/gecmis_deposu.h"

#include <map>
#include <set>
#include <string>

#include "workspace/veritabani.h"

namespace kolvex::workspace {

namespace {

// The stored form of a step: settings key → value hash.
json adim_kaydi(const Adim& a) {
  // Each settings key maps to its value's hash, so two steps with equal values give equal records.
  json k = json::object();
  for (const auto& [anahtar, parca] : a.parcalar()) k[anahtar] = parca->ozet;
  return k;
}

}  // namespace

void gecmisi_yaz(sqlite3* db, std::string_view id, const GecmisPenceresi& pencere) {
  // The hashes already stored are read first so that only missing parts are inserted.
  std::set<std::string> kayitli;
  {
    Ifade s(db, "SELECT ozet FROM gecmis_parcalari WHERE job = ?");
    s.bagla(1, id);
    while (s.adim()) kayitli.insert(s.metin(0));
  }
  Ifade ekle(db, "INSERT OR IGNORE INTO gecmis_parcalari (job, ozet, deger) VALUES (?, ?, ?)");
  std::set<std::string> kullanilan;
  // The text is passed as a function so that dump() runs only for a part that is actually
  // inserted, never for a large value already stored. Every hash seen is marked as used, whether
  // or not it is written.
  auto yaz = [&](const std::string& ozet, auto metin) {
    kullanilan.insert(ozet);
    // Inserting into `kayitli` also skips a hash already written earlier in this same call.
    if (!kayitli.insert(ozet).second) return;
    // The one prepared statement is reset before its values are bound again.
    ekle.sifirla();
    ekle.bagla(1, id).bagla(2, ozet).bagla(3, metin());
    ekle.calistir();
  };
  json adimlar = json::array();
  for (const Adim& a : pencere.adimlar) {
    for (const auto& [anahtar, parca] : a.parcalar()) yaz(parca->ozet, [&p = parca] { return p->deger.dump(); });
    // The record is built after its values are written, so every hash the record names exists as a
    // part.
    ParcaPtr kayit = parca_yap(adim_kaydi(a));
    yaz(kayit->ozet, [&] { return kayit->deger.dump(); });
    // The stored step list holds only record hashes; the values are reached through the records.
    adimlar.push_back(kayit->ozet);
  }
  Ifade(db,
        "INSERT INTO gecmis (job, imlec, adimlar) VALUES (?, ?, ?) ON CONFLICT (job) DO UPDATE SET imlec = "
        "excluded.imlec, adimlar = excluded.adimlar")
      .bagla(1, id)
      .bagla(2, static_cast<std::int64_t>(pencere.imlec))
      .bagla(3, adimlar.dump())
      .calistir();
  // The used hashes go as one JSON array that json_each expands. Parts of steps that dropped out
  // of the window are removed this way.
  Ifade(db, "DELETE FROM gecmis_parcalari WHERE job = ?1 AND ozet NOT IN (SELECT value FROM json_each(?2))")
      .bagla(1, id)
      .bagla(2, json(kullanilan).dump())
      .calistir();
}

std::optional<GecmisPenceresi> gecmisi_oku(sqlite3* db, std::string_view id) {
  Ifade satir(db, "SELECT imlec, adimlar FROM gecmis WHERE job = ?");
  satir.bagla(1, id);
  if (!satir.adim()) return std::nullopt;
  const std::int64_t imlec = satir.sayi(0);
  // Parsing without exceptions: bad text becomes a discarded value, which is not an array and so
  // yields nothing.
  const json adimlar = json::parse(satir.metin(1), nullptr, false);
  // The cursor must index a step: with 3 steps only 0, 1 and 2 are accepted.
  if (!adimlar.is_array() || imlec < 0 || static_cast<std::size_t>(imlec) >= adimlar.size()) return std::nullopt;

  std::map<std::string, std::string, std::less<>> metinler;
  Ifade s(db, "SELECT ozet, deger FROM gecmis_parcalari WHERE job = ?");
  s.bagla(1, id);
  while (s.adim()) metinler.emplace(s.metin(0), s.metin(1));
  // Each part is read once and shared by every step that names it.
  std::map<std::string, ParcaPtr, std::less<>> okunan;
  // Returns null for a hash that is not a string, has no stored text, or whose text does not
  // parse. Found parts are cached, so a value shared by many steps is parsed once.
  auto parca = [&](const json& ozet) -> ParcaPtr {
    if (!ozet.is_string()) return nullptr;
    const std::string& o = ozet.get_ref<const std::string&>();
    if (auto it = okunan.find(o); it != okunan.end()) return it->second;
    auto m = metinler.find(o);
    if (m == metinler.end()) return nullptr;
    json deger = json::parse(m->second, nullptr, false);
    if (deger.is_discarded()) return nullptr;
    auto p = std::make_shared<const Parca>(Parca{std::move(deger), o});
    okunan.emplace(o, p);
    return p;
  };

  GecmisPenceresi pencere;
  pencere.imlec = static_cast<std::size_t>(imlec);
  for (const json& ozet : adimlar) {
    ParcaPtr kayit = parca(ozet);
    // One missing or malformed record rejects the whole history rather than returning a partial
    // one.
    if (!kayit || !kayit->deger.is_object()) return std::nullopt;
    Adim::Parcalar p;
    for (auto it = kayit->deger.begin(); it != kayit->deger.end(); ++it) {
      // Each value of the record must itself be a hash of a stored part.
      ParcaPtr deger = parca(it.value());
      if (!deger) return std::nullopt;
      p.emplace(it.key(), std::move(deger));
    }
    pencere.adimlar.emplace_back(std::move(p));
  }
  return pencere;
}

void gecmisi_sil(sqlite3* db, std::string_view id) {
  Ifade(db, "DELETE FROM gecmis WHERE job = ?").bagla(1, id).calistir();
  Ifade(db, "DELETE FROM gecmis_parcalari WHERE job = ?").bagla(1, id).calistir();
}

}  // namespace kolvex::workspace
