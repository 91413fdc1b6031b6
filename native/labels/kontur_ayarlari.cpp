/*
 * Turns a JSON options object into KonturAyarlari and turns the mask source back into its name.
 * Each field is read from its own key. A missing key takes a default, and a number is held to a
 * range. Only the two minimum areas are clamped at zero alone. kaynak_adi gives back exactly the
 * names that kontur_ayarlari accepts for the source.
 */
#include <algorithm>
#include <cmath>

#include "labels/json_alanlari.h"
#include "labels/kontur.h"

namespace kolvex::labels {

KonturAyarlari kontur_ayarlari(const nlohmann::json& j) {
  KonturAyarlari a;
  // Any value other than "saydam" or "beyaz" falls through the ternary to otomatik.
  const std::string kaynak = alan::secenek(j, "kaynak", {"otomatik", "saydam", "beyaz"});
  a.kaynak = kaynak == "saydam"  ? MaskeKaynagi::saydam
             : kaynak == "beyaz" ? MaskeKaynagi::beyaz
                                 : MaskeKaynagi::otomatik;
  a.saydamlikEsigi = alan::aralikta(j, "saydamlikEsigi", 128, 1, 255);
  a.beyazEsigi = alan::aralikta(j, "beyazEsigi", 240, 1, 255);
  a.kenarPayi = alan::aralikta(j, "kenarPayi", 2, -5, 10);
  a.yumusatma = alan::aralikta(j, "yumusatma", 0.5, 0, 5);
  a.icBosluklariDoldur = alan::mantik(j, "icBosluklariDoldur", true);
  // Single-piece is the default: it becomes false only when the input is an object whose "parca"
  // is present and differs from "tek".
  a.tekParca = !(j.is_object() && j.contains("parca") && j["parca"] != "tek");
  // Negative areas are raised to 0, and there is no upper bound.
  a.enKucukParcaMm2 = std::max(0.0, alan::sayi(j, "enKucukParcaMm2").value_or(0.25));
  a.enKucukDelikMm2 = std::max(0.0, alan::sayi(j, "enKucukDelikMm2").value_or(1));
  a.sadelestirme = alan::aralikta(j, "sadelestirme", 0.03, 0, 1);
  a.pikselMm = alan::aralikta(j, "pikselMm", 12, 2, 40);
  return a;
}

// Mirrors the mapping above, so kaynak_adi(kontur_ayarlari(j).kaynak) is always one of the three
// accepted names.
const char* kaynak_adi(MaskeKaynagi k) {
  switch (k) {
    case MaskeKaynagi::saydam: return "saydam";
    case MaskeKaynagi::beyaz: return "beyaz";
    default: return "otomatik";
  }
}

}  // namespace kolvex::labels
