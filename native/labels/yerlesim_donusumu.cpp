/*
 * Builds affine matrices in a b c d e f order, maps outlines through them and measures the box of
 * the mapped outlines; `yerlesim_matrisi` turns and scales first, measures with no move, then sets
 * the move so the box's lowest corner lands on the given point.
 */
#include "labels/yerlesim_donusumu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kolvex::labels {

double aci_normalle(double aciDerece) {
  // `fmod` keeps the sign, so −90 gives −90 and is lifted to 270; a value like 359.9999999999
  // rounds to 360 and is returned as 0.
  double a = std::fmod(aciDerece, 360.0);
  if (a < 0) a += 360;
  a = std::round(a * 1e9) / 1e9;
  return a >= 360 ? 0 : a;
}

Matris donme_matrisi(double aciDerece, double olcek) {
  const double a = aci_normalle(aciDerece);
  double cs = 0, sn = 0;
  // Quarter turns use exact sines and cosines so that no residue of cos 90° leaks into mapped
  // points.
  if (a == 0) {
    cs = 1;
  } else if (a == 90) {
    sn = 1;
  } else if (a == 180) {
    cs = -1;
  } else if (a == 270) {
    sn = -1;
  } else {
    const double r = a * std::numbers::pi / 180;
    cs = std::cos(r);
    sn = std::sin(r);
  }
  return {olcek * cs, olcek * sn, -olcek * sn, olcek * cs, 0, 0};
}

Sinirlar sinirlar(const std::vector<Cokgen>& yollar, const Matris& m) {
  constexpr double sonsuz = std::numeric_limits<double>::infinity();
  Sinirlar s{sonsuz, sonsuz, -sonsuz, -sonsuz};
  for (const auto& yol : yollar) {
    // Outlines of fewer than 3 points add nothing; if none remain, x0 stays +∞ above x1 and the
    // all-zero box is returned.
    if (yol.size() < 3) continue;
    for (const auto& p : yol) {
      const Nokta q = m.uygula(p);
      s.x0 = std::min(s.x0, q.x);
      s.y0 = std::min(s.y0, q.y);
      s.x1 = std::max(s.x1, q.x);
      s.y1 = std::max(s.y1, q.y);
    }
  }
  if (s.x0 > s.x1) return {};
  return s;
}

std::vector<Cokgen> donustur(const std::vector<Cokgen>& yollar, const Matris& m) {
  std::vector<Cokgen> r;
  r.reserve(yollar.size());
  for (const Cokgen& y : yollar) {
    Cokgen c;
    c.reserve(y.size());
    for (const Nokta& p : y) c.push_back(m.uygula(p));
    r.push_back(std::move(c));
  }
  return r;
}

Matris yerlesim_matrisi(const std::vector<Cokgen>& yollar, double x, double y, double aciDerece, double olcek) {
  Matris m = donme_matrisi(aciDerece, olcek);
  const Sinirlar s = sinirlar(yollar, m);
  // The box was measured with no move, so adding e and f shifts its lowest corner exactly to (x,
  // y).
  m.e = x - s.x0;
  m.f = y - s.y0;
  return m;
}

}  // namespace kolvex::labels
