/*
 * Turns the job's JSON settings into an `Ayar` and answers geometry questions about it. Parsing
 * runs the key table first, then lets the mode force the pattern and grid, then reads rotations,
 * die size, page order, quantities, copy overrides, page geometries and VDP. Page geometry is
 * looked up by 1-based page number and then overridden by the settings stored for a user position.
 * The size, fixed-face and card checks below all read this parsed state.
 */
#include "imposition/ayar.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"

namespace kolvex::imposition {

namespace {

// A missing key or a non-numeric value gives the default.
double sayi(const json& j, const char* ad, double yoksa) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() ? it->get<double>() : yoksa;
}

// The whole text must be a decimal integer: "12a", "" and "+3" fail, while "-2" parses.
bool tamsayi_oku(std::string_view s, int& n) {
  auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), n);
  return hata == std::errc{} && son == s.data() + s.size();
}

Donusler donusleri_oku(const json& j) {
  Donusler d;
  if (!j.is_object()) return d;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_number()) continue;
    // Fractional values are truncated toward zero.
    int deger = static_cast<int>(it->get<double>());
    std::string_view k = it.key();
    int n = 0;
    if (k.starts_with("slot:") && tamsayi_oku(k.substr(5), n)) {
      d.yuva[n] = deger;
    } else if (k.starts_with("page:") && tamsayi_oku(k.substr(5), n)) {
      d.sayfa[n] = deger;
    } else if (k.starts_with("cell:")) {
      // Keys have the form "cell:s:f:c", e.g. "cell:3:1:0". `s` and `c` must not be negative, and
      // `f` is true only when it is 1.
      auto p1 = k.find(':', 5), p2 = k.find(':', p1 == k.npos ? k.size() : p1 + 1);
      int s = 0, f = 0, c = 0;
      if (p1 != k.npos && p2 != k.npos && tamsayi_oku(k.substr(5, p1 - 5), s) &&
          tamsayi_oku(k.substr(p1 + 1, p2 - p1 - 1), f) && tamsayi_oku(k.substr(p2 + 1), c) && s >= 0 && c >= 0)
        d.hucre[Donusler::hucre_anahtari(s, f == 1, c)] = deger;
    }
  }
  return d;
}

std::optional<Kenarlar> kenarlar(const json& j) {
  if (!j.is_object()) return std::nullopt;
  return Kenarlar{sayi(j, "l", 0), sayi(j, "t", 0), sayi(j, "r", 0), sayi(j, "b", 0)};
}

}  // namespace

Ayar ayar_oku(const json& j) {
  Ayar a;
  for (const auto& r : ayar_anahtarlari())
    if (r.alan.yaz)
      if (auto d = okunan_deger(r, j)) r.alan.yaz(a, *d);
  // The mode overrides whatever the table set: only multi keeps its pattern, and the other modes
  // fix the grid.
  if (a.mode != Kip::multi) a.pattern = Montaj::unique;
  if (a.mode == Kip::booklet) a.cols = 2, a.rows = 1;
  if (a.mode == Kip::crossfold) a.cols = 2, a.rows = 2;
  if (a.mode == Kip::none || a.mode == Kip::single) a.cols = 1, a.rows = 1;
  if (j.contains("rotations")) a.rotations = donusleri_oku(j["rotations"]);
  if (auto it = j.find("kalipGozu"); it != j.end() && it->is_object()) {
    double gw = sayi(*it, "w", 0), gh = sayi(*it, "h", 0);
    // A die size is kept only when both sides are positive.
    if (gw > 0 && gh > 0) a.kalipGozu = std::pair{gw, gh};
  }

  if (auto it = j.find("order"); it != j.end() && it->is_array()) {
    a.order.reserve(it->size());
    // Non-numeric entries become page 0, which later code treats as blank.
    for (const auto& e : *it) a.order.push_back(e.is_number() ? static_cast<int>(e.get<double>()) : 0);
  }
  int n = static_cast<int>(a.order.size());
  // Keys must be decimal positions inside the order.
  auto konum_anahtari = [n](const std::string& k, int& i) { return tamsayi_oku(k, i) && i >= 0 && i < n; };
  if (auto it = j.find("quantities"); it != j.end() && it->is_object()) {
    for (auto q = it->begin(); q != it->end(); ++q) {
      int i = 0;
      if (!konum_anahtari(q.key(), i)) continue;
      // The first valid key fills every position with NaN, so positions with no entry count 1. A
      // non-numeric value counts 1, and `adetVar` is set only after one valid key.
      if (a.quantities.empty()) a.quantities.assign(n, std::nan(""));
      a.quantities[i] = q->is_number() ? q->get<double>() : 1;
      a.adetVar = true;
    }
  }
  if (auto it = j.find("copyOverrides"); it != j.end() && it->is_object()) {
    for (auto c = it->begin(); c != it->end(); ++c) {
      int i = 0;
      if (!konum_anahtari(c.key(), i) || !c->is_object()) continue;
      KopyaAyari k;
      if (c->contains("width") && (*c)["width"].is_number()) k.width = (*c)["width"].get<double>();
      if (c->contains("height") && (*c)["height"].is_number()) k.height = (*c)["height"].get<double>();
      if (c->contains("bleed") && (*c)["bleed"].is_number()) k.bleed = (*c)["bleed"].get<double>();
      if (c->contains("fit") && (*c)["fit"].is_boolean()) k.fit = (*c)["fit"].get<bool>() ? 1 : 0;
      if (c->contains("crop")) k.crop = kenarlar((*c)["crop"]);
      a.copyOverrides[i] = k;
    }
  }
  if (auto it = j.find("pageGeometries"); it != j.end() && it->is_array()) {
    a.pageGeometries.reserve(it->size());
    for (const auto& g : *it) a.pageGeometries.push_back(geometri_oku(g));
  }
  if (auto it = j.find("vdp"); it != j.end() && it->is_object()) {
    auto acik = it->find("enabled");
    a.vdpAcik = acik != it->end() && acik->is_boolean() && acik->get<bool>();
    a.vdpCopies = sayi(*it, "copies", 1);
  }
  return a;
}

