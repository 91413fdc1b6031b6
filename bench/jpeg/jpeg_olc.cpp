// The JPEG benchmark's tool: makes the test images as PNM files, encodes a PNM file with the
// engine's encoder (as cjpeg does, file in, file out), and prints the PSNR between two PNM files.
// The file to encode is mapped into memory rather than copied, as the engine is handed pixels
// that are already in memory.
//   jpeg_olc foto W H dosya.ppm | yazi W H dosya.ppm
//   jpeg_olc yaz girdi.ppm kalite cikti.jpg
//   jpeg_olc psnr a.ppm b.ppm
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ortak/resim.h"
#include "pdf/resim.h"

using namespace kolvex;

namespace {

// A P5 or P6 file of 8-bit samples, mapped: its size, components and samples.
struct EslenmisPnm {
  int genislik = 0, yukseklik = 0, bilesen = 0;
  std::string_view piksel;
};

std::optional<EslenmisPnm> pnm_esle(const char* yol) {
  const int fd = open(yol, O_RDONLY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  void* p = fstat(fd, &st) == 0
                ? mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0)
                : MAP_FAILED;
  close(fd);
  if (p == MAP_FAILED) return std::nullopt;
  const std::string_view dosya(static_cast<const char*>(p), static_cast<std::size_t>(st.st_size));
  char tur[3] = {};
  int enCok = 0, n = 0;
  EslenmisPnm r;
  if (std::sscanf(dosya.data(), "%2s %d %d %d%n", tur, &r.genislik, &r.yukseklik, &enCok, &n) != 4 || enCok != 255)
    return std::nullopt;
  r.bilesen = std::string_view(tur) == "P5" ? 1 : std::string_view(tur) == "P6" ? 3 : 0;
  const std::size_t boyut = static_cast<std::size_t>(r.genislik) * r.yukseklik * r.bilesen;
  if (r.bilesen == 0 || dosya.size() < static_cast<std::size_t>(n) + 1 + boyut) return std::nullopt;
  r.piksel = dosya.substr(static_cast<std::size_t>(n) + 1, boyut);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string is = argc > 1 ? argv[1] : "";
  if ((is == "foto" || is == "yazi") && argc == 5) {
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    deneme::pnm_yaz(argv[4], is == "foto" ? deneme::foto(w, h, 3, 1) : deneme::yazi(w, h, 3, 2));
    return 0;
  }
  if (is == "yaz" && argc == 5) {
    auto r = pnm_esle(argv[2]);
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
  std::fprintf(stderr,
               "kullanım: jpeg_olc foto|yazi W H dosya.ppm | yaz girdi.ppm kalite cikti.jpg | psnr a.ppm b.ppm\n");
  return 2;
}
