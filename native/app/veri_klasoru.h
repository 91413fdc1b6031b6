// The per-user data folder: the store, the export sessions and the program's records live here.
#pragma once

#include <filesystem>
#include <optional>

#include "common/sonuc.h"

namespace kolvex::app {

inline constexpr const char* kUygulamaKimligi = "com.kolvex.app";

// Resolves the data folder ($XDG_DATA_HOME/<id>, else ~/.local/share/<id>; `secilen` replaces
// both) and creates it with its parents. Fails with the user's message.
common::Sonuc<std::filesystem::path> data_dir(const std::optional<std::filesystem::path>& secilen);

}  // namespace kolvex::app
