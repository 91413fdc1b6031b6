/*
 * Closes gaps in a traced shape. kopruler finds the shortest links that join the shape's pieces
 * into one. kapat draws those links as capsules and closes the result by q pixels. It then writes
 * the closed field into f only near pixels whose inside or outside state changed. In the closed
 * field, values below 0 mark the shape.
 */
#include "labels/kapama.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "labels/bilesenler.h"
#include "labels/kaydirma.h"
#include "labels/mesafe_donusumu.h"

namespace kolvex::labels {

namespace {

// Within how many pixels of a change the closing's value replaces the offset field.
constexpr double kDegisimBandi = 2;

// kare is the squared pixel distance from a to b, and ba < bb.
struct Aday {
  double kare;
  std::size_t a, b;
  std::int32_t ba, bb;  // the two pieces
};

// Union-find root lookup with path halving.
std::int32_t kok(std::vector<std::int32_t>& ata, std::int32_t x) {
  while (ata[x] != x) x = ata[x] = ata[ata[x]];
  return x;
}

double kare_uzaklik(const Izgara& g, std::size_t a, std::size_t b) {
  const double dx = static_cast<double>(a % g.gw) - static_cast<double>(b % g.gw);
  const double dy = static_cast<double>(a / g.gw) - static_cast<double>(b / g.gw);
  return dx * dx + dy * dy;
}

// Marks every pixel whose centre is within r of the segment between the centres of a and b.
void kapsul_ciz(Maske& m, const Izgara& g, const Kopru& k, double r) {
  // Pixel index i lies at (i % gw, i / gw).
  const double ax = k.a % g.gw, ay = k.a / g.gw, bx = k.b % g.gw, by = k.b / g.gw;
  const double dx = bx - ax, dy = by - ay, uzunluk2 = dx * dx + dy * dy;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r)));
  const int x1 = std::min(g.gw - 1, static_cast<int>(std::ceil(std::max(ax, bx) + r)));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
  const int y1 = std::min(g.gh - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // t projects the pixel on the segment and is clamped to it; a zero-length link gives t 0 and
      // so a disc around a.
      double t = uzunluk2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / uzunluk2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      if (std::hypot(x - (ax + t * dx), y - (ay + t * dy)) <= r) m[g.indeks(x, y)] = 1;
    }
  }
}

}  // namespace

std::vector<Kopru> kopruler(const Maske& maske, const Izgara& g) {
  const Bilesenler b = bilesenler(maske, g, true, Komsuluk::sekiz);
  // A single piece, or none, needs no link.
  if (b.liste.size() < 2) return {};
  const MesafeAlani m = mesafe_donusumu(maske, g, true);
  std::map<std::pair<std::int32_t, std::int32_t>, Aday> enIyi;
  // When two neighbouring pixels have nearest set pixels in different pieces, those two nearest
  // pixels form a candidate link. Only the closest candidate per pair of pieces is kept, keyed
  // with the lower label first.
  auto dene = [&](std::size_t u, std::size_t v) {
    const std::size_t nu = static_cast<std::size_t>(m.enYakin[u]), nv = static_cast<std::size_t>(m.enYakin[v]);
    const std::int32_t bu = b.etiket[nu], bv = b.etiket[nv];
    if (bu == bv) return;
    const Aday aday =
        bu < bv ? Aday{kare_uzaklik(g, nu, nv), nu, nv, bu, bv} : Aday{kare_uzaklik(g, nu, nv), nv, nu, bv, bu};
    auto [it, yeni] = enIyi.try_emplace({aday.ba, aday.bb}, aday);
    if (!yeni && aday.kare < it->second.kare) it->second = aday;
  };
  for (int y = 0; y < g.gh; ++y) {
    for (int x = 0; x < g.gw; ++x) {
      if (x + 1 < g.gw) dene(g.indeks(x, y), g.indeks(x + 1, y));
      if (y + 1 < g.gh) dene(g.indeks(x, y), g.indeks(x, y + 1));
    }
  }
  std::vector<Aday> adaylar;
  for (const auto& [_, aday] : enIyi) adaylar.push_back(aday);
  // Shortest first, then joined like a minimum spanning tree. A candidate is kept only if its
  // pieces are not yet connected, so n pieces give at most n − 1 links.
  std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& x, const Aday& y) { return x.kare < y.kare; });
  std::vector<std::int32_t> ata(b.liste.size());
  std::iota(ata.begin(), ata.end(), 0);
  std::vector<Kopru> sonuc;
  for (const Aday& a : adaylar) {
    const std::int32_t ka = kok(ata, a.ba), kb = kok(ata, a.bb);
    if (ka == kb) continue;
    ata[ka] = kb;
    sonuc.push_back({a.a, a.b});
  }
  return sonuc;
}

void kapat(Alan& f, const Maske& S, const Izgara& g, const std::vector<Kopru>& kopruler, double q, double kopruYaricapi,
           const Maske& tutulanDelik) {
  Maske X = S;
  for (const Kopru& k : kopruler) kapsul_ciz(X, g, k, kopruYaricapi);
  const MesafeAlani xe = mesafe_donusumu(X, g, true);
  // genis is X grown by q pixels.
  Maske genis(g.boyut());
  for (std::size_t i = 0; i < genis.size(); ++i) genis[i] = X[i] || piksel_mesafesi(xe.kare[i]) <= q;
  const MesafeAlani disi = mesafe_donusumu(genis, g, false);
  Alan kapali(g.boyut());
  for (std::size_t i = 0; i < kapali.size(); ++i) {
    // q minus the distance disi gives shrinks genis back by q. With q 3, a pixel 5 deep gets −2,
    // one 1 deep gets 2, and pixels outside genis get 3.5.
    kapali[i] = genis[i] ? q - piksel_mesafesi(disi.kare[i]) : q + 0.5;
    // Every pixel of X stays inside the closed shape, even where shrinking would drop it.
    if (X[i] && kapali[i] >= 0) kapali[i] = -0.5;
  }
  const Maske C = onarilmis_maske(kapali, g, tutulanDelik);
  Maske degisen(g.boyut());
  bool degisim = false;
  for (std::size_t i = 0; i < degisen.size(); ++i) degisim |= (degisen[i] = C[i] != S[i]) != 0;
  // No pixel changed state, so f is left as it is.
  if (!degisim) return;
  const MesafeAlani d = mesafe_donusumu(degisen, g, true);
  // Only pixels within 2 of a changed pixel take the closed value; the rest of f keeps its own.
  for (std::size_t i = 0; i < f.size(); ++i)
    if (d.kare[i] <= kDegisimBandi * kDegisimBandi) f[i] = kapali[i];
}

}  // namespace kolvex::labels
