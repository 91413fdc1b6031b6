// The encodings a data text may come in, how one is guessed from the bytes, and the bytes turned
// into UTF-8. The ids are what the import dialog sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvex::vdp {

enum class Kodlama { utf8, windows1254, iso88599, utf16le, utf16be };

// "utf8", "windows-1254", "iso-8859-9", "utf16le", "utf16be".
std::string_view kodlama_adi(Kodlama k);
std::optional<Kodlama> kodlama_bul(std::string_view ad);

// FF FE → UTF-16 LE, FE FF → UTF-16 BE; without a mark, NUL bytes on one side of most byte pairs
// → UTF-16 of that order (a text saved as "Unicode" without its mark); otherwise UTF-8 when the
// bytes decode without error, else Windows-1254.
Kodlama kodlama_sez(std::string_view bayt);

// The bytes as UTF-8 in that encoding, a leading byte-order mark dropped; what does not decode
// becomes U+FFFD.
std::string utf8e_cevir(std::string_view bayt, Kodlama k);

}  // namespace kolvex::vdp
