// The first stages of the tracer: the working grid for a page, which mask source the page uses,
// the source field (one value per image pixel, positive = artwork) and the grid field sampled from
// it. The grid has P pixels of padding around the image's ⌈W·p⌉ × ⌈H·p⌉ pixels; its field starts
// as the signed distance to the image rectangle, so the artwork never leaks past the image's edge.
#pragma once

#include <vector>

#include "labels/izgara.h"
#include "labels/kontur.h"

namespace kolvex::labels {

struct IzgaraDuzeni {
  double p = 0;                  // px/mm
  int P = 0;                     // padding in pixels on every side
  double kopruYariGenislik = 0;  // a: half-width of a bridge, mm
  Izgara g;
};

// The resolution and grid for an image of `boyut`: at least 300 px over the padded long side (at
// most 40 px/mm), never more than 4000 px a side nor 4 million pixels before the padding. The grid
// is allocated from the sizes computed here, which may pass the caps by the rounding and padding.
IzgaraDuzeni izgara_duzeni(const Boyut& boyut, const KonturAyarlari& a);

// "otomatik" decided: transparent when enough sampled pixels, or half the border, are below the
// alpha threshold.
MaskeKaynagi maske_kaynagi(const Resim& r, const KonturAyarlari& a);

// Positive where the image pixel is artwork, per image pixel.
std::vector<double> kaynak_degerleri(const Resim& r, MaskeKaynagi kaynak, const KonturAyarlari& a);

// Whether any pixel counts as artwork in the plain threshold (before the local adaptive one).
bool sanat_var(const Resim& r, MaskeKaynagi kaynak, const KonturAyarlari& a);

// The grid field: positive inside the artwork. Averages the artwork coverage when the image has at
// least 1.5 pixels per grid pixel, else interpolates the source field bilinearly. No value is 0.
Alan izgara_alani(const std::vector<double>& kaynak, const Resim& r, const Boyut& boyut, const IzgaraDuzeni& d);

}  // namespace kolvex::labels
