/*
 * Builds the settings patches and hint texts for the source-box choice and for comparing the
 * entered trim with the PDF's own. Sizes come from the source record's `boxesMm` map and
 * `firstPageMm`, or from the page geometries in `Ayar`. `olcu_oku` turns a missing, non-object or
 * non-positive size into nothing, so each hint or patch is then simply left out. `medya_ipucu`
 * offers the MediaBox when it is larger than the chosen box, `kesim_karsilastirmasi` reports the
 * trim difference per side, and `kenardan_kes_yamasi` shrinks the trim by 3 mm on each edge.
 */
#include "imposition/kaynak_kutusu.h"

#include <cmath>

#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"

namespace kolvex::imposition {

namespace {

// A MediaBox at most this much larger than the chosen box (mm) counts as the same size.
constexpr double kMedyaPayi = 1;
// Half differences within this much (mm) count as no change of the trim.
constexpr double kKesimPayi = 0.005;
// "Her kenardan 3 mm kes": the amount taken off each edge (mm).
constexpr double kKenardanKes = 3;

struct Olcu {
  double w = 0, h = 0;
};

// A missing key or a non-number value (for example the string "5") gives `yoksa`, not an error.
double sayi(const json& j, const char* ad, double yoksa = 0) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() ? it->get<double>() : yoksa;
}

std::optional<Olcu> olcu_oku(const json& j) {
  if (!j.is_object()) return std::nullopt;
  Olcu o{sayi(j, "width"), sayi(j, "height")};
  // The negated comparisons also reject NaN, so a width of 0, a negative width or NaN yields no
  // size.
  if (!(o.w > 0) || !(o.h > 0)) return std::nullopt;
  return o;
}

// The size of box `kutu` on the source's first non-blank page.
std::optional<Olcu> kutu_olcusu(const json& kaynak, std::string_view kutu) {
  auto it = kaynak.find("boxesMm");
  if (it == kaynak.end() || !it->is_object()) return std::nullopt;
  // A box the record does not list gives nothing, and callers then leave their size fields out.
  auto k = it->find(std::string(kutu));
  return k == it->end() ? std::nullopt : olcu_oku(*k);
}

std::string boyut_yazisi(Olcu o, common::Birim birim) {
  return common::formatLength(o.w, birim) + " × " + common::uzunluk_yazisi(o.h, birim);
}

// One axis of "Her kenardan: …": `d` is how far the entered trim lies inside the PDF's per side.
std::string kenar_farki(const char* yon, double d, common::Birim birim) {
  // A positive `d` means the entered trim is smaller than the PDF's ("içeride"), and a negative
  // one means it is larger ("dışarıda").
  if (std::fabs(d) <= kKesimPayi) return std::string(yon) + " değişmedi";
  return std::string(yon) + " " + common::uzunluk_yazisi(std::fabs(d), birim) + (d > 0 ? " içeride" : " dışarıda");
}

}  // namespace

json kutu_yamasi(const json& kaynak, std::string_view kutu) {
  json yama = {{"crop", std::string(kutu)}};
  // "custom" has no entry in `boxesMm`, so only the crop choice changes and the current sizes
  // stay.
  if (kutu == "custom") return yama;
  if (auto o = kutu_olcusu(kaynak, kutu)) {
    yama["w"] = yama["artW"] = o->w;
    yama["h"] = yama["artH"] = o->h;
  }
  return yama;
}

