// The order a cutting machine runs a sheet's lines in, shared by the DXF and PLT writers: kinds in
// their output order (through cuts last), and within a kind always the nearest line next, starting
// from the sheet's bottom-left corner so the knife travels as little as it can.
#pragma once

#include <vector>

#include "labels/kesim_cizimi.h"

namespace kolvex::labels {

// The drawing's lines of at least 2 points in cutting order. A closed line starts at its vertex
// nearest the knife; an open line is reversed when its far end is nearer. After a closed line the
// knife stands at its start vertex, after an open one at its last point. Ties keep the earlier line.
std::vector<KesimCizgisi> kesim_sirasi(const CutDrawing& cizim);

}  // namespace kolvex::labels
