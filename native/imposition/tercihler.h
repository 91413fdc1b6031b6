// The preferences record ("kolvex-preferences") as the layout reads it: every key with its default,
// normalised on every read. Where it is stored is the job library's concern.
#pragma once

#include <nlohmann/json.hpp>

namespace kolvex::imposition {

// The stored record normalised: unknown keys dropped, every key whose value breaks its rule
// replaced by its default. Anything that is not an object gives the defaults.
nlohmann::json readPreferences(const nlohmann::json& saklanan);

// The record with the defaults of new layouts (sheet, marks, gap, margin, slug) restored and every
// other key kept.
nlohmann::json resetLayoutDefaults(const nlohmann::json& tercihler);

}  // namespace kolvex::imposition
