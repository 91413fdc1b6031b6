// The nested sticker sheets as a PDF of one page per sheet: each placed sticker's source page,
// turned and scaled as placed, clipped by its bleed outline, with the knife lines (outer lines and
// holes) on top in the cut colour. The print export composes this file like any source.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "compose/dizgi.h"
#include "labels/sticker_isi.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {

struct StickerTabakaSecenekleri {
  bool resim = true;                                  // draw the artwork
  bool cizgi = true;                                  // draw the knife lines
  std::optional<std::vector<std::size_t>> tabakalar{};  // sheet indices from 0; none: all
};

// `kaynak` is the job's source PDF; `h` its traces and nesting.
common::Sonuc<std::string, DizgiHatasi> stickerSheetsPdf(pdf::Kaynak& kaynak, const labels::StickerHesabi& h,
                                                         const StickerTabakaSecenekleri& s);

}  // namespace kolvex::compose
