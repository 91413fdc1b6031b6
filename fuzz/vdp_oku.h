// The work of the variable-data fuzz target, shared with the test that replays its seeds.
#pragma once

#include <string_view>

namespace kolvex::fuzz {

// The bytes read as a workbook and as delimited text, every reader's result used.
void vdp_oku(std::string_view bayt);

}  // namespace kolvex::fuzz
