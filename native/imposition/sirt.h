// A cover's spine: where its fold lines (and the hinge scores) lie across the cover's trim width.
// The marks drawn on those lines belong to the marks generator; this is their geometry and checks.
#pragma once

#include <string>
#include <vector>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "imposition/ayarlar.h"

namespace kolvex::imposition {

// The `spine` record with every key at its default where absent.
json sirt_ayarlari(const json& spine);

struct SirtCizgisi {
  double x = 0;     // from the cover's left trim edge (mm)
  std::string tur;  // "sirt" (spine edge), "orta" (spine centre) or "pilyaj" (hinge score)
};
// The lines from left to right, or the message that says why the spine cannot be marked.
common::Sonuc<std::vector<SirtCizgisi>> sirt_cizgileri(const json& spine, double kapakEni);

// Changing the anchor keeps the spine where it is: the record after choosing `anchor`.
json sirt_konumu_degistir(const json& spine, double kapakEni, std::string_view anchor);

// The hints under the spine settings.
std::vector<std::string> sirt_ipuclari(const json& spine, double kapakEni, common::Birim birim = common::Birim::mm);

// The settings summary's "Kapak sırtı": "{width} mm" while the marks are on and the mode is not
// "none", else empty.
std::string sirt_ozeti(const json& ayarlar);

}  // namespace kolvex::imposition
