// Finding the place of one copy of an item on a sheet: the lowest, then leftmost, free position
// over the item's rasters, optionally traded for leftness by a slope. The search state of each
// raster persists across copies of the same item on the same sheet: the sheet only fills, so the
// positions found impossible stay impossible.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "labels/dizim_rasteri.h"
#include "labels/tabaka_bitmapi.h"

namespace kolvex::labels {

// A raster with the largest column and row its origin may take on the sheet.
struct SinirliRaster {
  const DizimRasteri* raster = nullptr;
  long sinirX = 0;
  long sinirY = 0;
};

struct AramaDurumu {
  std::vector<long> satir;
  std::vector<long> sutun;
  explicit AramaDurumu(std::size_t rasterSayisi) : satir(rasterSayisi, 0), sutun(rasterSayisi, 0) {}
};

struct Konum {
  std::size_t raster = 0;
  int px = 0;
  int py = 0;
};

std::optional<Konum> yer_bul(const TabakaBitmapi& tabaka, const std::vector<SinirliRaster>& rasterler, double hucre,
                             double egim, AramaDurumu& durum);

}  // namespace kolvex::labels
