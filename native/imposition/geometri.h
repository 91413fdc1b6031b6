// Page geometry: what the layout knows of each source page (trim size, bleed, blankness, media
// margins), read from the page boxes, and the per-position geometry of a job's page list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolvex::imposition {

inline constexpr double kPtMm = 25.4 / 72;  // millimetres per point
// Version of the rules below; a stored source of another version has its geometries read again.
inline constexpr int kGeometriSurumu = 4;

// A box in PDF points, corners in any order as the file gives them.
struct Kutu {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The boxes of one page as the file states them (absent when the page has none of that kind),
// its /Rotate and whether its content draws nothing (see icerik_bos). A page with a /UserUnit
// other than 1 (`birim`, points per unit of its user space) has its boxes in points all the same:
// the file's numbers multiplied by it, so every size is the physical one.
struct SayfaKutulari {
  Kutu media;
  std::optional<Kutu> crop{}, trim{}, bleed{}, art{};
  int rotate = 0;
  bool bos = false;
  double birim = 1;
};

// Deletes a CropBox, TrimBox, BleedBox or ArtBox that is under 1 pt wide or high or overlaps the
// MediaBox by less than 1 pt either way: such boxes come from broken exporters and would place
// nothing.
void kutulari_temizle(SayfaKutulari& k);

// One content stream (decoded) that draws nothing: empty, or at most 512 bytes of white space and
// q/Q operators only. A page is blank when it has no content or every stream is such.
bool icerik_bos(std::string_view akis);

// Margins around a trim rectangle, or amounts cut from a box, in mm.
struct Kenarlar {
  double l = 0, t = 0, r = 0, b = 0;
};

struct SayfaGeometrisi {
  double width = 0, height = 0;  // trim size, turned with the page's /Rotate
  double bleed = 0;
  bool bos = false;
  std::optional<Kenarlar> medya;  // media margins around the trim, turned with the page
  std::int8_t fit = -1;           // per-page fit flag: -1 absent, 0 false, 1 true
  std::optional<Kenarlar> crop;   // a copy's crop override (amounts cut from the media box)
};

SayfaGeometrisi sayfa_geometrisi(SayfaKutulari k);
// The box `ic` as it lies in the box `dis` once the page is turned by `rotate` (0, 90, 180 or 270
// degrees clockwise, as /Rotate turns it): in points from the turned box's lower left corner.
Kutu donmus_ic_kutu(const Kutu& dis, const Kutu& ic, int rotate);
SayfaGeometrisi geometri_oku(const nlohmann::json& j);
nlohmann::json geometri_json(const SayfaGeometrisi& g);

// The source record of a PDF from its pages' boxes: `name`, `pageCount`, `pageGeometries`,
// `geometriSurumu`, `firstPageMm`, `detectedBleed`, `boxesMm`.
nlohmann::json kaynak_kaydi(std::string_view ad, const std::vector<SayfaKutulari>& sayfalar);
// Whether a stored source record's geometries follow the current rules.
bool geometri_guncel(const nlohmann::json& kaynak);

}  // namespace kolvex::imposition
