// libFuzzer: an ICC profile's header and name read (fuzz/run); every read stays inside the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compose/icc_profili.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  (void)kolvex::compose::readIccProfile(std::string_view(reinterpret_cast<const char*>(veri), boy));
  return 0;
}
