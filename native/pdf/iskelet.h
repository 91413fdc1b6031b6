// The skeleton of a source PDF: the whole document with every large image, font program and
// embedded file replaced by a placeholder stream, small enough for the interface to load. A
// placeholder keeps its dictionary (without /Length) and gains
//   /Length {content length} /KVIskelet [{source number} {object number} {data length}]
// where the object number names the source object whose data it stands for (an earlier identical
// stream, for duplicates); its content is the one line yer_tutucu() makes. The filler (doldur.h)
// puts the data back.
//
//   std::string iskelet;
//   pdf::BellegeYazici cikti(iskelet);
//   auto ist = pdf::iskelet_yaz(kaynak, {.esik = 65536, .kaynak_no = 0}, cikti);
//   if (!ist) return ist.hata();  // pdf::Hata
#pragma once

#include <cstdint>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"
#include "pdf/yazici.h"

namespace kolvex::pdf {

struct IskeletAyari {
  // Candidates (images, font programs, embedded files) with this much data or more become
  // placeholders.
  std::uint64_t esik = 65536;
  // Written into every placeholder: this source's index in the list that accompanies the fill.
  std::int64_t kaynak_no = 0;
};

struct IskeletIstatistigi {
  std::uint64_t nesne = 0;           // objects written
  std::uint64_t yerTutucu = 0;       // placeholders written …
  std::uint64_t yerTutucuBayti = 0;  // … and the data they stand for
  std::uint64_t kopya = 0;           // placeholders that name an earlier identical stream
  std::uint64_t ozel = 0;            // placeholders for data reachable only through /PieceInfo …
  std::uint64_t ozelBayti = 0;       // … and its length
  std::uint64_t toplamBayt = 0;      // bytes written
};

// Writes the skeleton of `k` to `cikti`. Fails with the reader's error for an object that cannot
// be loaded, "akış dosya sonunda kesik" for stream data cut by the end of the file, and an Io
// error when the output refuses bytes.
common::Sonuc<IskeletIstatistigi, Hata> iskelet_yaz(Kaynak& k, const IskeletAyari& ayar, Yazici& cikti);

}  // namespace kolvex::pdf
