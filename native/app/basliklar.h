// Reading the x-… request headers of raw commands. The rules are the bridge's contract with the
// page: a value with any byte ≥ 0x80 counts as absent; numbers are plain unsigned decimals with
// an optional "+"; free-text headers arrive percent-encoded and are cleaned after decoding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvex::app {

// The value as text when every byte is ASCII, else absent.
std::optional<std::string_view> ascii_deger(std::optional<std::string_view> ham);

// An unsigned decimal of at most 2^64 − 1 with an optional leading "+"; anything else is absent.
std::optional<std::uint64_t> sayi_coz(std::string_view metin);

// Percent-decoding of a free-text header: "%XY" with two hex digits becomes that byte, anything
// else stays; the bytes are read as UTF-8 with invalid sequences replaced by U+FFFD; then every
// character below U+0020, from U+007F to U+009F, "/" and "\" is removed.
std::string yuzde_coz(std::string_view metin);

// `x-kaynaklar`: the pieces between commas, as they stand (the store checks each key).
std::vector<std::string> virgulle_bol(std::string_view metin);

}  // namespace kolvex::app
