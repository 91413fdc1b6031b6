/*
 * Turns a PDF page's boxes, given in points, into a page geometry in mm. The size comes from the
 * trim box, else the crop box, else the media box. The geometry also records the trim's margins in
 * the media box and a bleed. It is converted to and from JSON, and a source record is built from
 * all pages with the first page's box sizes, the detected bleed and a geometry version.
 */
#include "imposition/geometri.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/sayi.h"

namespace kolvex::imposition {

namespace {

using nlohmann::json;

// Orders the corners so that x0 ≤ x1 and y0 ≤ y1, whichever way the box was written.
Kutu duz(Kutu k) { return {std::min(k.x0, k.x1), std::min(k.y0, k.y1), std::max(k.x0, k.x1), std::max(k.y0, k.y1)}; }

int donus_derecesi(int rotate) {
  // Non-quarter rotations count as 0; others are brought into 0–359, so −90 becomes 270 and 450
  // becomes 90.
  if (rotate % 90 != 0) return 0;
  return ((rotate % 360) + 360) % 360;
}

bool yan(int rotate) { return rotate == 90 || rotate == 270; }

struct Olcu {
  double w, h;
};
Olcu olcu_mm(const Kutu& k, int rotate) {
  // A quarter turn to either side swaps width and height.
  double w = (k.x1 - k.x0) * kPtMm, h = (k.y1 - k.y0) * kPtMm;
  return yan(rotate) ? Olcu{h, w} : Olcu{w, h};
}

// Margins of `ic` inside `dis` in mm, by the sides of the unturned page.
Kenarlar aralik_mm(const Kutu& dis, const Kutu& ic) {
  // The top margin is taken from the upper y edges because PDF y grows upward.
  return {(ic.x0 - dis.x0) * kPtMm, (dis.y1 - ic.y1) * kPtMm, (dis.x1 - ic.x1) * kPtMm, (ic.y0 - dis.y0) * kPtMm};
}

// The sides as the turned page shows them.
Kenarlar cevir(Kenarlar k, int rotate) {
  switch (rotate) {
    // At 90° the turned page's left is the old bottom, its top the old left, and so on round the
    // sides.
    case 90: return {k.b, k.l, k.t, k.r};
    case 180: return {k.r, k.b, k.l, k.t};
    case 270: return {k.t, k.r, k.b, k.l};
    default: return k;
  }
}

double en_kucuk(const Kenarlar& k) { return std::min({k.l, k.t, k.r, k.b}); }
double en_buyuk(const Kenarlar& k) { return std::max({k.l, k.t, k.r, k.b}); }

json olcu_json(Olcu o, int ondalik) {
  return {{"width", common::ondalik_yuvarla(o.w, ondalik)}, {"height", common::ondalik_yuvarla(o.h, ondalik)}};
}

json kenar_json(const Kenarlar& k) { return {{"l", k.l}, {"t", k.t}, {"r", k.r}, {"b", k.b}}; }

std::optional<Kenarlar> kenar_oku(const json& j) {
  if (!j.is_object()) return std::nullopt;
  // Missing or non-numeric sides read as 0.
  auto s = [&](const char* a) { return j.contains(a) && j[a].is_number() ? j[a].get<double>() : 0.0; };
  return Kenarlar{s("l"), s("t"), s("r"), s("b")};
}

}  // namespace

// Margins are rotated to the turned page, then the inner box is rebuilt from the turned outer
// size. For example, outer 0–100 × 0–200 and inner 10–90 × 20–190 at 0° give {10, 20, 90, 190}.
Kutu donmus_ic_kutu(const Kutu& dis, const Kutu& ic, int rotate) {
  const Kutu d = duz(dis), i = duz(ic);
  const int r = donus_derecesi(rotate);
  const Kenarlar k = cevir({i.x0 - d.x0, d.y1 - i.y1, d.x1 - i.x1, i.y0 - d.y0}, r);
  const double w = yan(r) ? d.y1 - d.y0 : d.x1 - d.x0, h = yan(r) ? d.x1 - d.x0 : d.y1 - d.y0;
  return {k.l, k.b, w - k.r, h - k.t};
}

void kutulari_temizle(SayfaKutulari& k) {
  k.media = duz(k.media);
  for (auto* kutu : {&k.crop, &k.trim, &k.bleed, &k.art}) {
    if (!*kutu) continue;
    Kutu b = duz(**kutu);
    double ortakEn = std::min(b.x1, k.media.x1) - std::max(b.x0, k.media.x0);
    double ortakBoy = std::min(b.y1, k.media.y1) - std::max(b.y0, k.media.y0);
    // Boxes narrower than 1 pt, or overlapping the media box by less than 1 pt on either axis, are
    // dropped. Kept boxes are normalized but not clipped to the media box.
    if (b.x1 - b.x0 < 1 || b.y1 - b.y0 < 1 || ortakEn < 1 || ortakBoy < 1)
      kutu->reset();
    else
      **kutu = b;
  }
}

bool icerik_bos(std::string_view akis) {
  if (akis.empty()) return true;
  // Streams longer than 512 bytes are never checked and count as not blank.
  if (akis.size() > 512) return false;
  return std::all_of(akis.begin(), akis.end(), [](char c) {
    return c == 'q' || c == 'Q' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
  });
}

SayfaGeometrisi sayfa_geometrisi(SayfaKutulari k) {
  kutulari_temizle(k);
  int rot = donus_derecesi(k.rotate);
  Kutu kirpma = k.crop.value_or(k.media);
  Kutu kesim = k.trim.value_or(kirpma);
  SayfaGeometrisi g;
  Olcu o = olcu_mm(kesim, rot);
  g.width = o.w;
  g.height = o.h;
  g.bos = k.bos;

  Kenarlar pay = aralik_mm(k.media, kesim);
  // Margins are rounded to 3 decimals and clamped at 0. They are recorded only when some side
  // reaches 0.01 mm.
  for (double* d : {&pay.l, &pay.t, &pay.r, &pay.b}) *d = std::max(0.0, common::ondalik_yuvarla(*d, 3));
  if (en_buyuk(pay) >= 0.01) g.medya = cevir(pay, rot);

  if (k.bleed) {
    // With a bleed box, the bleed is the smallest margin of trim inside it, floored at 0.
    g.bleed = std::max(0.0, en_kucuk(aralik_mm(*k.bleed, kesim)));
  } else if (k.trim) {
    Kenarlar d = aralik_mm(kirpma, *k.trim);
    // Without a bleed box, the crop-to-trim gap is used only when every side is between 0.5 and
    // 5.01 mm. Gaps of 3 on all sides give 3; gaps 3,3,3,10 give 0.
    g.bleed = (en_kucuk(d) >= 0.5 && en_buyuk(d) <= 5.01) ? common::ondalik_yuvarla(en_kucuk(d), 2) : 0;
  }
  return g;
}

SayfaGeometrisi geometri_oku(const json& j) {
  // One pass over the keys: a job holds one geometry per source page, read on every layout.
  SayfaGeometrisi g;
  if (!j.is_object()) return g;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    // Non-numeric values read as 0. A non-boolean "fit" leaves fit at its default, which the
    // writer then leaves out.
    double d = v.is_number() ? v.get<double>() : 0.0;
    if (k == "width")
      g.width = d;
    else if (k == "height")
      g.height = d;
    else if (k == "bleed")
      g.bleed = d;
    else if (k == "bos")
      g.bos = v.is_boolean() && v.get<bool>();
    else if (k == "medya")
      g.medya = kenar_oku(v);
    else if (k == "fit" && v.is_boolean())
      g.fit = v.get<bool>() ? 1 : 0;
    else if (k == "crop")
      g.crop = kenar_oku(v);
  }
  return g;
}

