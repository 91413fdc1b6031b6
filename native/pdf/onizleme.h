// Preview images for the page extractor: an image larger than the caller's pixel limit is
// reduced by a whole-number factor with a box average — cheap, exact in colour and good enough
// on screen — into raw 8-bit samples that are written without a filter. Only kinds whose samples
// can be read exactly are reduced (8-bit JPEG, Flate with no predictor or a PNG or TIFF one
// matching the image, unfiltered data, with a known number of components); for everything else,
// and for any damage met on the way, the answer is no preview and the image is copied as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "pdf/akis.h"
#include "pdf/asama.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {

struct Onizleme {
  std::string ornekler;  // width × height × components bytes
  std::uint64_t genislik = 0;
  std::uint64_t yukseklik = 0;
};

// The preview of image stream `resim` when its larger side exceeds `enCok` pixels (0: never).
// `bul` looks up objects the caller has already loaded: the colour space, the soft mask.
std::optional<Onizleme> onizleme_resmi(Kaynak& k, const Nesne& resim, const DegerBul& bul, std::uint64_t enCok);

// How the rows arrive: as they are, TIFF-predicted, or PNG-predicted with a type byte each.
enum class Ongoru : std::uint8_t { Yok, Tiff, Png };

// Writes the image's samples into the step it is given and finishes it; a read or decode error
// ends the reduction without a preview.
using OrnekKaynagi = std::function<common::Sonuc<void, Hata>(Asama& hedef)>;

// Box-shrinks a `genislik` × `yukseklik` image of `bilesen` components by `carpan` into
// ceil(genislik / carpan) × ceil(yukseklik / carpan); each output sample is the average of its
// box, halves rounded up. Missing rows give none.
std::optional<Onizleme> kutu_kucult(const OrnekKaynagi& kaynak, std::uint64_t genislik, std::uint64_t yukseklik,
                                    int bilesen, Ongoru ongoru, std::uint64_t carpan);

}  // namespace kolvex::pdf
