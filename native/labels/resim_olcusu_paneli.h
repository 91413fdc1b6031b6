// "Resim ölçüsü" of a label job, apart from the PDF work: the image pages listed by equal size and
// resolution, the layout's cut and art size when every page of the order was re-sized, and the
// message that reports the change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/uzunluk.h"

namespace kolvex::labels {

// Below this resolution a group of images is marked low.
inline constexpr double kDusukDpi = 150;

// From the settings in force (with `pageGeometries`) and `stickerKaynaklar`: {gruplar: [{sayfalar,
// ad, olcu, dusuk, w, h}], hazirlar: [{w, h, etiket}]}. `ad` names the image or "<n> resim (…)",
// `olcu` reads "<w> × <h> <unit> · <dpi> dpi" (with the note of an assumed resolution), `w`/`h`
// are the group's size as an input box shows it. Pages the order no longer holds are left out.
nlohmann::json resim_olcusu_paneli(const nlohmann::json& ayarlar, common::Birim birim);

// The cut and art size `w` × `h` mm when the mode is not "none" and every non-blank entry of the
// order is one of `sayfalar`; otherwise nothing.
std::optional<nlohmann::json> resim_olcusu_yamasi(const nlohmann::json& ayarlar, const std::vector<int>& sayfalar,
                                                  double wMm, double hMm);

// "Resim <w> × <h> ölçüsüne getirildi." (or "<n> resim …"), with the hint about pages that are not
// images when the layout kept its size.
std::string resim_olcusu_iletisi(int adet, double wMm, double hMm, bool duzenKaldi, common::Birim birim);

}  // namespace kolvex::labels
