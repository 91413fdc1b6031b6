/*
 * Re-checks placed stickers geometrically from their source outlines. Each placement is looked up
 * by id and its outlines of three or more points are transformed with `yerlesim_matrisi`. The
 * placement is then checked against the sheet margins and each forbidden rectangle, and kept per
 * sheet. Within each sheet the placements are sorted by box left edge, and a sweep measures
 * outline distance only for pairs whose boxes come near. Every failure is added to `ihlaller` as a
 * message. `enKisaAralik` and `enYakinYasak` record the smallest distances that were measured.
 */
#include "labels/denetim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "common/ileti.h"
#include "labels/sadelestirme.h"
#include "labels/yerlesim_donusumu.h"

namespace kolvex::labels {

namespace {

constexpr double kEpsilon = 1e-6;

// Projects p onto ab with the parameter clamped to [0, 1], and falls back to a when the segment
// has zero length. For p(1,1), a(0,0), b(2,0): t = 0.5, the foot is (1,0) and the distance is 1.
double nokta_segment(const Nokta& p, const Nokta& a, const Nokta& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even–odd ray cast towards +x. The polygon must not be empty, and `cokgen_uzakligi` checks this
// before calling.
bool icinde(const Nokta& p, const Cokgen& c) {
  bool ic = false;
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
      ic = !ic;
  }
  return ic;
}

struct YerlesmisOge {
  const Yerlesim* yerlesim;
  std::vector<Cokgen> yollar;
  Sinirlar kutu;
};

std::string mm(double d) {
  char metin[32];
  // Three fixed decimals for the measured distance in messages.
  std::snprintf(metin, sizeof metin, "%.3f", d);
  return metin;
}

std::string sayi(double d) {
  char metin[32];
  // %g shows the configured gap without trailing zeros, so 2 prints as "2" and 2.5 as "2.5".
  std::snprintf(metin, sizeof metin, "%g", d);
  return metin;
}

double yollar_uzakligi(const std::vector<Cokgen>& a, const std::vector<Cokgen>& b) {
  double en = INFINITY;
  // INFINITY stays when either list is empty.
  for (const auto& p : a)
    for (const auto& q : b) en = std::min(en, cokgen_uzakligi(p, q));
  return en;
}

}  // namespace

double cokgen_uzakligi(const Cokgen& a, const Cokgen& b) {
  if (a.empty() || b.empty()) return INFINITY;
  // The vertex tests only find nesting; edges that cross are caught in the loop below.
  if (icinde(a[0], b) || icinde(b[0], a)) return 0;
  double en = INFINITY;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Nokta& p = a[i];
    const Nokta& q = a[(i + 1) % a.size()];
    const double ax0 = std::min(p.x, q.x), ax1 = std::max(p.x, q.x), ay0 = std::min(p.y, q.y), ay1 = std::max(p.y, q.y);
    for (std::size_t j = 0; j < b.size(); ++j) {
      const Nokta& r = b[j];
      const Nokta& s = b[(j + 1) % b.size()];
      // Edge pairs whose boxes are already farther apart than the best cannot improve it.
      const double gx = std::max({0.0, std::min(r.x, s.x) - ax1, ax0 - std::max(r.x, s.x)});
      const double gy = std::max({0.0, std::min(r.y, s.y) - ay1, ay0 - std::max(r.y, s.y)});
      if (std::hypot(gx, gy) >= en) continue;
      if (kesisir(p, q, r, s)) return 0;
      // Two segments that do not cross are closest at an endpoint of one of them, so four
      // point–segment distances suffice.
      en = std::min(
          {en, nokta_segment(p, r, s), nokta_segment(q, r, s), nokta_segment(r, p, q), nokta_segment(s, p, q)});
    }
  }
  return en;
}

