// Text laid into a field's box: wrapped at word boundaries or kept on one line, shrunk to fit,
// aligned, vertically centred and turned with the box. Widths come from the font through
// `YaziOlcusu`, so the same layout serves every font the program can embed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "imposition/isaretler/isaret_geometrisi.h"
#include "vdp/alan.h"

namespace kolvex::vdp {

// What the layout asks of a font, in mm at a size in points.
class YaziOlcusu {
 public:
  virtual ~YaziOlcusu() = default;
  virtual double genislik(std::string_view metin, double punto) = 0;  // advance width
  virtual double yukseklik(double punto) = 0;                         // ascender to descender
};

// How the text stands against its box and the cut: "kutu" wider or taller than the box,
// "kesim" reaching past the cut.
enum class Tasma { yok, kutu, kesim };

struct MetinSatiri {
  std::string metin;
  double genislik = 0;  // mm
  double x = 0, y = 0;  // the baseline's start on the sheet, mm, y down
};

struct MetinYerlesimi {
  double punto = 0;  // the size drawn, rounded to 0.01
  std::vector<MetinSatiri> satirlar;
  double satirYuksekligi = 0;  // the font's height at `punto`, mm
  int donus = 0;               // clockwise on the sheet
  Tasma tasma = Tasma::yok;
};

// `kutu` is the box on the sheet turned by `donus` (0, 90, 180, 270) and `kesim` the trim the
// box belongs to, both in mm with y down.
MetinYerlesimi layoutText(std::string_view metin, const Alan& a, const imposition::Alan& kutu, int donus,
                          const imposition::Alan& kesim, YaziOlcusu& olcu);

}  // namespace kolvex::vdp
