// Marching squares over a signed grid field. A cell's corners are four neighbouring pixel centres
// TL, TR, BR, BL; its edges are 0 top, 1 right, 2 bottom, 3 left. A crossed edge gets the point at
// t = a / (a − b) from its left or top corner, so the two cells sharing an edge agree on it.
#pragma once

#include <cstdint>
#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

struct Parca {
  Nokta a;
  Nokta b;
};

// The crossing segments of every cell (cell (x, y) has its top-left corner at pixel (x, y)); inside
// is value > 0. A saddle gives two segments, cutting off the corners the sum of the four values says
// are the minority.
struct HucreParcalari {
  int hucreGenisligi = 0;
  std::vector<std::uint32_t> bas;  // segments of cell c are parcalar[bas[c] .. bas[c + 1])
  std::vector<Parca> parcalar;
};
HucreParcalari hucre_parcalari(const Alan& alan, const Izgara& g);

// The closed outlines of the region value < 0, edges linked across cells by their global identity
// and followed from every unused edge. Points are in grid coordinates; loops of fewer than 3 points
// are left out. Outer outlines run clockwise on screen (positive shoelace area, y down), holes the
// other way. The field must be outside (> 0) on the grid's outermost rows and columns.
std::vector<Cokgen> kenar_izle(const Alan& alan, const Izgara& g);

}  // namespace kolvex::labels
