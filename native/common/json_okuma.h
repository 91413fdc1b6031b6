// JSON from outside the process (bridge bodies, settings files) and JSON kept for later: nested
// at most `kJsonDerinlikSiniri` deep. Writing, comparing and copying a value walk it recursively,
// so a body of a few hundred kilobytes nested tens of thousands deep would run them out of stack.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex::common {

inline constexpr std::size_t kJsonDerinlikSiniri = 512;  // as the PDF reader's nesting limit
// The message for a value nested too deep, after what could not be done ("İstek okunamadı").
std::string cok_derin_iletisi(std::string_view yapilamayan);

enum class JsonHatasi { Bozuk, CokDerin };

// The text as JSON; a text nested too deep is refused before it is parsed.
Sonuc<nlohmann::json, JsonHatasi> json_coz(std::string_view metin);

// Whether a value nests deeper than the limit (walked without recursion).
bool json_cok_derin(const nlohmann::json& deger);

}  // namespace kolvex::common
