// The check every layout settings record passes before the engine reads it. Records reach the
// engine from the panels, but also from stored jobs, templates, layout files and backups that no
// input control has seen, so the check also refuses what would make the engine draw nonsense:
// offsets that are not numbers, rotations off the quarter turns, unknown choices and absurd scales.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/uzunluk.h"

namespace kolvex::imposition {

// The messages, in the order of the checks, each once; empty when the record is valid. `birim` is
// the display unit the size limit is stated in.
std::vector<std::string> validateSettings(const nlohmann::json& ayarlar, common::Birim birim = common::Birim::mm);

// The largest manual scale a record may hold, in percent (the input allows 1000).
inline constexpr double kEnBuyukOlcek = 10000;

}  // namespace kolvex::imposition
