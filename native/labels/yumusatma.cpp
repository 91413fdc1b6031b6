/*
 * Each of the eight passes reads only a copy of the ring from the pass before, indexing neighbours
 * around the loop.
 */
#include "labels/yumusatma.h"

namespace kolvex::labels {

void taubin_yumusat(Cokgen& halka) {
  const std::size_t n = halka.size();
  if (n < 5) return;
  constexpr int kGecis = 8;
  constexpr double kKatsayi[2] = {0.5, -0.53};
  Cokgen onceki;
  for (int gecis = 0; gecis < kGecis; ++gecis) {
    const double f = kKatsayi[gecis % 2];
    // Without this copy, a point's left neighbour would already be moved within the same pass.
    onceki = halka;
    for (std::size_t i = 0; i < n; ++i) {
      const Nokta& a = onceki[(i + n - 1) % n];
      const Nokta& b = onceki[(i + 1) % n];
      halka[i].x += f * ((a.x + b.x) / 2 - onceki[i].x);
      halka[i].y += f * ((a.y + b.y) / 2 - onceki[i].y);
    }
  }
}

}  // namespace kolvex::labels
