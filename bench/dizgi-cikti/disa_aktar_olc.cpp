// `kolvex disa-aktar` without the desktop program around it: the same function, linked without
// the window and web view libraries that the program loads at start, so that the benchmark can
// show the export's own time next to the whole program's.
#include <string_view>
#include <vector>

#include "app/disa_aktar.h"

int main(int argc, char** argv) {
  return kolvex::app::disa_aktar(std::vector<std::string_view>(argv + 1, argv + argc));
}
