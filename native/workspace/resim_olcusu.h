// "Resim ölçüsü": pages of a job's stored PDF given a print size. Each chosen page becomes a new
// page of w × h mm at the same place on which the old page (its visible box, turned by its
// /Rotate) is drawn as a form, scaled to fit with its proportions kept and centred; nothing is
// decoded again, so nothing is lost. The result replaces the job's PDF through the store's partial
// file.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::workspace {

inline constexpr double kEnBuyukResimMm = 5000;

// Page numbers from 1, in any order and repeated; those outside the document are ignored. Answers
// how many pages were re-sized. A size that is not > 0 or over 5000 mm fails with
// "Resim ölçüsü geçersiz."
common::Sonuc<int> resizeImagePages(const std::filesystem::path& depo, std::string_view kimlik,
                                    const std::vector<int>& sayfalar, double wMm, double hMm);

}  // namespace kolvex::workspace
