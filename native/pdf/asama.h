// Stream decoding is a chain of steps: raw data goes into the first, every step hands its output
// to the next, and the last hands it to the caller. Data flows in pieces, so a stream of any size
// is decoded in the memory of a few buffers.
#pragma once

#include <memory>
#include <string_view>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {

class Asama {
 public:
  virtual ~Asama() = default;
  // One piece of input; `Dur` when this step needs no more.
  virtual common::Sonuc<Devam, Hata> yaz(std::string_view parca) = 0;
  // The input has ended.
  virtual common::Sonuc<void, Hata> bitir() = 0;
};

// Flate (zlib format). Damaged data ends the step quietly once it has produced output and fails
// with "Flate çözülemedi" when it has produced none; output stops after 1 GiB.
std::unique_ptr<Asama> flate_asamasi(Asama& sonraki);
// PNG predictor reversal, row by row; row buffers grow only with the data that arrives.
std::unique_ptr<Asama> png_asamasi(Asama& sonraki, std::uint64_t bpp, std::uint64_t satir);

}  // namespace kolvex::pdf
