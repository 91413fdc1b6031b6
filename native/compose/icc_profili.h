// The header and description of an ICC colour profile, read with every offset checked against the
// file: the profiles come from the user and from anywhere.
#pragma once

#include <string>
#include <string_view>

#include "common/sonuc.h"

namespace kolvex::compose {

inline constexpr const char* kIccDegil = "Bu dosya ICC renk profili değil.";
inline constexpr const char* kIccEksik = "Profil dosyası eksik (yarım inmiş olabilir).";

struct ProfilBilgisi {
  std::string ad;         // the 'desc' tag, "Adsız profil" when empty
  std::string renkUzayi;  // "CMYK", "RGB", "Gri", "Lab" or "Diğer"
  std::string sinif;      // the device class in words ("baskı", "ekran", …)
  std::string surum;      // "{major}.{minor}"
};

common::Sonuc<ProfilBilgisi> readIccProfile(std::string_view icc);

}  // namespace kolvex::compose
