// UTF-8 as the program meets it: bytes from outside are repaired, text is walked by scalar values.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::common {

// Bytes read as UTF-8, every invalid sequence replaced by U+FFFD (one per maximal subpart).
std::string utf8_onar(std::string_view bayt);

// Valid UTF-8 ↔ scalar values.
std::u32string utf8_coz(std::string_view metin);
std::string utf8_yaz(std::u32string_view metin);

}  // namespace kolvex::common
