// The exact squared Euclidean distance transform on the grid (two passes of the lower envelope of
// parabolas, linear in the pixel count), with the index of the nearest feature pixel. Distances are
// between pixel centres, in grid pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

struct MesafeAlani {
  std::vector<double> kare;           // squared distance to the nearest feature pixel; 0 on one
  std::vector<std::int32_t> enYakin;  // index of that pixel; −1 when there is no feature at all
};

// The transform to the pixels whose `ozellik` value equals `deger`.
MesafeAlani mesafe_donusumu(const Maske& ozellik, const Izgara& g, bool deger = true);

// The distance from a pixel centre to the boundary of a mask as the tracer counts it: the distance
// between centres less half a pixel (so a pixel beside the other side is at 0.5).
double piksel_mesafesi(double kare);

}  // namespace kolvex::labels
