/*
 * Works out a single scale for all pages of a layout from measured printed areas. Each filled
 * cell's page size (the measured one, or its placed box when measurement failed or is absent) is
 * turned by the cell and content rotation. It is compared with the cell's content box, and the
 * smallest fitting factor wins, since every page fits at that factor. Pages measured as empty are
 * counted once and left out. The result is a settings patch and a message naming the page that set
 * the scale.
 */
#include "app/ortak_olcek.h"

#include <algorithm>
#include <cmath>

#include "common/sayi.h"
#include "imposition/ayar.h"
#include "imposition/duzen.h"

namespace kolvex::app {

namespace {
// A printed area this close to the page's own size means ink from edge to edge (mm).
constexpr double kKenardanKenara = 0.6;
}  // namespace

common::Sonuc<OlcekOnerisi> tek_olcek(const nlohmann::json& ayarlar, const std::map<int, SayfaOlcusu>& olculer,
                                      common::Birim birim) {
  const imposition::Ayar a = imposition::ayar_oku(ayarlar);
  if (a.pageGeometries.empty() || a.order.empty()) return common::Basarisiz{std::string(kOlcekKaynakYok)};
  auto liste = imposition::layoutFaces(ayarlar);
  if (!liste) return common::Basarisiz{"Ölçüm yapılamadı: " + liste.hata()};
  const double inset = a.contentInset;

  // The smallest factor found so far and the page, sizes and flags that produced it, for the
  // message.
  struct Karar {
    double carpan = INFINITY;
    int sayfa = 0;
    double w = 0, h = 0, bw = 0, bh = 0;
    bool olculdu = true;
    bool kenar = false;  // the ink runs from edge to edge of the page
  } k;
  int bos = 0;
  std::map<int, bool> sayilan;
  for (const imposition::Hucre& h : liste->hucreler) {
    if (h.bos() || h.page <= 0 || h.page > static_cast<int>(a.pageGeometries.size())) continue;
    auto o = olculer.find(h.page);
    const auto& g = a.pageGeometries[static_cast<std::size_t>(h.page) - 1];
    if (g.bos) continue;
    bool olculdu = true;
    double w = 0, y = 0;
    // Three cases: a measured size; an empty page (no size, no error), counted once through
    // `sayilan` and skipped; or a failed or absent measurement, which falls back to the page's
    // placed box.
    if (o != olculer.end() && o->second.boyut) {
      std::tie(w, y) = *o->second.boyut;
    } else if (o != olculer.end() && !o->second.hata) {
      if (!sayilan[h.page]) ++bos;
      sayilan[h.page] = true;
      continue;
    } else {
      olculdu = false;  // the placed box instead
      w = g.width, y = g.height;
    }
    if (w <= 0 || y <= 0) continue;
    // Edge-to-edge only when a real measurement is within 0.6 mm of the page box on both axes.
    const bool kenar = olculdu && std::abs(w - g.width) <= kKenardanKenara && std::abs(y - g.height) <= kKenardanKenara;
    // Normalised to 0–359 even for negative sums: rotation 90 with content rotation 0 gives (-90 %
    // 360 + 720) % 360 = 270, so sides swap.
    const int aci = ((-h.rotation - a.contentRotation) % 360 + 720) % 360;
    if (aci == 90 || aci == 270) std::swap(w, y);
    const double m = std::max(0.0, std::min(inset, std::min(h.w, h.h) / 2 - 0.01));
    const double bw = h.w - 2 * m, bh = h.h - 2 * m;
    // The factor at which the page fits both ways: a 100×40 page in an 80×50 box gives min(0.8,
    // 1.25) = 0.8.
    const double c = std::min(bw / w, bh / y);
    // Strictly smaller only, so on a tie the first cell's page is named.
    if (c < k.carpan) k = {c, h.page, w, y, bw, bh, olculdu, kenar};
  }
  // Still infinite means no cell gave a usable size.
  if (!std::isfinite(k.carpan) || k.carpan <= 0) return common::Basarisiz{std::string(kOlceklenecekYok)};

  // Rounded to two decimals; the same figure goes into the patch and the message.
  const double yuzde = common::ondalik_yuvarla(k.carpan * 100, 2);
  OlcekOnerisi o;
  o.yama = {{"scale", "manual"}, {"scalePercent", yuzde}};
  auto boyut = [&](double w, double h) {
    return common::formatLength(w, birim) + " × " + common::uzunluk_yazisi(h, birim);
  };
  o.ileti = "Bütün sayfalar %" + common::tr_sayi(yuzde, 2) + " ölçeğinde, oran bozulmadan. Ölçeği sayfa " +
            std::to_string(k.sayfa) +
            " belirledi: " + (k.olculdu ? "basılı alanı " : "BASILI ALAN ÖLÇÜLEMEDİ, sayfa kutusu ") + boyut(k.w, k.h) +
            " → " + boyut(k.bw, k.bh) + "’lik kutuya oturdu.";
  if (k.kenar)
    o.ileti +=
        " DİKKAT: " + std::to_string(k.sayfa) +
        ". sayfada mürekkep kenardan kenara gidiyor (zemin, çerçeve ya da kenara yakın bir öğe), bu yüzden ölçek "
        "küçük çıktı. O sayfaya bak; kenardaki öğe kalkarsa ölçek büyür.";
  if (bos > 0) o.ileti += " " + std::to_string(bos) + " sayfa boş göründü, ölçüme katılmadı.";
  return o;
}

}  // namespace kolvex::app
