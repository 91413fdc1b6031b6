// The downsampling decisions of finishing: how finely every image is printed (its lowest
// resolution over every place it is drawn, followed through nested forms), and, for an image
// printed above 450 ppi, the request that the filler's image pass bring it to 350 ppi
// (/KVKucult [width height components] on the image, and on its soft mask). Whether an image can be
// resampled faithfully is the pass's decision; here only what cannot be known is skipped.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "compose/nesne_tablosu.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {

inline constexpr double kKucultmeEsigi = 450;  // ppi
inline constexpr double kHedefPpi = 350;
inline constexpr const char* kKullanimOkunamadi = "kullanımı okunamadı";

struct KucultmeKarari {
  std::uint64_t istenen = 0;                     // images given a request
  std::map<std::string, std::uint64_t> atlanan;  // reason → images
};

// Writes the requests into `t`. `k` is the file `t` was read from (content streams are decoded
// from it).
KucultmeKarari kucultme_istekleri(NesneTablosu& t, pdf::Kaynak& k);

}  // namespace kolvex::compose
