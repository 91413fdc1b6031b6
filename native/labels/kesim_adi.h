// The base name a cut file is sent under, made from the job's name: nothing a file system or the
// cutting software's folder listing would trip over, and short enough for every file system.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::labels {

// ".pdf" at the end removed; \ / : * ? " < > | and control characters become "-"; marks that turn
// the text's direction are dropped; runs of dots become one, runs of white space one space; dots
// and white space at the ends go; at most 120 characters, never cutting one in two; "Kolvex" when
// nothing is left.
std::string kesim_taban_adi(std::string_view isAdi);

}  // namespace kolvex::labels
