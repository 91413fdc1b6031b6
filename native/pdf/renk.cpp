/*
 * Counts the colour components of a PDF colour space value, so that image samples can be sized. A
 * name is looked up in kAdlar, and an array by its first name in kDiziler. DeviceN is counted by
 * its list of colorant names, and ICCBased by the N of its stream dictionary. References are
 * resolved through bul, with depth limited by sinir::kRenkDerinligi.
 */
#include "pdf/akis.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

struct Bilesen {
  std::string_view ad;
  int sayi;
};
// Includes the short names G, RGB and CMYK; any other name, Indexed or Pattern for example, gives
// none.
constexpr Bilesen kAdlar[] = {
    {"DeviceGray", 1}, {"CalGray", 1}, {"G", 1},          {"DeviceRGB", 3}, {"CalRGB", 3},
    {"RGB", 3},        {"Lab", 3},     {"DeviceCMYK", 4}, {"CMYK", 4},
};
// Separation always counts as one component, whatever its alternate space.
constexpr Bilesen kDiziler[] = {
    {"CalGray", 1},   {"CalRGB", 3},     {"Lab", 3},        {"DeviceGray", 1},
    {"DeviceRGB", 3}, {"DeviceCMYK", 4}, {"Separation", 1},
};

}  // namespace

std::optional<int> bilesen_sayisi(const Deger& d, const DegerBul& bul, int derinlik) {
  if (derinlik >= sinir::kRenkDerinligi) return std::nullopt;
  if (auto r = d.ref()) {
    const Deger* hedef = bul(r->no);
    // A reference that bul cannot resolve gives none.
    return hedef ? bilesen_sayisi(*hedef, bul, derinlik + 1) : std::nullopt;
  }
  if (const std::string* ad = d.ad()) {
    for (const Bilesen& b : kAdlar)
      if (b.ad == *ad) return b.sayi;
    return std::nullopt;
  }
  const Dizi* dz = d.dizi();
  if (!dz || dz->empty() || !(*dz)[0].deger.ad()) return std::nullopt;
  const std::string& ilk = *(*dz)[0].deger.ad();
  for (const Bilesen& b : kDiziler)
    if (b.ad == ilk) return b.sayi;
  if (ilk == "DeviceN" && dz->size() > 1) {
    const Deger* adlar = &(*dz)[1].deger;
    // The names array may be indirect; it is resolved once, outside the depth count.
    if (auto r = adlar->ref()) adlar = bul(r->no);
    const Dizi* a = adlar ? adlar->dizi() : nullptr;
    // Between 1 and 32 colorant names are accepted.
    if (a && !a->empty() && a->size() <= 32) return static_cast<int>(a->size());
    return std::nullopt;
  }
  if (ilk == "ICCBased" && dz->size() > 1) {
    auto r = (*dz)[1].deger.ref();
    const Deger* akis = r ? bul(r->no) : nullptr;
    const Sozluk* s = akis ? akis->sozluk() : nullptr;
    const Deger* n = s ? al(*s, "N") : nullptr;
    // Only N between 1 and 4 is accepted; otherwise it falls through to none.
    if (n && n->tam() && *n->tam() >= 1 && *n->tam() <= 4) return static_cast<int>(*n->tam());
  }
  return std::nullopt;
}

}  // namespace kolvex::pdf
