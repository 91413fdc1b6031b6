#include "app/pdf_bilgi.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "pdf/kaynak.h"

namespace kolvex {

namespace {

using json = nlohmann::ordered_json;

constexpr std::string_view kKutular[] = {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"};
constexpr std::size_t kListelenenHata = 20;

json hata_json(const pdf::Hata& h) {
  switch (h.tur) {
    case pdf::Hata::Tur::Io: return {{"tur", "Io"}, {"ileti", h.ileti}};
    case pdf::Hata::Tur::Sifreli: return {{"tur", "Sifreli"}};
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
  if (const pdf::Sozluk* sz = sayfa.sozluk())
    if (const pdf::Deger* d = pdf::al(*sz, anahtar)) return *d;
  for (const pdf::MetinOge& m : s.miras)
    if (m.anahtar == anahtar)
      if (auto d = pdf::govde_ayristir(m.metin)) return std::move(*d);
  return std::nullopt;
}

json sayfa_json(pdf::Kaynak& k, const pdf::Sayfa& s) {
  json j = {{"nesne", s.ref.no}};
  auto n = k.nesne(s.ref.no);
  if (!n) return j;
  for (std::string_view ad : kKutular)
    if (auto d = ozellik(*n, s, ad)) j[std::string(ad)] = kutu(k, *d);
  std::int64_t dondur = 0;
  if (auto d = ozellik(*n, s, "Rotate"))
    if (auto v = coz(k, *d); v && v->tam()) dondur = *v->tam();
  j["Rotate"] = dondur;
  return j;
}

void yaz(const json& j) { std::cout << j.dump(2, ' ', false, json::error_handler_t::replace) << '\n'; }

}  // namespace

int pdf_bilgi(const std::vector<std::string_view>& a) {
  if (a.size() != 1) {
    std::cerr << "Kullanım: kolvex pdf-bilgi DOSYA\n";
    return 2;
  }
  auto k = pdf::Kaynak::dosyadan(std::string(a[0]));
  if (!k) {
    yaz(json{{"hata", hata_json(k.hata())}});
    return 1;
  }
  json j = {{"surum", k->surum()}, {"yenidenKuruldu", k->yeniden_kuruldu()}, {"sifreli", false}};

  std::size_t okunamayan = 0;
  json hatalar = json::array();
  for (const auto& [no, g] : k->tablo()) {
    auto n = k->nesne(no);
    if (n) continue;
    ++okunamayan;
    if (hatalar.size() < kListelenenHata) hatalar.push_back({{"nesne", no}, {"hata", hata_json(n.hata())}});
  }
  j["nesneSayisi"] = k->tablo().size();
  j["okunamayanNesneSayisi"] = okunamayan;
  j["okunamayanNesneler"] = hatalar;

  auto sayfalar = k->sayfalar();
  int cikis = 0;
  if (sayfalar) {
    j["sayfaSayisi"] = sayfalar->size();
    json liste = json::array();
    for (const pdf::Sayfa& s : *sayfalar) liste.push_back(sayfa_json(*k, s));
    j["sayfalar"] = std::move(liste);
  } else {
    j["hata"] = hata_json(sayfalar.hata());
    cikis = 1;
  }
  json uyarilar = json::array();
  for (const pdf::Uyari& u : k->uyarilar()) {
    json w = {{"ileti", u.metin}};
    if (u.konum) w["konum"] = *u.konum;
    uyarilar.push_back(std::move(w));
  }
  j["uyarilar"] = std::move(uyarilar);
  yaz(j);
  return cikis;
}

}  // namespace kolvex
