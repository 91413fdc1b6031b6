// Connected components of a mask on the grid, and the restoration of enclosed gaps after the mask
// changed. Components are numbered in the order their first pixel comes in raster order.
#pragma once

#include <cstdint>
#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

enum class Komsuluk { dort, sekiz };

struct Bilesen {
  std::size_t piksel = 0;
  bool kenaraDeger = false;  // has a pixel in the grid's outermost rows or columns
};

struct Bilesenler {
  std::vector<std::int32_t> etiket;  // component of each pixel, −1 for pixels not of the set
  std::vector<Bilesen> liste;
};

// The components of the pixels whose mask value equals `deger`.
Bilesenler bilesenler(const Maske& maske, const Izgara& g, bool deger, Komsuluk komsuluk);

// Fills every 4-connected background component of `maske` that does not touch the grid border and
// holds no pixel of `tutulanDelik` (holes that are to be cut stay open). Growing an outline so
// never leaves a new enclosed gap.
void delikleri_doldur(Maske& maske, const Izgara& g, const Maske& tutulanDelik);

}  // namespace kolvex::labels
