// libFuzzer: the header readers of images (PNG chunks, JPEG segments, EXIF and Photoshop blocks)
// on the input's bytes (fuzz/run).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "labels/resim_basligi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  std::string_view b(reinterpret_cast<const char*>(veri), boy);
  (void)kolvex::labels::resim_basligi_oku(b);
  (void)kolvex::labels::exif_oku(b);
  (void)kolvex::labels::photoshop_cozunurlugu(b);
  return 0;
}
