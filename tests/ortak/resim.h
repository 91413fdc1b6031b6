// Images for the codec tests and the JPEG benchmark: photographic ones (smooth gradients, soft
// shapes and sensor-like noise), text-like ones (dark strokes on white, sharp edges), their
// PNM files (what cjpeg reads and djpeg writes) and the PSNR between two images.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace kolvex::deneme {

struct Resim {
  int genislik = 0;
  int yukseklik = 0;
  int bilesen = 3;
  std::string piksel;
};

// A deterministic generator, so that every run sees the same images.
class Zar {
 public:
  explicit Zar(std::uint32_t tohum) : x_(tohum * 2654435761u + 1) {}
  std::uint32_t sonraki() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return x_;
  }
  // Roughly normal, mean 0 and deviation 1 (the sum of four uniform numbers).
  double normal() {
    double t = 0;
    for (int i = 0; i < 4; ++i) t += (sonraki() & 0xFFFF) / 65535.0;
    return (t - 2.0) * 1.732;
  }

 private:
  std::uint32_t x_;
};

inline std::uint8_t bayt(double v) { return static_cast<std::uint8_t>(std::lround(std::fmin(255, std::fmax(0, v)))); }

// Gradients across the image, a few soft blobs of colour and noise of deviation `gurultu`.
inline Resim foto(int w, int h, int c, std::uint32_t tohum, double gurultu = 3.0) {
  Resim r{w, h, c, std::string(static_cast<std::size_t>(w) * h * c, '\0')};
  Zar z(tohum);
  struct Leke {
    double x, y, yaricap, renk[4];
  } lekeler[6];
  for (Leke& l : lekeler) {
    l.x = (z.sonraki() % 1000) / 1000.0 * w;
    l.y = (z.sonraki() % 1000) / 1000.0 * h;
    l.yaricap = (0.05 + (z.sonraki() % 1000) / 4000.0) * (w + h);
    for (double& v : l.renk) v = static_cast<double>(z.sonraki() % 200) - 100;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int b = 0; b < c; ++b) {
        double v = 40 + 150.0 * x / w * (b % 2 ? 0.6 : 1.0) + 50.0 * y / h * (b + 1) / c;
        for (const Leke& l : lekeler) {
          const double d2 = ((x - l.x) * (x - l.x) + (y - l.y) * (y - l.y)) / (l.yaricap * l.yaricap);
          v += l.renk[b] * std::exp(-d2);
        }
        v += 12 * std::sin(x * 0.05 + b) * std::cos(y * 0.031);
        r.piksel[(static_cast<std::size_t>(y) * w + x) * c + b] = static_cast<char>(bayt(v + gurultu * z.normal()));
      }
  return r;
}

// Lines of dark "glyphs" (strokes and bars of a few widths) on white, like a scanned page of text.
inline Resim yazi(int w, int h, int c, std::uint32_t tohum) {
  Resim r{w, h, c, std::string(static_cast<std::size_t>(w) * h * c, static_cast<char>(250))};
  Zar z(tohum);
  const int satir = 24, harf = 11;
  for (int y0 = 8; y0 + satir < h; y0 += satir + 10) {
    for (int x0 = 8; x0 + harf < w - 8; x0 += harf + 3) {
      if (z.sonraki() % 7 == 0) {
        x0 += harf;  // a space between words
        continue;
      }
      const std::uint32_t bicim = z.sonraki();
      for (int y = 0; y < satir; ++y)
        for (int x = 0; x < harf; ++x) {
          const bool dikey = (bicim & 1) && (x < 2 || (bicim & 2 && x >= harf - 2));
          const bool yatay =
              (bicim & 4 && y < 2) || (bicim & 8 && y >= satir - 2) || (bicim & 16 && std::abs(y - satir / 2) < 1);
          const bool capraz = (bicim & 32) && std::abs(x * satir - y * harf) < satir;
          if (!(dikey || yatay || capraz)) continue;
          for (int b = 0; b < c; ++b)
            r.piksel[(static_cast<std::size_t>(y0 + y) * w + x0 + x) * c + b] = static_cast<char>(b == 2 ? 40 : 20);
        }
    }
  }
  return r;
}

// P5 for one component, P6 for three.
inline void pnm_yaz(const std::filesystem::path& yol, const Resim& r) {
  std::ofstream f(yol, std::ios::binary);
  f << (r.bilesen == 1 ? "P5" : "P6") << "\n" << r.genislik << " " << r.yukseklik << "\n255\n";
  f.write(r.piksel.data(), static_cast<std::streamsize>(r.piksel.size()));
}

inline std::optional<Resim> pnm_oku(const std::filesystem::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  std::string tur;
  Resim r;
  int enCok = 0;
  if (!(f >> tur >> r.genislik >> r.yukseklik >> enCok) || (tur != "P5" && tur != "P6") || enCok != 255)
    return std::nullopt;
  f.get();
  r.bilesen = tur == "P5" ? 1 : 3;
  r.piksel.resize(static_cast<std::size_t>(r.genislik) * r.yukseklik * r.bilesen);
  if (!f.read(r.piksel.data(), static_cast<std::streamsize>(r.piksel.size()))) return std::nullopt;
  return r;
}

// Peak signal-to-noise ratio in dB over every sample; the images must be of one size.
inline double psnr(const std::string& a, const std::string& b) {
  double toplam = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const double d = static_cast<std::uint8_t>(a[i]) - static_cast<std::uint8_t>(b[i]);
    toplam += d * d;
  }
  if (toplam == 0) return 99.0;
  return 10 * std::log10(255.0 * 255.0 * static_cast<double>(a.size()) / toplam);
}

}  // namespace kolvex::deneme
