// The engine's error: the file could not be read (`Io`), the document needs a password to open
// (`Sifreli`), it is encrypted by a method other than a password (`YabanciSifre`: for public
// keys, by another security handler), or the document is damaged (`Bozuk`, with its Turkish
// text). The command layer turns it into the user's sentence. Where the damage was met in the
// file is kept when it is known.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace kolvex::pdf {

struct Hata {
  enum class Tur : std::uint8_t { Io, Sifreli, YabanciSifre, Bozuk };

  Tur tur = Tur::Bozuk;
  std::string ileti;                   // Bozuk: the engine's text; Io: the system's wording
  std::error_code io;                  // Io only
  std::optional<std::uint64_t> konum;  // Bozuk: file offset of the damage, when known

  static Hata bozuk(std::string ileti, std::optional<std::uint64_t> konum = std::nullopt) {
    return Hata{Tur::Bozuk, std::move(ileti), {}, konum};
  }
  static Hata sifreli() { return Hata{Tur::Sifreli, {}, {}, std::nullopt}; }
  static Hata yabanci_sifre() { return Hata{Tur::YabanciSifre, {}, {}, std::nullopt}; }
  static Hata okuma(std::error_code e) { return Hata{Tur::Io, e.message(), e, std::nullopt}; }

  bool bozuk_mu() const { return tur == Tur::Bozuk; }
};

}  // namespace kolvex::pdf
