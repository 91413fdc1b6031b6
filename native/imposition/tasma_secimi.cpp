/*
 * Builds the settings-panel texts and JSON patches for bleed: the switch that takes the bleed
 * found in the source, the automatic-generation choice, and the prompt for label jobs. Each
 * function reads only the settings and source records it is given and returns patches for the
 * caller to apply, keeping nothing between calls. The source's detectedBleed is compared against a
 * small tolerance, so a detected value near zero counts as none.
 */
#include "imposition/tasma_secimi.h"

#include "imposition/ayar_tablosu.h"

namespace kolvex::imposition {

namespace {

// The bleed the switch takes when the source has none of its own (mm).
constexpr double kVarsayilanKaynakTasmasi = 3;
// The bleed generated when none is set (mm).
constexpr double kUretilenTasma = 2;
// A detected bleed below this (mm) counts as none.
constexpr double kTasmaPayi = 0.01;

// Gives the field as a double only when it is present and numeric; a missing key, a string or null
// gives the fallback, so a "3" stored as text reads as 0 by default.
double sayi(const json& j, const char* ad, double yoksa = 0) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() ? it->get<double>() : yoksa;
}

// Any value other than the two generating modes, including a missing key or a non-string, reads as
// off.
std::string oto_degeri(const json& ayarlar) {
  auto it = ayarlar.find("otoTasma");
  if (it != ayarlar.end() && it->is_string() && (*it == "aynala" || *it == "uzat")) return it->get<std::string>();
  return "kapali";
}

// The patch of a way to generate bleed, which also gives it something to generate.
json uretme_yamasi(const char* deger, double tasma) {
  json y = {{"otoTasma", deger}};
  // Written as !(tasma > 0) so a zero, negative or NaN bleed all get the 2 mm default; without it
  // the chosen mode would have nothing to generate.
  if (!(tasma > 0)) y["bleed"] = kUretilenTasma;
  return y;
}

}  // namespace

KaynakTasmasi kaynak_tasmasi(const json& kaynak, common::Birim birim) {
  const double bulunan = sayi(kaynak, "detectedBleed");
  KaynakTasmasi t;
  // With a detected bleed of 1.5 the patch is bleed 1.5 with autoBleed true; with none found it is
  // bleed 3 with autoBleed false.
  t.acYamasi = {{"bleed", bulunan > 0 ? bulunan : kVarsayilanKaynakTasmasi}, {"autoBleed", bulunan > 0}};
  t.kapatYamasi = {{"bleed", 0}};
  std::string satir = "PDF’den okunan taşma: " + common::uzunluk_yazisi(bulunan, birim) + ".";
  const json ilk = kaynak.value("firstPageMm", json::object());
  // The trim line is added only when the first page has a positive width.
  if (ilk.is_object() && sayi(ilk, "width") > 0)
    satir += " Kesim: " + common::formatLength(sayi(ilk, "width"), birim) + " × " +
             common::uzunluk_yazisi(sayi(ilk, "height"), birim) + ".";
  t.ipuclari = {satir, "Zemin uzatılmaz. Yalnızca kesim kutusu dışında PDF'de zaten bulunan içerik kullanılır."};
  return t;
}

std::optional<OtoTasmaOnerisi> oto_tasma(const json& ayarlar, const json& kaynak, common::Birim birim) {
  if (ayar_secimi(ayarlar, "mode") == "none") return std::nullopt;
  const double bulunan = sayi(kaynak, "detectedBleed"), tasma = sayi(ayarlar, "bleed");
  const double istenen = tasma > 0 ? tasma : kUretilenTasma;
  OtoTasmaOnerisi o;
  o.secili = oto_degeri(ayarlar);
  // While off, nothing is offered once the source bleed reaches the wanted one within the
  // tolerance: bleed 3 with 2.995 detected gives 2.995 < 2.99, false, so no proposal; 2 detected
  // gives one.
  if (o.secili == "kapali" && !(bulunan < istenen - kTasmaPayi)) return std::nullopt;

  // The header switches at the same tolerance, so a detected bleed of 0.005 is shown as no bleed.
  o.baslik = bulunan >= kTasmaPayi ? "PDF’te " + common::uzunluk_yazisi(bulunan, birim) + " taşma var — eksiğini üret"
                                   : "Taşma yok — otomatik üret";
  // Both generating choices share the same bleed fallback through uretme_yamasi; the off choice
  // only sets the mode.
  auto uret = [&](const char* deger) { return uretme_yamasi(deger, tasma); };
  o.secenekler = {
      {"aynala", "Aynala", "Tasarımın kenarı kesim çizgisinden dışarı aynalanır (vektör kalır).", uret("aynala")},
      {"uzat", "Kenarı uzat", "Kesim kenarındaki çok ince şerit taşma kadar uzatılır: düz renkli zeminde en temizi.",
       uret("uzat")},
      {"kapali", "Kapalı", "Taşma üretilmez; PDF’te ne varsa o basılır.", {{"otoTasma", "kapali"}}},
  };
  // The hint depends first on the current mode, then on whether there is a bleed amount to
  // generate.
  if (o.secili == "kapali")
    o.ipucu = "Taşmasız dosyaya kenarlar aynalanarak taşma eklenir; kesimden sonra görünmez.";
  else if (!(tasma > 0))
    o.ipucu = "Taşma 0: üretilecek bir şey yok. Taşma kutusuna " + common::uzunluk_yazisi(kUretilenTasma, birim) +
              " gibi bir değer yaz.";
  else
    o.ipucu = std::string("Taşmasız dosyaya kenarlar ") + (o.secili == "aynala" ? "aynalanarak " : "uzatılarak ") +
              common::uzunluk_yazisi(tasma, birim) +
              " taşma eklenir; kesimden sonra görünmez. Kesim çizgisi aynalanmaz.";
  return o;
}

std::optional<EtiketTasmaOnerisi> etiket_tasma_onerisi(const json& ayarlar, const json& kaynak, common::Birim birim) {
  // Only label jobs outside mode none; a missing isTipi reads as null, which is not "etiket".
  if (ayarlar.value("isTipi", json()) != "etiket" || ayar_secimi(ayarlar, "mode") == "none") return std::nullopt;
  // Once otoTasma is present in any form, even "kapali" from the "Hayır" choice, the prompt is not
  // shown again; a source with its own bleed is not prompted either.
  if (ayarlar.contains("otoTasma") || sayi(kaynak, "detectedBleed") >= kTasmaPayi) return std::nullopt;
  const double tasma = sayi(ayarlar, "bleed");
  // The amount shown matches what the patches set: the current bleed, or 2 mm when it is not
  // positive.
  const std::string b = common::uzunluk_yazisi(tasma > 0 ? tasma : kUretilenTasma, birim);
  return EtiketTasmaOnerisi{
      "Taşma yok: otomatik üret?",
      "Bu PDF kesim çizgisinde bitiyor; bıçak biraz kayarsa kenarda beyaz çizgi kalır. Kenarlar aynalanarak " + b +
          " taşma eklenebilir.",
      {{"aynala", "Aynala (" + b + ")", "", uretme_yamasi("aynala", tasma)},
       {"uzat", "Kenarı uzat", "", uretme_yamasi("uzat", tasma)},
       {"kapali", "Hayır", "", {{"otoTasma", "kapali"}}}}};
}

}  // namespace kolvex::imposition
