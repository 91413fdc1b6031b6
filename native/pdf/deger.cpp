/*
 * Reads PDF values and the dictionaries holding them. Each accessor of Deger returns its value
 * only when the variant holds that kind, with no conversion except `sayi`, which widens integers
 * to double. The free helpers scan dictionaries in source order, turn reals into saturated
 * integers, compare small values, build a stream's identity from its source text, and read the
 * skeleton mark.
 */
#include "pdf/deger.h"

#include <cmath>
#include <limits>

#include "pdf/ayr.h"

namespace kolvex::pdf {

std::optional<bool> Deger::mantik() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}
std::optional<std::int64_t> Deger::tam() const {
  if (auto* n = std::get_if<std::int64_t>(&v_)) return *n;
  return std::nullopt;
}
std::optional<double> Deger::sayi() const {
  if (auto* n = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*n);
  if (auto* d = std::get_if<double>(&v_)) return *d;
  return std::nullopt;
}
const std::string* Deger::ad() const { return std::get_if<std::string>(&v_); }
const Dizi* Deger::dizi() const { return std::get_if<Dizi>(&v_); }
const Sozluk* Deger::sozluk() const { return std::get_if<Sozluk>(&v_); }
std::string* Deger::ad() { return std::get_if<std::string>(&v_); }
Dizi* Deger::dizi() { return std::get_if<Dizi>(&v_); }
Sozluk* Deger::sozluk() { return std::get_if<Sozluk>(&v_); }
std::optional<Ref> Deger::ref() const {
  if (auto* r = std::get_if<Ref>(&v_)) return *r;
  return std::nullopt;
}

common::Sonuc<Deger, Hata> govde_ayristir(std::string_view bayt) {
  Ayr a{bayt, 0, true};
  auto d = a.deger(0);
  // The parser's error text becomes a malformed-data error without an offset; only the value is
  // kept, not its offsets' holder.
  if (!d) return common::Basarisiz{Hata::bozuk(d.hata().metin)};
  return std::move(d->deger);
}

// Linear scan; with duplicate keys, only the first is ever seen.
const Deger* al(const Sozluk& s, std::string_view anahtar) {
  for (const Oge& o : s)
    if (o.anahtar == anahtar) return &o.deger;
  return nullptr;
}

bool ad_mi(const Deger* d, std::string_view ad) {
  const std::string* a = d ? d->ad() : nullptr;
  return a && *a == ad;
}

std::int64_t sayi(const Sozluk& s, std::string_view anahtar, std::int64_t varsayilan) {
  const Deger* d = al(s, anahtar);
  if (!d) return varsayilan;
  if (auto n = d->tam()) return *n;
  // Booleans, names and other kinds give the default; only reals are converted.
  if (d->tur() != Deger::Tur::Gercek) return varsayilan;
  double g = *d->sayi();
  if (std::isnan(g)) return 0;
  // 2^63 is exact as a double; everything at or beyond it saturates.
  constexpr double ust = 9223372036854775808.0;
  // Values at or beyond 2^63 saturate: 1e19 gives the maximum, -1e19 the minimum, and 3.9 and -3.9
  // truncate to 3 and -3.
  if (g >= ust) return std::numeric_limits<std::int64_t>::max();
  if (g <= -ust) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(g);
}

bool ayni_deger(const Deger* a, const Deger* b) {
  // Two null pointers are equal; one null pointer is never equal to a value.
  if (!a || !b) return !a && !b;
  const Dizi* da = a->dizi();
  const Dizi* db = b->dizi();
  if (da && db) {
    if (da->size() != db->size()) return false;
    for (std::size_t i = 0; i < da->size(); ++i)
      if (!ayni_deger(&(*da)[i].deger, &(*db)[i].deger)) return false;
    return true;
  }
  // Reached only when at most one side is an array: [/FlateDecode] equals /FlateDecode, while a
  // longer array never equals a non-array.
  if (da && da->size() == 1) return ayni_deger(&(*da)[0].deger, b);
  if (db && db->size() == 1) return ayni_deger(a, &(*db)[0].deger);
  if (a->ad() && b->ad()) return *a->ad() == *b->ad();
  if (a->tam() && b->tam()) return *a->tam() == *b->tam();
  // Reals, strings, booleans, dictionaries and references fall through here, even when identical.
  return false;
}

// Entries stay in source order, so the same entries in another order give a different identity;
// "/Filter /FlateDecode /Length 10" gives "/Filter /FlateDecode ".
std::string sozluk_anahtari(std::string_view metin, const Sozluk& s) {
  std::string k;
  for (const Oge& o : s) {
    if (o.anahtar == "Length") continue;
    k += oge_metni(metin, o);
    k += ' ';
  }
  return k;
}

std::optional<Isaret> isaret(const Sozluk& s) {
  const Deger* d = al(s, "KVIskelet");
  const Dizi* dz = d ? d->dizi() : nullptr;
  // Only the first /KVIskelet entry is read; a third element is allowed but ignored.
  if (!dz || dz->size() < 2 || dz->size() > 3) return std::nullopt;
  auto kaynak = (*dz)[0].deger.tam();
  auto nesne = (*dz)[1].deger.tam();
  if (!kaynak || *kaynak < 0 || !nesne || *nesne <= 0) return std::nullopt;
  return Isaret{*kaynak, *nesne};
}

}  // namespace kolvex::pdf
