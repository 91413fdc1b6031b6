// Simplification of a closed outline (Ramer–Douglas–Peucker) that never answers with a polygon
// crossing itself: a crossing result is simplified again at a quarter of the tolerance, and when
// that crosses too the outline is kept whole.
#pragma once

#include "labels/izgara.h"

namespace kolvex::labels {

// The loop simplified at `tolerans` (same unit as the points). Loops of fewer than 8 points and a
// tolerance ≤ 0 give the loop unchanged.
Cokgen sadelestir(const Cokgen& halka, double tolerans);

// How far a point lies from a span: from the line through its ends, or from the segment itself.
enum class UzaklikOlcusu { dogru, parca };

// Ramer–Douglas–Peucker on the closed loop, split at point 0 and the point farthest from it; no
// crossing check.
Cokgen rdp_kapali(const Cokgen& halka, double tolerans, UzaklikOlcusu olcu);

// A proper crossing: each segment's ends lie strictly on both sides of the other's line.
bool kesisir(const Nokta& a, const Nokta& b, const Nokta& c, const Nokta& d);

// Whether two non-adjacent edges of the closed polygon cross properly.
bool kendini_kesiyor(const Cokgen& cokgen);

}  // namespace kolvex::labels