json geometri_json(const SayfaGeometrisi& g) {
  json j = {{"width", g.width}, {"height", g.height}, {"bleed", g.bleed}, {"bos", g.bos}};
  if (g.medya) j["medya"] = kenar_json(*g.medya);
  // "fit" is written only when set (≥ 0), as a boolean.
  if (g.fit >= 0) j["fit"] = g.fit == 1;
  if (g.crop) j["crop"] = kenar_json(*g.crop);
  return j;
}

json kaynak_kaydi(std::string_view ad, const std::vector<SayfaKutulari>& sayfalar) {
  json geometriler = json::array();
  std::vector<SayfaKutulari> temiz = sayfalar;
  for (auto& k : temiz) {
    kutulari_temizle(k);
    geometriler.push_back(geometri_json(sayfa_geometrisi(k)));
  }
  bool hepsiBos = std::all_of(temiz.begin(), temiz.end(), [](const SayfaKutulari& k) { return k.bos; });
  json kayit = {{"name", std::string(ad)},
                {"pageCount", temiz.size()},
                {"pageGeometries", geometriler},
                {"geometriSurumu", kGeometriSurumu}};
  // An empty page list gets no bleed or sizes; `kaynaktan_ayarlar` then falls back to 210 × 297
  // with no bleed.
  if (temiz.empty()) return kayit;

  double tasma = std::numeric_limits<double>::infinity();
  // The detected bleed is the minimum over non-blank pages, or over all pages when every page is
  // blank. Bleeds 3, 0 (blank) and 2 give 2.
  for (std::size_t i = 0; i < temiz.size(); ++i)
    if (hepsiBos || !temiz[i].bos) tasma = std::min(tasma, geometriler[i]["bleed"].get<double>());
  kayit["detectedBleed"] = common::ondalik_yuvarla(tasma, 3);

  auto ilk = std::find_if(temiz.begin(), temiz.end(), [](const SayfaKutulari& k) { return !k.bos; });
  // The sizes come from the first non-blank page, or the first page when all are blank.
  const SayfaKutulari& k = ilk == temiz.end() ? temiz.front() : *ilk;
  int rot = donus_derecesi(k.rotate);
  Kutu kirpma = k.crop.value_or(k.media);
  Kutu kesim = k.trim.value_or(kirpma);
  Olcu ilkOlcu = olcu_mm(kesim, rot);
  kayit["firstPageMm"] = {{"width", ilkOlcu.w}, {"height", ilkOlcu.h}};
  // Box sizes are rounded to 2 decimals, while "firstPageMm" stays unrounded. Missing bleed and
  // art boxes fall back to the crop size.
  kayit["boxesMm"] = {{"trim", olcu_json(ilkOlcu, 2)},
                      {"crop", olcu_json(olcu_mm(kirpma, rot), 2)},
                      {"media", olcu_json(olcu_mm(k.media, rot), 2)},
                      {"bleed", olcu_json(olcu_mm(k.bleed.value_or(kirpma), rot), 2)},
                      {"art", olcu_json(olcu_mm(k.art.value_or(kirpma), rot), 2)}};
  return kayit;
}

bool geometri_guncel(const json& kaynak) {
  auto it = kaynak.find("geometriSurumu");
  // Only an exact version match counts as current; a missing or other version does not.
  return it != kaynak.end() && it->is_number() && it->get<double>() == kGeometriSurumu;
}

}  // namespace kolvex::imposition
