// Generates the benchmark's input files:
//   pdf_uret sayfalar FILE N   N pages in a two-level page tree, each with its own compressed
//                              content stream and the resources inherited from the root
//   pdf_uret resimler FILE M   pages of 4 MiB image streams until about M MiB
// Written straight to the file with a classic cross-reference table.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ortak/akan_pdf.h"

namespace {

using namespace kolvex::bench;

// Catalog 1, root 2 with intermediate nodes of up to 100 kids; `sayfa_yaz(i, no)` writes page i
// as object `no` and returns how many objects it used.
template <class F>
void belge(AkanPdf& y, int sayfa, const std::string& kaynaklar, F sayfa_yaz) {
  y.yaz("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  const int grup = 100;
  const int dugum = (sayfa + grup - 1) / grup;
  std::uint32_t no = 3 + dugum;
  std::string kokKids;
  for (int d = 0; d < dugum; ++d) {
    const int adet = std::min(grup, sayfa - d * grup);
    std::string kids;
    for (int i = 0; i < adet; ++i) {
      kids += std::to_string(no) + " 0 R ";
      no += sayfa_yaz(d * grup + i, no, 3 + d);
    }
    y.nesne(3 + d, "<< /Type /Pages /Parent 2 0 R /Kids [" + kids + "] /Count " + std::to_string(adet) + " >>");
    kokKids += std::to_string(3 + d) + " 0 R ";
  }
  y.nesne(2, "<< /Type /Pages /Kids [" + kokKids + "] /Count " + std::to_string(sayfa) +
                 " /MediaBox [0 0 595 842] /Resources " + kaynaklar + " >>");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "kullanım: pdf_uret sayfalar|resimler DOSYA SAYI\n");
    return 2;
  }
  const std::string tur = argv[1];
  AkanPdf y(argv[2]);
  const int sayi = std::atoi(argv[3]);
  if (tur == "sayfalar") {
    const std::uint32_t yazi = 3 + (sayi + 99) / 100 + 2 * sayi;  // after the tree and the pages
    belge(y, sayi, "<< /Font << /F1 " + std::to_string(yazi) + " 0 R >> >>",
          [&](int i, std::uint32_t no, std::uint32_t ebeveyn) {
            y.nesne(no, "<< /Type /Page /Parent " + std::to_string(ebeveyn) + " 0 R /Contents " +
                            std::to_string(no + 1) + " 0 R /CropBox [10 10 585 832] /Rotate " +
                            std::to_string((i % 4) * 90) + " >>");
            std::string icerik = "BT /F1 24 Tf 72 760 Td (Sayfa " + std::to_string(i + 1) + ") Tj ET\n";
            for (int k = 0; k < 40; ++k)
              icerik += std::to_string(k * 10) + " " + std::to_string(k * 7) + " m 500 700 l S\n";
            y.akis(no + 1, "/Filter /FlateDecode", sikistir(icerik));
            return 2;
          });
    y.nesne(yazi, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    y.bitir(1);
  } else if (tur == "resimler") {
    const std::size_t resim = 4 << 20;
    std::string veri(resim, '\0');
    Rastgele rastgele;
    for (char& c : veri) c = rastgele();
    belge(y, sayi / 4, "<< >>", [&](int i, std::uint32_t no, std::uint32_t ebeveyn) {
      y.nesne(no, "<< /Type /Page /Parent " + std::to_string(ebeveyn) + " 0 R /Contents " + std::to_string(no + 1) +
                      " 0 R /Resources << /XObject << /Im0 " + std::to_string(no + 2) + " 0 R >> >> >>");
      const std::string icerik = "q 595 0 0 842 0 0 cm /Im0 Do Q";
      y.akis(no + 1, "", icerik);
      veri[i % resim] ^= 1;  // no two images alike
      y.akis(no + 2,
             "/Type /XObject /Subtype /Image /Width 1024 /Height 1024 /ColorSpace /DeviceCMYK /BitsPerComponent 8",
             veri);
      return 3;
    });
    y.bitir(1);
  } else {
    return 2;
  }
  return 0;
}
