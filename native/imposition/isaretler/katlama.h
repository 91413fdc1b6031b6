// Fold marks for folded brochures: the panel widths of each fold type, the fold positions on the
// outside and inside pages, and the dashed marks outside the trim on every fold line.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "imposition/isaretler/isaret_geometrisi.h"

namespace kolvex::imposition {

inline constexpr const char* kPanellerSigmiyor = "Katlama panelleri sığmıyor: kısa panel payını küçült.";
// The mark generator's own check (the brochure rules give no wording for it).
inline constexpr const char* kKatlamaDisarida =
    "Katlama işaretleri tabakanın dışında kalıyor. İşaret uzaklığını/boyunu azalt veya kenarlarda daha fazla alan "
    "bırak.";
inline constexpr const char* kKatlamaBasilmadi = " Katlama işaretleri basılmadı.";
inline constexpr double kKatlamaKesik = 2, kKatlamaBosluk = 1.5;  // dash pattern, pt

// The `brosur` record with defaults for the keys it lacks; null when the record is absent.
json brosur_ayari(const json& brosur);

struct Paneller {
  std::vector<double> genislikler;  // rounded to 3 decimals, as shown
  std::vector<double> katlar;       // fold positions on the outside page, from the left or top edge
};
// Panels of a fold length L (the page's width for "dikey", its height for "yatay").
common::Sonuc<Paneller> katlama_panelleri(const json& brosur, double L);
// The fold positions on the page at user position `konum` (the back of the sheet mirrors).
std::vector<double> katlama_konumlari(const json& brosur, const Paneller& p, double L, int konum);

// The hint under the panel settings for a page of trim w × h: the outside widths (and, for the
// letter fold, the inside ones), or the panel message in their place.
std::string katlama_ipucu(const json& brosur, double w, double h, common::Birim birim = common::Birim::mm);

// Marks of every cell on a face (modes "single" and "multi" only; nothing when `brosur` is off).
common::Sonuc<std::vector<Parca>> katlama_isaretleri(const IsaretAyari& a, double gen, double yuk,
                                                     std::span<const Hucre> hucreler);

// The preview's dashed guides across every filled page at its fold positions; they are never
// printed. Nothing when the panels do not fit (the marks report that).
std::vector<Parca> katlama_kilavuzlari(const IsaretAyari& a, std::span<const Hucre> hucreler);

}  // namespace kolvex::imposition
