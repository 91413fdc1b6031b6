// The rasteriser and the libraries it brings with it, as the about box lists them.
#pragma once

#include <string>
#include <vector>

namespace kolvex::render {

struct KutuphaneSurumu {
  const char* ad;
  std::string surum;  // empty where the library tells none
  const char* lisans;
  const char* dosya;  // its licence text under ui/public/lisanslar
};

std::vector<KutuphaneSurumu> kutuphane_surumleri();

}  // namespace kolvex::render
