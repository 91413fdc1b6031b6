// Placing the slug from its settings: a corner of the face, along its long or short edge clear
// of the CMYK strip, turned over, or at the bottom-left when it is switched on without a place.
// Each takes the `slug` record and gives it back changed; `metinGen` is the text's width in mm at
// the slug's size (the first face's text), `gen` × `yuk` the first face.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "imposition/isaretler/isaret_geometrisi.h"

namespace kolvex::imposition {

// `kose`: "Sol alt", "Sağ alt", "Sol üst" or "Sağ üst"; the box 5 mm from it, at 0.1 mm.
json kunye_koseye(const json& slug, std::string_view kose, double gen, double yuk, double metinGen);
// `kenar`: "long" ("Uzun kenar") or "short" ("Kısa kenar").
json kunye_kenara(const json& slug, std::string_view kenar, double gen, double yuk, double metinGen,
                  const std::optional<Alan>& serit);
// "↻ Ters çevir": half a turn more.
json kunye_ters(const json& slug);
// Switched on: a slug with no place yet (y ≤ 0) goes to the bottom-left corner.
json kunye_ac(const json& slug, double gen, double yuk, double metinGen);
// The edge button shown pressed: "long" or "short" (horizontal text on a landscape face is long).
std::string kunye_kenari(const json& slug, double gen, double yuk);

}  // namespace kolvex::imposition
