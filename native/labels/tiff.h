// A TIFF made a PDF of one page per full image (reduced-resolution copies and masks skipped).
// 8-bit chunky CMYK and RGB, and 8- or 1-bit gray, are written as they are stored, their first
// extra sample as a soft mask; every other kind goes through the decoder's RGBA form. Sizes are
// checked before any pixel is decoded, and the decoder's allocations are bounded, so a hostile
// file is refused without taking much memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::labels {

inline constexpr const char* kTiffOkunamadi = "TIFF okunamadı (dosya bozuk olabilir).";
inline constexpr const char* kTiffGoruntuYok = "TIFF içinde görüntü bulunamadı.";
inline constexpr const char* kTiffOlcuGecersiz = "TIFF ölçüsü geçersiz.";
inline constexpr const char* kTiffCokBuyuk = "TIFF çok büyük ({} × {} piksel); en çok 40 megapiksel.";
inline constexpr const char* kTiffCozulemedi = "TIFF görüntüsü çözülemedi (sıkıştırma türü desteklenmiyor olabilir).";
inline constexpr const char* kTiffCmykNotu =
    "{} bit CMYK TIFF RGB'ye çevrildi; renkler değişebilir (8 bit CMYK kaydet)";

struct TiffSayfasi {
  std::uint32_t genislik = 0, yukseklik = 0;  // pixels after the orientation
  double genislikMm = 0, yukseklikMm = 0;
  bool dpiTahmini = false;
  std::string renk;     // "cmyk", "rgb" or "gri"
  std::string donusum;  // the note of a CMYK image turned into RGB, else empty
};

struct TiffPdfi {
  std::string pdf;
  std::vector<TiffSayfasi> sayfalar;
};

// `ad` is the file's name (the PDF's title). Fails with one of the messages above.
common::Sonuc<TiffPdfi> tiffToPdf(std::string_view bayt, std::string_view ad);

}  // namespace kolvex::labels
