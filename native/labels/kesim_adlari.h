// Names of cut lines: spot-colour and layer names decoded from the bytes a PDF holds, recognised
// as a kind of cut (or as marks and bleed, which are not), and the cut type a line drawn in that
// name gets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "labels/kesim_cizimi.h"
#include "pdf/icerik_yuruyucu.h"

namespace kolvex::labels {

// Bytes of a name or text as UTF-8: unchanged when plain ASCII, else as UTF-8 when valid, else as
// Windows-1254 when every byte maps, else kept. A text string with a UTF-16BE byte-order mark is
// read as UTF-16.
std::string ad_metne(std::string_view bayt);

// The /Name of optional-content group `no`, decoded; empty when it has none.
std::string grup_adi(pdf::NesneDeposu& depo, std::uint32_t no);

// "kesim", "yarim", "perfore", "bigleme", or none.
std::optional<std::string> taninan_kesim(std::string_view ad);

// The cut type of a line painted in the spot or layer `ad`.
KesimTuru kesim_turu(std::string_view ad);

}  // namespace kolvex::labels
