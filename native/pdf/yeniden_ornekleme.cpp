// Resampling 8-bit pixels with the Catmull-Rom cubic, separably. When the image shrinks, the
// kernel is stretched by the reduction factor so that every source pixel contributes (no
// aliasing); weights are normalised per output sample. The vertical pass reads horizontally
// resampled rows from a cache that drops rows as soon as no later output row needs them.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "pdf/resim.h"

namespace kolvex::pdf::resim {

namespace {

// Catmull-Rom weight for a distance x ≥ 0: kubik(0) = 1, kubik(0.5) = 0.5625, kubik(1) = 0,
// kubik(1.5) = -0.0625, and 0 from 2 on.
double kubik(double x) {
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
  return 0;
}

// Out-of-range taps repeat the edge pixel: in a row of 10, -3 reads pixel 0 and 12 reads pixel 9.
std::int64_t sinirla(std::int64_t i, std::uint64_t n) {
  return std::clamp<std::int64_t>(i, 0, static_cast<std::int64_t>(n) - 1);
}

// Rounds half up and clamps, since negative lobes can push sums outside 0..255.
std::uint8_t bayta(double v) { return static_cast<std::uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); }

}  // namespace

Agirliklar agirliklar(std::uint64_t kaynak, std::uint64_t hedef) {
  Agirliklar a;
  if (kaynak == 0 || hedef == 0) return a;
  const double g = static_cast<double>(hedef) / static_cast<double>(kaynak);
  const double h = std::min(g, 1.0);
  // r is the kernel's reach in source pixels: 2 when enlarging, 2/g when shrinking. For 1000 →
  // 250, g = 0.25, r = 8 and enCok = 18.
  const double r = 2.0 / h;
  a.enCok = static_cast<int>(std::ceil(2 * r)) + 2;
  a.ilk.resize(hedef);
  a.dokunus.resize(hedef);
  a.agirlik.assign(hedef * static_cast<std::size_t>(a.enCok), 0.0f);
  for (std::uint64_t i = 0; i < hedef; ++i) {
    // Output pixel centres map onto source coordinates. In that example output 0 sits at 1.5 and
    // takes source pixels -6 to 9, 16 taps.
    const double c = (static_cast<double>(i) + 0.5) / g - 0.5;
    const auto bas = static_cast<std::int64_t>(std::floor(c - r)) + 1;
    const auto son = static_cast<std::int64_t>(std::floor(c + r));
    const int n = static_cast<int>(std::min<std::int64_t>(son - bas + 1, a.enCok));
    float* w = &a.agirlik[i * static_cast<std::size_t>(a.enCok)];
    float toplam = 0;
    for (int k = 0; k < n; ++k) {
      // Scaling the distance by h stretches the kernel when shrinking.
      w[k] = static_cast<float>(kubik(std::abs(static_cast<double>(bas + k) - c) * h));
      toplam += w[k];
    }
    // An all-zero sum is left unnormalised rather than divided by.
    if (toplam != 0)
      for (int k = 0; k < n; ++k) w[k] /= toplam;
    a.ilk[i] = bas;
    a.dokunus[i] = std::max(n, 0);
  }
  return a;
}

std::string yeniden_ornekle(std::string_view piksel, std::uint64_t genislik, std::uint64_t yukseklik, int bilesen,
                            std::uint64_t yeniGenislik, std::uint64_t yeniYukseklik) {
  const auto c = static_cast<std::size_t>(bilesen);
  const Agirliklar yatay = agirliklar(genislik, yeniGenislik);
  const Agirliklar dikey = agirliklar(yukseklik, yeniYukseklik);
  // Source pixels are read as `genislik` × `bilesen` bytes per row, rows one after another,
  // components interleaved.
  const auto* kaynak = reinterpret_cast<const unsigned char*>(piksel.data());
  const std::size_t satirUzunlugu = yeniGenislik * c;

  std::map<std::int64_t, std::vector<float>> onbellek;  // source row → row resampled horizontally
  // Each source row is resampled horizontally once. The returned reference stays valid because
  // std::map does not move its nodes on insert.
  auto yatay_satir = [&](std::int64_t y) -> const std::vector<float>& {
    auto [it, yeni] = onbellek.try_emplace(y);
    if (!yeni) return it->second;
    std::vector<float>& satir = it->second;
    satir.resize(satirUzunlugu);
    const unsigned char* s = kaynak + static_cast<std::size_t>(y) * genislik * c;
    for (std::uint64_t x = 0; x < yeniGenislik; ++x) {
      const float* w = &yatay.agirlik[x * static_cast<std::size_t>(yatay.enCok)];
      for (std::size_t k = 0; k < c; ++k) {
        double t = 0;
        for (int j = 0; j < yatay.dokunus[x]; ++j)
          t += w[j] * s[static_cast<std::size_t>(sinirla(yatay.ilk[x] + j, genislik)) * c + k];
        satir[x * c + k] = static_cast<float>(t);
      }
    }
    return satir;
  };

  std::string cikti(yeniYukseklik * satirUzunlugu, '\0');
  std::vector<double> toplam(satirUzunlugu);
  for (std::uint64_t y = 0; y < yeniYukseklik; ++y) {
    const std::int64_t ilk = sinirla(dikey.ilk[y], yukseklik);
    // An output row's first source row never decreases as y grows, so rows below it are never read
    // again and can be dropped.
    onbellek.erase(onbellek.begin(), onbellek.lower_bound(ilk));
    std::fill(toplam.begin(), toplam.end(), 0.0);
    const float* w = &dikey.agirlik[y * static_cast<std::size_t>(dikey.enCok)];
    for (int j = 0; j < dikey.dokunus[y]; ++j) {
      const std::vector<float>& satir = yatay_satir(sinirla(dikey.ilk[y] + j, yukseklik));
      // Sums are kept in double and rounded to bytes only at the end.
      for (std::size_t i = 0; i < satirUzunlugu; ++i) toplam[i] += static_cast<double>(w[j]) * satir[i];
    }
    for (std::size_t i = 0; i < satirUzunlugu; ++i) cikti[y * satirUzunlugu + i] = static_cast<char>(bayta(toplam[i]));
  }
  return cikti;
}

}  // namespace kolvex::pdf::resim
