// The working grid of the contour tracer: a row-major raster of gw × gh pixels, indexed y · gw + x.
// Pixel (x, y) of the grid has its centre at (x + 0.5, y + 0.5) in grid coordinates; every stage
// that produces points (marching squares, segment distances) uses these coordinates, so a point at
// grid position v lies at (v − P) / p mm from the image's top-left corner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kolvex::labels {

struct Izgara {
  int gw = 0;
  int gh = 0;
  std::size_t boyut() const { return static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh); }
  std::size_t indeks(int x, int y) const { return static_cast<std::size_t>(y) * gw + x; }
  bool kenarda(int x, int y) const { return x == 0 || y == 0 || x == gw - 1 || y == gh - 1; }
};

// One value per grid pixel (a signed field: which sign means inside is the stage's own rule).
using Alan = std::vector<double>;
// One flag per grid pixel.
using Maske = std::vector<std::uint8_t>;

// A point in grid or millimetre coordinates, y pointing down.
struct Nokta {
  double x = 0;
  double y = 0;
};
using Cokgen = std::vector<Nokta>;

}  // namespace kolvex::labels
