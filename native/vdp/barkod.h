// Barcode symbols: the catalogue of symbologies and the generator over zint, which is asked for
// the raw symbol (bar and space widths, or a module matrix) and never draws. Our own input rules
// run first, so zint is never left to substitute, drop or re-encode what the text says; its
// warnings are failures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "vdp/barkod_katalogu.h"

namespace kolvex::vdp {

// A symbol as modules: what every drawing of a symbol (the job barcode, variable-data fields,
// previews) reads.
struct BarcodeArt {
  double width = 0, height = 0;  // modules, quiet zone included
  bool twoD = false;
  double quiet = 0;  // quiet zone, modules
  struct Kare {
    double x = 0, y = 0, w = 0, h = 0;  // a dark rectangle in modules, y from the top
  };
  std::vector<Kare> rects;
  std::string yazi;  // what the symbol encodes, check digits included: the caption
};

// The quiet zone a printed symbol keeps: what was asked, never less than the standard's.
double sessiz_alan(const Sembologi& s, double istenen);

// The user's message for a generator's failure text (the catalogue's label and hint included).
std::string barkod_iletisi(const Sembologi& s, std::string_view uretici);

// The text a symbol is made from: the field's text trimmed.
std::string barkod_metni(std::string_view text);

// The symbol for a text, or the message that says what to change.
common::Sonuc<BarcodeArt> makeBarcode(std::string_view symbology, std::string_view text);

}  // namespace kolvex::vdp
