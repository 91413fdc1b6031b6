// JSON from outside the process (bridge bodies, settings files) and JSON kept for later: nested
// at most `kJsonDerinlikSiniri` deep. Writing, comparing and copying a value walk it recursively,
// so a body of a few hundred kilobytes nested tens of thousands deep would run them out of stack.
#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex {

inline constexpr std::size_t kJsonDerinlikSiniri = 512;  // as the PDF reader's nesting limit
// Completes a sentence: "İstek okunamadı: " + this + ".".
inline constexpr const char* kJsonCokDerin = "veri 512 düzeyden derin iç içe geçmiş";

enum class JsonHatasi { Bozuk, CokDerin };

// The text as JSON; a text nested too deep is refused before it is parsed.
Sonuc<nlohmann::json, JsonHatasi> json_coz(std::string_view metin);

// Whether a value nests deeper than the limit (walked without recursion).
bool json_cok_derin(const nlohmann::json& deger);

}  // namespace kolvex
