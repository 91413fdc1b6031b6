// Turkish letter case for comparing names: "I" → "ı", "İ" → "i", and the rest of Unicode by its
// own rules.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::common {

std::string tr_kucuk(std::string_view metin);

}  // namespace kolvex::common
