// The interface's files, built into the program and served from memory.
#pragma once

#include <span>
#include <string_view>

namespace kolvex::app {

struct Varlik {
  std::string_view yol;  // "index.html", "assets/index-….js"
  std::string_view icerik;
};

std::span<const Varlik> gomulu_varliklar();
// The file at `yol`; an unknown path gives "index.html".
const Varlik* varlik_bul(std::string_view yol);
std::string_view icerik_turu(std::string_view yol);

}  // namespace kolvex::app
