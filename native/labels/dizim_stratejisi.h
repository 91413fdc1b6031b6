// One nesting strategy run from start to end: the placement area in its frame (the sheet as it
// is, or turned by 90° for "sutun"), the items in the strategy's order, sheet after sheet with the
// fixed counts first and then the fillers round-robin, and the score that compares strategies.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "labels/dizim.h"
#include "labels/dizim_ogeleri.h"
#include "labels/dizim_rasteri.h"

namespace kolvex::labels {

// An item's distinct rasters in one frame, in the order of its angles.
using OgeRasterleri = std::vector<DizimRasteri>;

// The rasters of every item in the frame of `yon` ("sutun" turns each angle by a further 90°).
std::vector<OgeRasterleri> rasterleri_hazirla(const std::vector<HazirOge>& ogeler, Yon yon, double hucre,
                                              double aralik);

struct StratejiSonucu {
  std::vector<Yerlesim> yerlesimler;
  std::vector<TabakaOzeti> tabakalar;
  std::vector<std::pair<std::size_t, Sigmayan>> sigmayanlar;  // with the item's input position
  std::vector<double> puan;
};

// Stops placing (and leaves the result partial) once `iptal` is set.
StratejiSonucu strateji_calistir(const DizimGirdisi& girdi, const std::vector<HazirOge>& ogeler,
                                 const std::vector<OgeRasterleri>& rasterler, const Strateji& strateji, double hucre,
                                 const std::function<void(double)>& ilerleme, const std::atomic<bool>* iptal = nullptr);

// Whether score a is smaller than b, element by element with tolerance 10⁻⁹.
bool puan_kucuk(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace kolvex::labels
