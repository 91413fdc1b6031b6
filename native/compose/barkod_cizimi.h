// One drawing of a barcode symbol for everything that prints one (the job barcode, code fields):
// the symbol's modules as one filled path in a box on the face, turned with the box, its quiet
// zone kept inside the box and never narrower than the symbology's standard, an optional white
// background and, under linear symbols, the encoded text as a caption in the program's font.
#pragma once

#include <string_view>

#include "common/sonuc.h"
#include "compose/yazi_tipi.h"
#include "imposition/isaretler/isaret_geometrisi.h"
#include "pdf/icerik.h"
#include "vdp/barkod.h"

namespace kolvex::compose {

// Where the parts of a symbol fall in its box, in mm, before the turn: u to the right of the
// box's top-left corner, v down from it; the box is bw × bh once turned (w × h turned 90 or 270).
struct BarkodYerlesimi {
  double bw = 0, bh = 0;
  double sx = 0, sy = 0;    // mm per module across and down
  double ou = 0, ov = 0;    // where the art's module (0, 0) falls
  imposition::Alan sembol;  // the dark modules' extent, quiet zone excluded
  double sessiz = 0;        // the quiet zone each side, mm (linear symbols: left and right only)
  double yaziBandi = 0;     // the caption band under the symbol, mm (0: no caption)
};

// The layout of `art` in a box of w × h turned by `donus`; `sessizModul` is the quiet zone the
// symbology asks for (the art's own is kept when wider). Linear symbols fill the box's width,
// quiet zones included, and the height above the caption band; 2D symbols are scaled evenly to
// fit with their quiet zone and centred.
BarkodYerlesimi barkod_yerlesimi(const vdp::BarcodeArt& art, double sessizModul, double w, double h, int donus,
                                 bool yaziVar);

struct BarkodCizimi {
  imposition::Alan kutu;  // on the face, mm, y down
  double yuk = 0;         // the face's height, mm
  int donus = 0;          // 0, 90, 180 or 270: the content turned clockwise on the face
  double sessiz = 0;      // the white margin asked beyond the symbol, mm (never below its quiet zone)
  bool zemin = false;     // a white background under the symbol, quiet zone and caption
  bool yaziVar = false;   // the caption under a linear symbol
  pdf::Renk renk = pdf::Renk::cmyk(0, 0, 0, 1);
};

// The symbol's operators into `ic`; the caption's glyphs are shaped with `yazi`, shown with the
// font resource `yaziAdi` (`yazi` may be null when no caption is drawn).
void barkod_ciz(pdf::Icerik& ic, const vdp::BarcodeArt& art, double sessizModul, const BarkodCizimi& c, Yazi* yazi,
                std::string_view yaziAdi);

}  // namespace kolvex::compose
