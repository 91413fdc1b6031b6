// Fitting the grid to the sheet: how many cells fit, the automatic best fit, the fit test, and the
// proposals, direction buttons and gap hint shown above the settings of a "multi" job.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "imposition/ayar.h"
#include "imposition/yuz.h"

namespace kolvex::imposition {

struct IzgaraSayisi {
  int cols = 0, rows = 0, cells = 0;
};
// Cells of the settings' size at `rotation` that fit inside the margins (marks not considered).
IzgaraSayisi gridCount(const Ayar& a, int rotation);

struct EnIyiIzgara {
  int cols = 0, rows = 0, rotation = 0;
};
// Rotation 0, then 90 when it fits strictly more cells.
common::Sonuc<EnIyiIzgara> bestFit(const Ayar& a);

// Whether a computed layout lies on its sheet: the block inside the margins on the uniform "multi"
// grid, every cell inside them for a mixed-size job; other modes always fit here.
bool sigiyor(const Ayar& a, const YuzListesi& y);

// One proposal button: its short and long text, title, and the settings it applies.
struct Oneri {
  std::string kisa, uzun, baslik;
  json yama;
  bool etkin = true;
};
// The count the user just typed for columns or rows, kept by the third proposal.
struct YazilanSayi {
  bool sutun = true;
  int sayi = 0;
};
// The proposals above the settings of a "multi" job (none in other modes).
std::vector<Oneri> fitSuggestions(const Ayar& a, std::optional<YazilanSayi> yazilan = std::nullopt,
                                  common::Birim birim = common::Birim::mm);
// The same for a layout already computed (`duzen` null when it failed with `hata`).
std::vector<Oneri> fitSuggestions(const Ayar& a, const YuzListesi* duzen, const std::string& hata,
                                  std::optional<YazilanSayi> yazilan);

// "İşin yönü": design direction (0) or turned (90; a job at 270 stays there), keeping a grid that
// fits at the new direction or taking the one that fits most.
json yon_yamasi(const Ayar& a, int yon);
// "İşi çevir": a quarter turn added to `rotation` and to every per-placement rotation.
json cevir_yamasi(const json& ayarlar);
// The hint under the gap settings of a "multi" job with bleed (empty when none applies).
std::string aralik_ipucu(const Ayar& a, common::Birim birim = common::Birim::mm);

}  // namespace kolvex::imposition
