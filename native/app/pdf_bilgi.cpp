/*
 * Prints what the PDF engine reads from one file as JSON on standard output, written key by key
 * through Cikti so that pages stream out as they are read. Objects in the table are each read once
 * to count and list failures. Pages get their boxes and rotation, taken from the page itself or
 * inherited. Exit codes are 2 for wrong usage and 1 when the file or its page tree cannot be read.
 */
#include "app/pdf_bilgi.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "pdf/kaynak.h"

namespace kolvex::app {

namespace {

using json = nlohmann::ordered_json;

// Keys printed for each page, in this order, when the page has or inherits them.
constexpr std::string_view kKutular[] = {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"};
// At most this many unreadable objects are listed; all are counted.
constexpr std::size_t kListelenenHata = 20;

// Encrypted-file kinds carry no text; a damaged file adds its position when the engine knows it.
json hata_json(const pdf::Hata& h) {
  switch (h.tur) {
    case pdf::Hata::Tur::Io: return {{"tur", "Io"}, {"ileti", h.ileti}};
    case pdf::Hata::Tur::Sifreli: return {{"tur", "Sifreli"}};
    case pdf::Hata::Tur::YabanciSifre: return {{"tur", "YabanciSifre"}};
    case pdf::Hata::Tur::Bozuk: break;
  }
  json j = {{"tur", "Bozuk"}, {"ileti", h.ileti}};
  if (h.konum) j["konum"] = *h.konum;
  return j;
}

// A value with references followed, one level for the value and one for each array element.
std::optional<pdf::Deger> coz(pdf::Kaynak& k, const pdf::Deger& d) {
  if (auto r = d.ref()) {
    auto n = k.nesne(r->no);
    if (!n) return std::nullopt;
    return std::move(n->deger);
  }
  return d;
}

// Null unless the value resolves to an array of exactly four numbers.
json kutu(pdf::Kaynak& k, const pdf::Deger& d) {
  auto v = coz(k, d);
  const pdf::Dizi* dz = v ? v->dizi() : nullptr;
  if (!dz || dz->size() != 4) return nullptr;
  json j = json::array();
  for (const pdf::Ogeli& o : *dz) {
    auto s = coz(k, o.deger);
    if (!s || !s->sayi()) return nullptr;
    j.push_back(*s->sayi());
  }
  return j;
}

// The page's own value of `anahtar`, else the inherited one.
std::optional<pdf::Deger> ozellik(const pdf::Nesne& sayfa, const pdf::Sayfa& s, std::string_view anahtar) {
  // The page dictionary is searched first; inherited values are stored as text and parsed on
  // demand.
  if (const pdf::Sozluk* sz = sayfa.sozluk())
    if (const pdf::Deger* d = pdf::al(*sz, anahtar)) return *d;
  for (const pdf::MetinOge& m : s.miras)
    if (m.anahtar == anahtar)
      if (auto d = pdf::govde_ayristir(m.metin)) return std::move(*d);
  return std::nullopt;
}

json sayfa_json(pdf::Kaynak& k, const pdf::Sayfa& s) {
  json j = {{"nesne", s.ref.no}};
  auto n = k.sayfa_nesnesi(s);
  // A page object that cannot be read still appears, with its object number only.
  if (!n) return j;
  for (std::string_view ad : kKutular)
    if (auto d = ozellik(*n, s, ad)) j[std::string(ad)] = kutu(k, *d);
  std::int64_t dondur = 0;
  // Rotation is 0 unless the value resolves to an integer.
  if (auto d = ozellik(*n, s, "Rotate"))
    if (auto v = coz(k, *d); v && v->tam()) dondur = *v->tam();
  j["Rotate"] = dondur;
  return j;
}

// Single-line dump that replaces invalid UTF-8 instead of throwing.
std::string metin(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// Top-level keys one per line and every page on a line of its own, written as the pages are read,
// so that a file of many pages never has its whole description in memory.
class Cikti {
 public:
  // Closes the object on every return path; if no key was written it prints "{}".
  ~Cikti() { std::cout << (ilk_ ? "{" : "\n") << "}\n"; }
  void alan(std::string_view ad, const json& deger) {
    ac(ad);
    std::cout << metin(deger);
  }
  void ac(std::string_view ad) {
    // Every key but the first is preceded by a comma.
    std::cout << (ilk_ ? "{\n  " : ",\n  ") << metin(json(ad)) << ": ";
    ilk_ = false;
  }

 private:
  bool ilk_ = true;
};

}  // namespace

int pdf_bilgi(const std::vector<std::string_view>& a) {
  if (a.size() != 1) {
    std::cerr << "Kullanım: kolvex pdf-bilgi DOSYA\n";
    return 2;
  }
  Cikti c;
  auto k = pdf::Kaynak::dosyadan(std::string(a[0]));
  if (!k) {
    c.alan("hata", hata_json(k.hata()));
    return 1;
  }
  c.alan("surum", k->surum());
  c.alan("yenidenKuruldu", k->yeniden_kuruldu());
  c.alan("sifreli", k->sifreliydi());

  std::size_t okunamayan = 0;
  json hatalar = json::array();
  // Every object in the table is read once only to see whether it can be; the read value is
  // dropped.
  for (const auto& [no, g] : k->tablo()) {
    auto n = k->nesne(no);
    if (n) continue;
    ++okunamayan;
    if (hatalar.size() < kListelenenHata) hatalar.push_back({{"nesne", no}, {"hata", hata_json(n.hata())}});
  }
  c.alan("nesneSayisi", k->tablo().size());
  c.alan("okunamayanNesneSayisi", okunamayan);
  c.alan("okunamayanNesneler", hatalar);

  auto sayfalar = k->sayfalar();
  int cikis = 0;
  // If the page tree cannot be read, its error takes the place of the pages and the exit code
  // becomes 1, but warnings are still printed.
  if (sayfalar) {
    c.alan("sayfaSayisi", sayfalar->size());
    c.ac("sayfalar");
    std::cout << '[';
    for (std::size_t i = 0; i < sayfalar->size(); ++i)
      std::cout << (i ? ",\n    " : "\n    ") << metin(sayfa_json(*k, (*sayfalar)[i]));
    // An empty page list prints as "[]" on the same line.
    std::cout << (sayfalar->empty() ? "]" : "\n  ]");
  } else {
    c.alan("hata", hata_json(sayfalar.hata()));
    cikis = 1;
  }
  json uyarilar = json::array();
  for (const pdf::Uyari& u : k->uyarilar()) {
    json w = {{"ileti", u.metin}};
    if (u.konum) w["konum"] = *u.konum;
    uyarilar.push_back(std::move(w));
  }
  c.alan("uyarilar", uyarilar);
  return cikis;
}

}  // namespace kolvex::app
