// Crop marks of one face: outer marks around the block of trims, inner marks at every trim edge
// that stay out of the neighbours' mark zones, none on a booklet's spine or fold.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "imposition/isaretler/isaret_geometrisi.h"

namespace kolvex::imposition {

inline constexpr const char* kKesimIsaretiDisarida =
    "Kesim işaretleri tabakanın dışında kalıyor. İşaret uzaklığını/boyunu azalt veya kenarlarda daha fazla alan "
    "bırak.";
// Added to a mark generator's message when the composer draws the marks anyway, clipped by the page.
inline constexpr const char* kKirpildiEki = " İşaretler tabakaya sığacak şekilde kırpıldı.";
inline constexpr double kKesimCizgisiPt = 0.25;

struct IsaretSonucu {
  std::vector<Parca> parcalar;  // drawn also when `ileti` is set (the page edge cuts them)
  std::string ileti;            // the first failing check, empty when all hold
};

// The trim rectangles of the face's pages.
std::vector<Alan> kesim_dikdortgenleri(const IsaretAyari& a, std::span<const Hucre> hucreler);

// The mark distances of the grid across and along (mm): the offset, the bleed, or half of how much
// the art exceeds the trim, whichever is largest.
std::pair<double, double> kesim_uzakliklari(const IsaretAyari& a, std::span<const Hucre> hucreler);

// Nothing when marks are off; `kesimDosyasi` (the cut file) has none either.
IsaretSonucu kesim_isaretleri(const IsaretAyari& a, double gen, double yuk, std::span<const Hucre> hucreler);

}  // namespace kolvex::imposition
