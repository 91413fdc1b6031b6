// What the header of a PNG or JPEG says, read without decoding a pixel: stored size, EXIF
// orientation, colour, and the resolution from the first source that gives a usable one (PNG:
// pHYs, then EXIF; JPEG: Photoshop resource 1005, then EXIF, then JFIF), else 300 dpi assumed.
// Every read is bounds-checked; a damaged header gives "Resim dosyası bozuk ya da eksik.".
//
//   auto b = labels::resim_basligi_oku(bayt);
//   if (b) printf("%g × %g mm", b->genislikMm, b->yukseklikMm);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/sonuc.h"

namespace kolvex::labels {

inline constexpr const char* kPngJpegDegil = "Bu dosya PNG ya da JPEG değil.";
inline constexpr const char* kResimBozuk = "Resim dosyası bozuk ya da eksik.";
inline constexpr double kVarsayilanDpi = 300;

// What the first bytes say a file is.
enum class Bicim { Png, Jpeg, Tiff, Pdf, Bilinmiyor };
Bicim bicim_bul(std::string_view bayt);

// Orientation and resolution from an EXIF block (the TIFF structure after "Exif\0\0"). A block
// in neither byte order, or one that runs out, gives what was read before.
struct Exif {
  int yon = 1;
  std::optional<double> dpiX, dpiY;
};
Exif exif_oku(std::string_view blok);

// Resolution from Photoshop image resources (resource 1005), when present.
struct Cozunurluk {
  double x = 0, y = 0;
};
std::optional<Cozunurluk> photoshop_cozunurlugu(std::string_view kaynaklar);

struct ResimBilgisi {
  enum class Tur { Png, Jpeg } tur = Tur::Png;
  std::uint32_t hamGenislik = 0, hamYukseklik = 0;
  int yon = 1;  // EXIF orientation 1 … 8
  std::optional<double> hamDpiX, hamDpiY;
  std::string dpiKaynagi;  // "pHYs", "EXIF", "JFIF", "Photoshop" or "varsayılan"
  std::string renk;        // "palet", "gri", "rgb" or "cmyk"
  int bilesen = 0;
  int bitDerinligi = 0;
  bool alfaKanali = false;
  bool adobe = false;
  bool icc = false;
  bool gecmeli = false;
  // JPEG only: the start-of-frame marker (0xC0 …) and whether a DHP or DAC segment came before
  // the scan (hierarchical or arithmetic-coded).
  int cerceve = 0;
  bool hiyerarsik = false;
  bool aritmetik = false;
  // Resolved: size after the orientation, resolution used, and the size in millimetres.
  std::uint32_t genislik = 0, yukseklik = 0;
  double dpiX = kVarsayilanDpi, dpiY = kVarsayilanDpi;
  bool dpiTahmini = false;
  double genislikMm = 0, yukseklikMm = 0;
};

// Fails with kPngJpegDegil for anything but PNG or JPEG, and with kResimBozuk.
common::Sonuc<ResimBilgisi> resim_basligi_oku(std::string_view bayt);

// Both values finite and within 1 … 100000 dpi.
bool gecerli_dpi(std::optional<double> x, std::optional<double> y);

// Sizes after an orientation (5 … 8 swap the axes), and the millimetres from them.
void olcu_coz(std::uint32_t hamGenislik, std::uint32_t hamYukseklik, int yon, std::optional<double> dpiX,
              std::optional<double> dpiY, ResimBilgisi& b);

}  // namespace kolvex::labels
