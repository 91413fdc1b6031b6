// Column names are compared everywhere by their key: Unicode NFC, trimmed, runs of white space as
// one space, "İ", "I" and "ı" as "i", then lower case.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::vdp {

std::string columnKey(std::string_view ad);

}  // namespace kolvex::vdp
