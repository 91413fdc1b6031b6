// traceContour: the stages in order over one working grid. The field is positive inside the
// artwork until the offset, after which negative means inside the cut line.
#include "labels/kontur.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "labels/bilesenler.h"
#include "labels/kapama.h"
#include "labels/kaydirma.h"
#include "labels/kaynak_alani.h"
#include "labels/kenar_izleme.h"
#include "labels/sadelestirme.h"
#include "labels/yumusatma.h"

namespace kolvex::labels {

namespace {

// The artwork after cleaning, and the enclosed background regions that stay holes and are cut.
struct TemizMaske {
  Maske artwork;
  Maske tutulanDelik;  // holes that are to be cut
};

// Drops the small separate pieces (never the largest) and fills the holes that are not to be cut;
// every pixel that changes side has its field value's sign changed. Empty when there is no piece.
std::optional<TemizMaske> temizle(Alan& alan, const Izgara& g, double p, const KonturAyarlari& a) {
  TemizMaske t;
  t.artwork.resize(g.boyut());
  for (std::size_t i = 0; i < alan.size(); ++i) t.artwork[i] = alan[i] > 0;
  const Bilesenler parcalar = bilesenler(t.artwork, g, true, Komsuluk::sekiz);
  if (parcalar.liste.empty()) return std::nullopt;
  std::size_t enBuyuk = 0;
  // The largest piece by pixel count; on a tie the first one found is kept.
  for (std::size_t k = 1; k < parcalar.liste.size(); ++k)
    if (parcalar.liste[k].piksel > parcalar.liste[enBuyuk].piksel) enBuyuk = k;
  // The mm² threshold in pixels: at p = 12 px/mm, 0.25 mm² is 36 pixels.
  const double enKucukParca = a.enKucukParcaMm2 * p * p;
  for (std::size_t i = 0; i < alan.size(); ++i) {
    const std::int32_t e = parcalar.etiket[i];
    if (e < 0 || static_cast<std::size_t>(e) == enBuyuk || parcalar.liste[e].piksel >= enKucukParca) continue;
    t.artwork[i] = 0;
    // Flipping the sign moves the pixel to the other side and keeps its distance magnitude.
    alan[i] = -alan[i];
  }
  const Bilesenler arka = bilesenler(t.artwork, g, false, Komsuluk::dort);
  const double enKucukDelik = a.enKucukDelikMm2 * p * p;
  t.tutulanDelik.assign(g.boyut(), 0);
  for (std::size_t i = 0; i < alan.size(); ++i) {
    const std::int32_t e = arka.etiket[i];
    // Background that touches the grid edge is outside and never a hole; negative labels are
    // artwork.
    if (e < 0 || arka.liste[e].kenaraDeger) continue;
    // Every hole is filled when `icBosluklariDoldur` is set; otherwise only holes under the
    // threshold are filled (at 12 px/mm, 1 mm² is 144 pixels).
    if (a.icBosluklariDoldur || arka.liste[e].piksel < enKucukDelik) {
      t.artwork[i] = 1;
      alan[i] = -alan[i];
    } else {
      t.tutulanDelik[i] = 1;
    }
  }
  return t;
}

// The outermost rows and columns outside, so every outline closes inside the grid; no zero left.
void alani_bitir(Alan& f, const Izgara& g) {
  for (int y = 0; y < g.gh; ++y) {
    for (int x = 0; x < g.gw; ++x) {
      double& v = f[g.indeks(x, y)];
      // Edge samples are forced to at least 1, which means outside once the field has been offset.
      if (g.kenarda(x, y)) v = std::max(v, 1.0);
      // A zero would lie on neither side, so it is nudged to a tiny positive value.
      if (v == 0) v = 0.000001;
    }
  }
}

}  // namespace

// For a unit square (0,0),(1,0),(1,1),(0,1) the sum is 2 and the area is 1; an empty polygon gives
// 0.
double alan_mm2(const Cokgen& c) {
  double s = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Nokta &a = c[i], &b = c[(i + 1) % c.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

common::Sonuc<ContourTrace> traceContour(const Resim& r, const Boyut& b, const KonturAyarlari& a) {
  // Dividing rather than multiplying checks that width × height × 4 bytes are present without
  // overflowing the product.
  if (r.genislik <= 0 || r.yukseklik <= 0 ||
      r.rgba.size() / 4 / static_cast<std::size_t>(r.genislik) < static_cast<std::size_t>(r.yukseklik))
    return common::Basarisiz{"Resim pikselleri eksik."};
  // A comparison written as !(x > 0) also rejects NaN.
  if (!(b.genislikMm > 0) || !(b.yukseklikMm > 0) || !std::isfinite(b.genislikMm) || !std::isfinite(b.yukseklikMm))
    return common::Basarisiz{"Resim ölçüsü geçersiz."};
  const double W = b.genislikMm, H = b.yukseklikMm;
  ContourTrace iz;
  iz.kutu = {0, 0, W, H};
  const IzgaraDuzeni d = izgara_duzeni(b, a);
  const Izgara& g = d.g;
  iz.pikselMm = d.p;
  iz.kaynak = maske_kaynagi(r, a);
  Alan alan = izgara_alani(kaynak_degerleri(r, iz.kaynak, a), r, b, d);
  const std::optional<TemizMaske> temiz = temizle(alan, g, d.p, a);
  // With no artwork, the result is empty, with the image box and `bos` still true.
  if (!temiz) return iz;

  Alan f = kaydirilmis_alan(alan, temiz->artwork, g, a.kenarPayi * d.p);
  alan = Alan();
  const Maske S = onarilmis_maske(f, g, temiz->tutulanDelik);
  const std::vector<Kopru> baglar = a.tekParca ? kopruler(S, g) : std::vector<Kopru>{};
  // The closing radius in pixels is the larger of the smoothing and, when bridges exist, the
  // bridge half-width. At 12 px/mm, 0.5 mm is 6 px; below half a pixel with no bridges, the
  // closing is skipped.
  const double q = std::max(a.yumusatma, baglar.empty() ? 0.0 : d.kopruYariGenislik) * d.p;
  if (q >= 0.5 || !baglar.empty()) kapat(f, S, g, baglar, q, d.kopruYariGenislik * d.p, temiz->tutulanDelik);
  alani_bitir(f, g);

  // `sadelestirme` is capped at the larger of 0.005 mm and 0.2% of the longer side. For a 100 mm
  // image the cap is 0.2 mm, so 0.03 mm (0.36 px at 12 px/mm) is used.
  const double tolerans = std::min(a.sadelestirme, std::max(0.005, 0.002 * std::max(W, H))) * d.p;
  const double enKucukAlan = std::min(a.enKucukParcaMm2, 0.05);
  for (Cokgen& halka : kenar_izle(f, g)) {
    taubin_yumusat(halka);
    Cokgen sade = sadelestir(halka, tolerans);
    std::reverse(sade.begin(), sade.end());
    // Grid pixels are converted to millimetres by removing the margin `d.P` and dividing by the
    // resolution.
    for (Nokta& n : sade) n = {(n.x - d.P) / d.p, (n.y - d.P) / d.p};
    const double alanMm2 = alan_mm2(sade);
    // Rings under three points or under the area threshold are dropped; a negative area marks an
    // outer line.
    if (sade.size() < 3 || std::abs(alanMm2) < enKucukAlan) continue;
    (alanMm2 < 0 ? iz.yollar : iz.delikler).push_back(std::move(sade));
  }
  if (iz.yollar.empty()) return iz;
  // The box covers the outer lines only; holes lie inside them.
  double x0 = iz.yollar[0][0].x, x1 = x0, y0 = iz.yollar[0][0].y, y1 = y0;
  for (const Cokgen& c : iz.yollar) {
    for (const Nokta& n : c) {
      x0 = std::min(x0, n.x), x1 = std::max(x1, n.x);
      y0 = std::min(y0, n.y), y1 = std::max(y1, n.y);
    }
  }
  iz.kutu = {x0, y0, x1 - x0, y1 - y0};
  iz.bos = false;
  return iz;
}

}  // namespace kolvex::labels
