/*
 * Works out where one cell's source page is drawn on a face, in PDF points. yerlesen_kutu picks
 * the page box the cell shows and cuts it to the MediaBox. hucre_yerlestir grows that box into the
 * embedded region by the bleed, chooses the angle and scale, and builds one matrix from page space
 * to the face. Its clip is the cell grown by the margins kirpma_paylari gives for the same cell.
 * tasma_parcalari then takes that finished drawing and adds reflected or stretched strips on the
 * sides whose content stops at the trim.
 */
#include "imposition/hucre_yerlesimi.h"

#include <algorithm>
#include <cmath>

namespace kolvex::imposition {

namespace {

using pdf::Dikdortgen;
using pdf::Matris;

// The file's box as a rectangle, or `yoksa` when the page has none of that kind.
Dikdortgen dd(const std::optional<Kutu>& k, const Dikdortgen& yoksa) { return k ? dikdortgen(*k) : yoksa; }

// The MediaBox less amounts in mm on each side of the unturned page.
Dikdortgen kes(const Dikdortgen& m, const Kenarlar& k) {
  // Margins are in mm and the box in points, with y upward, so the top amount lowers y1. For
  // example l = 3 mm moves x0 right by 3 × 72/25.4 ≈ 8.5 pt.
  return {m.x0 + k.l * kMmPt, m.y0 + k.b * kMmPt, m.x1 - k.r * kMmPt, m.y1 - k.t * kMmPt};
}

constexpr double kGeoTolerans = 0.01;  // pt

}  // namespace

// Corners come in any order, so (100, 50, 0, 0) becomes (0, 0, 100, 50).
Dikdortgen dikdortgen(const Kutu& k) {
  return {std::min(k.x0, k.x1), std::min(k.y0, k.y1), std::max(k.x0, k.x1), std::max(k.y0, k.y1)};
}

// A missing TrimBox, BleedBox or ArtBox falls back to the CropBox, and a missing CropBox falls
// back to the MediaBox; custom cuts from the media alone.
Dikdortgen secili_kutu(const SayfaKutulari& k, const Ayar& a) {
  Dikdortgen m = dikdortgen(k.media);
  Dikdortgen kirp = dd(k.crop, m);
  switch (a.crop) {
    case Kirpma::trim: return dd(k.trim, kirp);
    case Kirpma::crop: return kirp;
    case Kirpma::bleed: return dd(k.bleed, kirp);
    case Kirpma::art: return dd(k.art, kirp);
    case Kirpma::custom: return kes(m, a.ozelKirpma());
    case Kirpma::media: break;
  }
  return m;
}

common::Sonuc<Dikdortgen> yerlesen_kutu(const SayfaKutulari& k, const Ayar& a, const Hucre& h,
                                        const std::optional<Kenarlar>& kirpma, bool karisik) {
  // Precedence: a copy's crop override, then a cell showing its whole media, then in a mixed-size
  // job the TrimBox (else CropBox) whatever the crop setting unless it is custom, and otherwise
  // the setting's box.
  Dikdortgen m = dikdortgen(k.media);
  Dikdortgen kutu;
  if (kirpma) {
    kutu = kes(m, *kirpma);
  } else if (h.medya) {
    kutu = m;
  } else if (karisik && a.crop != Kirpma::custom) {
    kutu = dd(k.trim, dd(k.crop, m));
  } else {
    kutu = secili_kutu(k, a);
  }
  // A box reaching past the media is cut to it; one left empty by the cut is a failure rather than
  // a zero-size cell.
  kutu = kutu.kesisim(m);
  if (kutu.bos()) return common::Basarisiz{std::string(kKirpmaKutusuGecersiz)};
  return kutu;
}

// The BleedBox's reach beyond the trim, per side, never negative. Without a BleedBox the CropBox
// is used, but any side over 5.01 mm counts as none. A crop 8.5 pt (3 mm) out is kept; one 20 pt
// (≈7 mm) out gives 0.
Kenarlar gercek_tasma(const SayfaKutulari& k) {
  if (!k.trim) return {};
  Dikdortgen t = dikdortgen(*k.trim);
  auto fark = [&](const Dikdortgen& d) {
    return Kenarlar{std::max(0.0, t.x0 - d.x0), std::max(0.0, d.y1 - t.y1), std::max(0.0, d.x1 - t.x1),
                    std::max(0.0, t.y0 - d.y0)};
  };
  if (k.bleed) return fark(dikdortgen(*k.bleed));
  if (!k.crop) return {};
  Kenarlar f = fark(dikdortgen(*k.crop));
  const double sinir = 5.01 * kMmPt;
  for (double* v : {&f.l, &f.t, &f.r, &f.b})
    if (*v > sinir) *v = 0;
  return f;
}

// The cell is in mm from the face's top-left with y down, so it is flipped: on a 297 mm face a
// cell at y = 10, h = 50 has its bottom 237 mm up, about 671.8 pt.
Dikdortgen hucre_dikdortgeni(const Hucre& h, double yuzYuk) {
  double y0 = (yuzYuk - h.y - h.h) * kMmPt;
  return {h.x * kMmPt, y0, (h.x + h.w) * kMmPt, y0 + h.h * kMmPt};
}

// The cell's own bleed wins when `var` accepts it; otherwise the job's.
double hucre_tasmasi(const Ayar& a, const Hucre& h) { return var(h.bleed) ? h.bleed : a.bleed; }

common::Sonuc<HucreCizimi> hucre_yerlestir(const HucreGirdisi& g, const Hucre& h, const std::optional<Kenarlar>& kirpma,
                                           double yuzYuk, const Yanlar& kirpmaPayi) {
  HucreCizimi c;
  auto kutu = yerlesen_kutu(g.kutular, g.a, h, kirpma, g.karisik);
  if (!kutu) return common::Basarisiz{kutu.hata()};
  c.kutu = *kutu;
  const Dikdortgen m = dikdortgen(g.kutular.media);

  // The region: the box grown by the bleed, per side no further than the page has content there.
  double b = hucre_tasmasi(g.a, h) * kMmPt;
  c.tasma = b;
  Kenarlar sinir{b, b, b, b};
  // With automatic bleed outside cut-file mode the region grows differently. A crop of the user's
  // own keeps the full b. A mixed-size cell is limited to its source bleed. A trim crop is limited
  // per side to what the file really has. Any other box gets no growth, so it embeds just itself.
  if (g.a.otoTasmali() && !g.kesim) {
    if (kirpma || g.a.crop == Kirpma::custom) {
      // a crop of the user's own: the media around it is content
    } else if (g.karisik) {
      double s = (var(h.kaynakTasma) ? h.kaynakTasma : var(h.bleed) ? h.bleed : 0) * kMmPt;
      sinir = {std::min(b, s), std::min(b, s), std::min(b, s), std::min(b, s)};
    } else if (g.a.crop == Kirpma::trim && !h.medya) {
      Kenarlar r = gercek_tasma(g.kutular);
      sinir = {std::min(b, r.l), std::min(b, r.t), std::min(b, r.r), std::min(b, r.b)};
    } else {
      sinir = {};
    }
  }
  c.bolge = c.kutu.buyut(sinir.l, sinir.b, sinir.r, sinir.t).kesisim(m);

  // Angle, inset, scale.
  int aci = ((-h.rotation - g.a.contentRotation - g.donus) % 360 + 720) % 360;
  // The inset is kept from 0 to just under half the smaller cell side, so the inner area stays
  // positive.
  const double i = std::max(0.0, std::min(g.a.contentInset, std::min(h.w, h.h) / 2 - 0.01)) * kMmPt;
  const double icW = h.w * kMmPt - 2 * i, icH = h.h * kMmPt - 2 * i;
  auto boyut = [&](int a) {
    return a % 180 == 90 ? std::pair(c.kutu.yuk(), c.kutu.gen()) : std::pair(c.kutu.gen(), c.kutu.yuk());
  };
  auto sigdir = [&](int a) {
    auto [bw, bh] = boyut(a);
    return std::min(icW / bw, icH / bh);
  };
  // One more quarter turn is kept only when it gives a strictly larger fit scale; this never
  // happens in mixed-size jobs.
  if (g.a.autoRotate && !g.karisik && sigdir((aci + 90) % 360) > sigdir(aci)) aci = (aci + 90) % 360;
  c.aci = aci;
  auto [bw, bh] = boyut(aci);
  double s = 1;
  // Mixed-size cells keep scale 1 unless their fit flag is set. In that case they fit the cell
  // grown by the source bleed on both sides.
  if (g.karisik) {
    if (h.fit == 1) {
      double kt = (var(h.kaynakTasma) ? h.kaynakTasma : var(h.bleed) ? h.bleed : 0) * kMmPt;
      s = std::min((h.w * kMmPt + 2 * kt) / bw, (h.h * kMmPt + 2 * kt) / bh);
    }
  } else {
    switch (g.a.scale) {
      case Olcek::fit: s = std::min(icW / bw, icH / bh); break;
      case Olcek::fill: s = std::max(icW / bw, icH / bh); break;
      case Olcek::manual: s = g.a.scalePercent / 100; break;
      case Olcek::off: break;
    }
  }
  c.olcek = s;

  // Position: the box's centre in the cell's free inner space.
  const double sw = bw * s, sh = bh * s;
  // The free space left by the scaled box is shared by the position weight, then the manual offset
  // is added. The face's y runs down, so cy subtracts.
  const double cx = h.x * kMmPt + i + (icW - sw) * konum_x(g.a.contentPosition) + sw / 2 + g.a.contentX * kMmPt;
  const double cy =
      (yuzYuk - h.y) * kMmPt - i - (icH - sh) * konum_y(g.a.contentPosition) - sh / 2 - g.a.contentY * kMmPt;
  const double kx = (c.kutu.x0 + c.kutu.x1) / 2, ky = (c.kutu.y0 + c.kutu.y1) / 2;
  // The box centre is moved to the origin, turned, scaled, then moved to (cx, cy). A mirror after
  // that reflects about the same point, x → 2cx − x.
  Matris mt =
      Matris::oteleme(-kx, -ky).sonra(Matris::dik_donus(aci)).sonra(Matris::olcek(s, s)).sonra(Matris::oteleme(cx, cy));
  if (g.a.mirror == Ayna::horizontal) mt = mt.sonra(Matris{-1, 0, 0, 1, 2 * cx, 0});
  if (g.a.mirror == Ayna::vertical) mt = mt.sonra(Matris{1, 0, 0, -1, 0, 2 * cy});
  c.matris = mt;

  c.kirpma = hucre_dikdortgeni(h, yuzYuk).buyut(kirpmaPayi.sol, kirpmaPayi.alt, kirpmaPayi.sag, kirpmaPayi.ust);
  return c;
}

// In mixed-size and booklet jobs, each other filled cell that shares a span and lies nearer than
// 2b cuts that side to half the gap. With b = 3 mm and a 4 mm gap the side gets 2 mm. A booklet
// keeps negative halves (overlap) and skips top and bottom for side-by-side cells.
Yanlar kirpma_paylari(const Ayar& a, std::span<const Hucre> hucreler, std::size_t i, double yuzYuk, bool karisik) {
  const Hucre& h = hucreler[i];
  const double b = hucre_tasmasi(a, h) * kMmPt;
  Yanlar y{b, b, b, b};
  const bool kitapcik = kitapcik_kipi(a.mode);
  if (karisik || kitapcik) {
    const Dikdortgen c = hucre_dikdortgeni(h, yuzYuk);
    for (std::size_t j = 0; j < hucreler.size(); ++j) {
      if (j == i || hucreler[j].bos() || hucreler[j].page == 0) continue;
      const Dikdortgen n = hucre_dikdortgeni(hucreler[j], yuzYuk);
      const double ncx = (n.x0 + n.x1) / 2, ncy = (n.y0 + n.y1) / 2;
      const double ccx = (c.x0 + c.x1) / 2, ccy = (c.y0 + c.y1) / 2;
      const bool dikeyOrtak = std::min(c.y1, n.y1) - std::max(c.y0, n.y0) > kGeoTolerans;
      const bool yatayOrtak = std::min(c.x1, n.x1) - std::max(c.x0, n.x0) > kGeoTolerans;
      // Half the free distance; in a booklet a negative one (creep overlap) too.
      auto yari = [&](double mesafe) { return kitapcik ? mesafe / 2 : std::max(0.0, mesafe / 2); };
      if (dikeyOrtak && ncx > ccx && n.x0 - c.x1 < 2 * b) y.sag = std::min(y.sag, yari(n.x0 - c.x1));
      if (dikeyOrtak && ncx < ccx && c.x0 - n.x1 < 2 * b) y.sol = std::min(y.sol, yari(c.x0 - n.x1));
      if (!kitapcik || !dikeyOrtak) {
        if (yatayOrtak && ncy > ccy && n.y0 - c.y1 < 2 * b) y.ust = std::min(y.ust, yari(n.y0 - c.y1));
        if (yatayOrtak && ncy < ccy && c.y0 - n.y1 < 2 * b) y.alt = std::min(y.alt, yari(c.y0 - n.y1));
      }
    }
    return y;
  }
  // In grids, inner sides get half the gutter, at most b, and outer sides keep b. With a gutter of
  // 4 mm and b = 3 mm, inner sides get 2 mm. Cells are numbered row by row.
  if (a.otoTasmali() && a.mode != Kip::none) {
    const int cols = std::max(1, a.cols), rows = std::max(1, a.rows);
    const int col = h.cell % cols, row = h.cell / cols;
    const double gx = std::min(b, a.gx * kMmPt / 2), gy = std::min(b, a.gy * kMmPt / 2);
    if (col > 0) y.sol = gx;
    if (col < cols - 1) y.sag = gx;
    if (row > 0) y.ust = gy;
    if (row < rows - 1) y.alt = gy;
  }
  return y;
}

std::vector<TasmaParcasi> tasma_parcalari(const HucreCizimi& c, OtoTasma kip, bool kitapcik,
                                          std::span<const Dikdortgen> komsular) {
  std::vector<TasmaParcasi> parcalar;
  // Only quarter-turn angles are handled; any other angle gets no pieces.
  if (kip == OtoTasma::kapali || c.aci % 90 != 0) return parcalar;
  // All three on the face: C the embedded region, B the clip, T the placed box.
  const Dikdortgen C = c.bolge.donustur(c.matris), B = c.kirpma, T = c.kutu.donustur(c.matris);
  const double yakin = 0.25 * kMmPt, komsuMesafe = 0.5 * kMmPt;
  // A page right next to that side within 0.5 mm (booklets: the spine).
  auto komsu_var = [&](int yan) {
    if (!kitapcik) return false;
    for (const auto& n : komsular) {
      const double ncx = (n.x0 + n.x1) / 2, ncy = (n.y0 + n.y1) / 2;
      const double dikey = std::min(T.y1, n.y1) - std::max(T.y0, n.y0);
      const double yatay = std::min(T.x1, n.x1) - std::max(T.x0, n.x0);
      // A booklet side is skipped when another cell overlaps it by over 0.5 mm along it and lies
      // within 0.5 mm across.
      if (yan == 0 && ncx < T.x0 && dikey > komsuMesafe && T.x0 - n.x1 <= komsuMesafe) return true;
      if (yan == 2 && ncx > T.x1 && dikey > komsuMesafe && n.x0 - T.x1 <= komsuMesafe) return true;
      if (yan == 1 && ncy < T.y0 && yatay > komsuMesafe && T.y0 - n.y1 <= komsuMesafe) return true;
      if (yan == 3 && ncy > T.y1 && yatay > komsuMesafe && n.y0 - T.y1 <= komsuMesafe) return true;
    }
    return false;
  };
  // A side needs bleed when its content stops short of the clip but reaches the trim (within
  // 0.25 mm inside it): content that has some bleed of its own is carried on from its own edge.
  // sides: 0 left, 1 bottom, 2 right, 3 top
  bool gerek[4] = {
      C.x0 > B.x0 + kGeoTolerans && C.x0 - T.x0 <= yakin && !komsu_var(0),
      C.y0 > B.y0 + kGeoTolerans && C.y0 - T.y0 <= yakin && !komsu_var(1),
      C.x1 < B.x1 - kGeoTolerans && T.x1 - C.x1 <= yakin && !komsu_var(2),
      C.y1 < B.y1 - kGeoTolerans && T.y1 - C.y1 <= yakin && !komsu_var(3),
  };
  const double ince = 0.1 * kMmPt;
  // The reflection about a vertical content edge at x (stretching the thin strip inside it).
  auto yansit_x = [&](double x, double bosluk) {
    // Mirroring (k = 1) maps u to 2x − u. Stretching sets k so that the 0.1 mm strip inside the
    // edge (or half the region when narrower) spans the gap: a 3 mm gap gives k = 30.
    double k = kip == OtoTasma::uzat ? bosluk / std::min(ince, C.gen() / 2) : 1;
    return Matris{-k, 0, 0, 1, x * (1 + k), 0};
  };
  auto yansit_y = [&](double y, double bosluk) {
    double k = kip == OtoTasma::uzat ? bosluk / std::min(ince, C.yuk() / 2) : 1;
    return Matris{1, 0, 0, -k, 0, y * (1 + k)};
  };
  const Matris sol = yansit_x(C.x0, C.x0 - B.x0), sag = yansit_x(C.x1, B.x1 - C.x1);
  const Matris alt = yansit_y(C.y0, C.y0 - B.y0), ust = yansit_y(C.y1, B.y1 - C.y1);
  // When a neighbouring side also needs bleed, the edge strips stop at the content corners and the
  // corners are filled by double reflections below.
  const double ya0 = gerek[1] ? C.y0 : B.y0, ya1 = gerek[3] ? C.y1 : B.y1;
  const double xa0 = gerek[0] ? C.x0 : B.x0, xa1 = gerek[2] ? C.x1 : B.x1;
  auto ekle = [&](Dikdortgen k, const Matris& m) {
    // Each piece is drawn from page space, so its reflection follows the cell's own matrix.
    if (!k.bos()) parcalar.push_back({k, c.matris.sonra(m)});
  };
  if (gerek[0]) ekle({B.x0, ya0, C.x0, ya1}, sol);
  if (gerek[2]) ekle({C.x1, ya0, B.x1, ya1}, sag);
  if (gerek[1]) ekle({xa0, B.y0, xa1, C.y0}, alt);
  if (gerek[3]) ekle({xa0, C.y1, xa1, B.y1}, ust);
  if (gerek[0] && gerek[1]) ekle({B.x0, B.y0, C.x0, C.y0}, sol.sonra(alt));
  if (gerek[2] && gerek[1]) ekle({C.x1, B.y0, B.x1, C.y0}, sag.sonra(alt));
  if (gerek[0] && gerek[3]) ekle({B.x0, C.y1, C.x0, B.y1}, sol.sonra(ust));
  if (gerek[2] && gerek[3]) ekle({C.x1, C.y1, B.x1, B.y1}, sag.sonra(ust));
  return parcalar;
}

}  // namespace kolvex::imposition
