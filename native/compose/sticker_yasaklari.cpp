/*
 * Gathers the rectangles a sticker may not be nested on. Eye marks come straight from the
 * settings, grown by their clear zone. The slug and barcode are placed as the export would place
 * them on the first page of a one-page sticker layout. The slug is measured with the built-in font
 * and is left out when that font fails to open.
 */
#include "compose/sticker_yasaklari.h"

#include <algorithm>

#include "compose/is_barkodu.h"
#include "compose/sticker_disa_aktarim.h"
#include "compose/yazi_tipi.h"
#include "imposition/isaretler/kunye.h"

namespace kolvex::compose {

using nlohmann::json;

namespace {

// The job's eye marks and machine marks, each grown by its clear zone.
void goz_isaretleri(const json& ayarlar, std::vector<labels::YasakAlan>& r) {
  // A missing or non-array list gives nothing; non-object entries are skipped and non-numeric
  // fields read as 0. A negative clear zone counts as 0. Example: x 10, width 5, clear zone 2
  // gives x 8, width 9.
  const json liste = ayarlar.value("eyeMarks", json::array());
  if (!liste.is_array()) return;
  for (const json& m : liste) {
    if (!m.is_object()) continue;
    auto sayi = [&](const char* ad) {
      const json d = m.value(ad, json());
      return d.is_number() ? d.get<double>() : 0.0;
    };
    const double b = std::max(0.0, sayi("bosluk"));
    const json ad = m.value("name", json());
    r.push_back({ad.is_string() && !ad.get<std::string>().empty() ? ad.get<std::string>() : "Eye mark",
                 {sayi("x") - b, sayi("y") - b, sayi("width") + 2 * b, sayi("height") + 2 * b}});
  }
}

}  // namespace

std::vector<labels::YasakAlan> sticker_yasaklari(const json& ayarlar) {
  std::vector<labels::YasakAlan> r;
  goz_isaretleri(ayarlar, r);
  // The slug and the barcode as the export draws them on the first sheet of the sheets' layout.
  const json duzen = sticker_duzeni(ayarlar, 1);
  const imposition::IsaretAyari a = imposition::isaret_ayari_oku(duzen);
  const double W = duzen.value("sw", 0.0), H = duzen.value("sh", 0.0);
  if (imposition::kunye_ayari(a.slug)["enabled"] == json(true)) {
    if (auto yazi = Yazi::ac()) {
      auto olc = [&](std::string_view t, double punto) { return (*yazi)->genislik_mm(t, punto); };
      // The slug box gets 1 mm added on its left and 3 mm on its right, and 1 mm above and below.
      if (auto k = imposition::kunye(a, {.tabaka = 0, .toplam = 1}, W, H, {}, std::nullopt, olc))
        r.push_back({"Künye", {k->kutu.x - 1, k->kutu.y - 1, k->kutu.w + 4, k->kutu.h + 2}});
    }
  }
  // A failed barcode and an empty result are both skipped.
  if (auto barkod = is_barkodu(a, 0, false, W, H, {}); barkod && *barkod)
    r.push_back({"İş barkodu", {(*barkod)->kutu.x, (*barkod)->kutu.y, (*barkod)->kutu.w, (*barkod)->kutu.h}});
  return r;
}

}  // namespace kolvex::compose
