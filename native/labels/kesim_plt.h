// A sheet's cut lines as HPGL: 40 plotter units per mm, origin at the sheet's bottom-left, one pen
// per cut kind, no registration marks (the cutter finds the sheet by its own means).
#pragma once

#include <string>

#include "labels/kesim_cizimi.h"

namespace kolvex::labels {

std::string plt_yaz(const CutDrawing& cizim);

}  // namespace kolvex::labels
