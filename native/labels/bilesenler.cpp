/*
 * Labels connected components by flood fill with an explicit stack, and uses that labelling to
 * close enclosed background gaps. A pixel gets its label when it is pushed, not when it is popped,
 * so each pixel enters the stack at most once. `delikleri_doldur` labels the 4-connected
 * background. It then keeps open every component that touches the border or holds a pixel of
 * `tutulanDelik`, and sets every other background component to 1.
 */
#include "labels/bilesenler.h"

namespace kolvex::labels {

Bilesenler bilesenler(const Maske& maske, const Izgara& g, bool deger, Komsuluk komsuluk) {
  Bilesenler b;
  b.etiket.assign(g.boyut(), -1);
  const std::uint8_t aranan = deger ? 1 : 0;
  std::vector<std::size_t> yigin;
  for (std::size_t bas = 0; bas < g.boyut(); ++bas) {
    // Skips pixels outside the wanted set and pixels that an earlier component already labelled;
    // each remaining pixel starts a new component.
    if ((maske[bas] != 0) != (aranan != 0) || b.etiket[bas] >= 0) continue;
    const auto no = static_cast<std::int32_t>(b.liste.size());
    Bilesen bilesen;
    b.etiket[bas] = no;
    yigin.assign(1, bas);
    while (!yigin.empty()) {
      const std::size_t i = yigin.back();
      yigin.pop_back();
      const int x = static_cast<int>(i % g.gw), y = static_cast<int>(i / g.gw);
      ++bilesen.piksel;
      // The flag sticks once any pixel of the component lies on the grid border.
      bilesen.kenaraDeger = bilesen.kenaraDeger || g.kenarda(x, y);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          // Skips the centre pixel, and also the four diagonal neighbours when 4-connectivity is
          // asked for.
          if ((dx == 0 && dy == 0) || (komsuluk == Komsuluk::dort && dx != 0 && dy != 0)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= g.gw || ny >= g.gh) continue;
          const std::size_t j = g.indeks(nx, ny);
          if ((maske[j] != 0) != (aranan != 0) || b.etiket[j] >= 0) continue;
          // Labelling before the push stops a pixel that is reachable from two neighbours from
          // being pushed twice.
          b.etiket[j] = no;
          yigin.push_back(j);
        }
      }
    }
    b.liste.push_back(bilesen);
  }
  return b;
}

void delikleri_doldur(Maske& maske, const Izgara& g, const Maske& tutulanDelik) {
  const Bilesenler arka = bilesenler(maske, g, false, Komsuluk::dort);
  std::vector<std::uint8_t> doldur(arka.liste.size(), 1);
  // Components that reach the border are open background, not holes, so they are never filled.
  for (std::size_t k = 0; k < arka.liste.size(); ++k) doldur[k] = arka.liste[k].kenaraDeger ? 0 : 1;
  for (std::size_t i = 0; i < g.boyut(); ++i)
    if (arka.etiket[i] >= 0 && tutulanDelik[i]) doldur[arka.etiket[i]] = 0;
  for (std::size_t i = 0; i < g.boyut(); ++i)
    if (arka.etiket[i] >= 0 && doldur[arka.etiket[i]]) maske[i] = 1;
}

}  // namespace kolvex::labels
