/*
 * Makes one cut drawing per nested sheet, sized to the job's sheet, and adds each placed sticker's
 * transformed outlines and holes. Placements with no cut line or an out-of-range sheet are
 * skipped, as are lines left with fewer than three points.
 */
#include "labels/sticker_kesimi.h"

#include <map>
#include <string>

#include "labels/yerlesim_donusumu.h"

namespace kolvex::labels {

std::vector<CutDrawing> sticker_kesim_cizimleri(const StickerHesabi& h) {
  std::vector<CutDrawing> r;
  if (!h.dizim) return r;
  const auto izler = h.izler();
  r.resize(h.dizim->sonuc.tabakalar.size());
  for (CutDrawing& c : r) {
    c.genislik = h.girdi.tabaka.w;
    c.yukseklik = h.girdi.tabaka.h;
  }
  for (const Yerlesim& y : h.dizim->sonuc.yerlesimler) {
    auto iz = izler.find(y.id);
    if (iz == izler.end() || y.tabaka >= r.size()) continue;
    // One matrix from the outer lines moves the holes too, so they stay inside their outline.
    const Matris m = yerlesim_matrisi(iz->second->yollar, y.x, y.y, y.donme, y.olcek);
    for (const std::vector<Cokgen>* yollar : {&iz->second->yollar, &iz->second->delikler})
      for (Cokgen& c : donustur(*yollar, m))
        if (c.size() >= 3) r[y.tabaka].cizgiler.push_back({KesimTuru::CutContour, std::move(c), true});
  }
  return r;
}

}  // namespace kolvex::labels
