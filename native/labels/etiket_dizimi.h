// "Etiket dizimi": how a label job is laid out, asked while it has no layout. The grid is the
// many-up layout of a single-sided label job with an automatic knife line of square corners; the
// stickers keep the pages unplaced and take the sticker settings on a fixed sheet.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "common/uzunluk.h"
#include "imposition/yama.h"

namespace kolvex::labels {

// A label job with pages, no layout and not yet stickers.
bool etiket_dizimi_sorulur(const nlohmann::json& ayarlar);
// The chooser as "Bu iş ne?" shows its cards: {baslik, satir, kartlar: [{deger, baslik, satir, etkin}]}.
nlohmann::json etiket_dizimi_kartlari();
// `tip` "etiket" (grid) or "sticker"; anything else changes nothing.
imposition::YamaSonucu etiket_dizimi_sec(const nlohmann::json& ayarlar, std::string_view tip,
                                         const nlohmann::json& tercihler, const nlohmann::json& kaynak,
                                         common::Birim birim);

}  // namespace kolvex::labels
