#include "labels/kenar_izleme.h"

#include <array>

namespace kolvex::labels {

namespace {

// A link inside one cell from the edge where the outline leaves to the edge where it goes on.
struct Bag {
  int cikan;
  int giden;
};

// The links of one cell whose corner values are given with inside < 0, in the order TL, TR, BR, BL.
// Edge k joins corners k and k + 1; it is leaving when corner k is inside and k + 1 outside.
int hucre_baglari(const std::array<double, 4>& v, std::array<Bag, 2>& baglar) {
  int cikanlar[2], cikanSayisi = 0, giren = -1;
  for (int k = 0; k < 4; ++k) {
    const bool ic = v[k] < 0, sonrakiIc = v[(k + 1) % 4] < 0;
    if (ic && !sonrakiIc) cikanlar[cikanSayisi++] = k;
    if (!ic && sonrakiIc) giren = k;
  }
  if (cikanSayisi == 1) {
    baglar[0] = {cikanlar[0], giren};
    return 1;
  }
  if (cikanSayisi == 2) {
    const int adim = v[0] + v[1] + v[2] + v[3] < 0 ? 1 : 3;
    for (int i = 0; i < 2; ++i) baglar[i] = {cikanlar[i], (cikanlar[i] + adim) % 4};
    return 2;
  }
  return 0;
}

// Global edge identity: horizontal edges by their left pixel, vertical ones by their top pixel.
std::int64_t kenar_kimligi(const Izgara& g, int hx, int hy, int kenar) {
  switch (kenar) {
    case 0: return 2 * static_cast<std::int64_t>(g.indeks(hx, hy));
    case 1: return 2 * static_cast<std::int64_t>(g.indeks(hx + 1, hy)) + 1;
    case 2: return 2 * static_cast<std::int64_t>(g.indeks(hx, hy + 1));
    default: return 2 * static_cast<std::int64_t>(g.indeks(hx, hy)) + 1;
  }
}

Nokta kenar_noktasi(const Alan& alan, const Izgara& g, std::int64_t kimlik) {
  const auto i = static_cast<std::size_t>(kimlik / 2);
  const int x = static_cast<int>(i % g.gw), y = static_cast<int>(i / g.gw);
  const bool dikey = kimlik % 2 != 0;
  const double a = alan[i], b = alan[dikey ? g.indeks(x, y + 1) : g.indeks(x + 1, y)];
  const double t = a / (a - b);
  return dikey ? Nokta{x + 0.5, y + 0.5 + t} : Nokta{x + 0.5 + t, y + 0.5};
}

std::array<double, 4> koseler(const Alan& alan, const Izgara& g, int hx, int hy, double isaret) {
  return {isaret * alan[g.indeks(hx, hy)], isaret * alan[g.indeks(hx + 1, hy)], isaret * alan[g.indeks(hx + 1, hy + 1)],
          isaret * alan[g.indeks(hx, hy + 1)]};
}

}  // namespace

HucreParcalari hucre_parcalari(const Alan& alan, const Izgara& g) {
  HucreParcalari h;
  h.hucreGenisligi = g.gw - 1;
  const std::size_t hucre = static_cast<std::size_t>(g.gw - 1) * static_cast<std::size_t>(g.gh - 1);
  h.bas.assign(hucre + 1, 0);
  std::array<Bag, 2> baglar;
  for (int hy = 0; hy + 1 < g.gh; ++hy) {
    for (int hx = 0; hx + 1 < g.gw; ++hx) {
      const std::size_t c = static_cast<std::size_t>(hy) * h.hucreGenisligi + hx;
      h.bas[c] = static_cast<std::uint32_t>(h.parcalar.size());
      const int n = hucre_baglari(koseler(alan, g, hx, hy, -1), baglar);
      for (int k = 0; k < n; ++k)
        h.parcalar.push_back({kenar_noktasi(alan, g, kenar_kimligi(g, hx, hy, baglar[k].cikan)),
                              kenar_noktasi(alan, g, kenar_kimligi(g, hx, hy, baglar[k].giden))});
    }
  }
  h.bas[hucre] = static_cast<std::uint32_t>(h.parcalar.size());
  return h;
}

std::vector<Cokgen> kenar_izle(const Alan& alan, const Izgara& g) {
  std::vector<std::int64_t> sonraki(2 * g.boyut(), -1);
  std::array<Bag, 2> baglar;
  for (int hy = 0; hy + 1 < g.gh; ++hy) {
    for (int hx = 0; hx + 1 < g.gw; ++hx) {
      const int n = hucre_baglari(koseler(alan, g, hx, hy, 1), baglar);
      for (int k = 0; k < n; ++k)
        sonraki[kenar_kimligi(g, hx, hy, baglar[k].cikan)] = kenar_kimligi(g, hx, hy, baglar[k].giden);
    }
  }
  std::vector<Cokgen> halkalar;
  for (std::int64_t bas = 0; bas < static_cast<std::int64_t>(sonraki.size()); ++bas) {
    if (sonraki[bas] < 0) continue;
    Cokgen halka;
    std::int64_t e = bas;
    while (e >= 0 && sonraki[e] >= 0) {
      halka.push_back(kenar_noktasi(alan, g, e));
      const std::int64_t s = sonraki[e];
      sonraki[e] = -1;  // used
      e = s;
    }
    if (halka.size() >= 3) halkalar.push_back(std::move(halka));
  }
  return halkalar;
}

}  // namespace kolvex::labels
