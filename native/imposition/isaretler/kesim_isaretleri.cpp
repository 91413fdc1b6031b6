/*
 * Produces the crop marks of one face. `kesim_dikdortgenleri` derives each filled cell's trim
 * rectangle, and `kesim_uzakliklari` gives the shared mark distances for a uniform grid.
 * `kesim_isaretleri` uses both: a uniform grid gets outer marks at every distinct trim edge around
 * the block's bounding box. Inner marks, and every job that mixes cells with their own bleed, get
 * eight marks per rectangle, kept only where they stay out of the other rectangles' mark zones.
 * The marks are then de-duplicated, stripped from a booklet's interior, and checked against the
 * sheet; a failed check sets a message but still returns the marks.
 */
#include "imposition/isaretler/kesim_isaretleri.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "imposition/motor.h"

namespace kolvex::imposition {

namespace {

constexpr double kAyni = 0.001;  // segments, and marks entering a zone
constexpr double kKenar = 0.01;  // the face's edge; the booklet's inner lines

struct Kesim {
  Alan alan;
  double dX = 0, dY = 0;  // mark distances
};

// Rounding to four decimals lets edges that differ only by floating-point noise merge in the sets
// below.
double dort_basamak(double v) { return std::round(v * 10000) / 10000; }

}  // namespace

std::vector<Alan> kesim_dikdortgenleri(const IsaretAyari& a, std::span<const Hucre> hucreler) {
  double tw = a.w, th = a.h;
  // On a sideways rotation the trim's width and height swap.
  if (yan_donuk(a.rotation)) std::swap(tw, th);
  std::vector<Alan> d;
  for (const auto& h : hucreler) {
    if (h.bos()) continue;
    // A cell with its own bleed uses its whole area as the trim. Otherwise the trim is centred in
    // the cell and shifted left by the creep; for a cell 216 wide with a trim of 210, the trim
    // starts at x + 3.
    if (var(h.bleed))
      d.push_back(hucre_alani(h));
    else
      d.push_back({h.x + (h.w - tw) / 2 - (var(h.creep) ? h.creep : 0), h.y + (h.h - th) / 2, tw, th});
  }
  return d;
}

std::pair<double, double> kesim_uzakliklari(const IsaretAyari& a, std::span<const Hucre> hucreler) {
  double tw = a.w, th = a.h;
  if (yan_donuk(a.rotation)) std::swap(tw, th);
  double fazlaX = 0, fazlaY = 0;
  for (const auto& h : hucreler)
    if (!h.bos() && !var(h.bleed)) fazlaX = std::max(fazlaX, (h.w - tw) / 2), fazlaY = std::max(fazlaY, (h.h - th) / 2);
  return {std::max({a.markOffset, a.bleed, fazlaX}), std::max({a.markOffset, a.bleed, fazlaY})};
}

IsaretSonucu kesim_isaretleri(const IsaretAyari& a, double gen, double yuk, std::span<const Hucre> hucreler) {
  IsaretSonucu s;
  if (!a.marks) return s;
  std::vector<Alan> alanlar = kesim_dikdortgenleri(a, hucreler);
  if (alanlar.empty()) return s;
  const bool karisik =
      std::any_of(hucreler.begin(), hucreler.end(), [](const Hucre& h) { return !h.bos() && var(h.bleed); });
  const double L = a.markLength;

  // Distances: on the grid one pair for all; a mixed-size job uses each rectangle's own bleed.
  const auto [dX, dY] = kesim_uzakliklari(a, hucreler);
  std::vector<Kesim> kesimler;
  std::size_t i = 0;
  for (const auto& h : hucreler) {
    if (h.bos()) continue;
    // A cell with its own bleed uses the larger of the offset and that bleed on both axes; the 0
    // for other cells is never used, because they take the grid pair.
    double d = var(h.bleed) ? std::max(a.markOffset, h.bleed) : 0;
    // `i` follows `alanlar`, because both loops skip empty cells in the same order.
    kesimler.push_back(var(h.bleed) ? Kesim{alanlar[i], d, d} : Kesim{alanlar[i], dX, dY});
    ++i;
  }

  // The block's bounding box is used both for the outer marks and for the booklet interior test.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const auto& r : alanlar)
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);

  std::vector<Parca> p;
  // Outer marks only when no cell has its own bleed, since then all trims share one pair of
  // distances.
  if (!karisik) {
    std::set<double> xler, yler;
    for (const auto& r : alanlar) {
      xler.insert(dort_basamak(r.x)), xler.insert(dort_basamak(r.x + r.w));
      yler.insert(dort_basamak(r.y)), yler.insert(dort_basamak(r.y + r.h));
    }
    for (double x : xler) {
      // Every distinct x gets one mark above and one below the whole block, starting dY out and L
      // long; the y values below do the same on the left and right.
      p.push_back({x, y0 - dY - L, x, y0 - dY});
      p.push_back({x, y1 + dY, x, y1 + dY + L});
    }
    for (double y : yler) {
      p.push_back({x0 - dX - L, y, x0 - dX, y});
      p.push_back({x1 + dX, y, x1 + dX + L, y});
    }
  }
  if (a.innerMarks || karisik) {
    for (std::size_t k = 0; k < kesimler.size(); ++k) {
      const auto& [r, ex, ey] = kesimler[k];
      const double sag = r.x + r.w, alt = r.y + r.h;
      // Two vertical marks above the top corners, two below the bottom corners, then horizontal
      // marks left and right of each corner.
      const Parca sekiz[] = {
          {r.x, r.y - ey - L, r.x, r.y - ey}, {sag, r.y - ey - L, sag, r.y - ey}, {r.x, alt + ey, r.x, alt + ey + L},
          {sag, alt + ey, sag, alt + ey + L}, {r.x - ex - L, r.y, r.x - ex, r.y}, {r.x - ex - L, alt, r.x - ex, alt},
          {sag + ex, r.y, sag + ex + L, r.y}, {sag + ex, alt, sag + ex + L, alt},
      };
      for (const auto& m : sekiz) {
        bool girer = false;
        for (std::size_t o = 0; o < kesimler.size() && !girer; ++o) {
          if (o == k) continue;
          const auto& n = kesimler[o];
          // The other rectangle's zone is its trim grown by that rectangle's own distances; a mark
          // reaching into it would print in that neighbour's bleed area.
          girer = parca_girer(m, {n.alan.x - n.dX, n.alan.y - n.dY, n.alan.w + 2 * n.dX, n.alan.h + 2 * n.dY}, kAyni);
        }
        if (!girer) p.push_back(m);
      }
    }
  }
  // Outer and inner passes can produce the same segment; duplicates within `kAyni` collapse.
  p = tekillestir(std::move(p), kAyni);
  if (kitapcik_kipi(a.mode)) {
    // No mark on the spine or the fold between pages.
    std::erase_if(p, [&](const Parca& m) {
      // A vertical mark strictly inside the block's x range, or a horizontal one inside its y
      // range (more than `kKenar` from the edge), lies on a spine or fold and is dropped.
      if (m.x1 == m.x2) return m.x1 > x0 + kKenar && m.x1 < x1 - kKenar;
      return m.y1 > y0 + kKenar && m.y1 < y1 - kKenar;
    });
  }
  // Only the first offending mark sets the message; the marks are returned either way.
  for (const auto& m : p)
    if (parca_disarida(m, gen, yuk, kKenar)) {
      s.ileti = kKesimIsaretiDisarida;
      break;
    }
  s.parcalar = std::move(p);
  return s;
}

}  // namespace kolvex::imposition
