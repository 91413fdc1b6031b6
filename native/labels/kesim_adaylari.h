// The cut-line candidates a customer's PDF carries: every spot colour and every layer its pages
// use, with the pages they occur on, the kind of cut their name is recognised as, and whether a
// layer is switched off for printing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"

namespace kolvex::labels {

struct KesimAdayi {
  std::string ad;                      // decoded name
  std::string tur;                     // "spot" or "katman"
  std::vector<int> sayfalar;           // from 1, ascending
  std::optional<std::string> taninan;  // "kesim", "yarim", "perfore", "bigleme"
  bool gizli = false;
};

// Recognised first, spots before layers, then by name in Turkish order. Fails only when the
// page list cannot be read.
common::Sonuc<std::vector<KesimAdayi>, pdf::Hata> findCutCandidates(pdf::Kaynak& k);

}  // namespace kolvex::labels
