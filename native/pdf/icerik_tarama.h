// Reading a content stream as its operators: each operator with the operands before it. Inline
// images are stepped over. Strings are recognised, not decoded, like everywhere in the engine.
//
//   bool kesin = pdf::icerik_tara(veri, [&](std::string_view islec, std::span<const pdf::Deger> s) {
//     if (islec == "Do" && s.size() == 1 && s[0].ad()) ...
//   });
//   // false: the stream holds something that is not content syntax; what was seen is not all
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "pdf/deger.h"

namespace kolvex::pdf {

using IslecAlici = std::function<void(std::string_view islec, std::span<const Deger> islenenler)>;

// Hands every operator to `alici` in order. False when the stream cannot be read to its end with
// certainty (a syntax error, an unterminated inline image, too many operands).
bool icerik_tara(std::string_view icerik, const IslecAlici& alici);

}  // namespace kolvex::pdf
