// Pages of a PDF to pixels. The rasteriser behind it renders one page at a scale, on white or on a
// transparent background, and stops early when asked to. Pixels come as 8-bit RGB rows, or RGBA
// with straight (not premultiplied) alpha, so callers that measure colour or coverage read the
// values as they are. A Belge is used by one thread at a time; several can render side by side.
//
//   auto belge = render::Belge::dosyadan("is.pdf");
//   auto resim = belge->ciz(0, {.olcek = 150 / 72.0, .zemin = render::Zemin::Saydam});
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::render {

enum class Zemin { Beyaz, Saydam };

struct Goruntu {
  int genislik = 0;
  int yukseklik = 0;
  int kanal = 3;  // 3: RGB, 4: RGBA with straight alpha
  std::vector<std::uint8_t> piksel;
};

// Stops a drawing from another thread. One token serves one drawing at a time.
class Iptal {
 public:
  Iptal();
  ~Iptal();
  Iptal(const Iptal&) = delete;
  Iptal& operator=(const Iptal&) = delete;
  void iptal_et();

  struct Ic;
  Ic& ic() { return *ic_; }

 private:
  std::unique_ptr<Ic> ic_;
};

struct CizimSecenekleri {
  double olcek = 1.0;  // pixels per PDF point
  Zemin zemin = Zemin::Beyaz;
  Iptal* iptal = nullptr;
};

inline constexpr const char* kIptal = "çizim iptal edildi";

class Belge {
 public:
  static common::Sonuc<Belge> dosyadan(const std::filesystem::path& yol);
  static common::Sonuc<Belge> bellekten(std::string bayt);

  Belge(Belge&&) noexcept;
  Belge& operator=(Belge&&) noexcept;
  ~Belge();

  int sayfa_sayisi() const;
  // The size of page `sayfa` (0-based) in points as it is drawn: its crop box, turned by /Rotate.
  common::Sonuc<std::pair<double, double>> sayfa_boyutu(int sayfa);
  // Page `sayfa` (0-based) at the options' scale. A failure carries the rasteriser's reason, or
  // kIptal when the drawing was stopped.
  common::Sonuc<Goruntu> ciz(int sayfa, const CizimSecenekleri& secenek);

  struct Ic;

 private:
  explicit Belge(std::unique_ptr<Ic> ic);
  std::unique_ptr<Ic> ic_;
};

}  // namespace kolvex::render
