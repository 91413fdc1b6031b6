// Page geometry read from a PDF with the engine: each page's boxes (its own or inherited), its
// /Rotate and whether its content draws anything, turned into the source record.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "imposition/geometri.h"
#include "pdf/kaynak.h"

namespace kolvex::imposition {

common::Sonuc<std::vector<SayfaKutulari>, pdf::Hata> sayfa_kutulari(pdf::Kaynak& k);
// One page's, given its dictionary `d` (the boxes as the file states them, not yet cleaned).
SayfaKutulari sayfa_kutulari(pdf::Kaynak& k, const pdf::Sayfa& s, const pdf::Sozluk& d);
// The source record of the PDF (see kaynak_kaydi in geometri.h).
common::Sonuc<nlohmann::json, pdf::Hata> kaynak_kaydi(pdf::Kaynak& k, std::string_view ad);

}  // namespace kolvex::imposition