std::optional<MedyaIpucu> medya_ipucu(const json& ayarlar, const json& kaynak, common::Birim birim) {
  const std::string_view kutu = ayar_secimi(ayarlar, "crop");
  auto medya = kutu_olcusu(kaynak, "media");
  // No hint without a recorded MediaBox, or when the MediaBox itself is already chosen.
  if (!medya || kutu == "media") return std::nullopt;
  std::optional<Olcu> secili;
  // A custom crop is the MediaBox minus its four insets. For example, a 216 mm wide media with 3
  // mm cut left and right gives 210.
  if (kutu == "custom")
    secili = Olcu{medya->w - sayi(ayarlar, "cropLeft") - sayi(ayarlar, "cropRight"),
                  medya->h - sayi(ayarlar, "cropTop") - sayi(ayarlar, "cropBottom")};
  else
    secili = kutu_olcusu(kaynak, kutu);
  // The hint needs the MediaBox to be more than 1 mm larger on at least one axis. Media 216
  // against a 210 box gives 6 > 1, so it is shown; a chosen box larger than the media gives a
  // negative difference and no hint.
  if (!secili || !(medya->w - secili->w > kMedyaPayi || medya->h - secili->h > kMedyaPayi)) return std::nullopt;
  return MedyaIpucu{"Bu PDF’in belge formatı " + boyut_yazisi(*medya, birim) + ", seçili kutu ise " +
                        boyut_yazisi(*secili, birim) +
                        ". Belgeye hazır konulmuş kros ve kesim işaretleri bu farkın içindedir; şu an kırpılıyor.",
                    {{"crop", "media"}, {"bleed", 0}, {"autoBleed", false}, {"marks", false}}};
}

std::optional<KesimKarsilastirmasi> kesim_karsilastirmasi(const Ayar& a, const json& kaynak, common::Birim birim) {
  std::optional<Olcu> pdf;
  // Takes the first non-blank page in list order; blank entries (0) and out-of-range pages fail
  // the range check and are skipped.
  for (int sayfa : a.order) {
    if (sayfa < 1 || sayfa > static_cast<int>(a.pageGeometries.size())) continue;
    const SayfaGeometrisi& g = a.pageGeometries[sayfa - 1];
    if (g.bos) continue;
    pdf = Olcu{g.width, g.height};
    break;
  }
  // With no usable page geometry it falls back to the record's first-page size, and without that
  // there is no comparison.
  if (!pdf) pdf = olcu_oku(kaynak.value("firstPageMm", json()));
  if (!pdf) return std::nullopt;

  KesimKarsilastirmasi k;
  k.pdfEbadi = "PDF orijinal ebadı: " + boyut_yazisi(*pdf, birim);
  // Half the difference is the amount per side. A PDF 216 wide with a 210 trim gives dx = 3, which
  // reads as "sağ/sol 3 mm içeride".
  double dx = (pdf->w - a.w) / 2, dy = (pdf->h - a.h) / 2;
  if (std::fabs(dx) <= kKesimPayi && std::fabs(dy) <= kKesimPayi) {
    k.fark = "Girilen ölçü PDF ile aynı.";
  } else {
    k.fark = "Her kenardan: " + kenar_farki("sağ/sol", dx, birim) + " · " + kenar_farki("üst/alt", dy, birim);
    k.esitle = json{{"w", pdf->w}, {"h", pdf->h}, {"artW", pdf->w}, {"artH", pdf->h}};
    k.esitleEtiketi = "PDF ebadına eşitle (" + common::formatLength(pdf->w, birim) + " × " +
                      common::formatLength(pdf->h, birim) + ")";
  }
  return k;
}

std::optional<json> kenardan_kes_yamasi(const Ayar& a) {
  const double aw = a.artGen(), ah = a.artYuk();
  // Both art sides must exceed 6 mm so the trim stays positive. Art 216 × 303 gives a trim of 210
  // × 297, rounded to 4 decimals.
  if (!(aw > 2 * kKenardanKes) || !(ah > 2 * kKenardanKes)) return std::nullopt;
  return json{{"w", common::ondalik_yuvarla(aw - 2 * kKenardanKes, 4)},
              {"h", common::ondalik_yuvarla(ah - 2 * kKenardanKes, 4)},
              {"artW", aw},
              {"artH", ah},
              {"marks", true}};
}

std::string kenardan_kes_etiketi(common::Birim birim) {
  return "Her kenardan " + common::uzunluk_yazisi(kKenardanKes, birim) + " kes";
}

}  // namespace kolvex::imposition
