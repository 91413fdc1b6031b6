/*
 * Measures rendered pages. olc draws a page on white at a scale chosen either for precision or for
 * speed, then hands the picture to murekkep_kutusu, which scans every row for ink and turns the
 * bounding box into millimetres. tasma_bos_mu works on a face picture that is already drawn. It
 * samples a band just outside one trim edge and a band of the same width just inside it, and calls
 * the bleed empty when the outer band is mostly white and the inner one is not. nokta, murekkep
 * and beyaz read packed RGB or RGBA pixels according to the picture's channel count.
 */
#include "render/basili_alan.h"

#include <algorithm>
#include <cmath>

namespace kolvex::render {

namespace {

// Millimetres per PDF point; olcek, in pixels per point, divided by this gives pixels per
// millimetre.
constexpr double kPtMm = 25.4 / 72.0;
constexpr double kEnCokPiksel = 4000;
// Used as kEnCokPikselMm * kPtMm, this is 10 px/mm expressed in pixels per point, about 3.53.
constexpr double kEnCokPikselMm = 10;
// For the rough measure this is the longer side in pixels: a 595 × 842 pt page gets a scale of 560
// / 842 ≈ 0.665.
constexpr double kKabaKenar = 560;
// Empty-bleed sampling: margins kept from the trim and from the bleed edge, the share of white
// that makes a band empty and the most the inside may have, the samples per band.
constexpr double kBantPayi = 0.25;
constexpr double kBosOran = 0.6;
constexpr double kIcBosOran = 0.3;
constexpr int kOrnek = 4000;

// Rows are packed with no padding; y is widened to size_t before the multiply, so the offset of a
// large picture is not computed in int.
const std::uint8_t* nokta(const Goruntu& g, int x, int y) {
  return g.piksel.data() + (static_cast<std::size_t>(y) * g.genislik + x) * g.kanal;
}

bool murekkep(const Goruntu& g, int x, int y) {
  const std::uint8_t* p = nokta(g, x, y);
  // A nearly transparent pixel (alpha below 10) is never ink, whatever its colour.
  if (g.kanal == 4 && p[3] < 10) return false;
  // Ink means below 246 and white means 242 or more, so the two overlap: a grey of 244 in every
  // channel counts as both ink and white.
  return p[0] < 246 || p[1] < 246 || p[2] < 246;
}

bool beyaz(const Goruntu& g, int x, int y) {
  const std::uint8_t* p = nokta(g, x, y);
  // Nearly transparent pixels count as white, the mirror of murekkep.
  if (g.kanal == 4 && p[3] < 10) return true;
  return p[0] >= 242 && p[1] >= 242 && p[2] >= 242;
}

common::Sonuc<std::optional<KutuMm>> olc(Belge& b, int sayfa, Iptal* iptal, bool kaba) {
  auto boyut = b.sayfa_boyutu(sayfa);
  if (!boyut) return common::Basarisiz{boyut.hata()};
  const auto [w, h] = *boyut;
  // A page with no area gives "no ink" rather than an error.
  if (w <= 0 || h <= 0) return std::optional<KutuMm>();
  // A4 (595 × 842 pt) takes min(6.72, 4.75, 3.53) = 3.53, i.e. 10 px/mm; a page of 1190 × 1684 pt
  // takes 4000 / 1684 ≈ 2.38 instead.
  const double olcek =
      kaba ? kKabaKenar / std::max(w, h) : std::min({kEnCokPiksel / w, kEnCokPiksel / h, kEnCokPikselMm * kPtMm});
  auto g = b.ciz(sayfa, {.olcek = olcek, .zemin = Zemin::Beyaz, .iptal = iptal});
  if (!g) return common::Basarisiz{g.hata()};
  // olcek / kPtMm turns pixels per point into the pixels per millimetre that the box is divided
  // by.
  return murekkep_kutusu(*g, olcek / kPtMm);
}

}  // namespace

std::optional<KutuMm> murekkep_kutusu(const Goruntu& g, double pikselMm) {
  // The box starts inverted so that the first inked row sets every edge; x1 stays -1 only when no
  // pixel is inked.
  int x0 = g.genislik, y0 = g.yukseklik, x1 = -1, y1 = -1;
  for (int y = 0; y < g.yukseklik; ++y) {
    int ilk = -1, son = -1;
    for (int x = 0; x < g.genislik; ++x)
      if (murekkep(g, x, y)) {
        if (ilk < 0) ilk = x;
        son = x;
      }
    if (ilk < 0) continue;
    x0 = std::min(x0, ilk);
    x1 = std::max(x1, son);
    y0 = std::min(y0, y);
    // Rows run top to bottom, so the last inked row seen is the bottom edge.
    y1 = y;
  }
  if (x1 < 0) return std::nullopt;
  // The +1 makes the far edges exclusive: a single inked pixel at (0, 0) at 10 px/mm gives a box
  // from 0 to 0.1 mm.
  return KutuMm{x0 / pikselMm, y0 / pikselMm, (x1 + 1) / pikselMm, (y1 + 1) / pikselMm};
}

common::Sonuc<std::optional<KutuMm>> basili_alan(Belge& b, int sayfa, Iptal* iptal) {
  return olc(b, sayfa, iptal, false);
}
common::Sonuc<std::optional<KutuMm>> basili_alan_kaba(Belge& b, int sayfa, Iptal* iptal) {
  return olc(b, sayfa, iptal, true);
}

bool tasma_bos_mu(const Goruntu& g, double pikselMm, const KesimKutusu& k, Kenar kenar) {
  // A 3 mm bleed gives a band 2.5 mm wide; a bleed of 0.5 mm or less leaves no band, so it is
  // never judged empty.
  const double genislik = k.tasma - 2 * kBantPayi;
  if (genislik <= 0) return false;
  // A band as [a0, a1] along the edge and [b0, b1] across it, in mm on the picture.
  auto bant = [&](bool dis) {
    const KutuMm& t = k.kesim;
    // With a 3 mm bleed, the outer band runs from 0.25 to 2.75 mm outside the trim and the inner
    // one from 0.25 to 2.75 mm inside it.
    const double d0 = dis ? kBantPayi : -kBantPayi - genislik, d1 = d0 + genislik;  // outward offsets
    switch (kenar) {
      case Kenar::Sol: return KutuMm{t.x0 - d1, t.y0, t.x0 - d0, t.y1};
      case Kenar::Sag: return KutuMm{t.x1 + d0, t.y0, t.x1 + d1, t.y1};
      case Kenar::Ust: return KutuMm{t.x0, t.y0 - d1, t.x1, t.y0 - d0};
      case Kenar::Alt: break;
    }
    return KutuMm{t.x0, t.y1 + d0, t.x1, t.y1 + d1};
  };
  const double yuzGen = g.genislik / pikselMm, yuzYuk = g.yukseklik / pikselMm;
  auto bos_orani = [&](const KutuMm& b) -> std::optional<double> {
    // A band that leaves the picture or has no area yields no ratio, which makes the result false.
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > yuzGen || b.y1 > yuzYuk || b.gen() <= 0 || b.yuk() <= 0) return std::nullopt;
    // A grid of about kOrnek samples in the band's proportions.
    const int nx = std::max(1, static_cast<int>(std::lround(std::sqrt(kOrnek * b.gen() / b.yuk()))));
    const int ny = std::max(1, kOrnek / nx);
    int bos = 0;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const double x = b.x0 + (i + 0.5) * b.gen() / nx, y = b.y0 + (j + 0.5) * b.yuk() / ny;
        // The clamp keeps a sample that rounds onto the far edge inside the picture.
        const int px = std::clamp(static_cast<int>(x * pikselMm), 0, g.genislik - 1);
        const int py = std::clamp(static_cast<int>(y * pikselMm), 0, g.yukseklik - 1);
        bos += beyaz(g, px, py);
      }
    return static_cast<double>(bos) / (nx * ny);
  };
  const auto dis = bos_orani(bant(true)), ic = bos_orani(bant(false));
  return dis && ic && *dis >= kBosOran && *ic <= kIcBosOran;
}

}  // namespace kolvex::render
