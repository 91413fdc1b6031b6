/*
 * Serves the variable-data commands: reading an uploaded data file with the dialog's choices taken
 * from request headers, importing its table into a job's editor, and computing the values one
 * record prints. Both file commands go through `oku`, which reads the body with the choices
 * `secim_oku` gathers. `veri_dosyasi_oku` answers that read as JSON through `okuma_json`.
 * `veri_ice_aktar` wraps its table in a `vdp_tablo` edit for `duzenleyicide`. Separator and quote
 * names map to characters through two small tables used in both directions.
 */
#include "app/komutlar_vdp.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/komutlar_duzenleyici.h"
#include "app/uygulama.h"
#include "common/ileti.h"
#include "vdp/kayit_degerleri.h"
#include "vdp/sinirlar.h"
#include "vdp/veri_dosyasi.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// The dialog's choices as the page names them.
constexpr std::array<std::pair<std::string_view, char>, 5> kAyraclar = {
    {{"virgul", ','}, {"noktali_virgul", ';'}, {"tab", '\t'}, {"bosluk", ' '}, {"dikey_cizgi", '|'}}};
// "yok" maps to character 0, so a no-quote choice travels as '\0' and `ad` turns 0 back into
// "yok".
constexpr std::array<std::pair<std::string_view, char>, 3> kNitelikler = {{{"cift", '"'}, {"tek", '\''}, {"yok", 0}}};

// An absent header and an unknown name both give nullopt; for the separator that leaves `ayrac`
// unset, while `secim_oku` turns a missing quote into '"'.
template <std::size_t N>
std::optional<char> karakter(const std::array<std::pair<std::string_view, char>, N>& tablo,
                             std::optional<std::string_view> ad) {
  for (const auto& [a, c] : tablo)
    if (ad && a == *ad) return c;
  return std::nullopt;
}

// A character missing from the table is reported as the first entry's name, e.g. a ':' separator
// comes back as "virgul".
template <std::size_t N>
std::string_view ad(const std::array<std::pair<std::string_view, char>, N>& tablo, char c) {
  for (const auto& [a, k] : tablo)
    if (k == c) return a;
  return tablo.front().first;
}

vdp::VeriSecimi secim_oku(const HamIstek& istek) {
  vdp::VeriSecimi s;
  if (auto k = istek.metin("x-kodlama")) s.kodlama = vdp::kodlama_bul(*k);
  s.ayrac = karakter(kAyraclar, istek.metin("x-ayrac"));
  s.nitelik = karakter(kNitelikler, istek.metin("x-nitelik")).value_or('"');
  // Only exactly "1" or "0" sets the header choice; any other value leaves `baslik` at its
  // default.
  if (auto b = istek.metin("x-baslik"); b == "1" || b == "0") s.baslik = *b == "1";
  // An empty x-sayfa leaves `sayfa` unset rather than naming an empty sheet.
  if (auto sayfa = istek.yuzdeli("x-sayfa"); !sayfa.empty()) s.sayfa = std::move(sayfa);
  return s;
}

common::Sonuc<vdp::VeriOkumasi> oku(Uygulama& u, const HamIstek& istek) {
  return u.engelleyerek([&] { return vdp::veri_dosyasi_oku(istek.govde, istek.yuzdeli("x-ad"), secim_oku(istek)); },
                        "Dosya okunamadı.");
}

json okuma_json(const vdp::VeriOkumasi& o) {
  json j = {{"tur", o.kitap ? "kitap" : "metin"},
            {"baslik", o.baslik},
            {"columns", o.tablo.columns},
            {"rows", o.tablo.rows},
            {"notlar", o.notlar}};
  // A workbook answers its sheet names and the chosen sheet; a text file answers the encoding,
  // separator and quote actually used, as names the dialog knows.
  if (o.kitap) {
    j["sayfalar"] = o.sayfalar;
    j["sayfa"] = o.sayfa;
  } else {
    j["kodlama"] = vdp::kodlama_adi(o.kodlama);
    j["ayrac"] = ad(kAyraclar, o.ayrac);
    j["nitelik"] = ad(kNitelikler, o.nitelik);
  }
  return j;
}

}  // namespace

std::string_view veri_dosyasi_buyuk() {
  // Built once, on the first call; the byte limit is shown in MiB, e.g. 52428800 >> 20 gives 50.
  static const std::string ileti = common::ileti(vdp::sinir::kDosyaIletisi, vdp::sinir::kDosyaBaytlari >> 20);
  return ileti;
}

KayitDegerleriArg KayitDegerleriArg::oku(const Argumanlar& a) {
  auto tam = [&](const char* ad, std::optional<double> d) -> std::optional<std::int64_t> {
    if (!d) return std::nullopt;
    // Only whole, non-negative counts up to 1e15 pass; that bound lies below 2^53, so the double
    // holds the integer exactly and the cast fits. 3.0 gives 3; 2.5 or -1 throws.
    if (std::floor(*d) != *d || *d < 0 || *d > 1e15)
      throw ArgumanHatasi(std::string("field `") + ad + "`: expected a count");
    return static_cast<std::int64_t>(*d);
  };
  // `kopya` comes through the required reader, so `tam` returns a value for it and the dereference
  // holds; `toplamKayit` may stay absent.
  return {&a.nesne("vdp"), *tam("kopya", a.sayi("kopya")), tam("toplamKayit", a.sayi_secimli("toplamKayit"))};
}

KomutSonucu veri_dosyasi_oku(Uygulama& u, const HamIstek& istek) {
  auto o = oku(u, istek);
  if (!o) return common::Basarisiz{o.hata()};
  return Yanit{okuma_json(*o)};
}

KomutSonucu veri_ice_aktar(Uygulama& u, const HamIstek& istek) {
  // A request without x-is passes an empty job name on.
  std::string is(istek.metin("x-is").value_or(""));
  std::optional<common::Birim> birim;
  if (auto b = istek.metin("x-birim")) birim = common::birim_oku(*b);
  auto o = oku(u, istek);
  if (!o) return common::Basarisiz{o.hata()};
  // An empty table is refused before any edit is built, so the editor never records an empty
  // import step.
  if (o->tablo.rows.empty()) return common::Basarisiz{"Bu ayarlarla hiç kayıt okunamadı."};
  DuzenIslemi islem;
  islem.tur = IslemTuru::vdp_tablo;
  islem.tablo.tur = vdp::TabloIslemTuru::ice_aktar;
  islem.tablo.tablo = std::move(o->tablo);
  return duzenleyicide(u, is, islem, std::nullopt, birim);
}

KomutSonucu kayit_degerleri(Uygulama&, const KayitDegerleriArg& a) {
  vdp::KayitBaglami b{vdp::simdiki_an(), a.toplamKayit, std::nullopt};
  json degerler = json::array();
  for (auto& [ad, metin] : vdp::recordValues(vdp::vdp_oku(*a.vdp), a.kopya, b))
    degerler.push_back({{"ad", std::move(ad)}, {"metin", std::move(metin)}});
  return Yanit{json{{"degerler", std::move(degerler)}}};
}

}  // namespace kolvex::app
