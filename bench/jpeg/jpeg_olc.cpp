// The JPEG benchmark's tool: makes the test images as PNM files, encodes a PNM file with the
// engine's encoder (as cjpeg does, file in, file out), and prints the PSNR between two PNM files.
//   jpeg_olc foto W H dosya.ppm | yazi W H dosya.ppm
//   jpeg_olc yaz girdi.ppm kalite cikti.jpg
//   jpeg_olc psnr a.ppm b.ppm
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ortak/resim.h"
#include "pdf/resim.h"

using namespace kolvex;

int main(int argc, char** argv) {
  const std::string is = argc > 1 ? argv[1] : "";
  if ((is == "foto" || is == "yazi") && argc == 5) {
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    deneme::pnm_yaz(argv[4], is == "foto" ? deneme::foto(w, h, 3, 1) : deneme::yazi(w, h, 3, 2));
    return 0;
  }
  if (is == "yaz" && argc == 5) {
    auto r = deneme::pnm_oku(argv[2]);
    if (!r) return 1;
    auto j = pdf::resim::jpeg_yaz(r->piksel, static_cast<std::uint32_t>(r->genislik),
                                  static_cast<std::uint32_t>(r->yukseklik), r->bilesen, std::atof(argv[3]),
                                  pdf::resim::Adobe::Yok);
    if (!j) return 1;
    std::ofstream(argv[4], std::ios::binary).write(j->data(), static_cast<std::streamsize>(j->size()));
    return 0;
  }
  if (is == "psnr" && argc == 4) {
    auto a = deneme::pnm_oku(argv[2]), b = deneme::pnm_oku(argv[3]);
    if (!a || !b) return 1;
    std::printf("%.2f\n", deneme::psnr(a->piksel, b->piksel));
    return 0;
  }
  std::fprintf(stderr, "kullanım: jpeg_olc foto|yazi W H dosya.ppm | yaz girdi.ppm kalite cikti.jpg | psnr a.ppm b.ppm\n");
  return 2;
}
