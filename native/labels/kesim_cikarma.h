// The cut lines of a cut PDF as drawings: each page measured, its curves flattened, converted to
// millimetres from the media box's top-left; pages with identical content share one result.
#pragma once

#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "labels/kesim_cizimi.h"
#include "labels/kesim_suzgeci.h"
#include "pdf/hata.h"

namespace kolvex::labels {

common::Sonuc<std::vector<CutDrawing>, pdf::Hata> extractCutDrawings(std::string_view pdf, const KesimSecimi& secim);

// A measured path as lines in mm: `kutu` is the media box in points.
std::vector<KesimCizgisi> duzlestir(const OlculenYol& yol, const pdf::Dikdortgen& kutu);

}  // namespace kolvex::labels
