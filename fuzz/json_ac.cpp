// libFuzzer: a bridge request body read, written back and read again (fuzz/run).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json_govde.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  if (!kolvex::fuzz::json_govdesi_tutarli(std::string_view(reinterpret_cast<const char*>(veri), boy))) __builtin_trap();
  return 0;
}
