// Splitting the export into several files: by signature in the booklet modes, or every so many
// sheets. A sheet's front and back always stay in one file.
#pragma once

#include <string>
#include <vector>

#include "imposition/yuz.h"

namespace kolvex::imposition {

// One output file: its faces, as indices into the face list, in face-list order.
struct DosyaParcasi {
  std::vector<std::size_t> yuzler;
};

// Groups of `splitEvery` distinct sheets; empty when there is no split (below 1, not finite, or
// not smaller than the number of sheets).
std::vector<DosyaParcasi> bolme_gruplari(const YuzListesi& y, double splitEvery);
// The faces grouped by signature, in ascending order.
std::vector<DosyaParcasi> forma_gruplari(const YuzListesi& y);

// How an export is divided: by signature ("forma"), by interval ("bolum") or not at all (one part).
struct Bolunme {
  std::string tur;  // "forma", "bolum" or "" (one file)
  std::vector<DosyaParcasi> parcalar;
};
// Signatures win when `splitSignatures` is on and there is more than one.
Bolunme disa_aktarim_bolunmesi(const nlohmann::json& ayarlar, const YuzListesi& y);

// The hints of the split settings: the export dialog's split line and the signature switch.
std::string bolme_ipucu(std::size_t dosyaSayisi, const std::string& ad);
std::string forma_ipucu(std::size_t formaSayisi, const std::string& ad);
std::string forma_bolme_notu(std::size_t formaSayisi);

}  // namespace kolvex::imposition
