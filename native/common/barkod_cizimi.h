// A barcode symbol as modules: what the barcode generator (native/vdp) makes and what every
// drawing of a symbol (the job barcode, variable-data fields, previews) reads. Plain data, so the
// parts that draw symbols need not know the generator.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/sonuc.h"

namespace kolvex {

struct BarcodeArt {
  double width = 0, height = 0;  // modules, quiet zone included
  bool twoD = false;
  double quiet = 0;              // quiet zone, modules
  struct Kare {
    double x = 0, y = 0, w = 0, h = 0;  // a dark rectangle in modules, y from the top
  };
  std::vector<Kare> rects;
};

// A generator: symbology id and text → the symbol, or the user's message.
using BarkodUretici = std::function<Sonuc<BarcodeArt>(std::string_view symbology, std::string_view text)>;

}  // namespace kolvex
