// The fuzz target's work, shared with the test that replays the seeds and found crashes: open a
// PDF from bytes, read everything the engine can read from it, write its skeleton and fill that
// skeleton from the file again.
#pragma once

#include <string_view>

namespace kolvex::fuzz {

void pdf_hepsini_oku(std::string_view bayt);

}  // namespace kolvex::fuzz
