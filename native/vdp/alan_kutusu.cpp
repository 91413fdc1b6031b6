/*
 * Maps a field's box from trim coordinates to sheet coordinates for one cell, and adds the cell's
 * turn to the field's own turn.
 */
#include "vdp/alan_kutusu.h"

namespace kolvex::vdp {

HucreKutusu fieldBox(const Alan& a, const imposition::Alan& hucre, double W, double H, int donus) {
  donus = ((donus % 360) + 360) % 360;
  const bool dik = donus == 90 || donus == 270;
  const double tw = dik ? H : W, th = dik ? W : H;
  HucreKutusu k;
  k.kesim = {hucre.x + (hucre.w - tw) / 2, hucre.y + (hucre.h - th) / 2, tw, th};
  imposition::Alan i{a.x, a.y, a.w, a.h};
  switch (donus) {
    // At a quarter turn, the box's distance from the trim's bottom becomes its x. With W 90 and H
    // 50, a box at 10,5 sized 20×8 becomes 37,10 sized 8×20.
    case 90: i = {H - a.y - a.h, a.x, a.h, a.w}; break;
    case 180: i = {W - a.x - a.w, H - a.y - a.h, a.w, a.h}; break;
    case 270: i = {a.y, W - a.x - a.w, a.h, a.w}; break;
    default: break;
  }
  k.kutu = {k.kesim.x + i.x, k.kesim.y + i.y, i.w, i.h};
  k.donus = (a.rotation + donus) % 360;
  return k;
}

}  // namespace kolvex::vdp
