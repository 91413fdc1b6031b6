// One image file made a one-page PDF of its print size: a PNG decoded with its alpha as a soft
// mask, a JPEG passed through unchanged — unless it is of a kind PDF readers do not show
// (lossless, hierarchical, arithmetic-coded, or of more than 8 bits per sample), which is decoded
// and written again as a baseline JPEG, or refused when it cannot be decoded. A TIFF is only
// recognised here; `tiffToPdf` converts it.
//
//   auto r = labels::resimPdfiHazirla("logo.png", bayt);
//   if (r && r->tur == labels::ResimPdfi::Tur::Pdf) dosyaya_yaz(r->pdf);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/sonuc.h"

namespace kolvex::labels {

inline constexpr const char* kOlcuGecersiz = "Resim ölçüsü geçersiz.";
inline constexpr const char* kJpegGosterilemez =
    "Bu JPEG türü (kayıpsız, hiyerarşik, aritmetik kodlu ya da 12 bit) çözülemedi; resmi standart JPEG olarak kaydedip "
    "yeniden ekle.";

struct ResimPdfi {
  enum class Tur { Pdf, Tiff } tur = Tur::Pdf;
  std::string pdf;
  std::uint32_t genislik = 0, yukseklik = 0;  // pixels after the orientation
  double genislikMm = 0, yukseklikMm = 0;
  bool dpiTahmini = false;
  bool yenidenKodlandi = false;  // a JPEG that could not be passed through was written again
};

// Millimetres of the page, when the caller wants another size than the image's own.
struct OlcuMm {
  double w = 0, h = 0;
};

// `ad` is the file's name (the PDF's title). Fails with the header reader's messages, the PNG
// decoder's, kOlcuGecersiz for a size that is not > 0, or kJpegGosterilemez.
common::Sonuc<ResimPdfi> resimPdfiHazirla(std::string_view ad, std::string_view bayt,
                                          std::optional<OlcuMm> olcu = std::nullopt);

}  // namespace kolvex::labels
