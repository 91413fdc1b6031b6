/*
 * Writes the cut colour, an overprinting graphics state and the optional layer once as document
 * objects in the constructor, then strokes polygons with them. A page that calls ciz must list
 * renk_uzayi, grafik_durumu and ozellikler in its resources, under the fixed names below.
 */
#include "compose/kesim_cizgisi.h"

#include <cmath>

#include "common/ileti.h"
#include "imposition/hucre_yerlesimi.h"

namespace kolvex::compose {

namespace {

constexpr const char* kRenk = "KVKesimCS1";
constexpr const char* kDurum = "KVKesimGS1";
constexpr const char* kKatman = "KVKesimOC1";

// Points with at most four decimals.
double nokta(double mm) { return std::round(mm * imposition::kMmPt * 1e4) / 1e4; }

}  // namespace

KesimCizgisiYazici::KesimCizgisiYazici(pdf::Belge& b, KesimCizgisiAyari a) : a_(std::move(a)) {
  // Type 2 function with N 1: the tint maps linearly from C0 (no ink) to C1 (full magenta at tint
  // 1).
  const pdf::Ref islev = b.nesne("<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>");
  cs_ = b.nesne(common::ileti("[/Separation {} /DeviceCMYK {} 0 R]", pdf::ad_metni(a_.spot), islev.no));
  gs_ = b.nesne("<< /Type /ExtGState /OP true /op true /OPM 1 >>");
  if (a_.katman) ocg_ = b.nesne("<< /Type /OCG /Name " + pdf::metin_dizesi(*a_.katman) + " >>");
}

void KesimCizgisiYazici::ciz(pdf::Icerik& icerik, const std::vector<labels::Cokgen>& yollar, double tabakaYuk) const {
  if (yollar.empty()) return;
  if (ocg_) icerik.ham(common::ileti("/OC /{} BDC\n", kKatman));
  // Overprint state and cut colour at full tint, inside a saved state so both end with geri.
  icerik.kaydet().ham(common::ileti("/{} gs\n/{} CS 1 SCN\n", kDurum, kRenk));
  // Butt caps and miter joins.
  icerik.cizgi_kalinligi(a_.kalinlik).ham("0 J 0 j\n");
  for (const labels::Cokgen& y : yollar) {
    if (y.size() < 2) continue;
    // Points are measured from the top, so y is flipped against the sheet height.
    icerik.git(nokta(y[0].x), nokta(tabakaYuk - y[0].y));
    for (std::size_t i = 1; i < y.size(); ++i) icerik.cizgi(nokta(y[i].x), nokta(tabakaYuk - y[i].y));
    icerik.ham("h\n");
  }
  icerik.ciz().geri();
  if (ocg_) icerik.ham("EMC\n");
}

std::string KesimCizgisiYazici::renk_uzayi() const { return common::ileti("/{} {} 0 R", kRenk, cs_.no); }
std::string KesimCizgisiYazici::grafik_durumu() const { return common::ileti("/{} {} 0 R", kDurum, gs_.no); }
std::string KesimCizgisiYazici::ozellikler() const {
  return ocg_ ? common::ileti("/{} {} 0 R", kKatman, ocg_->no) : std::string();
}

}  // namespace kolvex::compose
