// A sheet's cut lines as the cutting machine sees them: sheet size, lines of one cut type each in
// mm from the sheet's top-left (y down), and the registration-mark rectangles. Cut lines traced
// from a sticker nesting, measured from a cut PDF or drawn automatically all end in this form, and
// the cut-file writers start from it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

// The kinds of cut, in the order the writers emit them (through cuts last).
enum class KesimTuru { Crease, Perf, KissCut, CutContour, ThruCut };

struct KesimTuruBilgisi {
  KesimTuru tur;
  std::string_view katman;  // DXF layer
  int renk;                 // DXF colour index
  int kalem;                // HPGL pen
};

// One row per cut kind, indexed by the enum's value (which is also its output order).
const std::array<KesimTuruBilgisi, 5>& kesim_turleri();
const KesimTuruBilgisi& kesim_turu_bilgisi(KesimTuru tur);

struct KesimCizgisi {
  KesimTuru tur = KesimTuru::CutContour;
  Cokgen noktalar;
  bool kapali = false;
};

struct CutDrawing {
  double genislik = 0, yukseklik = 0;  // sheet, mm
  std::vector<KesimCizgisi> cizgiler;
  std::vector<Cokgen> isaretler;  // registration rectangles as 4-point polygons
};

}  // namespace kolvex::labels
