// The cut lines of a nested sticker job, sheet by sheet: every placed sticker's outer lines and
// holes as closed CutContour lines in sheet mm, and the sheets whose lines and marks agree to
// 0.01 mm gathered so that they share one cut file.
#pragma once

#include <cstddef>
#include <vector>

#include "labels/kesim_cizimi.h"
#include "labels/sticker_isi.h"

namespace kolvex::labels {

// One drawing per sheet of the nesting, without marks (the job's marks are the caller's).
std::vector<CutDrawing> sticker_kesim_cizimleri(const StickerHesabi& h);

struct KesimGrubu {
  std::size_t cizim = 0;               // the first sheet of the group, whose drawing stands for all
  std::vector<std::size_t> tabakalar;  // from 0, ascending
};

// Sheets with the same lines and marks, to 0.01 mm, in the order of their first sheet.
std::vector<KesimGrubu> kesim_gruplari(const std::vector<CutDrawing>& cizimler);

}  // namespace kolvex::labels
