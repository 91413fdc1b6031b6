// Knife lines drawn into a PDF the program makes: a Separation colour named after the spot
// (alternate DeviceCMYK, full magenta), an ExtGState that overprints, and, with a layer, an
// optional-content group of that name. The objects are written once per document; every page that
// draws cut lines names them in its resources and strokes its polygons with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "labels/izgara.h"
#include "pdf/belge.h"
#include "pdf/icerik.h"

namespace kolvex::compose {

struct KesimCizgisiAyari {
  std::string spot = "CutContour";
  std::optional<std::string> katman;  // none: no layer
  double kalinlik = 0.25;             // points
};

class KesimCizgisiYazici {
 public:
  KesimCizgisiYazici(pdf::Belge& b, KesimCizgisiAyari a);

  // Strokes closed polygons given in mm from the sheet's top-left (y down) on a sheet `tabakaYuk`
  // mm high, in the cut colour, inside the layer when there is one.
  void ciz(pdf::Icerik& icerik, const std::vector<labels::Cokgen>& yollar, double tabakaYuk) const;
  // A page's resource entries, for its /ColorSpace, /ExtGState and /Properties dictionaries.
  std::string renk_uzayi() const;
  std::string grafik_durumu() const;
  std::string ozellikler() const;
  // The layer's group, for the catalog's /OCProperties.
  std::optional<pdf::Ref> katman() const { return ocg_; }

 private:
  KesimCizgisiAyari a_;
  pdf::Ref cs_, gs_;
  std::optional<pdf::Ref> ocg_;
};

}  // namespace kolvex::compose
