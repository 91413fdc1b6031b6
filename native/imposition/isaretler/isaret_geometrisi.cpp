/*
 * Geometric helpers for marks in millimetres on the face: overlap and bounds tests for segments
 * and rectangles, removal of repeated segments, the cell frame marks are turned and mirrored
 * through, and the reading of mark settings from JSON or from the typed layout settings.
 */
#include "imposition/isaretler/isaret_geometrisi.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "imposition/ayar_tablosu.h"
#include "imposition/motor.h"

namespace kolvex::imposition {

// The overlap must exceed t both ways, so rectangles that only touch (overlap 0) never count.
bool Alan::kesisir(const Alan& o, double t) const {
  return std::min(x + w, o.x + o.w) - std::max(x, o.x) > t && std::min(y + h, o.y + o.h) - std::max(y, o.y) > t;
}

bool Alan::disarida(double gen, double yuk, double t) const {
  return x < -t || y < -t || x + w > gen + t || y + h > yuk + t;
}

bool parca_girer(const Parca& p, const Alan& a, double t) {
  // Marks are horizontal or vertical; a slanted one is judged by its bounding box.
  Alan kutu{std::min(p.x1, p.x2), std::min(p.y1, p.y2), std::abs(p.x2 - p.x1), std::abs(p.y2 - p.y1)};
  const double ix = std::min(kutu.x + kutu.w, a.x + a.w) - std::max(kutu.x, a.x);
  const double iy = std::min(kutu.y + kutu.h, a.y + a.h) - std::max(kutu.y, a.y);
  // A line along one axis has no width: it enters when it lies strictly inside across that axis
  // and overlaps along the other.
  if (kutu.w < 1e-9) return p.x1 > a.x + t && p.x1 < a.x + a.w - t && iy > t;
  if (kutu.h < 1e-9) return p.y1 > a.y + t && p.y1 < a.y + a.h - t && ix > t;
  return ix > t && iy > t;
}

bool parca_disarida(const Parca& p, double gen, double yuk, double t) {
  for (auto [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}})
    if (x < -t || y < -t || x > gen + t || y > yuk + t) return true;
  return false;
}

std::vector<Parca> tekillestir(std::vector<Parca> p, double t) {
  // A sheet of small labels has thousands of marks: the ones kept are looked up by their first
  // x, so each mark is compared with the few that start near it.
  auto duz = [](Parca m) { return std::pair(m.x1, m.y1) <= std::pair(m.x2, m.y2) ? m : Parca{m.x2, m.y2, m.x1, m.y1}; };
  std::multimap<double, Parca> tutulan;
  std::vector<Parca> cikti;
  for (const auto& s : p) {
    const Parca d = duz(s);
    bool ayni = false;
    for (auto it = tutulan.lower_bound(d.x1 - t); it != tutulan.end() && it->first <= d.x1 + t && !ayni; ++it) {
      const Parca& c = it->second;
      // Endpoints in either order: a segment equal but reversed within the tolerance.
      auto yakin = [t](const Parca& a, const Parca& b) {
        return std::abs(a.x1 - b.x1) <= t && std::abs(a.y1 - b.y1) <= t && std::abs(a.x2 - b.x2) <= t &&
               std::abs(a.y2 - b.y2) <= t;
      };
      // The reversed check catches nearly vertical segments whose endpoint order flips within the
      // tolerance.
      ayni = yakin(c, d) || yakin(c, {d.x2, d.y2, d.x1, d.y1});
    }
    if (ayni) continue;
    tutulan.emplace(d.x1, d);
    // The output keeps the first occurrence in its original direction.
    cikti.push_back(s);
  }
  return cikti;
}

void HucreCercevesi::uygula(double& x, double& y) const {
  double u = x, v = y;
  switch (dik_aci(donus)) {
    // With y down, a quarter turn sends (1, 0) to (0, 1), straight down, which is a clockwise turn
    // on the face.
    case 90: u = -y, v = x; break;
    case 180: u = -x, v = -y; break;
    case 270: u = y, v = -x; break;
    default: break;
  }
  // The mirror is applied after the turn, then the result is moved to the cell centre.
  if (ayna == Ayna::horizontal) u = -u;
  if (ayna == Ayna::vertical) v = -v;
  x = cx + u;
  y = cy + v;
}

Parca HucreCercevesi::uygula(Parca p) const {
  uygula(p.x1, p.y1);
  uygula(p.x2, p.y2);
  return p;
}

// The centre is in face millimetres.
HucreCercevesi hucre_cercevesi(const Hucre& h, Ayna ayna) { return {h.x + h.w / 2, h.y + h.h / 2, h.rotation, ayna}; }

void sayfa_olcusu(const Hucre& h, double jobW, double jobH, double& w, double& h2) {
  // A cell with its own bleed is a mixed-size cell. Its sideways size is swapped back to upright;
  // other cells use the job's size.
  if (var(h.bleed)) {
    w = yan_donuk(h.rotation) ? h.h : h.w;
    h2 = yan_donuk(h.rotation) ? h.w : h.h;
  } else {
    w = jobW, h2 = jobH;
  }
}

namespace {

std::string metin(const json& j, const char* ad, const char* yoksa) {
  auto it = j.find(ad);
  // A missing key or one of the wrong type gives the fallback; kayit gives null JSON.
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string(yoksa);
}
json kayit(const json& j, const char* ad) {
  auto it = j.find(ad);
  return it != j.end() && it->is_object() ? *it : json();
}

}  // namespace

IsaretAyari isaret_ayari_oku(const json& j) {
  IsaretAyari a;
  // Anything but an object keeps every default.
  if (!j.is_object()) return a;
  a.marks = ayar_sayisi(j, "marks") != 0;
  a.innerMarks = ayar_sayisi(j, "innerMarks") != 0;
  a.pageNumbers = ayar_sayisi(j, "pageNumbers") != 0;
  a.markLength = ayar_sayisi(j, "markLength");
  a.markOffset = ayar_sayisi(j, "markOffset");
  a.bleed = ayar_sayisi(j, "bleed");
  a.w = ayar_sayisi(j, "w");
  a.h = ayar_sayisi(j, "h");
  a.rotation = static_cast<int>(ayar_sayisi(j, "rotation"));
  a.mode = static_cast<Kip>(ayar_sayisi(j, "mode"));
  a.mirror = static_cast<Ayna>(ayar_sayisi(j, "mirror"));
  a.strip = ayar_sayisi(j, "strip") != 0;
  a.stripEdge = ayar_secimi(j, "stripEdge");
  a.stripLength = ayar_secimi(j, "stripLength");
  a.stripAlign = ayar_secimi(j, "stripAlign");
  a.stripMargin = ayar_sayisi(j, "stripMargin");
  a.stripX = ayar_sayisi(j, "stripX");
  a.stripY = ayar_sayisi(j, "stripY");
  a.brosur = kayit(j, "brosur");
  a.slug = kayit(j, "slug");
  a.isBarkodu = kayit(j, "isBarkodu");
  a.spine = kayit(j, "spine");
  a.copies = ayar_sayisi(j, "copies");
  a.ciktiProfili = metin(j, "ciktiProfili", "");
  return a;
}

// Only the crop-mark fields are copied; the rest keep the struct's defaults, so innerMarks stays
// true.
IsaretAyari isaret_ayari(const Ayar& a) {
  IsaretAyari i;
  i.marks = a.marks, i.markLength = a.markLength, i.markOffset = a.markOffset, i.bleed = a.bleed;
  i.w = a.w, i.h = a.h, i.rotation = a.rotation, i.mode = a.mode;
  return i;
}

}  // namespace kolvex::imposition
