// A PNG decoded into what a PDF page shows: 8-bit gray or RGB colour (palettes expanded, 16-bit
// samples rounded to 8, interlacing undone) and, when some pixel is not opaque (an alpha channel
// or a tRNS chunk), a DeviceGray soft mask.
#pragma once

#include <optional>
#include <string_view>

#include "common/sonuc.h"
#include "labels/gorsel_pdf.h"

namespace kolvex::labels {

struct MaskeliGorsel {
  Gorsel resim;
  std::optional<Gorsel> maske;
};

// Splits interleaved 8-bit samples whose last component is alpha into colour and, when any alpha
// is below 255, a mask. `carp` un-premultiplies colour by alpha (associated alpha).
enum class Carpilmis : bool { Hayir, Evet };
MaskeliGorsel alfayi_ayir(std::string_view piksel, std::uint32_t genislik, std::uint32_t yukseklik, int bilesen,
                          Carpilmis carp);

// Fails with "Resim dosyası bozuk ya da eksik." for a file the decoder refuses, and with
// "PNG çok büyük (…)" beyond sinir::kPngPikseli.
common::Sonuc<MaskeliGorsel> png_gorseli(std::string_view bayt);

}  // namespace kolvex::labels
