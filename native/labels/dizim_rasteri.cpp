// Rows sample the line through their cell centres; a span [x0, x1] covers the cells whose centres
// lie in it. The dilation adds, per row, where the line cuts the capsule around each edge.
#include "labels/dizim_rasteri.h"

#include <algorithm>
#include <cmath>

#include "labels/yerlesim_donusumu.h"

namespace kolvex::labels {

namespace {

struct MmAralik {
  double x0, x1;
};

std::vector<Cokgen> dondur(const std::vector<Cokgen>& yollar, const Matris& m) {
  std::vector<Cokgen> sonuc;
  for (const auto& yol : yollar) {
    Cokgen d;
    for (const auto& p : yol) d.push_back(m.uygula(p));
    sonuc.push_back(std::move(d));
  }
  return sonuc;
}

// Where the horizontal line y cuts the capsule of radius r around the segment ab.
bool kapsul_kesiti(const Nokta& a, const Nokta& b, double r, double y, MmAralik& k) {
  // Each endpoint's circle of radius r adds its chord on the line.
  double lo = INFINITY, hi = -INFINITY;
  for (const Nokta& p : {a, b}) {
    const double dy = y - p.y;
    if (std::abs(dy) <= r) {
      const double dx = std::sqrt(r * r - dy * dy);
      lo = std::min(lo, p.x - dx);
      hi = std::max(hi, p.x + dx);
    }
  }
  const double ux = b.x - a.x, uy = b.y - a.y;
  const double l = std::hypot(ux, uy);
  if (l > 0) {
    // A normal of length r; the four corners form the rectangle part of the capsule.
    const double nx = -uy / l * r, ny = ux / l * r;
    const Nokta kose[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    for (int i = 0; i < 4; ++i) {
      const Nokta& p = kose[i];
      const Nokta& q = kose[(i + 1) % 4];
      // A horizontal side counts only when it lies exactly on the line, since it cannot be
      // interpolated.
      if (p.y == q.y) {
        if (p.y == y) {
          lo = std::min({lo, p.x, q.x});
          hi = std::max({hi, p.x, q.x});
        }
        continue;
      }
      if (y < std::min(p.y, q.y) || y > std::max(p.y, q.y)) continue;
      const double x = p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
  }
  // lo > hi means neither circle nor rectangle reached the line.
  if (lo > hi) return false;
  k = {lo, hi};
  return true;
}

}  // namespace

// Compares grid size, row starts and spans only; the angle and the box size are not part of the
// comparison.
bool DizimRasteri::ayni(const DizimRasteri& o) const {
  if (sutunlar != o.sutunlar || satirlar != o.satirlar || satirBasi != o.satirBasi ||
      araliklar.size() != o.araliklar.size())
    return false;
  for (std::size_t i = 0; i < araliklar.size(); ++i)
    if (araliklar[i].bas != o.araliklar[i].bas || araliklar[i].son != o.araliklar[i].son) return false;
  return true;
}

// Dilation radius: half the gap, plus half a cell diagonal (hucre·√0.5), plus 0.02 mm, the same as
// the simplification tolerance, plus a tiny rounding margin. Gap 2 mm and cell 0.25 mm give 1 +
// 0.1768 + 0.02 ≈ 1.197 mm.
double genisleme(double aralik, double hucre) { return aralik / 2 + hucre * std::sqrt(0.5) + 0.02 + 1e-7; }

DizimRasteri raster_olustur(const std::vector<Cokgen>& yollar, const std::vector<Cokgen>& sadeYollar, double aci,
                            double hucre, double aralik) {
  const Matris m = donme_matrisi(aci, 1);
  // The box comes from the full outlines, while filling and dilation use the simplified ones.
  const Sinirlar T = sinirlar(dondur(yollar, m), Matris{});
  const auto sade = dondur(sadeYollar, m);
  const double rho = genisleme(aralik, hucre);
  // The padding on each side is the dilation radius plus one cell, so the dilated shape stays
  // inside the grid.
  const double pi = rho + hucre;
  DizimRasteri r;
  r.aci = aci;
  r.kutuW = T.w();
  r.kutuH = T.h();
  // A box 20 mm wide with pi = 1.45 and a cell of 0.25 mm gives ceil(22.9 / 0.25) = 92 columns.
  r.sutunlar = static_cast<int>(std::ceil((T.w() + 2 * pi) / hucre));
  r.satirlar = static_cast<int>(std::ceil((T.h() + 2 * pi) / hucre));
  const double ox = T.x0 - pi, oy = T.y0 - pi;
  std::vector<std::vector<Aralik>> satirlar(r.satirlar);
  const auto ekle = [&](int satir, double x0, double x1) {
    // Cell c has its centre at ox + (c + 0.5)·hucre, so `bas` is the first centre ≥ x0 and `son`
    // is one past the last centre ≤ x1. Both are clamped to the grid.
    const int bas = std::max(0, static_cast<int>(std::ceil((x0 - ox) / hucre - 0.5)));
    const int son = std::min(r.sutunlar, static_cast<int>(std::floor((x1 - ox) / hucre - 0.5)) + 1);
    if (bas < son) satirlar[satir].push_back({bas, son});
  };
  const auto satir_y = [&](int s) { return oy + (s + 0.5) * hucre; };

  // Non-zero fill of each outline on its own.
  for (const auto& yol : sade) {
    std::vector<std::pair<double, int>> kesisimler;
    for (int s = 0; s < r.satirlar; ++s) {
      const double y = satir_y(s);
      kesisimler.clear();
      for (std::size_t i = 0; i < yol.size(); ++i) {
        const Nokta& p = yol[i];
        const Nokta& q = yol[(i + 1) % yol.size()];
        if (p.y == q.y) continue;
        // The half-open test [min, max) counts a vertex that lies on the sampling line only once.
        if (y < std::min(p.y, q.y) || y >= std::max(p.y, q.y)) continue;
        kesisimler.push_back({p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x), q.y > p.y ? 1 : -1});
      }
      std::sort(kesisimler.begin(), kesisimler.end());
      int sarim = 0;
      double bas = 0;
      // Non-zero winding: a span opens where the winding leaves 0 and closes where it returns to
      // 0.
      for (const auto& [x, yon] : kesisimler) {
        if (sarim == 0) bas = x;
        sarim += yon;
        if (sarim == 0) ekle(s, bas, x);
      }
    }
  }
  // Dilation by the capsules around the edges.
  for (const auto& yol : sade) {
    for (std::size_t i = 0; i < yol.size(); ++i) {
      const Nokta& p = yol[i];
      const Nokta& q = yol[(i + 1) % yol.size()];
      // The rows an edge's capsule can reach, widened by rho and clamped to the grid.
      const int s0 = std::max(0, static_cast<int>(std::floor((std::min(p.y, q.y) - rho - oy) / hucre - 0.5)));
      const int s1 = std::min(r.satirlar - 1, static_cast<int>(std::ceil((std::max(p.y, q.y) + rho - oy) / hucre)));
      for (int s = s0; s <= s1; ++s) {
        MmAralik k;
        if (kapsul_kesiti(p, q, rho, satir_y(s), k)) ekle(s, k.x0, k.x1);
      }
    }
  }
  // Merge, widest span per row, cell count.
  r.satirBasi.push_back(0);
  r.enGenis.assign(r.satirlar, 0);
  for (int s = 0; s < r.satirlar; ++s) {
    auto& a = satirlar[s];
    std::sort(a.begin(), a.end(), [](const Aralik& x, const Aralik& y) { return x.bas < y.bas; });
    const std::size_t ilk = r.araliklar.size();
    for (const Aralik& x : a) {
      // Spans are end-exclusive, so overlapping spans merge and so do touching ones (bas == son).
      if (r.araliklar.size() > ilk && x.bas <= r.araliklar.back().son)
        r.araliklar.back().son = std::max(r.araliklar.back().son, x.son);
      else
        r.araliklar.push_back(x);
    }
    for (std::size_t i = ilk; i < r.araliklar.size(); ++i) {
      // Widths are measured after merging, so cells covered by both fill and dilation are counted
      // once.
      const int g = r.araliklar[i].son - r.araliklar[i].bas;
      r.enGenis[s] = std::max(r.enGenis[s], g);
      r.hucreSayisi += static_cast<std::size_t>(g);
    }
    r.satirBasi.push_back(r.araliklar.size());
  }
  // A row is non-empty when its range in `araliklar` has at least one span.
  const auto dolu = [&](int s) { return r.satirBasi[s + 1] > r.satirBasi[s]; };
  // Check order: first, last, then multiples of 2^k from coarse to fine.
  std::vector<char> alindi(r.satirlar, 0);
  const auto al = [&](int s) {
    if (s >= 0 && s < r.satirlar && !alindi[s] && dolu(s)) {
      alindi[s] = 1;
      r.denetimSirasi.push_back(s);
    }
  };
  al(0);
  al(r.satirlar - 1);
  // With 10 rows, k starts at 4. After rows 0 and 9, the order is 8, 4, 2, 6, 1, 3, 5, 7, and
  // empty rows are skipped.
  for (int k = static_cast<int>(std::ceil(std::log2(std::max(2, r.satirlar)))); k >= 0; --k)
    for (int s = 0; s < r.satirlar; s += 1 << k) al(s);
  // Sample rows: the two widest, then the first non-empty at a quarter, half and three quarters.
  std::vector<int> sirali(r.satirlar);
  for (int s = 0; s < r.satirlar; ++s) sirali[s] = s;
  // A stable sort breaks ties in favour of the lower row.
  std::stable_sort(sirali.begin(), sirali.end(), [&](int x, int y) { return r.enGenis[x] > r.enGenis[y]; });
  const auto ornek = [&](int s) {
    if (std::find(r.ornekSatirlar.begin(), r.ornekSatirlar.end(), s) == r.ornekSatirlar.end())
      r.ornekSatirlar.push_back(s);
  };
  for (int i = 0; i < std::min(2, r.satirlar); ++i)
    if (dolu(sirali[i])) ornek(sirali[i]);
  for (double f : {0.25, 0.5, 0.75})
    for (int s = static_cast<int>(std::lround(r.satirlar * f)); s < r.satirlar; ++s)
      if (dolu(s)) {
        ornek(s);
        break;
      }
  return r;
}

}  // namespace kolvex::labels