Denetim denetim(const DizimGirdisi& girdi, const std::vector<Yerlesim>& yerlesimler) {
  Denetim d;
  std::map<std::string, const DizimOgesi*> ogeler;
  for (const auto& o : girdi.ogeler) ogeler[o.id] = &o;
  const auto& t = girdi.tabaka;
  const auto& k = t.kenarBosluklari;
  std::map<std::size_t, std::vector<YerlesmisOge>> tabakalar;
  for (const auto& y : yerlesimler) {
    const auto bulunan = ogeler.find(y.id);
    if (bulunan == ogeler.end()) {
      d.ihlaller.push_back(common::ileti("{}: girdide yok", y.id));
      continue;
    }
    const std::string tabakaNo = std::to_string(y.tabaka + 1);
    std::vector<Cokgen> kaynak;
    for (const auto& yol : bulunan->second->yollar)
      if (yol.size() >= 3) kaynak.push_back(yol);
    const Matris m = yerlesim_matrisi(kaynak, y.x, y.y, y.donme, y.olcek);
    YerlesmisOge yo{&y, {}, {}};
    for (const auto& yol : kaynak) {
      Cokgen c;
      for (const auto& p : yol) c.push_back(m.uygula(p));
      yo.yollar.push_back(std::move(c));
    }
    // The outlines are already transformed, so their box is taken with the identity matrix.
    yo.kutu = sinirlar(yo.yollar, Matris{});
    // kEpsilon tolerance lets a cut line lie exactly on the margin without counting as a
    // violation.
    if (yo.kutu.x0 < k.sol - kEpsilon || yo.kutu.y0 < k.ust - kEpsilon || yo.kutu.x1 > t.w - k.sag + kEpsilon ||
        yo.kutu.y1 > t.h - k.alt + kEpsilon)
      d.ihlaller.push_back(common::ileti("{} (tabaka {}): kesim çizgisi kenar boşluğuna giriyor", y.id, tabakaNo));
    for (const auto& r : t.yasakAlanlar) {
      const Cokgen dortgen{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
      const double uzaklik = yollar_uzakligi(yo.yollar, {dortgen});
      d.enYakinYasak = std::min(d.enYakinYasak, uzaklik);
      // Touching a forbidden rectangle (distance ≤ kEpsilon) counts as entering it.
      if (uzaklik <= kEpsilon)
        d.ihlaller.push_back(common::ileti("{} (tabaka {}): kesim çizgisi yasak alana giriyor", y.id, tabakaNo));
    }
    tabakalar[y.tabaka].push_back(std::move(yo));
  }
  // Only pairs whose boxes lie within gap + 5 mm are measured. Boxes farther apart than that hold
  // outlines that are farther apart than the gap, so no violation is missed. `enKisaAralik` covers
  // only the measured pairs.
  const double yakin = girdi.aralik + 5;
  for (auto& [no, liste] : tabakalar) {
    // Sorting by left edge makes the break below valid, since every later j starts even farther
    // right. Stable sorting keeps the input order for equal edges, so message order is repeatable.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const YerlesmisOge& a, const YerlesmisOge& b) { return a.kutu.x0 < b.kutu.x0; });
    for (std::size_t i = 0; i < liste.size(); ++i) {
      for (std::size_t j = i + 1; j < liste.size(); ++j) {
        const auto& a = liste[i];
        const auto& b = liste[j];
        if (b.kutu.x0 > a.kutu.x1 + yakin) break;
        if (b.kutu.y0 > a.kutu.y1 + yakin || a.kutu.y0 > b.kutu.y1 + yakin) continue;
        const double uzaklik = yollar_uzakligi(a.yollar, b.yollar);
        d.enKisaAralik = std::min(d.enKisaAralik, uzaklik);
        // The 1e-6 tolerance keeps rounding from reporting a gap exactly equal to `aralik` as too
        // small.
        if (uzaklik < girdi.aralik - 1e-6)
          d.ihlaller.push_back(common::ileti("tabaka {}: {} ile {} arası {} mm (< {} mm)", std::to_string(no + 1),
                                             a.yerlesim->id, b.yerlesim->id, mm(uzaklik), sayi(girdi.aralik)));
      }
    }
  }
  return d;
}

}  // namespace kolvex::labels
