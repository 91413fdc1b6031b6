// "Tüm sayfaları tek ölçekte sığdır": one scale for every page of the layout, the largest at which
// every page's printed area fits the content box of every cell it is placed in. The caller
// measures; this works out the settings patch and the message.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "common/uzunluk.h"

namespace kolvex::app {

// What one source page measured: the size of its printed area as it is displayed (mm), none for
// a page that looked empty, or a failed measurement (`hata`).
struct SayfaOlcusu {
  std::optional<std::pair<double, double>> boyut;
  bool hata = false;
};

struct OlcekOnerisi {
  nlohmann::json yama;
  std::string ileti;
};

inline constexpr const char* kOlcekKaynakYok = "Ölçeklendirmek için bir kaynak sayfa gerekli.";
inline constexpr const char* kOlceklenecekYok = "Ölçeklenecek sayfa bulunamadı.";

// `olculer` by source page from 1; every non-blank page of the layout should be there.
common::Sonuc<OlcekOnerisi> tek_olcek(const nlohmann::json& ayarlar, const std::map<int, SayfaOlcusu>& olculer,
                                      common::Birim birim);

}  // namespace kolvex::app
