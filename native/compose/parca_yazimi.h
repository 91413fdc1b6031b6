// One export part from faces to file, on the one path for every source size: the parts are
// composed against the source's skeleton (taken once; each call opens its own reader of it, so
// parts compose on several threads at once), and a composed part that holds placeholders is
// filled from the source straight into its target. The target is written through a temporary
// file beside it, renamed into place only when complete, so memory stays that of the skeleton
// and a few buffers whatever the source's size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/sonuc.h"
#include "compose/dizgi.h"
#include "compose/son_islem.h"

namespace kolvex::compose {

struct ParcaCiktisi {
  std::string pdf;  // composed and finished, possibly with placeholders
  Notlar notlar;
  OptimizasyonRaporu rapor;   // of finishing
  bool doldurulacak = false;  // holds placeholders or requests for the filler's image pass
};

// What writing a part did: the bytes in the file, and the report of finishing with the filler's
// image work added.
struct ParcaKaydi {
  std::uint64_t bayt = 0;
  OptimizasyonRaporu rapor;
};

class ParcaYazici {
 public:
  // Takes the skeleton of the PDF at `kaynak`. `kucult` asks images printed finer than needed
  // smaller.
  static common::Sonuc<ParcaYazici, DizgiHatasi> ac(std::filesystem::path kaynak, const json& ayarlar,
                                                    const imposition::YuzListesi& liste, bool kucult);

  common::Sonuc<ParcaCiktisi, DizgiHatasi> diz(std::span<const std::size_t> yuzler, const DizgiSecenekleri& s) const;
  common::Sonuc<ParcaKaydi, DizgiHatasi> yaz(const ParcaCiktisi& c, const std::filesystem::path& yol) const;
  // The source was encrypted (and is written decrypted).
  bool sifreli_kaynak() const { return sifreli_; }

 private:
  ParcaYazici(std::filesystem::path kaynak, std::string iskelet, const json& ayarlar,
              const imposition::YuzListesi& liste, bool kucult)
      : kaynak_(std::move(kaynak)), iskelet_(std::move(iskelet)), ayarlar_(&ayarlar), liste_(&liste), kucult_(kucult) {}

  std::filesystem::path kaynak_;
  std::string iskelet_;
  const json* ayarlar_;
  const imposition::YuzListesi* liste_;
  bool kucult_;
  bool sifreli_ = false;
};

}  // namespace kolvex::compose
