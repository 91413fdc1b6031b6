/*
 * Turns a command's JSON argument object into typed values, reads the headers of raw commands,
 * builds table rows for argument-less and raw commands, and finds a row by name. Every Argumanlar
 * reader starts with bul, which treats a JSON null and an absent key alike. Required readers then
 * throw ArgumanHatasi with "missing field …", and a wrong type throws "field …: expected …". The
 * "secimli" readers check presence first and then call the required reader, so a present key of
 * the wrong type still throws. HamIstek matches header names exactly and leaves parsing to the
 * helpers of basliklar.h.
 */
#include "app/komut.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/basliklar.h"

namespace kolvex::app {

using nlohmann::json;

// nesne_ is a reference, so the caller's json must outlive this object. Rejecting a non-object
// here lets every later find assume an object. json_komutu passes an empty object in place of a
// null body.
Argumanlar::Argumanlar(const json& nesne) : nesne_(nesne) {
  if (!nesne_.is_object()) throw ArgumanHatasi("expected an object");
}

// A key holding JSON null is reported as absent, so {"x": null} and {} read the same in every
// reader.
const json* Argumanlar::bul(const char* ad) const {
  auto it = nesne_.find(ad);
  if (it == nesne_.end() || it->is_null()) return nullptr;
  return &*it;
}

namespace {
[[noreturn]] void eksik(const char* ad) { throw ArgumanHatasi(std::string("missing field `") + ad + "`"); }
[[noreturn]] void turu_yanlis(const char* ad, const char* beklenen) {
  throw ArgumanHatasi(std::string("field `") + ad + "`: expected " + beklenen);
}

// Non-negative integers arrive either as unsigned or as signed JSON numbers, so both branches are
// needed. Floats such as 3.0 fail both branches. For example, -1 fails ">= 0", and 5000000000 with
// enCok = UINT32_MAX fails the bound; both throw.
std::uint64_t isaretsiz(const json& j, const char* ad, std::uint64_t enCok) {
  if (j.is_number_unsigned()) {
    auto d = j.get<std::uint64_t>();
    if (d <= enCok) return d;
  } else if (j.is_number_integer() && j.get<std::int64_t>() >= 0) {
    auto d = static_cast<std::uint64_t>(j.get<std::int64_t>());
    if (d <= enCok) return d;
  }
  // The label comes from the bound: only UINT32_MAX gives "u32", and any other bound gives "u64".
  turu_yanlis(ad, enCok == UINT32_MAX ? "u32" : "u64");
}
}  // namespace

std::string Argumanlar::metin(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  if (!j->is_string()) turu_yanlis(ad, "a string");
  return j->get<std::string>();
}

std::uint64_t Argumanlar::u64(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  return isaretsiz(*j, ad, UINT64_MAX);
}

std::optional<std::uint64_t> Argumanlar::u64_secimli(const char* ad) const {
  const json* j = bul(ad);
  if (!j) return std::nullopt;
  return isaretsiz(*j, ad, UINT64_MAX);
}

std::uint32_t Argumanlar::u32(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  // The cast loses nothing because isaretsiz has already limited the value to UINT32_MAX.
  return static_cast<std::uint32_t>(isaretsiz(*j, ad, UINT32_MAX));
}

std::optional<std::uint32_t> Argumanlar::u32_secimli(const char* ad) const {
  const json* j = bul(ad);
  if (!j) return std::nullopt;
  return static_cast<std::uint32_t>(isaretsiz(*j, ad, UINT32_MAX));
}

bool Argumanlar::mantik(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  if (!j->is_boolean()) turu_yanlis(ad, "a boolean");
  return j->get<bool>();
}

// Integers and floats are both accepted and converted to double; integers above 2^53 may round.
double Argumanlar::sayi(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  if (!j->is_number()) turu_yanlis(ad, "a number");
  return j->get<double>();
}

// A single non-string element fails the whole array, and an empty array gives an empty vector.
std::vector<std::string> Argumanlar::metinler(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  if (!j->is_array()) turu_yanlis(ad, "an array of strings");
  std::vector<std::string> sonuc;
  for (const auto& e : *j) {
    if (!e.is_string()) turu_yanlis(ad, "an array of strings");
    sonuc.push_back(e.get<std::string>());
  }
  return sonuc;
}

std::vector<double> Argumanlar::sayilar(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  if (!j->is_array()) turu_yanlis(ad, "an array of numbers");
  std::vector<double> sonuc;
  for (const auto& e : *j) {
    if (!e.is_number()) turu_yanlis(ad, "an array of numbers");
    sonuc.push_back(e.get<double>());
  }
  return sonuc;
}

std::optional<std::vector<double>> Argumanlar::sayilar_secimli(const char* ad) const {
  if (!bul(ad)) return std::nullopt;
  return sayilar(ad);
}

// Returns any non-null value without a type check, as a reference into the argument object.
const json& Argumanlar::deger(const char* ad) const {
  const json* j = bul(ad);
  if (!j) eksik(ad);
  return *j;
}

std::optional<std::string> Argumanlar::metin_secimli(const char* ad) const {
  if (!bul(ad)) return std::nullopt;
  return metin(ad);
}

std::optional<double> Argumanlar::sayi_secimli(const char* ad) const {
  if (!bul(ad)) return std::nullopt;
  return sayi(ad);
}

std::optional<bool> Argumanlar::mantik_secimli(const char* ad) const {
  if (!bul(ad)) return std::nullopt;
  return mantik(ad);
}

const json& Argumanlar::nesne(const char* ad) const {
  const json* j = nesne_secimli(ad);
  if (!j) eksik(ad);
  return *j;
}

// An absent or null key gives nullptr, but a present non-object throws; nesne builds on this and
// adds the missing-field error.
const json* Argumanlar::nesne_secimli(const char* ad) const {
  const json* j = bul(ad);
  if (j && !j->is_object()) turu_yanlis(ad, "an object");
  return j;
}

// The first pair whose name is byte-equal to `ad` wins, and the comparison is case-sensitive. Its
// value goes through ascii_deger.
std::optional<std::string_view> HamIstek::metin(std::string_view ad) const {
  for (const auto& [ad2, deger] : basliklar_) {
    if (ad2 == ad) return ascii_deger(std::string_view(deger));
  }
  return std::nullopt;
}

std::optional<std::uint64_t> HamIstek::sayi(std::string_view ad) const {
  auto m = metin(ad);
  if (!m) return std::nullopt;
  return sayi_coz(*m);
}

// A missing header and an empty one both give an empty string.
std::string HamIstek::yuzdeli(std::string_view ad) const {
  auto m = metin(ad);
  return m ? yuzde_coz(*m) : std::string();
}

// The handler ignores the request. The row gets the JSON body kind, the kJsonGovdeSiniri limit
// (16u << 20 = 16,777,216 bytes) and kBuyukGovde.
Komut bos_komut(std::string_view ad, KomutSonucu (*isle)(Uygulama&), Calisma calisma) {
  return Komut{
      ad, Govde::Json, calisma, {}, kJsonGovdeSiniri, kBuyukGovde, [isle](Uygulama& u, Istek&) { return isle(u); }};
}

// Raw rows always run as tasks. std::get throws if such a row is ever handed a JSON request.
Komut ham_komut(std::string_view ad, std::string_view jsonIleMesaj, std::size_t enCokGovde, std::string_view buyukMesaj,
                KomutSonucu (*isle)(Uygulama&, const HamIstek&)) {
  return Komut{ad, Govde::Ham, Calisma::Gorev, jsonIleMesaj, enCokGovde, buyukMesaj, [isle](Uygulama& u, Istek& istek) {
                 return isle(u, std::get<HamIstek>(istek));
               }};
}

// A linear search in table order, so with duplicate names the first row wins. The pointer refers
// into the static table and stays valid afterwards.
const Komut* komut_bul(std::string_view ad) {
  const auto& tablo = komut_tablosu();
  auto it = std::find_if(tablo.begin(), tablo.end(), [&](const Komut& k) { return k.ad == ad; });
  return it == tablo.end() ? nullptr : &*it;
}

}  // namespace kolvex::app
