/*
 * Builds the spine and hinge marks of each filled cover cell: for every fold line that
 * sirt_cizgileri reports at the page's width, a short segment beyond the trim on one or both
 * sides, with a bar across the outer end of the centre line, mapped onto the sheet by the cell's
 * frame. Segments shared by neighbouring cells are kept once, then checked against the sheet and
 * against every filled cell; a failed check sets the message but keeps the segments.
 * sirt_kilavuzlari builds the preview guides from the same lines, across the full page height.
 */
#include "imposition/isaretler/sirt_isaretleri.h"

#include <algorithm>
#include <cmath>

#include "imposition/motor.h"
#include "imposition/sirt.h"

namespace kolvex::imposition {

namespace {

// The slack given to both placement checks below.
constexpr double kTolerans = 0.01;

// Black gives pure K. A hinge line gives pure M for "magenta" and pure C for any other name. A
// spine or centre line gives M+Y for any name other than black, including the default "red".
pdf::Renk renk(const json& ad, bool pilyaj) {
  if (ad == "black") return pdf::Renk::cmyk(0, 0, 0, 1);
  if (pilyaj) return ad == "magenta" ? pdf::Renk::cmyk(0, 1, 0, 0) : pdf::Renk::cmyk(1, 0, 0, 0);
  return pdf::Renk::cmyk(0, 1, 1, 0);
}

}  // namespace

SirtIsaretleri sirt_isaretleri(const IsaretAyari& a, double gen, double yuk, std::span<const Hucre> hucreler) {
  SirtIsaretleri s;
  const json ayar = sirt_ayarlari(a.spine);
  // Off or mode none: no segments, no message, thickness left at 0.2.
  if (ayar["enabled"] != json(true) || a.mode == Kip::none) return s;
  const double uzunluk = ayar["length"].get<double>(), uzaklik = ayar["offset"].get<double>();
  const double kalinlik = ayar["thickness"].get<double>();
  // A thickness of 0 falls back to 0.2.
  s.kalinlik = kalinlik == 0 ? 0.2 : kalinlik;
  // Any value that is not a string reads as "both".
  const std::string kenar = ayar["edges"].is_string() ? ayar["edges"].get<std::string>() : "both";
  const double sirtEni = ayar["width"].get<double>();

  std::vector<SirtParcasi> p;
  for (const auto& h : hucreler) {
    if (h.bos()) continue;
    double w = 0, hh = 0;
    sayfa_olcusu(h, a.w, a.h, w, hh);
    auto cizgiler = sirt_cizgileri(a.spine, w);
    // An invalid size drops every segment, including those already built for earlier cells, and
    // sets olcuHatasi.
    if (!cizgiler) {
      s.ileti = cizgiler.hata();
      s.olcuHatasi = true;
      s.parcalar.clear();
      return s;
    }
    const double artYuk = yan_donuk(h.rotation) ? h.w : h.h;
    // The marks start past the offset, the bleed and the slack between the slot and the page. For
    // example, page height 297, slot 303, offset 2 and bleed 3 give max(2, 3, 3) = 3.
    const double o = std::max({uzaklik, a.bleed, (artYuk - hh) / 2});
    const HucreCercevesi c = hucre_cercevesi(h, a.mirror);
    for (const auto& cz : *cizgiler) {
      // Lines are measured from the page's left edge. Here they are made relative to the page
      // centre, like ic and dis, before the cell frame maps them onto the sheet.
      const double x = cz.x - w / 2;
      const pdf::Renk r = renk(cz.tur == "pilyaj" ? ayar["hingeColor"] : ayar["spineColor"], cz.tur == "pilyaj");
      for (int yon : {-1, 1}) {
        // "bottom" keeps only the yon = +1 mark, and "top" keeps only the yon = −1 mark.
        if ((yon < 0 && kenar == "bottom") || (yon > 0 && kenar == "top")) continue;
        const double ic = yon * (hh / 2 + o), dis = yon * (hh / 2 + o + uzunluk);
        p.push_back({c.uygula(Parca{x, ic, x, dis}), r});
        if (cz.tur == "orta") {
          // For a spine width of 2, the bar is min(3, 1.6) = 1.6 wide, so it reaches 0.8 either
          // side.
          const double yarim = std::min(3.0, 0.8 * sirtEni) / 2;
          p.push_back({c.uygula(Parca{x - yarim, dis, x + yarim, dis}), r});
        }
      }
    }
  }
  // The same segment from two cells is drawn once.
  for (const auto& sp : p) {
    // Endpoints must match in the same order within 1e-6; colour is not compared, so the first
    // segment wins.
    bool ayni = std::any_of(s.parcalar.begin(), s.parcalar.end(), [&](const SirtParcasi& o) {
      return std::abs(o.parca.x1 - sp.parca.x1) < 1e-6 && std::abs(o.parca.y1 - sp.parca.y1) < 1e-6 &&
             std::abs(o.parca.x2 - sp.parca.x2) < 1e-6 && std::abs(o.parca.y2 - sp.parca.y2) < 1e-6;
    });
    if (!ayni) s.parcalar.push_back(sp);
  }
  for (const auto& sp : s.parcalar) {
    if (parca_disarida(sp.parca, gen, yuk, kTolerans)) {
      s.ileti = kSirtTabakaDisinda;
      return s;
    }
  }
  // Each segment is tested against every filled cell, including the cell it came from; the first
  // hit ends the checks.
  for (const auto& sp : s.parcalar)
    for (const auto& h : hucreler)
      if (!h.bos() && parca_girer(sp.parca, hucre_alani(h), kTolerans)) {
        s.ileti = kSirtKomsuda;
        return s;
      }
  return s;
}

std::vector<SirtKilavuzu> sirt_kilavuzlari(const IsaretAyari& a, std::span<const Hucre> hucreler) {
  std::vector<SirtKilavuzu> k;
  const json ayar = sirt_ayarlari(a.spine);
  if (ayar["enabled"] != json(true) || a.mode == Kip::none) return k;
  const auto ad = [&](const char* anahtar, const char* varsayilan) {
    return ayar[anahtar].is_string() ? ayar[anahtar].get<std::string>() : std::string(varsayilan);
  };
  // The colours stay as names here and are not turned into process colours.
  const std::string sirtRengi = ad("spineColor", "red"), pilyajRengi = ad("hingeColor", "cyan");
  for (const auto& h : hucreler) {
    if (h.bos()) continue;
    double w = 0, hh = 0;
    sayfa_olcusu(h, a.w, a.h, w, hh);
    auto cizgiler = sirt_cizgileri(a.spine, w);
    // One invalid size empties the whole list, so no guides are shown where the marks would draw
    // nothing.
    if (!cizgiler) return {};
    const HucreCercevesi c = hucre_cercevesi(h, a.mirror);
    for (const auto& cz : *cizgiler) {
      const double x = cz.x - w / 2;
      k.push_back({c.uygula(Parca{x, -hh / 2, x, hh / 2}), cz.tur, cz.tur == "pilyaj" ? pilyajRengi : sirtRengi});
    }
  }
  return k;
}

}  // namespace kolvex::imposition
