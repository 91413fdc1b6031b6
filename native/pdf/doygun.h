// Saturating arithmetic for sizes computed from numbers written in a file: a product that would
// overflow becomes the largest value, which every later size check then refuses.
#pragma once

#include <cstdint>
#include <limits>

namespace kolvex::pdf {

inline std::uint64_t doygun_carp(std::uint64_t a, std::uint64_t b) {
  constexpr auto enCok = std::numeric_limits<std::uint64_t>::max();
  return b != 0 && a > enCok / b ? enCok : a * b;
}

}  // namespace kolvex::pdf
