// The CMYK control strip: 23 patches of 5 × 5 mm (tone steps, overprints, grey balance, register,
// a slur target) along one edge of the face, and the checks that keep it on the sheet, off the
// work and clear of the crop marks.
#pragma once

#include <span>
#include <vector>

#include "common/sonuc.h"
#include "imposition/isaretler/isaret_geometrisi.h"
#include "pdf/icerik.h"

namespace kolvex::imposition {

inline constexpr const char* kSeritSigmiyor =
    "CMYK ölçüm şeridi tabakaya sığmıyor. Şeridin konumunu veya tabaka ölçüsünü değiştir.";
inline constexpr const char* kSeritIsinUstunde = "CMYK ölçüm şeridi işin üzerine geliyor. Şeridi boş bir kenara taşı.";
inline constexpr const char* kSeritIsaretlerle = "CMYK ölçüm şeridi kesim işaretleriyle çakışıyor. Şeridi kaydır.";
inline constexpr const char* kSeritBasilmadi = " Şerit basılmadı.";
inline constexpr double kSeritYamasi = 5, kSeritYamaSayisi = 23;

struct DoluAlan {
  Alan alan;
  pdf::Renk renk;  // CMYK
};
struct Serit {
  Alan kutu;
  bool yatay = true;
  std::vector<DoluAlan> alanlar;  // patches, then the bars of the slur target
};

// The strip's box on a face of gen × yuk, without the checks (the slug's check reads it too).
Alan serit_kutusu(const IsaretAyari& a, double gen, double yuk);
// The strip with its patches, or the first failing check; `isaretler` are the face's crop marks.
common::Sonuc<Serit> cmyk_seridi(const IsaretAyari& a, double gen, double yuk, std::span<const Hucre> hucreler,
                                 std::span<const Parca> isaretler);

}  // namespace kolvex::imposition
