// Where a cell's page lands: the placed box, the region embedded with its bleed, the drawing angle,
// the scale, the position and the clip rectangle, as one transformation from source page space to
// the face. Pure geometry in PDF points, y upward; the cell comes from the layout in millimetres
// from the face's top-left corner.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "imposition/ayar.h"
#include "imposition/geometri.h"
#include "imposition/yuz.h"
#include "pdf/icerik.h"

namespace kolvex::imposition {

inline constexpr double kMmPt = 72 / 25.4;

inline constexpr const char* kKirpmaKutusuGecersiz = "PDF kırpma kutusu geçersiz.";

// The box of the page that a cell shows (page space), intersected with the MediaBox.
common::Sonuc<pdf::Dikdortgen> yerlesen_kutu(const SayfaKutulari& k, const Ayar& a, const Hucre& h,
                                             const std::optional<Kenarlar>& kirpma, bool karisik);
// A box as a rectangle, its corners in order.
pdf::Dikdortgen dikdortgen(const Kutu& k);
// The box chosen by `crop` alone (mode "none" sizes its faces by it).
pdf::Dikdortgen secili_kutu(const SayfaKutulari& k, const Ayar& a);
// The bleed the page really offers around its TrimBox, per side of the unturned page (pt).
Kenarlar gercek_tasma(const SayfaKutulari& k);

struct Yanlar {
  double sol = 0, alt = 0, sag = 0, ust = 0;
};

// Everything needed to draw one cell.
struct HucreCizimi {
  pdf::Dikdortgen kutu;   // placed box, page space
  pdf::Dikdortgen bolge;  // region embedded, page space
  int aci = 0;            // counter-clockwise drawing angle
  double olcek = 1;
  pdf::Matris matris;      // page space → face, mirroring included
  pdf::Dikdortgen kirpma;  // clip rectangle on the face
  double tasma = 0;        // the bleed allowance b (pt)
};

// The cell on the face in PDF space (pt).
pdf::Dikdortgen hucre_dikdortgeni(const Hucre& h, double yuzYuk);
// The bleed allowance of a cell in mm.
double hucre_tasmasi(const Ayar& a, const Hucre& h);

struct HucreGirdisi {
  const Ayar& a;
  const SayfaKutulari& kutular;  // cleaned
  int donus = 0;                 // the page's /Rotate
  bool karisik = false;
  bool kesim = false;  // cut-file mode: no automatic bleed
};
common::Sonuc<HucreCizimi> hucre_yerlestir(const HucreGirdisi& g, const Hucre& h, const std::optional<Kenarlar>& kirpma,
                                           double yuzYuk, const Yanlar& kirpmaPayi);

// How far the clip rectangle of cell `i` of a face grows on each side (pt): the bleed allowance,
// less where a neighbour is near (grid neighbours with automatic bleed; every near cell in a
// mixed-size job and in the booklet modes).
Yanlar kirpma_paylari(const Ayar& a, std::span<const Hucre> hucreler, std::size_t i, double yuzYuk, bool karisik);

// Automatic bleed: the pieces around a cell drawn again from its page region, each in its own clip,
// with the transformation that reflects (or stretches) the content edge into it. `komsular` are
// the other cells of the face (booklet sides with a page next to them get none).
struct TasmaParcasi {
  pdf::Dikdortgen kirpma;
  pdf::Matris matris;
};
std::vector<TasmaParcasi> tasma_parcalari(const HucreCizimi& c, OtoTasma kip, bool kitapcik,
                                          std::span<const pdf::Dikdortgen> komsular);

}  // namespace kolvex::imposition
