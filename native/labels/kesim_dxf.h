// A sheet's cut lines as an R12 DXF text file: millimetres, origin at the sheet's bottom-left, one
// layer per cut kind and the registration marks on "REGMARK". Cutting software reads the layer
// names, so the bytes are fixed down to the number format and the CR LF line ends.
#pragma once

#include <string>

#include "labels/kesim_cizimi.h"

namespace kolvex::labels {

std::string dxf_yaz(const CutDrawing& cizim);

}  // namespace kolvex::labels
