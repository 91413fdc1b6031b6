// Simplification of a closed outline (Ramer–Douglas–Peucker) that never answers with a polygon
// crossing itself: a crossing result is simplified again at a quarter of the tolerance, and when
// that crosses too the outline is kept whole.
#pragma once

#include "labels/izgara.h"

namespace kolvex::labels {

// The loop simplified at `tolerans` (same unit as the points). Loops of fewer than 8 points and a
// tolerance ≤ 0 give the loop unchanged.
Cokgen sadelestir(const Cokgen& halka, double tolerans);

// Whether two non-adjacent edges of the closed polygon cross properly.
bool kendini_kesiyor(const Cokgen& cokgen);

}  // namespace kolvex::labels
