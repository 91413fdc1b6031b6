// Spine and hinge marks of covers: short marks above and below each fold line outside the trim,
// the spine centre ending in a T, in the chosen process colours; they turn with the cover.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "imposition/isaretler/isaret_geometrisi.h"
#include "pdf/icerik.h"

namespace kolvex::imposition {

inline constexpr const char* kSirtTabakaDisinda = "Sırt işaretleri tabaka dışında. Kenarlarda daha fazla boşluk bırak.";
inline constexpr const char* kSirtKomsuda = "Sırt işaretleri komşu tasarıma geliyor. Bıçak boşluğunu artır.";

struct SirtParcasi {
  Parca parca;
  pdf::Renk renk;
};
struct SirtIsaretleri {
  std::vector<SirtParcasi> parcalar;  // drawn also when `ileti` is a placement message
  double kalinlik = 0.2;              // mm
  std::string ileti;                  // empty when every check holds
  bool olcuHatasi = false;            // an invalid size: nothing is drawn
};

// Nothing when the feature is off or the mode is "none".
SirtIsaretleri sirt_isaretleri(const IsaretAyari& a, double gen, double yuk, std::span<const Hucre> hucreler);

// The preview's guides across every filled cover at each of its lines; they are never printed.
// `renk` is the setting's colour name ("red", "cyan", "magenta", "black"). Nothing when the marks
// would be left out for an invalid size.
struct SirtKilavuzu {
  Parca parca;
  std::string tur;  // "sirt", "orta" or "pilyaj"
  std::string renk;
};
std::vector<SirtKilavuzu> sirt_kilavuzlari(const IsaretAyari& a, std::span<const Hucre> hucreler);

}  // namespace kolvex::imposition
