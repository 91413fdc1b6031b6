#include "imposition/kaynak_geometrisi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace kolvex::imposition {

namespace {

// A value with indirect references followed (a few levels at most: a box or a /Rotate behind a
// reference chain is legal, an endless chain is damage).
common::Sonuc<pdf::Deger, pdf::Hata> coz(pdf::Kaynak& k, pdf::Deger d) {
  for (int i = 0; i < 8; ++i) {
    auto r = d.ref();
    if (!r) return d;
    auto n = k.nesne(r->no);
    if (!n) return common::Basarisiz{n.hata()};
    d = std::move(n->deger);
  }
  return pdf::Deger();
}

// The page's own entry, else the one it inherits; nothing when neither exists or it cannot be read.
std::optional<pdf::Deger> girdi(pdf::Kaynak& k, const pdf::Sozluk& sayfa, const pdf::Sayfa& s, std::string_view ad) {
  if (const pdf::Deger* d = pdf::al(sayfa, ad)) {
    auto c = coz(k, *d);
    return c ? std::optional(std::move(*c)) : std::nullopt;
  }
  for (const auto& m : s.miras) {
    if (m.anahtar != ad) continue;
    auto d = pdf::govde_ayristir(m.metin);
    if (!d) return std::nullopt;
    auto c = coz(k, std::move(*d));
    return c ? std::optional(std::move(*c)) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<Kutu> kutu(pdf::Kaynak& k, const pdf::Sozluk& sayfa, const pdf::Sayfa& s, std::string_view ad) {
  auto d = girdi(k, sayfa, s, ad);
  const pdf::Dizi* dizi = d ? d->dizi() : nullptr;
  if (!dizi || dizi->size() != 4) return std::nullopt;
  double v[4];
  for (int i = 0; i < 4; ++i) {
    auto c = coz(k, (*dizi)[i].deger);
    auto sayi = c ? c->sayi() : std::nullopt;
    if (!sayi) return std::nullopt;
    v[i] = *sayi;
  }
  return Kutu{v[0], v[1], v[2], v[3]};
}

Kutu olcekle(const Kutu& k, double u) { return Kutu{k.x0 * u, k.y0 * u, k.x1 * u, k.y1 * u}; }

// Whether the page's content draws nothing: no /Contents, or streams whose decoded data is only
// blanks and q/Q (at most 512 bytes each). A stream that cannot be read counts as drawing.
bool bos_sayfa(pdf::Kaynak& k, const pdf::Sozluk& sayfa) {
  const pdf::Deger* icerik = pdf::al(sayfa, "Contents");
  if (!icerik) return true;
  std::vector<pdf::Deger> akislar;
  if (const pdf::Dizi* dizi = icerik->dizi()) {
    for (const auto& o : *dizi) akislar.push_back(o.deger);
  } else {
    akislar.push_back(*icerik);
  }
  for (const auto& a : akislar) {
    auto r = a.ref();
    if (!r) return false;
    auto n = k.nesne(r->no);
    if (!n || !n->akis || !n->sozluk()) return false;
    std::string veri;
    auto c = k.akis_coz(*n->sozluk(), *n->akis, [&](std::string_view p) -> common::Sonuc<pdf::Devam, pdf::Hata> {
      veri.append(p.substr(0, 513 - std::min<std::size_t>(veri.size(), 513)));
      return veri.size() > 512 ? pdf::Devam::Dur : pdf::Devam::Evet;
    });
    if (!c || !icerik_bos(veri)) return false;
  }
  return true;
}

}  // namespace

SayfaKutulari sayfa_kutulari(pdf::Kaynak& k, const pdf::Sayfa& s, const pdf::Sozluk& d) {
  SayfaKutulari b;
  // A page without a usable MediaBox is read as US Letter, as viewers do.
  b.media = kutu(k, d, s, "MediaBox").value_or(Kutu{0, 0, 612, 792});
  b.crop = kutu(k, d, s, "CropBox");
  b.trim = kutu(k, d, s, "TrimBox");
  b.bleed = kutu(k, d, s, "BleedBox");
  b.art = kutu(k, d, s, "ArtBox");
  auto donus = girdi(k, d, s, "Rotate");
  b.rotate = donus && donus->tam() ? static_cast<int>(*donus->tam() % 360) : 0;
  b.bos = bos_sayfa(k, d);
  // /UserUnit is the page's own (never inherited): a positive number of points per unit.
  if (const pdf::Deger* u = pdf::al(d, "UserUnit")) {
    auto c = coz(k, *u);
    auto v = c ? c->sayi() : std::nullopt;
    if (v && *v > 0 && std::isfinite(*v)) b.birim = *v;
  }
  if (b.birim != 1) {
    b.media = olcekle(b.media, b.birim);
    for (std::optional<Kutu>* x : {&b.crop, &b.trim, &b.bleed, &b.art})
      if (*x) **x = olcekle(**x, b.birim);
  }
  return b;
}

common::Sonuc<std::vector<SayfaKutulari>, pdf::Hata> sayfa_kutulari(pdf::Kaynak& k) {
  auto sayfalar = k.sayfalar();
  if (!sayfalar) return common::Basarisiz{sayfalar.hata()};
  std::vector<SayfaKutulari> kutular;
  kutular.reserve(sayfalar->size());
  for (const pdf::Sayfa& s : *sayfalar) {
    auto n = k.sayfa_nesnesi(s);
    if (!n) return common::Basarisiz{n.hata()};
    static const pdf::Sozluk bos;
    kutular.push_back(sayfa_kutulari(k, s, n->sozluk() ? *n->sozluk() : bos));
  }
  return kutular;
}

common::Sonuc<nlohmann::json, pdf::Hata> kaynak_kaydi(pdf::Kaynak& k, std::string_view ad) {
  auto kutular = sayfa_kutulari(k);
  if (!kutular) return common::Basarisiz{kutular.hata()};
  return kaynak_kaydi(ad, *kutular);
}

}  // namespace kolvex::imposition
