// What the benchmarks' input generators write with: a PDF written straight to a file, object after
// object, with a classic cross-reference table at the end; a compressed stream helper, and a
// repeatable stream of pseudo-random bytes for incompressible image data.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kolvex::bench {

class AkanPdf {
 public:
  explicit AkanPdf(const char* yol) : f_(std::fopen(yol, "wb")) {
    if (!f_) {
      std::perror(yol);
      std::exit(1);
    }
    std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
  }
  AkanPdf(const AkanPdf&) = delete;
  AkanPdf& operator=(const AkanPdf&) = delete;
  ~AkanPdf() { std::fclose(f_); }

  void yaz(const std::string& s) { yaz(s.data(), s.size()); }
  void yaz(const char* p, std::size_t n) {
    std::fwrite(p, 1, n, f_);
    konum_ += n;
  }
  // Starts object `no`, remembering where it starts.
  void basla(std::uint32_t no) {
    if (ofsetler_.size() <= no) ofsetler_.resize(no + 1);
    ofsetler_[no] = konum_;
    yaz(std::to_string(no) + " 0 obj\n");
  }
  void nesne(std::uint32_t no, const std::string& govde) {
    basla(no);
    yaz(govde + "\nendobj\n");
  }
  // A stream object: the dictionary's entries without /Length, and the stream's bytes.
  void akis(std::uint32_t no, const std::string& sozluk, const std::string& veri) {
    basla(no);
    yaz("<< " + sozluk + " /Length " + std::to_string(veri.size()) + " >>\nstream\n");
    yaz(veri);
    yaz("\nendstream\nendobj\n");
  }
  // The cross-reference table and the trailer naming catalog `kok`.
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

inline std::string sikistir(const std::string& s) {
  uLongf n = compressBound(s.size());
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(s.data()), s.size(), 6);
  z.resize(n);
  return z;
}

// xorshift64: the same bytes on every run.
class Rastgele {
 public:
  char operator()() {
    durum_ ^= durum_ << 13, durum_ ^= durum_ >> 7, durum_ ^= durum_ << 17;
    return static_cast<char>(durum_);
  }

 private:
  std::uint64_t durum_ = 88172645463325252ull;
};

}  // namespace kolvex::bench
