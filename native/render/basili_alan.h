// Measurements on rendered pictures: the printed area of a page (the box of its ink on white)
// and the empty-bleed check of a face picture (a background that stops at the trim line, where a
// knife that drifts leaves a white edge). Lengths are millimetres from the top-left corner of the
// picture, y downward, as the layout uses them.
#pragma once

#include <optional>
#include <vector>

#include "common/sonuc.h"
#include "render/cizici.h"

namespace kolvex::render {

struct KutuMm {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double gen() const { return x1 - x0; }
  double yuk() const { return y1 - y0; }
};

// The box of the ink pixels of `g` — alpha at least 10 and some channel below 246 — drawn at
// `pikselMm` pixels per millimetre; none when nothing is inked.
std::optional<KutuMm> murekkep_kutusu(const Goruntu& g, double pikselMm);

// The printed area of page `sayfa` (0-based), relative to the top-left corner of its crop box,
// rendered on white at min(4000 / width, 4000 / height, 10 pixels per mm) so that it is exact to a
// tenth of a millimetre on pages up to 400 mm. None for a page without ink. The failure is the
// rasteriser's (kIptal when stopped).
common::Sonuc<std::optional<KutuMm>> basili_alan(Belge& b, int sayfa, Iptal* iptal = nullptr);
// Only the size of the printed area, from a rendering of 560 pixels on the longer side.
common::Sonuc<std::optional<KutuMm>> basili_alan_kaba(Belge& b, int sayfa, Iptal* iptal = nullptr);

enum class Kenar { Sol, Sag, Ust, Alt };

// A trimmed page on a face picture: its trim box and the bleed it is meant to carry.
struct KesimKutusu {
  KutuMm kesim;
  double tasma = 0;
};

// Whether the bleed band outside `kenar` of the trim looks empty: at least 60 % of the band from
// 0.25 mm outside the trim to 0.25 mm short of the bleed edge is white (every channel 242 or
// more) or transparent, while at most 30 % of a band of the same width just inside the trim is.
// Bands that would reach outside the picture are not judged (false). `pikselMm` is the picture's
// scale.
bool tasma_bos_mu(const Goruntu& g, double pikselMm, const KesimKutusu& k, Kenar kenar);

}  // namespace kolvex::render
