// The placement transform of a nested sticker: scale and turn about the origin, then move the box
// of the turned outlines to the placement's corner. Turns by multiples of 90° are exact.
#pragma once

#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

struct Matris {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Nokta uygula(const Nokta& p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
};

struct Sinirlar {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
};

// [s·cos θ, s·sin θ, −s·sin θ, s·cos θ] without a move; θ in degrees, clockwise on screen (y down).
Matris donme_matrisi(double aciDerece, double olcek);

// The box of the outlines of at least 3 points mapped by m; empty (all zero) when there are none.
Sinirlar sinirlar(const std::vector<Cokgen>& yollar, const Matris& m);

// The transform that puts the box of the turned, scaled outlines at (x, y).
Matris yerlesim_matrisi(const std::vector<Cokgen>& yollar, double x, double y, double aciDerece, double olcek);

// The outlines mapped by m, point by point.
std::vector<Cokgen> donustur(const std::vector<Cokgen>& yollar, const Matris& m);

// An angle in [0, 360), rounded to 10⁻⁹ so that 360 becomes 0.
double aci_normalle(double aciDerece);

}  // namespace kolvex::labels
