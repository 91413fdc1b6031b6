// The counting writer every PDF writer of the engine writes through: bytes are gathered in a 1 MiB
// buffer and handed to the output a block at a time, and the running total is the offset the next
// byte will have in the output, which is what cross-reference entries record. A write that fails
// leaves the writer unusable; callers stop at the first error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "common/ileti.h"
#include "common/sonuc.h"
#include "pdf/sinirlar.h"
#include "pdf/yazici.h"

namespace kolvex::pdf {

class Sayan {
 public:
  explicit Sayan(Yazici& hedef, std::size_t tampon = sinir::kCiktiTamponu);
  Sayan(const Sayan&) = delete;
  Sayan& operator=(const Sayan&) = delete;

  common::Sonuc<void, std::error_code> write_all(std::string_view bayt);
  // Several pieces one after another, stopping at the first error.
  common::Sonuc<void, std::error_code> write_all(std::initializer_list<std::string_view> parcalar);
  // A formatted write: "{} {} obj\n" with the values put into the holes.
  template <class... A>
  common::Sonuc<void, std::error_code> yaz(std::string_view kalip, const A&... degerler) {
    return write_all(common::ileti(kalip, degerler...));
  }
  // Hands the buffered bytes to the output.
  common::Sonuc<void, std::error_code> bosalt();
  // Bytes written so far, buffered ones included.
  std::uint64_t toplam() const { return toplam_; }

 private:
  Yazici& hedef_;
  std::string tampon_;
  std::size_t kapasite_;
  std::uint64_t toplam_ = 0;
};

}  // namespace kolvex::pdf
