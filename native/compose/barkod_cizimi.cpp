#include "compose/barkod_cizimi.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "imposition/hucre_yerlesimi.h"

namespace kolvex::compose {

namespace {

constexpr double kK = imposition::kMmPt;

struct Kapsam {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Kapsam kapsam(const vdp::BarcodeArt& art) {
  if (art.rects.empty()) return {};
  Kapsam k{art.rects[0].x, art.rects[0].y, art.rects[0].x, art.rects[0].y};
  for (const auto& r : art.rects) {
    k.x0 = std::min(k.x0, r.x), k.y0 = std::min(k.y0, r.y);
    k.x1 = std::max(k.x1, r.x + r.w), k.y1 = std::max(k.y1, r.y + r.h);
  }
  return k;
}

// Runs of one row continued by the same run in the next row become one taller rectangle: a
// stacked or matrix symbol's columns of dark modules are written once.
std::vector<vdp::BarcodeArt::Kare> birlestir(const std::vector<vdp::BarcodeArt::Kare>& rects) {
  std::vector<vdp::BarcodeArt::Kare> o;
  std::map<std::pair<double, double>, std::size_t> acik;  // (x, w) → the rectangle that may go on
  for (const auto& r : rects) {
    auto i = acik.find({r.x, r.w});
    if (i != acik.end() && o[i->second].y + o[i->second].h == r.y) {
      o[i->second].h += r.h;
      continue;
    }
    acik[{r.x, r.w}] = o.size();
    o.push_back(r);
  }
  return o;
}

// Box mm (u right, v down from the turned box's top-left corner) to PDF points on the face.
pdf::Matris kutu_matrisi(const imposition::Alan& k, double yuk, int donus) {
  switch (donus) {
    case 90: return {0, -kK, -kK, 0, (k.x + k.w) * kK, (yuk - k.y) * kK};
    case 180: return {-kK, 0, 0, kK, (k.x + k.w) * kK, (yuk - k.y - k.h) * kK};
    case 270: return {0, kK, kK, 0, k.x * kK, (yuk - k.y - k.h) * kK};
    default: return {kK, 0, 0, -kK, k.x * kK, (yuk - k.y) * kK};
  }
}

}  // namespace

BarkodYerlesimi barkod_yerlesimi(const vdp::BarcodeArt& art, double sessizModul, double w, double h, int donus,
                                 bool yaziVar) {
  BarkodYerlesimi y;
  const bool dik = donus == 90 || donus == 270;
  y.bw = dik ? h : w, y.bh = dik ? w : h;
  const Kapsam k = kapsam(art);
  const double q = std::max(sessizModul, art.quiet), nx = k.x1 - k.x0, ny = k.y1 - k.y0;
  if (nx <= 0 || ny <= 0) return y;
  if (!art.twoD) {
    y.yaziBandi = yaziVar ? std::min(3.5, 0.3 * y.bh) : 0;
    const double sh = std::max(0.5, y.bh - y.yaziBandi);
    y.sx = y.bw / (nx + 2 * q);
    y.sy = sh / ny;
    y.sessiz = q * y.sx;
    y.sembol = {y.sessiz, 0, nx * y.sx, sh};
  } else {
    y.sx = y.sy = std::min(y.bw / (nx + 2 * q), y.bh / (ny + 2 * q));
    y.sessiz = q * y.sx;
    y.sembol = {(y.bw - nx * y.sx) / 2, (y.bh - ny * y.sy) / 2, nx * y.sx, ny * y.sy};
  }
  y.ou = y.sembol.x - k.x0 * y.sx;
  y.ov = y.sembol.y - k.y0 * y.sy;
  return y;
}

void barkod_ciz(pdf::Icerik& ic, const vdp::BarcodeArt& art, double sessizModul, const BarkodCizimi& c, Yazi* yazi,
                std::string_view yaziAdi) {
  const BarkodYerlesimi y = barkod_yerlesimi(art, sessizModul, c.kutu.w, c.kutu.h, c.donus, c.yaziVar);
  if (y.sx <= 0) return;
  ic.kaydet().donustur(kutu_matrisi(c.kutu, c.yuk, c.donus));
  if (c.zemin) {
    // The quiet zone is white even when a smaller margin was asked; linear symbols need it
    // across only, and the caption band is covered too.
    const double kenar = std::max(c.sessiz, y.sessiz), ust = art.twoD ? kenar : c.sessiz;
    const double alt = art.twoD ? kenar : c.sessiz + y.bh - y.sembol.h;
    ic.dolgu_rengi(pdf::Renk::cmyk(0, 0, 0, 0))
        .dikdortgen(
            {y.sembol.x - kenar, y.sembol.y - ust, y.sembol.x + y.sembol.w + kenar, y.sembol.y + y.sembol.h + alt})
        .doldur();
  }
  ic.kaydet().donustur({y.sx, 0, 0, y.sy, y.ou, y.ov}).dolgu_rengi(c.renk);
  for (const auto& r : birlestir(art.rects)) ic.dikdortgen({r.x, r.y, r.x + r.w, r.y + r.h});
  ic.doldur().geri();
  if (y.yaziBandi > 0 && yazi && !art.yazi.empty()) {
    const Yazi::Dizim d = yazi->diz(art.yazi);
    double punto = std::max(4.0, y.yaziBandi * kK * 0.85);
    if (d.genislik * punto / kK > y.bw) punto = std::max(3.0, punto * y.bw / (d.genislik * punto / kK));
    const double u = (y.bw - d.genislik * punto / kK) / 2, v = y.sembol.h + 0.85 * y.yaziBandi;
    // Text space upright in the box: points across, v growing downwards turned back up.
    ic.kaydet().donustur({1 / kK, 0, 0, -1 / kK, u, v}).dolgu_rengi(c.renk).yazi(yaziAdi, punto, 0, 0, d.kodlar).geri();
  }
  ic.geri();
}

}  // namespace kolvex::compose
