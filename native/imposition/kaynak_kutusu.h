// The source box a cell places ("Kaynak kutu") and the trim size measured against the PDF: the
// patches behind their buttons and the hints beside them. Sizes come from the source record's
// `boxesMm` (the first non-blank page, rotation applied) and the page geometries.
#pragma once

#include <optional>
#include <string>

#include "common/uzunluk.h"
#include "imposition/ayar.h"

namespace kolvex::imposition {

// Choosing a box: `crop` and, for every box but "custom", `w`, `h`, `artW`, `artH` set to that
// box's size on the first non-blank page (when the source record has it).
json kutu_yamasi(const json& kaynak, std::string_view kutu);

// The MediaBox more than 1 mm larger than the chosen box: the hint, the button "Belgedeki
// krosları kullan" and its patch.
struct MedyaIpucu {
  std::string ipucu;
  json yama;
};
std::optional<MedyaIpucu> medya_ipucu(const json& ayarlar, const json& kaynak, common::Birim birim);

// The trim size against the PDF's own trim (the first non-blank page of the page list).
struct KesimKarsilastirmasi {
  std::string pdfEbadi;        // "PDF orijinal ebadı: …"
  std::string fark;            // "Girilen ölçü PDF ile aynı." or "Her kenardan: …"
  std::optional<json> esitle;  // patch of "PDF ebadına eşitle (…)", when the sizes differ
  std::string esitleEtiketi;
};
std::optional<KesimKarsilastirmasi> kesim_karsilastirmasi(const Ayar& a, const json& kaynak, common::Birim birim);

// "Her kenardan {3 mm} kes": the trim 6 mm smaller than the art, the art kept, crop marks on;
// nothing unless the art is larger than 6 mm both ways.
std::optional<json> kenardan_kes_yamasi(const Ayar& a);
std::string kenardan_kes_etiketi(common::Birim birim);

}  // namespace kolvex::imposition
