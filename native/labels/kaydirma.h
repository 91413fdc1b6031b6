// The offset of the cleaned artwork mask by R pixels with sub-pixel accuracy. The exact distance
// transform gives each pixel its distance to the other side of the mask; near the offset line it is
// replaced by the exact distance to the marching-squares outline of the field, so the cut line
// follows the artwork's true edge rather than its pixel staircase.
#pragma once

#include "labels/izgara.h"

namespace kolvex::labels {

// The offset field: signed distance to the outline of `maske` (negative inside) minus `R`. The
// offset mask is where it is negative. `alan` is the grid field the mask was taken from (> 0 in it).
Alan kaydirilmis_alan(const Alan& alan, const Maske& maske, const Izgara& g, double R);

// The mask where `f` < 0, with its enclosed gaps restored (except those holding a kept hole) and
// every pixel of it made negative in `f`.
Maske onarilmis_maske(Alan& f, const Izgara& g, const Maske& tutulanDelik);

}  // namespace kolvex::labels
