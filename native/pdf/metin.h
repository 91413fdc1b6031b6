// The bytes a string token stands for, and bytes written back as a token. The engine otherwise
// never looks inside strings; only the security handler needs their bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvex::pdf {

// The bytes of a literal string `(…)` with its escapes and line ends resolved, or of a hex string
// `<…>` (white space skipped, an odd last digit followed by 0). None if `belirtec` is neither.
std::optional<std::string> metin_baytlari(std::string_view belirtec);

// `bayt` as a hex string token.
std::string onaltilik_metin(std::string_view bayt);

}  // namespace kolvex::pdf
