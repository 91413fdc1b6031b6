// A region of a source page embedded in the output as a form XObject: BBox = the region, the
// page's resources, its /Group copied, its content (and the appearance of every printable widget,
// drawn under the names FlatWidget1, FlatWidget2, …). A page with one content stream and no widgets
// keeps that stream's encoded data as it is. Forms are cached per page and region, so a page
// repeated on many cells is stored once.
#pragma once

#include <map>
#include <tuple>

#include "common/sonuc.h"
#include "compose/dizgi_kaynagi.h"
#include "pdf/belge.h"

namespace kolvex::compose {

class SayfaFormlari {
 public:
  SayfaFormlari(pdf::Belge& b, int kaynakNo, DizgiKaynagi& k) : b_(b), kaynakNo_(kaynakNo), k_(k) {}

  common::Sonuc<pdf::Ref, pdf::Hata> form(int sayfa, const SayfaBilgisi& s, const pdf::Dikdortgen& bolge);

 private:
  common::Sonuc<std::string, pdf::Hata> kaynaklar(const SayfaBilgisi& s, const std::vector<pdf::Ref>& widgetlar);

  pdf::Belge& b_;
  int kaynakNo_;
  DizgiKaynagi& k_;
  std::map<std::tuple<int, double, double, double, double>, pdf::Ref> onbellek_;
};

}  // namespace kolvex::compose
