// Generates the sources of the export benchmark, A5 pages (420 × 595 pt) written straight to the
// file with a classic cross-reference table:
//   dizgi_uret sayfalar FILE N   N pages, each with its own compressed content stream (text and
//                                lines in a shared font) and its own 128 × 128 greyscale image
//   dizgi_uret buyuk FILE M      pages of one 8 MiB incompressible image each, until about M MiB
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ortak/akan_pdf.h"

using namespace kolvex::bench;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "kullanım: dizgi_uret sayfalar|buyuk DOSYA SAYI\n");
    return 2;
  }
  const std::string tur = argv[1];
  AkanPdf y(argv[2]);
  const long sayi = std::atol(argv[3]);
  const bool buyuk = tur == "buyuk";
  const std::size_t resim = buyuk ? (8u << 20) : 128 * 128;
  const long sayfa = buyuk ? (sayi + 7) / 8 : sayi;
  // 1 catalog, 2 pages, 3 font, then per page: page, content, image.
  y.yaz("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  std::string kids;
  std::string veri(resim, '\0');
  Rastgele rastgele;
  for (long i = 0; i < sayfa; ++i) {
    const std::uint32_t no = 4 + 3 * i;
    kids += std::to_string(no) + " 0 R ";
    y.nesne(no,
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] /Resources << /Font << /F1 3 0 R >> "
            "/XObject << /Im " +
                std::to_string(no + 2) + " 0 R >> >> /Contents " + std::to_string(no + 1) + " 0 R >>");
    std::string icerik =
        "q 200 0 0 200 110 300 cm /Im Do Q\nBT /F1 36 Tf 60 520 Td (Sayfa " + std::to_string(i + 1) + ") Tj ET\n";
    for (int k = 0; k < 40; ++k) icerik += std::to_string(k * 10) + " " + std::to_string(k * 7) + " m 400 280 l S\n";
    y.akis(no + 1, "/Filter /FlateDecode", sikistir(icerik));
    const int kenar = buyuk ? 2048 : 128;
    if (buyuk) {
      for (char& c : veri) c = rastgele();
      y.akis(no + 2,
             "/Type /XObject /Subtype /Image /Width " + std::to_string(kenar) + " /Height " +
                 std::to_string(kenar * 2) + " /BitsPerComponent 8 /ColorSpace /DeviceGray",
             veri);
    } else {
      for (int r = 0; r < kenar; ++r)
        for (int c = 0; c < kenar; ++c)
          veri[r * kenar + c] = static_cast<char>((r * 3 + c * (i % 7 + 1)) ^ (rastgele() & 15));
      y.akis(no + 2,
             "/Type /XObject /Subtype /Image /Width 128 /Height 128 /BitsPerComponent 8 /ColorSpace /DeviceGray "
             "/Filter /FlateDecode",
             sikistir(veri));
    }
  }
  y.nesne(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sayfa) + " >>");
  y.bitir(1);
  return 0;
}
