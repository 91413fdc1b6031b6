// Where an export session is saved: through a save dialog, into the export folder picked for a
// batch, or beside the last print PDF. The same three places the plain save commands write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/komut.h"
#include "common/sonuc.h"

namespace kolvex::app {

struct KayitHedefi {
  enum class Tur { Pencere, Klasor, Yanina };
  Tur tur = Tur::Pencere;
  std::string ad;  // Pencere, Klasor: the file's name
  std::string ek;  // Yanina: the suffix added to the last PDF's name

  // {"tur": "pencere" | "klasor", "ad"} or {"tur": "yanina", "ek"}; throws ArgumanHatasi.
  static KayitHedefi oku(const nlohmann::json& j);
};

// The target's path; nothing when the person cancelled the dialog.
common::Sonuc<std::optional<std::filesystem::path>> hedef_yolu(Uygulama& u, const KayitHedefi& h);

}  // namespace kolvex::app
