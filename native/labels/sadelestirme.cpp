// The crossing test buckets the edges in a uniform grid of ⌈√n⌉ × ⌈√n⌉ cells over the polygon's box
// and compares only edges that share a cell, so it stays near linear for the outlines we meet.
#include "labels/sadelestirme.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kolvex::labels {

namespace {

double kare_uzaklik(const Nokta& a, const Nokta& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Distance from p to the line through a and b; to a when the two coincide.
double dik_uzaklik(const Nokta& p, const Nokta& a, const Nokta& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double uzunluk = std::hypot(dx, dy);
  if (uzunluk == 0) return std::sqrt(kare_uzaklik(p, a));
  return std::abs(dx * (a.y - p.y) - dy * (a.x - p.x)) / uzunluk;
}

// Distance from p to the segment ab.
double parca_uzakligi(const Nokta& p, const Nokta& a, const Nokta& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Marks the points of the span (bas, son) to keep, bas and son themselves already kept; `son` may
// equal n for the span that closes back to point 0.
void rdp(const Cokgen& h, std::size_t bas, std::size_t son, double tolerans, UzaklikOlcusu olcu,
         std::vector<char>& tut) {
  std::vector<std::pair<std::size_t, std::size_t>> araliklar{{bas, son}};
  const std::size_t n = h.size();
  while (!araliklar.empty()) {
    auto [i, j] = araliklar.back();
    araliklar.pop_back();
    if (j <= i + 1) continue;
    double enUzak = -1;
    std::size_t secilen = i;
    for (std::size_t k = i + 1; k < j; ++k) {
      const double d =
          olcu == UzaklikOlcusu::dogru ? dik_uzaklik(h[k], h[i], h[j % n]) : parca_uzakligi(h[k], h[i], h[j % n]);
      if (d > enUzak) {
        enUzak = d;
        secilen = k;
      }
    }
    if (enUzak <= tolerans) continue;
    tut[secilen] = 1;
    araliklar.push_back({i, secilen});
    araliklar.push_back({secilen, j});
  }
}

}  // namespace

Cokgen rdp_kapali(const Cokgen& h, double tolerans, UzaklikOlcusu olcu) {
  const std::size_t n = h.size();
  std::size_t uzak = 0;
  double enUzak = -1;
  for (std::size_t k = 1; k < n; ++k) {
    const double d = kare_uzaklik(h[k], h[0]);
    if (d > enUzak) {
      enUzak = d;
      uzak = k;
    }
  }
  std::vector<char> tut(n, 0);
  tut[0] = tut[uzak] = 1;
  rdp(h, 0, uzak, tolerans, olcu, tut);
  rdp(h, uzak, n, tolerans, olcu, tut);
  Cokgen sonuc;
  for (std::size_t k = 0; k < n; ++k)
    if (tut[k]) sonuc.push_back(h[k]);
  return sonuc;
}

namespace {

double yon(const Nokta& a, const Nokta& b, const Nokta& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

bool kesisir(const Nokta& a, const Nokta& b, const Nokta& c, const Nokta& d) {
  const double d1 = yon(c, d, a), d2 = yon(c, d, b), d3 = yon(a, b, c), d4 = yon(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool kendini_kesiyor(const Cokgen& c) {
  const std::size_t n = c.size();
  if (n < 4) return false;
  double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Nokta& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const auto m = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(n))));
  const double gx = (x1 - x0) / m, gy = (y1 - y0) / m;
  auto hucre = [&](double v, double bas, double adim) {
    if (adim <= 0) return std::size_t{0};
    return std::min(m - 1, static_cast<std::size_t>(std::max(0.0, (v - bas) / adim)));
  };
  std::vector<std::vector<std::size_t>> kovalar(m * m);
  for (std::size_t i = 0; i < n; ++i) {
    const Nokta &a = c[i], &b = c[(i + 1) % n];
    const std::size_t cx0 = hucre(std::min(a.x, b.x), x0, gx), cx1 = hucre(std::max(a.x, b.x), x0, gx);
    const std::size_t cy0 = hucre(std::min(a.y, b.y), y0, gy), cy1 = hucre(std::max(a.y, b.y), y0, gy);
    for (std::size_t cy = cy0; cy <= cy1; ++cy)
      for (std::size_t cx = cx0; cx <= cx1; ++cx) kovalar[cy * m + cx].push_back(i);
  }
  for (const auto& kova : kovalar) {
    for (std::size_t s = 0; s < kova.size(); ++s) {
      for (std::size_t t = s + 1; t < kova.size(); ++t) {
        const std::size_t i = kova[s], j = kova[t];
        if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // adjacent edges share a point
        if (kesisir(c[i], c[(i + 1) % n], c[j], c[(j + 1) % n])) return true;
      }
    }
  }
  return false;
}

Cokgen sadelestir(const Cokgen& halka, double tolerans) {
  if (halka.size() < 8 || tolerans <= 0) return halka;
  Cokgen sade = rdp_kapali(halka, tolerans, UzaklikOlcusu::dogru);
  if (!kendini_kesiyor(sade)) return sade;
  sade = rdp_kapali(halka, tolerans / 4, UzaklikOlcusu::dogru);
  if (!kendini_kesiyor(sade)) return sade;
  return halka;
}

}  // namespace kolvex::labels
