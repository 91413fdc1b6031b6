/*
 * Builds a PNG file in memory from 8-bit interleaved pixels. The rows are PNG-filtered by
 * png_ongorucu and compressed by zlib_sikistir into a single IDAT chunk. That chunk sits between
 * the 8-byte signature with an IHDR chunk and a closing empty IEND chunk; parca frames each chunk
 * and computes its CRC with zlib's crc32.
 */
#include <zlib.h>

#include "pdf/resim.h"

namespace kolvex::pdf::resim {

namespace {

void buyuk_endian(std::string& s, std::uint32_t v) {
  // Most significant byte first, as PNG chunk lengths and IHDR sizes require.
  for (int k = 24; k >= 0; k -= 8) s += static_cast<char>((v >> k) & 0xff);
}

// A chunk: length, type, data and the CRC of type and data.
void parca(std::string& png, std::string_view tur, std::string_view veri) {
  buyuk_endian(png, static_cast<std::uint32_t>(veri.size()));
  const std::size_t bas = png.size();
  png.append(tur);
  png.append(veri);
  const auto* p = reinterpret_cast<const Bytef*>(png.data() + bas);
  // The CRC covers only the type and data, so it starts at bas, after the length has been written.
  buyuk_endian(png, static_cast<std::uint32_t>(crc32(0, p, static_cast<uInt>(png.size() - bas))));
}

}  // namespace

std::optional<std::string> png_yaz(std::string_view piksel, std::uint32_t genislik, std::uint32_t yukseklik,
                                   int bilesen) {
  if (genislik == 0 || yukseklik == 0 || (bilesen != 1 && bilesen != 3 && bilesen != 4)) return std::nullopt;
  const std::uint64_t satir = std::uint64_t{genislik} * static_cast<std::uint64_t>(bilesen);
  // Pixels beyond satir × yukseklik are ignored by the substr below; fewer bytes than that gives
  // none.
  if (piksel.size() < satir * yukseklik) return std::nullopt;
  std::string idat =
      zlib_sikistir(png_ongorucu(piksel.substr(0, satir * yukseklik), satir, static_cast<std::uint64_t>(bilesen)));
  // An empty result means the compressor failed.
  if (idat.empty()) return std::nullopt;

  std::string ihdr;
  buyuk_endian(ihdr, genislik);
  buyuk_endian(ihdr, yukseklik);
  ihdr += '\x08';  // bits per sample
  // PNG colour types: 0 gray, 2 RGB, 6 RGB with alpha.
  ihdr += static_cast<char>(bilesen == 1 ? 0 : bilesen == 3 ? 2 : 6);
  ihdr.append(3, '\0');  // deflate, adaptive filtering, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  parca(png, "IHDR", ihdr);
  parca(png, "IDAT", idat);
  parca(png, "IEND", {});
  return png;
}

}  // namespace kolvex::pdf::resim
