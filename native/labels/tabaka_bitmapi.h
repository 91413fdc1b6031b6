// The sheet as a bitmap of occupied cells, with each row's widest free run. Cells past the last
// column count as occupied. Collisions of a raster are tested row span by row span with word-wide
// bit scans; a collision answers where the colliding span could land next.
#pragma once

#include <cstdint>
#include <vector>

#include "labels/dizim_rasteri.h"

namespace kolvex::labels {

class TabakaBitmapi {
 public:
  // A grid of `sutunlar` × `satirlar` cells, all free.
  TabakaBitmapi(int sutunlar, int satirlar);

  int sutunlar() const { return sutunlar_; }
  int satirlar() const { return satirlar_; }

  // Marks cells [x0, x1] × [y0, y1] (inclusive, clipped).
  void doldur(int x0, int y0, int x1, int y1);
  // Marks the raster's cells with its origin at (px, py).
  void yerlestir(const DizimRasteri& r, int px, int py);

  // -1 when the raster fits at (px, py); else the next column worth trying on this row (beyond every
  // limit when there is none).
  long carpisma(const DizimRasteri& r, int px, int py) const;

  // When a sample row of the raster cannot fit on grid row py + its offset, the first later row of py
  // worth trying; else py itself.
  long hizli_ele(const DizimRasteri& r, int py) const;

  int en_genis_bos(int satir) const { return enGenisBos_[satir]; }

 private:
  bool dolu_mu(int satir, int sutun) const;
  // The first occupied (or free) column ≥ from on the row; sutunlar_ when none.
  int sonraki(int satir, int from, bool dolu) const;
  void satir_guncelle(int satir);

  int sutunlar_;
  int satirlar_;
  int kelime_;  // words a row
  std::vector<std::uint64_t> bitler_;
  std::vector<int> enGenisBos_;
};

// A column or row that no limit allows.
inline constexpr long kSinirOtesi = 1L << 40;

}  // namespace kolvex::labels
