// Whole-buffer zlib for the image codecs: compression through libdeflate (one call over the
// whole buffer, faster than zlib at the same level), inflation through zlib in 32 KiB steps so
// that the output limit is kept however far the data would inflate.
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "pdf/resim.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf::resim {

std::string zlib_sikistir(std::string_view veri) {
  std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> c(libdeflate_alloc_compressor(9),
                                                                                  libdeflate_free_compressor);
  if (!c) return {};
  std::string cikti;
  cikti.reserve(veri.size() / 2 + 64);
  cikti.resize(libdeflate_zlib_compress_bound(c.get(), veri.size()));
  const std::size_t n = libdeflate_zlib_compress(c.get(), veri.data(), veri.size(), cikti.data(), cikti.size());
  cikti.resize(n);  // 0 when it failed
  return cikti;
}

std::optional<std::string> zlib_ac(std::string_view veri, std::uint64_t sinir) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  std::unique_ptr<z_stream, decltype(&inflateEnd)> kapat(&z, inflateEnd);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
  z.avail_in = static_cast<uInt>(std::min<std::size_t>(veri.size(), UINT32_MAX));
  std::string cikti;
  char tampon[sinir::kFlateTamponu];
  for (;;) {
    // zlib counts input in 32 bits: a larger buffer is handed over as the counter empties.
    if (z.avail_in == 0) {
      const std::size_t kalan =
          veri.size() - static_cast<std::size_t>(reinterpret_cast<const char*>(z.next_in) - veri.data());
      z.avail_in = static_cast<uInt>(std::min<std::size_t>(kalan, UINT32_MAX));
    }
    z.next_out = reinterpret_cast<Bytef*>(tampon);
    z.avail_out = sizeof tampon;
    const int r = inflate(&z, Z_NO_FLUSH);
    const std::size_t n = sizeof tampon - z.avail_out;
    cikti.append(tampon, static_cast<std::size_t>(std::min<std::uint64_t>(n, sinir - cikti.size())));
    if (cikti.size() >= sinir || r == Z_STREAM_END) return cikti;
    // Z_BUF_ERROR with the input used up: the data ends before the stream does.
    if (r != Z_OK) return std::nullopt;
  }
}

}  // namespace kolvex::pdf::resim
