// SHA-256 digests, written as text.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::common {

// SHA-256 over `metin` as 64 upper-case hexadecimal digits.
std::string sha256_onaltilik(std::string_view metin);

}  // namespace kolvex::common
