// One export part from faces to file: composed against the source (each call opens its own reader,
// so parts compose on several threads at once), then written to its target through a temporary
// file beside it, which is renamed into place only when complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/sonuc.h"
#include "imposition/dizgi.h"

namespace kolvex::dizgi {

struct ParcaCiktisi {
  std::string pdf;
  Notlar notlar;
};

inline constexpr const char* kDosyaYazilamadi = "Dosya yazılamadı: ";

class ParcaYazici {
 public:
  ParcaYazici(std::filesystem::path kaynak, const json& ayarlar, const YuzListesi& liste)
      : kaynak_(std::move(kaynak)), ayarlar_(ayarlar), liste_(liste) {}

  Sonuc<ParcaCiktisi, DizgiHatasi> diz(std::span<const std::size_t> yuzler, const DizgiSecenekleri& s) const;
  // The bytes written.
  Sonuc<std::uint64_t, DizgiHatasi> yaz(const ParcaCiktisi& c, const std::filesystem::path& yol) const;

 private:
  std::filesystem::path kaynak_;
  const json& ayarlar_;
  const YuzListesi& liste_;
};

}  // namespace kolvex::dizgi
