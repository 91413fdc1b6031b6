// What is wrong when a computed layout does not lie on its sheet, and the one-click corrections
// that make it fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/uzunluk.h"
#include "imposition/ayar.h"
#include "imposition/yuz.h"

namespace kolvex::imposition {

struct Tani {
  std::string tur;      // "back", "artwork", "offset" or "marks"
  double x = 0, y = 0;  // how much is missing or overflows, across and along the sheet (mm)
  std::string ileti;
};
// Nothing when the layout fits (and always in mode "none").
std::optional<Tani> fitDiagnosis(const Ayar& a, const YuzListesi& y, common::Birim birim = common::Birim::mm);

// Why this layout must not be exported: a misfit other than crop marks that reach past the edge
// (those are only clipped). Nothing when it may be.
std::optional<std::string> cikti_engeli(const Ayar& a, const YuzListesi& y);
inline constexpr const char* kSigmiyorIletisi = "Yerleşim tabakaya sığmıyor. Ölçüleri veya konumu düzelt.";

struct Duzeltme {
  std::string etiket, ayrinti;
  json yama;
  bool azalir = false;  // fewer cells than now
};
struct Duzeltmeler {
  std::vector<Duzeltme> adaylar;
  std::string baslik;  // the line above them, or the line that says none was found
};
// Corrections for a uniform job whose layout `y` does not fit; each is offered only when the
// settings it gives fit.
Duzeltmeler quickFixes(const Ayar& a, const YuzListesi& y, common::Birim birim = common::Birim::mm);

}  // namespace kolvex::imposition
