/*
 * Holds one row per cut kind with its DXF layer, colour and HPGL pen, in enum order, so
 * kesim_turu_bilgisi can index the table directly by the enum's value.
 */
#include "labels/kesim_cizimi.h"

namespace kolvex::labels {

const std::array<KesimTuruBilgisi, 5>& kesim_turleri() {
  static const std::array<KesimTuruBilgisi, 5> tablo{{
      {KesimTuru::Crease, "CREASE", 5, 3},
      {KesimTuru::Perf, "PERF", 3, 4},
      {KesimTuru::KissCut, "KISSCUT", 4, 2},
      {KesimTuru::CutContour, "CUTCONTOUR", 6, 1},
      {KesimTuru::ThruCut, "THRUCUT", 1, 5},
  }};
  return tablo;
}

const KesimTuruBilgisi& kesim_turu_bilgisi(KesimTuru tur) { return kesim_turleri()[static_cast<int>(tur)]; }

}  // namespace kolvex::labels
