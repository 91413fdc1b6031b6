#include "labels/kaydirma.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "labels/bilesenler.h"
#include "labels/kenar_izleme.h"
#include "labels/mesafe_donusumu.h"

namespace kolvex::labels {

namespace {

// How close to the offset line (in pixels) the distance is refined to the outline's segments.
constexpr double kInceBant = 3;

double parcaya_uzaklik(const Nokta& p, const Parca& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double uzunluk2 = dx * dx + dy * dy;
  double t = uzunluk2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / uzunluk2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// The distance from the centre of pixel (x, y) to the outline segments of the cells around pixel
// (nx, ny); infinite when they hold none.
double yakin_parcalara_uzaklik(const HucreParcalari& h, const Izgara& g, int x, int y, int nx, int ny) {
  const Nokta merkez{x + 0.5, y + 0.5};
  double enAz = std::numeric_limits<double>::infinity();
  for (int cy = std::max(0, ny - 2); cy <= std::min(g.gh - 2, ny + 1); ++cy) {
    for (int cx = std::max(0, nx - 2); cx <= std::min(g.gw - 2, nx + 1); ++cx) {
      const std::size_t c = static_cast<std::size_t>(cy) * h.hucreGenisligi + cx;
      for (std::uint32_t k = h.bas[c]; k < h.bas[c + 1]; ++k)
        enAz = std::min(enAz, parcaya_uzaklik(merkez, h.parcalar[k]));
    }
  }
  return enAz;
}

}  // namespace

Alan kaydirilmis_alan(const Alan& alan, const Maske& maske, const Izgara& g, double R) {
  const HucreParcalari parcalar = hucre_parcalari(alan, g);
  const MesafeAlani disari = mesafe_donusumu(maske, g, true);  // background → nearest artwork
  const MesafeAlani iceri = mesafe_donusumu(maske, g, false);  // artwork → nearest background
  Alan f(g.boyut());
  for (int y = 0; y < g.gh; ++y) {
    for (int x = 0; x < g.gw; ++x) {
      const std::size_t i = g.indeks(x, y);
      const bool ic = maske[i] != 0;
      const MesafeAlani& m = ic ? iceri : disari;
      const double isaret = ic ? -1 : 1;
      double d = piksel_mesafesi(m.kare[i]);
      if (std::abs(isaret * d - R) <= kInceBant && m.enYakin[i] >= 0) {
        const int nx = m.enYakin[i] % g.gw, ny = m.enYakin[i] / g.gw;
        const double kesin = yakin_parcalara_uzaklik(parcalar, g, x, y, nx, ny);
        if (std::isfinite(kesin)) d = kesin;
      }
      f[i] = isaret * d - R;
    }
  }
  return f;
}

Maske onarilmis_maske(Alan& f, const Izgara& g, const Maske& tutulanDelik) {
  Maske m(g.boyut());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = f[i] < 0;
  delikleri_doldur(m, g, tutulanDelik);
  for (std::size_t i = 0; i < m.size(); ++i)
    if (m[i] && f[i] >= 0) f[i] = -0.5;
  return m;
}

}  // namespace kolvex::labels
