// Reading a layout file picked by the user: size and nesting bounded, the header checked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex::workspace {

inline constexpr std::uint64_t kDuzenDosyasiSiniri = 64u << 20;  // larger files are not read

inline constexpr const char* kDuzenBozuk = "Düzen dosyası okunamadı: dosya bozuk ya da Kolvex düzen dosyası değil.";
inline constexpr const char* kDuzenGecersiz = "Geçerli bir Kolvex düzen dosyası seç.";

struct DuzenDosyasi {
  nlohmann::json config;  // an object
  std::string pdfOzeti;   // empty when the file has none (older files, other programs)
};

// The file's text read and checked; fails with kDuzenBozuk or kDuzenGecersiz.
common::Sonuc<DuzenDosyasi> layoutFileRead(std::string_view metin);

}  // namespace kolvex::workspace
