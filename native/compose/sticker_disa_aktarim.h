// The export of a sticker job: its nested sheets made into a PDF of sheet-size pages
// (`stickerSheetsPdf`), then composed by the normal export as a 1 × 1 layout of those pages, so
// the job's eye marks, info slug, page numbering, job barcode and output intent are drawn as for
// any job.
#pragma once

#include "compose/disa_aktarim.h"
#include "labels/sticker_isi.h"

namespace kolvex::compose {

inline constexpr const char* kStickerYok = "Tabakaya hiç sticker yerleşmedi: adet gir ya da \"Tabakayı doldur\"u aç.";

// The job's settings turned into the 1 × 1 layout of the sheets PDF's `sayfaSayisi` pages.
json sticker_duzeni(const json& ayarlar, int sayfaSayisi);

// Whether the cut line stays in the print (`kesim.baskida`, by default kept unless a separate cut
// file is saved).
bool kesim_baskida(const json& ayarlar);

// `g.kaynak` is the job's source PDF and `h` its traces and nesting.
common::Sonuc<DisaAktarimSonucu, DizgiHatasi> sticker_disa_aktar(const DisaAktarimGirdisi& g,
                                                                 const labels::StickerHesabi& h, DisaHedef& hedef,
                                                                 const DisaIlerleme& ilerleme = nullptr);

}  // namespace kolvex::compose
