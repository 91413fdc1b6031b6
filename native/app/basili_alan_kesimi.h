// Trims taken from the printed area ("Kesimi basılı alana göre al"): from the measured ink boxes
// of the chosen page positions, either one common crop for a job whose pages are all chosen and
// all of one size, or a trim of its own for each chosen position. The answer is a settings patch
// and the message the user reads; measuring is done by the caller (komutlar_olcum).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "common/uzunluk.h"

namespace kolvex::app {

// One measured source page: amounts from the media box's edges to its ink box, and the ink size,
// in mm rounded to tenths; or the reason it was skipped.
struct BasiliOlcu {
  int sayfa = 0;
  double l = 0, t = 0, w = 0, h = 0, r = 0, b = 0;
  std::optional<std::string> neden;
};

struct KesimOnerisi {
  nlohmann::json yama;
  std::string ileti;
};

// `konumlar`: the chosen page positions (0-based into `order`); `tumu`: the request was for all.
common::Sonuc<KesimOnerisi> basili_alana_gore(const nlohmann::json& ayarlar, const std::vector<int>& konumlar,
                                              bool tumu, const std::vector<BasiliOlcu>& olculer, common::Birim birim);

}  // namespace kolvex::app
