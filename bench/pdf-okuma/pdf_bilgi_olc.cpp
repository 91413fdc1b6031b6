// `kolvex pdf-bilgi` without the desktop program around it: the same function, linked without
// the window and web view libraries that the program loads at start, so that the benchmark can
// show the engine's own time and memory next to the whole program's.
#include <string_view>
#include <vector>

#include "app/pdf_bilgi.h"

int main(int argc, char** argv) { return kolvex::app::pdf_bilgi(std::vector<std::string_view>(argv + 1, argv + argc)); }
