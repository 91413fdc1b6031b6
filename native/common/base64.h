// Standard Base64 with padding, as backups and the bridge carry bytes in JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvex::common {

std::string base64_yaz(std::string_view bayt);
// Nothing when the length is not a multiple of 4 or a character is not of the alphabet.
std::optional<std::string> base64_coz(std::string_view metin);

}  // namespace kolvex::common
