// The nesting input made ready: its checks, the cell size, each item's angles, and the items kept
// for placement (scaled and simplified outlines, area, long side) or set aside as invalid.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "labels/dizim.h"

namespace kolvex::labels {

// The first failed check of the input, in the documented order; empty when it is sound.
common::Sonuc<void> girdi_denetle(const DizimGirdisi& girdi);

// `hucre` when given; else 0.25 mm grown by 1.25 until the usable area has at most 16 million cells.
double hucre_boyu(const DizimGirdisi& girdi);

// The item's angles, normalised and without repeats (the first kept).
std::vector<double> oge_acilari(const DizimGirdisi& girdi, const DizimOgesi& oge);

struct HazirOge {
  std::size_t sira = 0;  // position in the input
  std::string id;
  std::size_t sabitAdet = 0;
  bool doldurur = false;
  double olcek = 1;
  std::vector<Cokgen> yollar;         // the outlines of at least 3 points, as given
  std::vector<Cokgen> olcekliYollar;  // scaled
  std::vector<Cokgen> sadeYollar;     // scaled and simplified
  std::vector<double> acilar;
  double alan = 0;
  double uzunKenar = 0;
};

struct HazirOgeler {
  std::vector<HazirOge> ogeler;
  std::vector<Sigmayan> gecersizler;
};

HazirOgeler ogeleri_hazirla(const DizimGirdisi& girdi);

}  // namespace kolvex::labels
