/*
 * Orders a drawing's lines for cutting by a greedy nearest-next search within each kind, taking
 * kinds in table order. The knife starts at the sheet's bottom-left, which is (0, yukseklik) in
 * the top-down mm frame. After each pick the knife moves to where that line ends, so each choice
 * depends on the previous one.
 */
#include "labels/kesim_sirasi.h"

#include <algorithm>
#include <limits>

namespace kolvex::labels {

namespace {

double uzaklik2(Nokta a, Nokta b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Squared distance from `p` to the line's bounding box: no vertex can be nearer than this.
double kutu_uzakligi2(const Cokgen& n, Nokta p) {
  // Needs a non-empty polygon; the only caller passes lines of at least two points.
  auto [x0, x1] = std::minmax_element(n.begin(), n.end(), [](Nokta a, Nokta b) { return a.x < b.x; });
  auto [y0, y1] = std::minmax_element(n.begin(), n.end(), [](Nokta a, Nokta b) { return a.y < b.y; });
  double dx = std::max({x0->x - p.x, 0.0, p.x - x1->x});
  double dy = std::max({y0->y - p.y, 0.0, p.y - y1->y});
  return dx * dx + dy * dy;
}

struct Secim {
  std::size_t cizgi = 0;
  std::size_t kose = 0;  // closed: the start vertex; open: 0 as it is, 1 reversed
  double uzaklik = std::numeric_limits<double>::infinity();
};

void dene(Secim& s, std::size_t cizgi, std::size_t kose, double d) {
  if (d < s.uzaklik) s = {cizgi, kose, d};
}

}  // namespace

std::vector<KesimCizgisi> kesim_sirasi(const CutDrawing& cizim) {
  std::vector<KesimCizgisi> sirali;
  Nokta kalem{0, cizim.yukseklik};
  for (const auto& bilgi : kesim_turleri()) {
    std::vector<const KesimCizgisi*> kalan;
    for (const auto& c : cizim.cizgiler) {
      if (c.tur == bilgi.tur && c.noktalar.size() >= 2) kalan.push_back(&c);
    }
    while (!kalan.empty()) {
      Secim s;
      for (std::size_t i = 0; i < kalan.size(); ++i) {
        const Cokgen& n = kalan[i]->noktalar;
        // A box that is already no nearer than the best vertex so far cannot hold a better one, so
        // its points are not scanned.
        if (kutu_uzakligi2(n, kalem) >= s.uzaklik) continue;
        if (kalan[i]->kapali) {
          // Any vertex of a closed line may become its start; for an open line only its two ends
          // are tried.
          for (std::size_t k = 0; k < n.size(); ++k) dene(s, i, k, uzaklik2(n[k], kalem));
        } else {
          dene(s, i, 0, uzaklik2(n.front(), kalem));
          dene(s, i, 1, uzaklik2(n.back(), kalem));
        }
      }
      KesimCizgisi c = *kalan[s.cizgi];
      kalan.erase(kalan.begin() + static_cast<std::ptrdiff_t>(s.cizgi));
      if (c.kapali) {
        // Rotating puts the chosen vertex first, so the line both starts and ends there.
        std::rotate(c.noktalar.begin(), c.noktalar.begin() + static_cast<std::ptrdiff_t>(s.kose), c.noktalar.end());
        kalem = c.noktalar.front();
      } else {
        if (s.kose == 1) std::reverse(c.noktalar.begin(), c.noktalar.end());
        kalem = c.noktalar.back();
      }
      sirali.push_back(std::move(c));
    }
  }
  return sirali;
}

}  // namespace kolvex::labels
