/*
 * Lays out and checks the CMYK control strip of a face. `serit_kutusu` turns the strip settings
 * into a box. `cmyk_seridi` rejects a box that is off the sheet, over bleed-grown art, or touching
 * marks, in that order. It then fills the box with the `kYamalar` patches in sequence and draws
 * the slur target in the next slot.
 */
#include "imposition/isaretler/serit.h"

#include <algorithm>

namespace kolvex::imposition {

namespace {

constexpr double kTolerans = 0.01;

struct Ton {
  double c, m, y, k;
};
// The patches in their order; the slur target (the last) is drawn apart.
constexpr Ton kYamalar[] = {
    {1, 0, 0, 0},  {.75, 0, 0, 0}, {.5, 0, 0, 0},   {.25, 0, 0, 0}, {0, 1, 0, 0},  {0, .75, 0, 0},
    {0, .5, 0, 0}, {0, .25, 0, 0}, {0, 0, 1, 0},    {0, 0, .75, 0}, {0, 0, .5, 0}, {0, 0, .25, 0},
    {0, 0, 0, 1},  {0, 0, 0, .75}, {0, 0, 0, .5},   {0, 0, 0, .25}, {1, 1, 0, 0},  {1, 0, 1, 0},
    {0, 1, 1, 0},  {1, 1, 1, 0},   {.5, .4, .4, 0}, {1, 1, 1, 1},
};

}  // namespace

Alan serit_kutusu(const IsaretAyari& a, double gen, double yuk) {
  // The strip is one patch wide and `kSeritYamaSayisi` patches long.
  const double boy = kSeritYamasi * kSeritYamaSayisi, en = kSeritYamasi;
  const bool yatayTabaka = gen >= yuk;
  const bool uzun = a.stripLength != "short";
  // On a landscape face the long-edge setting means a horizontal strip; any value other than
  // "short" counts as long.
  const bool yatay = uzun == yatayTabaka;
  // Values other than "bottom" and "right" put the strip on the top or left edge.
  const bool sonda = a.stripEdge == "bottom" || a.stripEdge == "right";
  const double m = a.stripMargin;
  auto boyunca = [&](double kenar) {
    if (a.stripAlign == "start") return m;
    if (a.stripAlign == "end") return kenar - m - boy;
    // Alignment other than "start" or "end" centres the strip along the edge.
    return (kenar - boy) / 2;
  };
  Alan k = yatay ? Alan{boyunca(gen), sonda ? yuk - m - en : m, boy, en}
                 : Alan{sonda ? gen - m - en : m, boyunca(yuk), en, boy};
  // The user's offsets are applied after alignment, so they can push the box off the sheet; the
  // fit check then catches this.
  k.x += a.stripX;
  k.y += a.stripY;
  return k;
}

common::Sonuc<Serit> cmyk_seridi(const IsaretAyari& a, double gen, double yuk, std::span<const Hucre> hucreler,
                                 std::span<const Parca> isaretler) {
  Serit s;
  s.kutu = serit_kutusu(a, gen, yuk);
  // The orientation is read back from the box's shape.
  s.yatay = s.kutu.w > s.kutu.h;
  if (s.kutu.disarida(gen, yuk, kTolerans)) return common::Basarisiz{kSeritSigmiyor};
  for (const auto& h : hucreler)
    if (!h.bos() && s.kutu.kesisir(hucre_alani(h).buyut(a.bleed))) return common::Basarisiz{kSeritIsinUstunde};
  for (const auto& p : isaretler) {
    // Each mark's bounding box is grown by 0.1 mm, so a zero-width straight line still has an area
    // to intersect.
    Alan kutu{std::min(p.x1, p.x2), std::min(p.y1, p.y2), std::abs(p.x2 - p.x1), std::abs(p.y2 - p.y1)};
    if (s.kutu.kesisir(kutu.buyut(0.1))) return common::Basarisiz{kSeritIsaretlerle};
  }

  const double Y = kSeritYamasi;
  auto yama = [&](int i) {
    return s.yatay ? Alan{s.kutu.x + i * Y, s.kutu.y, Y, Y} : Alan{s.kutu.x, s.kutu.y + i * Y, Y, Y};
  };
  int i = 0;
  // After this loop `i` equals the patch count, so the slur target takes the slot right after the
  // last colour patch.
  for (const auto& t : kYamalar) s.alanlar.push_back({yama(i++), pdf::Renk::cmyk(t.c, t.m, t.y, t.k)});
  // The slur target: upright bars in its left half, level bars in its right half.
  const Alan h = yama(i);
  const pdf::Renk siyah = pdf::Renk::cmyk(0, 0, 0, 1);
  // Five 0.25-wide black bars at a 0.5 pitch from the left edge; the ten level bars below span the
  // right half at the same pitch.
  for (int b = 0; b < 5; ++b) s.alanlar.push_back({{h.x + b * 0.5, h.y, 0.25, Y}, siyah});
  for (int b = 0; b < 10; ++b) s.alanlar.push_back({{h.x + Y / 2, h.y + b * 0.5, Y / 2, 0.25}, siyah});
  return s;
}

}  // namespace kolvex::imposition
