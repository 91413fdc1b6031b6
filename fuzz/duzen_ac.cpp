// libFuzzer: a layout file read and checked (fuzz/run).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "workspace/duzen_okuma.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  (void)kolvex::workspace::layoutFileRead(std::string_view(reinterpret_cast<const char*>(veri), boy));
  return 0;
}
