// PDF predictors on image data: the PNG filter choice when writing (per row, the type whose
// filtered bytes are smallest as signed values, the usual heuristic), and the reversal of TIFF
// and PNG predictors when reading whole buffers. The PNG reversal is the stream decoder's own
// (akis.h); only the row-count rules are added here.
#include <cstdlib>
#include <limits>

#include "pdf/akis.h"
#include "pdf/doygun.h"
#include "pdf/resim.h"

namespace kolvex::pdf::resim {

namespace {

inline std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// The filtered byte i of a row under type `tur`; `s` the row, `u` the row above, `bpp` bytes per pixel.
inline std::uint8_t suz(int tur, const std::uint8_t* s, const std::uint8_t* u, std::uint64_t i, std::uint64_t bpp) {
  const int a = i >= bpp ? s[i - bpp] : 0;
  const int b = u[i];
  const int c = i >= bpp ? u[i - bpp] : 0;
  switch (tur) {
    case 1: return static_cast<std::uint8_t>(s[i] - a);
    case 2: return static_cast<std::uint8_t>(s[i] - b);
    case 3: return static_cast<std::uint8_t>(s[i] - (a + b) / 2);
    case 4: return static_cast<std::uint8_t>(s[i] - paeth(a, b, c));
    default: return s[i];
  }
}

// The byte read as a signed value, without its sign.
inline std::uint64_t maliyet(std::uint8_t d) { return d < 128 ? d : 256u - d; }

}  // namespace

std::string png_ongorucu(std::string_view veri, std::uint64_t satir, std::uint64_t bpp) {
  if (satir == 0 || bpp == 0) return {};
  const std::uint64_t satirlar = veri.size() / satir;
  std::string cikti;
  cikti.reserve(satirlar * (satir + 1));
  const std::string sifirlar(satir, '\0');
  const auto* p = reinterpret_cast<const std::uint8_t*>(veri.data());
  for (std::uint64_t r = 0; r < satirlar; ++r) {
    const std::uint8_t* s = p + r * satir;
    const auto* u = r == 0 ? reinterpret_cast<const std::uint8_t*>(sifirlar.data()) : s - satir;
    int enIyi = 0;
    std::uint64_t enIyiMaliyet = std::numeric_limits<std::uint64_t>::max();
    for (int tur = 0; tur <= 4 && enIyiMaliyet > 0; ++tur) {
      std::uint64_t m = 0;
      for (std::uint64_t i = 0; i < satir && m < enIyiMaliyet; ++i) m += maliyet(suz(tur, s, u, i, bpp));
      if (m < enIyiMaliyet) {
        enIyiMaliyet = m;
        enIyi = tur;
      }
    }
    cikti.push_back(static_cast<char>(enIyi));
    for (std::uint64_t i = 0; i < satir; ++i) cikti.push_back(static_cast<char>(suz(enIyi, s, u, i, bpp)));
  }
  return cikti;
}

std::optional<std::string> ongoruyu_geri_al(std::string_view veri, std::int64_t ongoru, std::int64_t renk,
                                            std::int64_t bit, std::int64_t sutun, Kati kati, std::uint64_t satirlar) {
  if (ongoru <= 1) return std::string(veri);
  if (bit != 8 || renk <= 0 || sutun <= 0) return std::nullopt;
  const auto bpp = static_cast<std::uint64_t>(renk);
  const std::uint64_t satir = doygun_carp(bpp, static_cast<std::uint64_t>(sutun));
  if (ongoru == 2) {
    if (veri.size() % satir != 0) return std::nullopt;
    std::string s(veri);
    auto* p = reinterpret_cast<std::uint8_t*>(s.data());
    for (std::uint64_t bas = 0; bas < s.size(); bas += satir)
      for (std::uint64_t i = bas + bpp; i < bas + satir; ++i) p[i] = static_cast<std::uint8_t>(p[i] + p[i - bpp]);
    return s;
  }
  if (ongoru < 10 || satir == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
  std::string_view girdi = veri;
  if (kati == Kati::Evet) {
    if (veri.size() / (satir + 1) < satirlar) return std::nullopt;
    girdi = veri.substr(0, satirlar * (satir + 1));
  }
  auto cozulen = png_geri(girdi, bpp, satir);
  if (!cozulen) return std::nullopt;
  return std::move(*cozulen);
}

}  // namespace kolvex::pdf::resim
