// Changing a job's settings: the one patch path every edit takes, the layout-mode switch and the
// job-type cards of a new job.
#pragma once

#include <string>
#include <vector>

#include "common/uzunluk.h"
#include "imposition/ayarlar.h"

namespace kolvex::imposition {

struct YamaSonucu {
  json ayarlar;  // the settings now in force (the previous ones when the change was dropped)
  bool degisti = false;
  std::vector<std::string> bildirimler;  // notices for the user, in order
};

// The patch merged over the settings with the derived keys kept consistent, then validated: an
// invalid result is dropped with its first message as the notice.
YamaSonucu applySettingsPatch(const json& ayarlar, const json& yama, common::Birim birim = common::Birim::mm);

// The layout mode changed from the mode chooser or a job-type card; `ek` (the card's settings)
// wins over what the switch derives. `tercihler` is the stored preferences record, `kaynak` the
// job's source record.
YamaSonucu switchLayoutMode(const json& ayarlar, std::string_view kip, const json& ek, const json& tercihler,
                            const json& kaynak, common::Birim birim = common::Birim::mm);

// "Bu iş ne?": whether the chooser is shown, its cards, and choosing one.
bool is_tipi_sorulur(const json& ayarlar);
json is_tipi_kartlari(const json& ayarlar);
YamaSonucu is_tipi_sec(const json& ayarlar, std::string_view tip, const json& tercihler, const json& kaynak,
                       common::Birim birim = common::Birim::mm);

}  // namespace kolvex::imposition
