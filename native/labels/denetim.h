// The independent geometric check of a nesting result: every placed cut line, transformed from the
// item's own outlines (not from the rasters that placed it), must stay inside the margins, out of
// the forbidden rectangles, and at least the gap away from its neighbours. It never changes the
// result.
#pragma once

#include "labels/dizim.h"

namespace kolvex::labels {

Denetim denetim(const DizimGirdisi& girdi, const std::vector<Yerlesim>& yerlesimler);

// The distance between two closed polygons: 0 when one holds a vertex of the other (even–odd) or
// their edges cross properly.
double cokgen_uzakligi(const Cokgen& a, const Cokgen& b);

}  // namespace kolvex::labels
