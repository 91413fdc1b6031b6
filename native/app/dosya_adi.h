// File names that come from the user or the page, made safe for every file system we write to.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::app {

// Characters no file system takes become "-" and marks that turn the text's direction go; white space and dots at the
// ends go; an empty name becomes "Kolvex"; a name over 80 characters is shortened in the middle, keeping its extension
// and a short "_…" ending such as "_kesim-2".
std::string safe_name(std::string_view ad);

}  // namespace kolvex::app
