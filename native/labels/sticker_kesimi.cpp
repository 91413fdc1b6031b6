#include "labels/sticker_kesimi.h"

#include <cmath>
#include <map>
#include <string>

#include "labels/yerlesim_donusumu.h"

namespace kolvex::labels {

namespace {

// The drawing in hundredths of a millimetre, as a key two equal drawings share.
std::vector<long long> anahtar(const CutDrawing& c) {
  std::vector<long long> r;
  auto nokta = [&](const Nokta& p) {
    r.push_back(std::llround(p.x * 100));
    r.push_back(std::llround(p.y * 100));
  };
  auto cokgen = [&](long long etiket, const Cokgen& y) {
    r.push_back(etiket);
    r.push_back(static_cast<long long>(y.size()));
    for (const Nokta& p : y) nokta(p);
  };
  r.push_back(std::llround(c.genislik * 100));
  r.push_back(std::llround(c.yukseklik * 100));
  for (const KesimCizgisi& k : c.cizgiler) cokgen(static_cast<long long>(k.tur) * 2 + (k.kapali ? 1 : 0), k.noktalar);
  for (const Cokgen& i : c.isaretler) cokgen(-1, i);
  return r;
}

}  // namespace

std::vector<CutDrawing> sticker_kesim_cizimleri(const StickerHesabi& h) {
  std::vector<CutDrawing> r;
  if (!h.dizim) return r;
  std::map<std::string, const StickerIzi*> izler;
  for (const StickerSayfasi& s : h.sayfalar)
    if (!s.iz.bos) izler["s" + std::to_string(s.sayfa)] = &s.iz;
  r.resize(h.dizim->sonuc.tabakalar.size());
  for (CutDrawing& c : r) {
    c.genislik = h.girdi.tabaka.w;
    c.yukseklik = h.girdi.tabaka.h;
  }
  for (const Yerlesim& y : h.dizim->sonuc.yerlesimler) {
    auto iz = izler.find(y.id);
    if (iz == izler.end() || y.tabaka >= r.size()) continue;
    const Matris m = yerlesim_matrisi(iz->second->yollar, y.x, y.y, y.donme, y.olcek);
    for (const std::vector<Cokgen>* yollar : {&iz->second->yollar, &iz->second->delikler})
      for (Cokgen& c : donustur(*yollar, m))
        if (c.size() >= 3) r[y.tabaka].cizgiler.push_back({KesimTuru::CutContour, std::move(c), true});
  }
  return r;
}

std::vector<KesimGrubu> kesim_gruplari(const std::vector<CutDrawing>& cizimler) {
  std::vector<KesimGrubu> r;
  std::map<std::vector<long long>, std::size_t> gruplar;
  for (std::size_t i = 0; i < cizimler.size(); ++i) {
    auto [yer, yeni] = gruplar.try_emplace(anahtar(cizimler[i]), r.size());
    if (yeni) r.push_back({i, {}});
    r[yer->second].tabakalar.push_back(i);
  }
  return r;
}

}  // namespace kolvex::labels