std::optional<SayfaGeometrisi> konum_geometrisi(const Ayar& a, int sayfa, int kullanici) {
  // Page numbers start at 1; 0 or a page past the list gives nothing.
  if (sayfa < 1 || sayfa > static_cast<int>(a.pageGeometries.size())) return std::nullopt;
  SayfaGeometrisi g = a.pageGeometries[sayfa - 1];
  // A negative position means no user override applies.
  if (kullanici < 0) return g;
  auto it = a.copyOverrides.find(kullanici);
  if (it == a.copyOverrides.end()) return g;
  const KopyaAyari& k = it->second;
  if (k.width) g.width = *k.width;
  if (k.height) g.height = *k.height;
  if (k.bleed) g.bleed = *k.bleed;
  if (k.fit >= 0) g.fit = k.fit;
  if (k.crop) g.crop = k.crop;
  return g;
}

std::optional<SayfaGeometrisi> pageGeometry(const Ayar& a, int i) {
  if (i < 0 || i >= static_cast<int>(a.order.size())) return std::nullopt;
  return konum_geometrisi(a, a.order[i], i);
}

// Blank positions are ignored unless every position is blank, in which case all of them are
// compared.
bool isMixedSize(const Ayar& a) {
  if (!a.ownSizes) return false;
  int n = static_cast<int>(a.order.size());
  bool hepsiBos = true;
  for (int i = 0; i < n && hepsiBos; ++i) {
    auto g = pageGeometry(a, i);
    if (a.order[i] != 0 && !(g && g->bos)) hepsiBos = false;
  }
  std::optional<std::pair<double, double>> ilk;
  for (int i = 0; i < n; ++i) {
    if (a.order[i] == 0 && !hepsiBos) continue;
    auto g = pageGeometry(a, i);
    if (!g) continue;
    if (g->bos && !hepsiBos) continue;
    // Any crop override, or any override width or height more than 0.5 from its page, makes the
    // job mixed.
    if (auto k = a.copyOverrides.find(i); k != a.copyOverrides.end()) {
      const SayfaGeometrisi& sayfa = a.pageGeometries[a.order[i] - 1];
      if (k->second.crop) return true;
      if (k->second.width && std::fabs(*k->second.width - sayfa.width) > 0.5) return true;
      if (k->second.height && std::fabs(*k->second.height - sayfa.height) > 0.5) return true;
    }
    if (!ilk) {
      ilk = std::pair{g->width, g->height};
    } else if (std::fabs(g->width - ilk->first) > 0.5 || std::fabs(g->height - ilk->second) > 0.5) {
      return true;
    }
  }
  return false;
}

// Each page number counts once however often it repeats; sizes match when equal to 1/100, and a
// tie goes to the size seen first. The exact size of that first page is returned.
std::optional<std::pair<double, double>> mostCommonSize(const Ayar& a) {
  std::vector<bool> gorulen(a.pageGeometries.size() + 1, false);
  std::map<std::pair<double, double>, std::pair<int, std::size_t>> sayac;  // key → count, first seen
  std::vector<std::pair<double, double>> olculer;
  for (int sayfa : a.order) {
    if (sayfa < 1 || sayfa > static_cast<int>(a.pageGeometries.size()) || gorulen[sayfa]) continue;
    gorulen[sayfa] = true;
    const SayfaGeometrisi& g = a.pageGeometries[sayfa - 1];
    if (g.bos || !(g.width > 0) || !(g.height > 0)) continue;
    std::pair<double, double> anahtar{common::js_yuvarla(g.width * 100), common::js_yuvarla(g.height * 100)};
    auto [it, yeni] = sayac.try_emplace(anahtar, 0, olculer.size());
    if (yeni) olculer.push_back({g.width, g.height});
    ++it->second.first;
  }
  std::optional<std::pair<int, std::size_t>> enIyi;
  for (const auto& [anahtar, deger] : sayac)
    if (!enIyi || deger.first > enIyi->first || (deger.first == enIyi->first && deger.second < enIyi->second))
      enIyi = deger;
  if (!enIyi) return std::nullopt;
  return olculer[enIyi->second];
}

// Fixed faces exist only in duplex multi mode without the mixed pattern. Each is the first
// position of its page in `sira`, or −1 with page 0 when it is absent.
SabitYuzler sabit_yuzler(const Ayar& a, const std::vector<int>& sira) {
  SabitYuzler s;
  if (a.mode != Kip::multi || !a.duplex || a.pattern == Montaj::mixed) return s;
  auto ilk_konum = [&](int sayfa) {
    if (sayfa < 1) return -1;
    for (int i = 0; i < static_cast<int>(sira.size()); ++i)
      if (sira[i] == sayfa) return i;
    return -1;
  };
  s.on = ilk_konum(a.fixedFront);
  s.arka = ilk_konum(a.fixedBack);
  s.onSayfa = s.on >= 0 ? a.fixedFront : 0;
  s.arkaSayfa = s.arka >= 0 ? a.fixedBack : 0;
  return s;
}

// Card pairing holds for duplex jobs that are neither booklet modes nor mixed multi, and only when
// no fixed face is found.
bool kartli(const Ayar& a) {
  if (!a.duplex || kitapcik_kipi(a.mode) || (a.mode == Kip::multi && a.pattern == Montaj::mixed)) return false;
  return !sabit_yuzler(a).var();
}

}  // namespace kolvex::imposition
