/*
 * Turns the raw nesting input into ready-to-place items. `girdi_denetle` rejects the input at its
 * first failing rule. `hucre_boyu` picks the grid cell size, and `oge_acilari` settles each item's
 * angles by a fixed order of precedence. `ogeleri_hazirla` skips items with a count of 0, and
 * items with no count that do not fill. Items with a bad scale, non-finite points, an empty box or
 * no angle are reported as "gecersiz". Every other item gets scaled and simplified outlines, a
 * total area and a long side.
 */
#include "labels/dizim_ogeleri.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/ileti.h"
#include "labels/kontur.h"
#include "labels/sadelestirme.h"
#include "labels/yerlesim_donusumu.h"

namespace kolvex::labels {

namespace {

// Simplification tolerance, in millimetres after scaling.
constexpr double kSadelestirme = 0.02;  // mm
constexpr double kIlkHucre = 0.25;      // mm
// Upper limit on cells across the usable sheet area; `hucre_boyu` coarsens the cell until it is
// met.
constexpr double kEnCokHucre = 16'000'000;

// Outlines of at most 4 points stay; a result below 3 points keeps the outline as it was.
Cokgen sadelestir_kapali(const Cokgen& h) {
  // Outlines of four or fewer points are too small to simplify.
  if (h.size() <= 4) return h;
  Cokgen sonuc = rdp_kapali(h, kSadelestirme, UzaklikOlcusu::parca);
  return sonuc.size() < 3 ? h : sonuc;
}

bool sonlu_noktalar(const std::vector<Cokgen>& yollar) {
  for (const auto& yol : yollar)
    for (const auto& p : yol)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

}  // namespace

common::Sonuc<void> girdi_denetle(const DizimGirdisi& girdi) {
  // Written as a negated ≥ so that NaN fails too.
  if (!(girdi.aralik >= 0)) return common::Basarisiz{"Aralık eksi olamaz."};
  if (!(girdi.tabaka.w > 0) || !(girdi.tabaka.h > 0)) return common::Basarisiz{"Tabaka ölçüsü pozitif olmalı."};
  std::set<std::string> adlar;
  // Duplicate names are checked over all items before any count, so a duplicate is reported ahead
  // of a bad count.
  for (const auto& oge : girdi.ogeler)
    if (!adlar.insert(oge.id).second) return common::Basarisiz{common::ileti("Aynı adla iki öğe var: {}", oge.id)};
  for (const auto& oge : girdi.ogeler) {
    if (!oge.adet) continue;
    const double a = *oge.adet;
    // Rejects NaN, infinities, negatives and fractions: 2.5, −1 and INFINITY all fail, while 0
    // passes.
    if (!std::isfinite(a) || a < 0 || a != std::floor(a))
      return common::Basarisiz{common::ileti("{}: adet 0 ya da pozitif tam sayı olmalı.", oge.id)};
  }
  if (girdi.hucre && !(*girdi.hucre > 0)) return common::Basarisiz{"Izgara hücresi pozitif olmalı."};
  return {};
}

double hucre_boyu(const DizimGirdisi& girdi) {
  if (girdi.hucre) return *girdi.hucre;
  const auto& t = girdi.tabaka;
  const double w = t.w - t.kenarBosluklari.sol - t.kenarBosluklari.sag;
  const double h = t.h - t.kenarBosluklari.ust - t.kenarBosluklari.alt;
  double hucre = kIlkHucre;
  while ((w / hucre) * (h / hucre) > kEnCokHucre) hucre *= 1.25;
  return hucre;
}

std::vector<double> oge_acilari(const DizimGirdisi& girdi, const DizimOgesi& oge) {
  std::vector<double> ham;
  // Precedence: the item's fixed angle, then the item's list, then the input's list, then the
  // rotation mode.
  if (oge.sabitAci) {
    // A non-finite fixed angle leaves the list empty, and `ogeleri_hazirla` then reports the item
    // as invalid.
    if (std::isfinite(*oge.sabitAci)) ham.push_back(*oge.sabitAci);
  } else if (oge.donmeler) {
    ham = *oge.donmeler;
  } else if (girdi.donmeler) {
    ham = *girdi.donmeler;
  } else if (girdi.donmeKipi == DonmeKipi::yok) {
    ham = {0};
  } else if (girdi.donmeKipi == DonmeKipi::dik || !(girdi.aciAdimi > 0)) {
    ham = {0, 90, 180, 270};
  } else {
    // A step of 15 gives 24 angles; 25 gives lround(14.4) = 14 angles 360/14° apart; 1000 gives
    // lround(0.36) = 0, raised to 1, so only 0°.
    const long n = std::max(1L, std::lround(360 / girdi.aciAdimi));
    for (long i = 0; i < n; ++i) ham.push_back(360.0 * static_cast<double>(i) / static_cast<double>(n));
  }
  std::vector<double> acilar;
  for (double a : ham) {
    if (!std::isfinite(a)) continue;
    const double n = aci_normalle(a);
    // Duplicates are found by exact equality after `aci_normalle`, and the first occurrence keeps
    // its place.
    if (std::find(acilar.begin(), acilar.end(), n) == acilar.end()) acilar.push_back(n);
  }
  return acilar;
}

HazirOgeler ogeleri_hazirla(const DizimGirdisi& girdi) {
  HazirOgeler sonuc;
  for (std::size_t i = 0; i < girdi.ogeler.size(); ++i) {
    const DizimOgesi& oge = girdi.ogeler[i];
    const bool dolduran = oge.doldur || girdi.tabakayiDoldur;
    // A count of 0 drops the item without reporting it as unfit.
    if (oge.adet && *oge.adet == 0) continue;
    if (!oge.adet && !dolduran) continue;
    HazirOge h;
    h.sira = i;
    h.id = oge.id;
    // Fill-only items carry sabitAdet 0.
    h.sabitAdet = oge.adet ? static_cast<std::size_t>(*oge.adet) : 0;
    h.doldurur = dolduran;
    h.olcek = oge.olcek;
    for (const auto& yol : oge.yollar)
      if (yol.size() >= 3) h.yollar.push_back(yol);
    h.acilar = oge_acilari(girdi, oge);
    const Sinirlar kutu = sinirlar(h.yollar, Matris{});
    // All of these must hold: a finite positive scale, finite points, a box of positive width and
    // height, and at least one angle.
    const bool gecerli = oge.olcek > 0 && std::isfinite(oge.olcek) && sonlu_noktalar(h.yollar) && kutu.w() > 0 &&
                         kutu.h() > 0 && !h.acilar.empty();
    if (!gecerli) {
      sonuc.gecersizler.push_back(
          {oge.id, oge.adet ? std::optional<std::size_t>(h.sabitAdet) : std::nullopt, "gecersiz"});
      continue;
    }
    for (const auto& yol : h.yollar) {
      Cokgen olcekli;
      for (const auto& p : yol) olcekli.push_back({p.x * h.olcek, p.y * h.olcek});
      // Absolute area of each scaled outline, summed over outlines, whatever their winding.
      h.alan += std::abs(alan_mm2(olcekli));
      h.sadeYollar.push_back(sadelestir_kapali(olcekli));
      h.olcekliYollar.push_back(std::move(olcekli));
    }
    // The box is taken from the unscaled outlines, so the long side is multiplied by the scale
    // here.
    h.uzunKenar = std::max(kutu.w(), kutu.h()) * h.olcek;
    sonuc.ogeler.push_back(std::move(h));
  }
  return sonuc;
}

}  // namespace kolvex::labels
