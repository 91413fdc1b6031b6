// The places no sticker may be nested on: every eye mark and cutting-machine mark of the job grown
// by its clear zone, the info slug of the first sheet, and the job barcode.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "labels/sticker_isi.h"

namespace kolvex::compose {

std::vector<labels::YasakAlan> sticker_yasaklari(const nlohmann::json& ayarlar);

}  // namespace kolvex::compose
