// A file descriptor that closes itself, with the few operations the store, the sessions and the
// PDF reader need. Every failure carries the system's error code so that callers can word it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "common/sonuc.h"

namespace kolvex::common {

class Dosya {
 public:
  enum class Kip {
    Oku,          // read only
    YazVar,       // write, the file must exist
    EkleVar,      // append, the file must exist
    YazSifirdan,  // write, created or truncated
    YazYeni,      // write, must not exist yet
  };

  static Sonuc<Dosya, std::error_code> ac(const std::filesystem::path& yol, Kip kip);
  // A file without a name in `klasor`, open for writing (O_TMPFILE); it vanishes when closed
  // unless it was linked into the folder first.
  static Sonuc<Dosya, std::error_code> adsiz_ac(const std::filesystem::path& klasor);

  Dosya(Dosya&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Dosya& operator=(Dosya&& o) noexcept;
  ~Dosya();

  Sonuc<std::uint64_t, std::error_code> boyut() const;
  Sonuc<void, std::error_code> yaz(std::string_view bayt);
  // Reads up to `uzunluk` bytes at `konum`; fewer only at the end of the file.
  Sonuc<std::size_t, std::error_code> oku(std::uint64_t konum, char* hedef, std::size_t uzunluk) const;
  Sonuc<void, std::error_code> esitle();  // flushes to the disk
  Sonuc<void, std::error_code> kapat();
  // Copies everything from `kaynak` (from its start) to the end of this file; returns the count.
  // `ilerleme`, when given, hears the count so far after every 16 MiB.
  Sonuc<std::uint64_t, std::error_code> kopyala(const Dosya& kaynak,
                                                const std::function<void(std::uint64_t)>& ilerleme = {});
  int fd() const { return fd_; }

 private:
  explicit Dosya(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// errno as an error code.
std::error_code sistem_hatasi(int no);

}  // namespace kolvex::common
