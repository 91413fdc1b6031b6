// The import benchmark's tool: a data file read as the import command reads it (the workbook's
// first sheet with the guesses taken), printing "<records> <columns>".
//   vdp_olc DOSYA
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "vdp/veri_dosyasi.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kullanım: vdp_olc DOSYA\n");
    return 2;
  }
  std::ifstream f(argv[1], std::ios::binary);
  const std::string bayt{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  auto o = kolvex::vdp::veri_dosyasi_oku(bayt, argv[1], {});
  if (!o) {
    std::fprintf(stderr, "%s\n", o.hata().c_str());
    return 1;
  }
  std::printf("%zu %zu\n", o->tablo.rows.size(), o->tablo.columns.size());
}
