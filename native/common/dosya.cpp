/*
 * Wraps a POSIX file descriptor. Opening maps each mode to open(2) flags; reads and writes loop
 * until the whole length is done, retrying calls interrupted by a signal. Every failure is errno
 * in the generic category. Copying first asks the kernel to copy between the descriptors and falls
 * back to a 1 MiB buffer when it cannot, resuming where the kernel stopped.
 */
#include "common/dosya.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kolvex::common {

std::error_code sistem_hatasi(int no) { return std::error_code(no, std::generic_category()); }

Sonuc<Dosya, std::error_code> Dosya::ac(const std::filesystem::path& yol, Kip kip) {
  // Close-on-exec, so the descriptor does not stay open in programs this process starts.
  int bayraklar = O_CLOEXEC;
  switch (kip) {
    case Kip::Oku: bayraklar |= O_RDONLY; break;
    case Kip::YazVar: bayraklar |= O_WRONLY; break;
    case Kip::EkleVar: bayraklar |= O_WRONLY | O_APPEND; break;
    case Kip::YazSifirdan: bayraklar |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case Kip::YazYeni: bayraklar |= O_WRONLY | O_CREAT | O_EXCL; break;
  }
  int fd;
  do {
    // 0666 matters only when the file is created; the umask narrows it.
    fd = ::open(yol.c_str(), bayraklar, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Basarisiz{sistem_hatasi(errno)};
  return Dosya(fd);
}

Sonuc<Dosya, std::error_code> Dosya::adsiz_ac(const std::filesystem::path& klasor) {
  int fd;
  do {
    fd = ::open(klasor.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Basarisiz{sistem_hatasi(errno)};
  return Dosya(fd);
}

Dosya& Dosya::operator=(Dosya&& o) noexcept {
  // Without this check a self-move would close its own descriptor.
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

Dosya::~Dosya() {
  if (fd_ >= 0) ::close(fd_);
}

Sonuc<std::uint64_t, std::error_code> Dosya::boyut() const {
  struct stat s;
  if (::fstat(fd_, &s) != 0) return Basarisiz{sistem_hatasi(errno)};
  return static_cast<std::uint64_t>(s.st_size);
}

Sonuc<void, std::error_code> Dosya::yaz(std::string_view bayt) {
  while (!bayt.empty()) {
    ssize_t n = ::write(fd_, bayt.data(), bayt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Basarisiz{sistem_hatasi(errno)};
    }
    bayt.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Sonuc<std::size_t, std::error_code> Dosya::oku(std::uint64_t konum, char* hedef, std::size_t uzunluk) const {
  std::size_t okunan = 0;
  while (okunan < uzunluk) {
    ssize_t n = ::pread(fd_, hedef + okunan, uzunluk - okunan, static_cast<off_t>(konum + okunan));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Basarisiz{sistem_hatasi(errno)};
    }
    // Zero means end of file, so the count returned can be short only there.
    if (n == 0) break;
    okunan += static_cast<std::size_t>(n);
  }
  return okunan;
}

Sonuc<void, std::error_code> Dosya::esitle() {
  if (::fsync(fd_) != 0) return Basarisiz{sistem_hatasi(errno)};
  return {};
}

Sonuc<void, std::error_code> Dosya::kapat() {
  int fd = fd_;
  // The field is cleared first so the destructor never closes the number again, even when close
  // fails; an interrupted close is not reported.
  fd_ = -1;
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return Basarisiz{sistem_hatasi(errno)};
  return {};
}

Sonuc<std::uint64_t, std::error_code> Dosya::kopyala(const Dosya& kaynak,
                                                     const std::function<void(std::uint64_t)>& ilerleme) {
  std::uint64_t toplam = 0;
  // Only the source position is tracked; the destination writes at its own offset, which each copy
  // advances.
  loff_t konum = 0;
  // With a listener each call copies at most 16 MiB, so it hears progress per chunk; without one,
  // 1 GiB per call.
  const std::size_t adim = ilerleme ? std::size_t{16} << 20 : std::size_t{1} << 30;
  for (;;) {
    ssize_t n = ::copy_file_range(kaynak.fd_, &konum, fd_, nullptr, adim, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      // These mean the kernel cannot copy between these files (other filesystem, no such call,
      // unsupported); the buffer loop continues from `toplam`.
      if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) break;
      return Basarisiz{sistem_hatasi(errno)};
    }
    if (n == 0) return toplam;
    toplam += static_cast<std::uint64_t>(n);
    if (ilerleme) ilerleme(toplam);
  }
  // Where the kernel cannot copy between these files: through a buffer.
  std::string tampon(1 << 20, '\0');
  for (;;) {
    auto n = kaynak.oku(toplam, tampon.data(), tampon.size());
    if (!n) return Basarisiz{n.hata()};
    if (*n == 0) return toplam;
    if (auto y = yaz(std::string_view(tampon.data(), *n)); !y) return Basarisiz{y.hata()};
    toplam += *n;
    // True exactly when this chunk crossed a multiple of 16 MiB: with 1 MiB reads, 16 MiB gives 0
    // < 1 MiB and is reported, 17 MiB gives 1 MiB and is not.
    if (ilerleme && toplam % (std::uint64_t{16} << 20) < *n) ilerleme(toplam);
  }
}

}  // namespace kolvex::common
