// Finishing of a composed part before it is written: unreachable objects dropped, identical
// streams stored once, and the requests for the filler's image pass — images printed finer than
// needed brought to 350 ppi (with `kucult`), Flate streams recompressed — written into the stream
// dictionaries, placeholders included, whose bytes stay as they are. Nothing here is fatal: what
// cannot be read is left as it is.
//
//   auto s = compose::belgeyi_son_isle(std::move(bilesik), kucult);
//   if (s->ipucu) ...  // the file must go through the filler, which does the image work
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "common/sonuc.h"
#include "pdf/doldur.h"
#include "pdf/hata.h"

namespace kolvex::compose {

// What finishing did (the filler's image work is added by `doldurma_ekle`).
struct OptimizasyonRaporu {
  std::uint64_t kazanc = 0;               // bytes saved
  std::uint64_t ayniResim = 0;            // images in groups of identical ones
  std::uint64_t ayniGrup = 0;             // those groups
  std::uint64_t ayniAkis = 0;             // other streams merged into an identical one
  std::uint64_t kullanilmayanKaynak = 0;  // resource entries removed
  std::uint64_t erisilemeyen = 0;         // unreachable objects removed
  std::uint64_t yenidenSikistirilan = 0;
  std::uint64_t kucultulen = 0;
  std::map<std::string, std::uint64_t> atlanan;  // reason → images not downsampled
  std::uint64_t sure = 0;                        // ms

  // Another part's report, or the filler's report of this part's image work.
  void ekle(const OptimizasyonRaporu& r);
  void doldurma_ekle(const pdf::DoldurRaporu& r);
};

struct SonIslem {
  std::string pdf;
  OptimizasyonRaporu rapor;
  bool ipucu = false;  // requests for the image pass were written
};

common::Sonuc<SonIslem, pdf::Hata> belgeyi_son_isle(std::string pdf, bool kucult);

}  // namespace kolvex::compose
