// Marks as plain geometry, shared by every mark generator, the composer, the fit diagnosis and
// the preview: segments and rectangles in millimetres on the face (origin top-left, y downward),
// and the frame of one cell, in which marks that travel with the page (fold and spine marks) are
// computed before they are turned and mirrored onto the face like the page's content.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imposition/ayar.h"
#include "imposition/ayarlar.h"
#include "imposition/hucre_yerlesimi.h"
#include "imposition/yuz.h"

namespace kolvex::imposition {

struct Parca {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Alan {
  double x = 0, y = 0, w = 0, h = 0;
  Alan buyut(double d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
  // Whether the two share an area wider than `tolerans` both ways.
  bool kesisir(const Alan& o, double tolerans = 0) const;
  // Whether the rectangle reaches past a face of gen × yuk by more than `tolerans`.
  bool disarida(double gen, double yuk, double tolerans) const;
};

inline Alan hucre_alani(const Hucre& h) { return {h.x, h.y, h.w, h.h}; }

// Whether the segment enters the rectangle's inside by more than `tolerans` (touching its edge
// does not count).
bool parca_girer(const Parca& p, const Alan& a, double tolerans);
bool parca_disarida(const Parca& p, double gen, double yuk, double tolerans);
// Segments equal within `tolerans` (either direction) kept once, in their first order.
std::vector<Parca> tekillestir(std::vector<Parca> p, double tolerans);

// A cell's own frame: x across the unturned page, y down it, origin at the cell centre; turned
// clockwise by the cell's rotation and mirrored on the face as the content is.
struct HucreCercevesi {
  double cx = 0, cy = 0;
  int donus = 0;
  Ayna ayna = Ayna::none;
  void uygula(double& x, double& y) const;
  Parca uygula(Parca p) const;
};
HucreCercevesi hucre_cercevesi(const Hucre& h, Ayna ayna);
// The unturned trim size of a cell's page: the job's `w` × `h`, or a mixed-size cell's own size.
void sayfa_olcusu(const Hucre& h, double jobW, double jobH, double& w, double& h2);

// The settings the marks read beyond the layout's own, with their defaults.
struct IsaretAyari {
  bool marks = false, innerMarks = true, pageNumbers = false;
  double markLength = 3, markOffset = 1, bleed = 0, w = 0, h = 0;
  int rotation = 0;
  Kip mode = Kip::none;
  Ayna mirror = Ayna::none;
  // CMYK strip
  bool strip = false;
  std::string stripEdge = "bottom", stripLength = "long", stripAlign = "center";
  double stripMargin = 5, stripX = 0, stripY = 0;
  // records kept whole for their own generators (null when absent)
  json brosur, slug, isBarkodu, spine;
  double copies = 1;
  std::string ciktiProfili;
};
IsaretAyari isaret_ayari_oku(const json& ayarlar);
// The crop-mark settings from the layout's typed view (the fit diagnosis reads that one).
IsaretAyari isaret_ayari(const Ayar& a);

}  // namespace kolvex::imposition
