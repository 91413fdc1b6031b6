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

// Characters no file system we write to takes in a name: controls and \ / : * ? " < > |.
bool dosya_adinda_yasak(char32_t k);
// Unicode white space (the White_Space property).
bool beyaz_bosluk(char32_t k);
// The invisible marks that turn the direction of the text around them (embeddings, overrides,
// isolates and the directional marks): in a file name they can make "gpj.exe" read as "exe.jpg".
bool yon_denetimi(char32_t k);

}  // namespace kolvex::common
