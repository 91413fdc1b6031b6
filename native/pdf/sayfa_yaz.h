// One page of a source as a small self-contained PDF, for showing pages of a source too large to
// load whole: the page with the attributes it inherits, every object it needs and nothing else.
// Other pages it points at (links, a form field's other widgets) become null objects; images
// whose larger side exceeds the pixel limit are replaced by reduced raw previews (onizleme.h).
// The page keeps its object number, so references back to it (an annotation's /P) stay valid.
//
//   std::string pdf;
//   pdf::SinirliYazici cikti(pdf);
//   auto y = pdf::sayfa_yaz_ayarla(kaynak, 0, cikti, 4096);  // the first page; 0: no previews
//   if (!y) return y.hata();                                 // pdf::Hata
#pragma once

#include <cstdint>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"
#include "pdf/yazici.h"

namespace kolvex::pdf {

// Writes page `sayfa` (counted from 0, in the order of Kaynak::sayfalar) of `k` to `cikti`.
// Fails with the page list's errors, "sayfa {n} yok" (n counted from 1), a reader error for an
// object or stream data that cannot be read from the file, and an Io error when the output
// refuses bytes. Objects that are damaged are written as null instead.
common::Sonuc<void, Hata> sayfa_yaz_ayarla(Kaynak& k, std::uint64_t sayfa, Yazici& cikti, std::uint64_t enCok);

}  // namespace kolvex::pdf
