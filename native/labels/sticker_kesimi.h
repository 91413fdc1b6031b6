// The cut lines of a nested sticker job, sheet by sheet: every placed sticker's outer lines and
// holes as closed CutContour lines in sheet mm, ready for the cut-file writers (which gather the
// sheets that cut alike into one file).
#pragma once

#include <vector>

#include "labels/kesim_cizimi.h"
#include "labels/sticker_isi.h"

namespace kolvex::labels {

// One drawing per sheet of the nesting, without marks (the job's marks are the caller's).
std::vector<CutDrawing> sticker_kesim_cizimleri(const StickerHesabi& h);

}  // namespace kolvex::labels
