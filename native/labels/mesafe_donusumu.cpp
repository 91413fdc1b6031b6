// Felzenszwalb and Huttenlocher's separable transform: a column pass finds, per pixel, the nearest
// feature in its own column; a row pass takes the lower envelope of the parabolas
// (x − x')² + g(x')² over the columns x' that have a feature, and so also the feature's index.
#include "labels/mesafe_donusumu.h"

#include <cmath>
#include <limits>

namespace kolvex::labels {

namespace {

constexpr double kSonsuz = std::numeric_limits<double>::infinity();

}  // namespace

MesafeAlani mesafe_donusumu(const Maske& ozellik, const Izgara& g, bool deger) {
  const std::size_t n = g.boyut();
  MesafeAlani m;
  m.kare.assign(n, kSonsuz);
  m.enYakin.assign(n, -1);
  // Column pass: the nearest feature row in each pixel's column (−1 when the column has none).
  std::vector<std::int32_t> sutunSatiri(n, -1);
  for (int x = 0; x < g.gw; ++x) {
    int son = -1;
    for (int y = 0; y < g.gh; ++y) {
      if ((ozellik[g.indeks(x, y)] != 0) == deger) son = y;
      sutunSatiri[g.indeks(x, y)] = son;
    }
    son = -1;
    for (int y = g.gh - 1; y >= 0; --y) {
      if ((ozellik[g.indeks(x, y)] != 0) == deger) son = y;
      std::int32_t& s = sutunSatiri[g.indeks(x, y)];
      if (son >= 0 && (s < 0 || son - y < y - s)) s = son;
    }
  }
  // Row pass over the parabolas of the columns that have a feature.
  std::vector<int> tepe(g.gw);          // the columns whose parabolas form the envelope
  std::vector<double> sinir(g.gw + 1);  // where each of them starts to be the lowest
  std::vector<double> f(g.gw);
  for (int y = 0; y < g.gh; ++y) {
    int k = -1;
    for (int x = 0; x < g.gw; ++x) {
      const std::int32_t s = sutunSatiri[g.indeks(x, y)];
      if (s < 0) continue;
      f[x] = static_cast<double>(s - y) * (s - y);
      while (k >= 0) {
        const int q = tepe[k];
        const double kesisim = ((f[x] + double(x) * x) - (f[q] + double(q) * q)) / (2.0 * (x - q));
        if (kesisim > sinir[k]) {
          tepe[++k] = x;
          sinir[k] = kesisim;
          break;
        }
        --k;
      }
      if (k < 0) {
        k = 0;
        tepe[0] = x;
        sinir[0] = -kSonsuz;
      }
    }
    if (k < 0) continue;
    int j = 0;
    for (int x = 0; x < g.gw; ++x) {
      while (j < k && sinir[j + 1] < x) ++j;
      const int q = tepe[j];
      const std::size_t i = g.indeks(x, y);
      m.kare[i] = double(x - q) * (x - q) + f[q];
      m.enYakin[i] = static_cast<std::int32_t>(g.indeks(q, sutunSatiri[g.indeks(q, y)]));
    }
  }
  return m;
}

double piksel_mesafesi(double kare) { return std::sqrt(kare) - 0.5; }

}  // namespace kolvex::labels
