// libFuzzer: a PDF opened from the input's bytes and read whole (fuzz/run).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pdf_hepsi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  kolvex::fuzz::pdf_hepsini_oku(std::string_view(reinterpret_cast<const char*>(veri), boy));
  return 0;
}
