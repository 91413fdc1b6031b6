// One sticker outline at one angle as row spans of grid cells, dilated by half the gap plus half a
// cell diagonal so that it over-covers; with the order in which rows are checked for collisions
// (coarse to fine) and the rows sampled for quick rejection.
#pragma once

#include <cstddef>
#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

struct Aralik {
  int bas = 0;  // first cell
  int son = 0;  // past the last cell
};

struct DizimRasteri {
  double aci = 0;
  int sutunlar = 0;
  int satirlar = 0;
  double kutuW = 0;  // the turned outline's box, mm
  double kutuH = 0;
  std::vector<Aralik> araliklar;       // every row's merged spans, row after row
  std::vector<std::size_t> satirBasi;  // satirlar + 1 offsets into araliklar
  std::vector<int> enGenis;            // per row, the widest span
  std::vector<int> denetimSirasi;      // non-empty rows, coarse to fine
  std::vector<int> ornekSatirlar;      // rows for quick rejection
  std::size_t hucreSayisi = 0;

  bool ayni(const DizimRasteri& o) const;
};

// ρ = gap / 2 + cell · √½ + 0.02 + 10⁻⁷: the dilation of every raster of a run.
double genisleme(double aralik, double hucre);

// The raster of the outlines turned by `aci`: `yollar` give the box (scaled, unsimplified),
// `sadeYollar` are filled and dilated.
DizimRasteri raster_olustur(const std::vector<Cokgen>& yollar, const std::vector<Cokgen>& sadeYollar, double aci,
                            double hucre, double aralik);

}  // namespace kolvex::labels
