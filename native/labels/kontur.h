// The sticker contour tracer: a pure function from a page's pixels (straight-alpha RGBA) and its
// size in millimetres to the cut lines around its artwork at a chosen distance. The stages, in
// order: the mask source and the grid field (`kaynak_alani`), mask cleaning (`bilesenler`), the
// sub-pixel offset (`kaydirma`, over `mesafe_donusumu`), bridges and closing (`kapama`), and the
// outlines (`kenar_izleme`, `yumusatma`, `sadelestirme`). Every result is in millimetres from the
// image's top-left corner, y pointing down.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "labels/izgara.h"

namespace kolvex::labels {

// The pixels of one page: 4 bytes a pixel, row-major, top row first, straight alpha.
struct Resim {
  std::span<const std::uint8_t> rgba;
  int genislik = 0;
  int yukseklik = 0;
};

// The physical size of the image.
struct Boyut {
  double genislikMm = 0;
  double yukseklikMm = 0;
};

// Where the artwork mask comes from: the alpha channel, the white background, or decided per image.
enum class MaskeKaynagi { otomatik, saydam, beyaz };

// The contour settings, always in range (read through `kontur_ayarlari`).
struct KonturAyarlari {
  MaskeKaynagi kaynak = MaskeKaynagi::otomatik;
  double saydamlikEsigi = 128;  // alpha at or above which a pixel is artwork
  double beyazEsigi = 240;      // lightness above which a pixel is background
  double kenarPayi = 2;         // mm from the artwork to the cut line, negative inside
  double yumusatma = 0.5;       // mm, radius of the closing
  bool icBosluklariDoldur = true;
  bool tekParca = true;  // "parca" "tek": all pieces joined by bridges
  double enKucukParcaMm2 = 0.25;
  double enKucukDelikMm2 = 1;
  double sadelestirme = 0.03;  // mm
  double pikselMm = 12;        // base working resolution, px/mm
};

// The record's fields with missing or non-finite values at their defaults, then clamped.
KonturAyarlari kontur_ayarlari(const nlohmann::json& kayit);

struct Kutu {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

struct ContourTrace {
  std::vector<Cokgen> yollar;                  // outer cut lines, negative shoelace area (y down)
  std::vector<Cokgen> delikler;                // holes to cut, positive area
  Kutu kutu;                                   // box of the outer lines; the image rectangle when empty
  MaskeKaynagi kaynak = MaskeKaynagi::saydam;  // the source actually used
  bool bos = true;
  double pikselMm = 0;  // resolution used
};

// Fails with "Resim pikselleri eksik." or "Resim ölçüsü geçersiz."; finding nothing is an empty
// result, not a failure.
common::Sonuc<ContourTrace> traceContour(const Resim& resim, const Boyut& boyut, const KonturAyarlari& ayarlar);

// The stored spelling of a mask source ("saydam", "beyaz", "otomatik").
const char* kaynak_adi(MaskeKaynagi k);

// The shoelace area of a polygon (positive when it runs clockwise on screen, y down).
double alan_mm2(const Cokgen& c);

}  // namespace kolvex::labels
