// Generates the benchmark's input files:
//   pdf_uret sayfalar FILE N   N pages in a two-level page tree, each with its own compressed
//                              content stream and the resources inherited from the root
//   pdf_uret resimler FILE M   pages of 4 MiB image streams until about M MiB
// Written straight to the file with a classic cross-reference table.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Yazici {
 public:
  explicit Yazici(const char* yol) : f_(std::fopen(yol, "wb")) {
    if (!f_) {
      std::perror(yol);
      std::exit(1);
    }
    std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
  }
  ~Yazici() { std::fclose(f_); }
  void yaz(const std::string& s) { yaz(s.data(), s.size()); }
  void yaz(const char* p, std::size_t n) {
    std::fwrite(p, 1, n, f_);
    konum_ += n;
  }
  // Starts object `no`, remembering where it starts.
  void nesne(std::uint32_t no, const std::string& govde) {
    basla(no);
    yaz(govde + "\nendobj\n");
  }
  void basla(std::uint32_t no) {
    if (ofsetler_.size() <= no) ofsetler_.resize(no + 1);
    ofsetler_[no] = konum_;
    yaz(std::to_string(no) + " 0 obj\n");
  }
  void bitir(std::uint32_t kok) {
    const std::uint64_t tablo = konum_;
    yaz("xref\n0 " + std::to_string(ofsetler_.size()) + "\n0000000000 65535 f\r\n");
    char satir[24];
    for (std::size_t i = 1; i < ofsetler_.size(); ++i) {
      std::snprintf(satir, sizeof satir, "%010llu 00000 n\r\n", static_cast<unsigned long long>(ofsetler_[i]));
      yaz(satir, 20);
    }
    yaz("trailer\n<< /Size " + std::to_string(ofsetler_.size()) + " /Root " + std::to_string(kok) +
        " 0 R >>\nstartxref\n" + std::to_string(tablo) + "\n%%EOF\n");
  }

 private:
  std::FILE* f_;
  std::uint64_t konum_ = 0;
  std::vector<std::uint64_t> ofsetler_;
};

std::string sikistir(const std::string& s) {
  uLongf n = compressBound(s.size());
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(s.data()), s.size(), 6);
  z.resize(n);
  return z;
}

// Catalog 1, root 2 with intermediate nodes of up to 100 kids; `sayfa_yaz(i, no)` writes page i
// as object `no` and returns how many objects it used.
template <class F>
void belge(Yazici& y, int sayfa, const std::string& kaynaklar, F sayfa_yaz) {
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
  Yazici y(argv[2]);
  const int sayi = std::atoi(argv[3]);
  if (tur == "sayfalar") {
    const std::uint32_t yazi = 3 + (sayi + 99) / 100 + 2 * sayi;  // after the tree and the pages
    belge(y, sayi, "<< /Font << /F1 " + std::to_string(yazi) + " 0 R >> >>", [&](int i, std::uint32_t no, std::uint32_t ebeveyn) {
      y.nesne(no, "<< /Type /Page /Parent " + std::to_string(ebeveyn) + " 0 R /Contents " + std::to_string(no + 1) +
                      " 0 R /CropBox [10 10 585 832] /Rotate " + std::to_string((i % 4) * 90) + " >>");
      std::string icerik = "BT /F1 24 Tf 72 760 Td (Sayfa " + std::to_string(i + 1) + ") Tj ET\n";
      for (int k = 0; k < 40; ++k) icerik += std::to_string(k * 10) + " " + std::to_string(k * 7) + " m 500 700 l S\n";
      const std::string z = sikistir(icerik);
      y.nesne(no + 1, "<< /Length " + std::to_string(z.size()) + " /Filter /FlateDecode >>\nstream\n" + z + "\nendstream");
      return 2;
    });
    y.nesne(yazi, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    y.bitir(1);
  } else if (tur == "resimler") {
    const std::size_t resim = 4 << 20;
    std::string veri(resim, '\0');
    std::uint64_t x = 88172645463325252ull;
    for (char& c : veri) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      c = static_cast<char>(x);
    }
    belge(y, sayi / 4, "<< >>", [&](int i, std::uint32_t no, std::uint32_t ebeveyn) {
      y.nesne(no, "<< /Type /Page /Parent " + std::to_string(ebeveyn) + " 0 R /Contents " + std::to_string(no + 1) +
                      " 0 R /Resources << /XObject << /Im0 " + std::to_string(no + 2) + " 0 R >> >> >>");
      const std::string icerik = "q 595 0 0 842 0 0 cm /Im0 Do Q";
      y.nesne(no + 1, "<< /Length " + std::to_string(icerik.size()) + " >>\nstream\n" + icerik + "\nendstream");
      veri[i % resim] ^= 1;  // no two images alike
      y.basla(no + 2);
      y.yaz("<< /Type /XObject /Subtype /Image /Width 1024 /Height 1024 /ColorSpace /DeviceCMYK /BitsPerComponent 8 "
            "/Length " + std::to_string(resim) + " >>\nstream\n");
      y.yaz(veri);
      y.yaz("\nendstream\nendobj\n");
      return 3;
    });
    y.bitir(1);
  } else {
    return 2;
  }
  return 0;
}
