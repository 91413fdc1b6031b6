// libFuzzer: a variable-data file read as the import reads it (fuzz/run): the bytes as a
// workbook (.xlsx through the zip, .xls through the compound file, by their first bytes) and as
// delimited text in the encoding guessed for them. Seeds: fuzz/korpus/vdp and the workbooks of
// tests/vdp/dosyalar.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vdp_oku.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  kolvex::fuzz::vdp_oku(std::string_view(reinterpret_cast<const char*>(veri), boy));
  return 0;
}
