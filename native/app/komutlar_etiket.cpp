/*
 * Resizes a label job's image pages and keeps the layout in step, for the "Resim ölçüsü" panel.
 * The typed sizes are parsed in the display unit. In one library pass the pages are resized in the
 * store, the source record is refreshed and the job's cached previews are dropped. Then a single
 * degistir edit applies the cut-size patch when resim_olcusu_yamasi gives one. The message is
 * built in both cases.
 */
#include "app/komutlar_etiket.h"

#include "app/duzenleyiciler.h"
#include "app/komutlar_duzen.h"
#include "app/onizleme_servisi.h"
#include "imposition/yama.h"
#include "labels/resim_olcusu_paneli.h"
#include "labels/resim_pdfi.h"
#include "labels/sticker_isi.h"
#include "store/kaynak_depo.h"
#include "workspace/resim_olcusu.h"
#include "workspace/sayfa_ekleme.h"

namespace kolvex::app {

using nlohmann::json;

ResimOlcusuArg ResimOlcusuArg::oku(const Argumanlar& a) {
  std::vector<int> sayfalar;
  // Page numbers arrive as doubles and are truncated to int.
  for (double n : a.sayilar("sayfalar")) sayfalar.push_back(static_cast<int>(n));
  return {a.metin("id"), std::move(sayfalar), a.metin("w"), a.metin("h"), birim_secimli(a)};
}

KomutSonucu resim_olcusu_paneli(Uygulama&, const AyarArg& a) {
  return Yanit{labels::resim_olcusu_paneli(*a.ayarlar, a.birim)};
}

KomutSonucu resim_olcusu_uygula(Uygulama& u, const ResimOlcusuArg& a) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  // Millimetres are used when the request names no unit.
  const common::Birim birim = a.birim.value_or(common::Birim::mm);
  auto w = common::parseLength(a.w, birim), h = common::parseLength(a.h, birim);
  // If either size fails to parse, nothing is changed.
  if (!w || !h) return common::Basarisiz{std::string(labels::kOlcuGecersiz)};
  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    auto adet = workspace::resizeImagePages(k.depo(), a.id, a.sayfalar, *w, *h);
    if (!adet) return common::Basarisiz{adet.hata()};
    auto kayit = workspace::kaynagi_yenile(k, a.id, true);
    if (!kayit) return common::Basarisiz{kayit.hata()};
    // The preview and sticker caches for this id are released after the PDF changed, so output
    // from the old file is not served.
    u.onizleme->birak(a.id);
    u.sticker->birak(a.id);
    std::string ileti;
    auto durum = u.duzenleyiciler->degistir(
        k, a.id,
        [&](const json& ayarlar, const IslemOrtami& o) {
          auto yama = labels::resim_olcusu_yamasi(ayarlar, a.sayfalar, *w, *h);
          // duzenKaldi is true when there is no patch and the mode is not "none"; a missing "mode"
          // counts as "none".
          const bool duzenKaldi = !yama && ayarlar.value("mode", json("none")) != "none";
          ileti = labels::resim_olcusu_iletisi(*adet, *w, *h, duzenKaldi, o.birim);
          // Without a patch the settings come back unchanged with degisti false, so the edit
          // changes nothing.
          if (!yama) return imposition::YamaSonucu{ayarlar, false, {}};
          return imposition::applySettingsPatch(ayarlar, *yama, o.birim);
        },
        a.birim);
    if (!durum) return common::Basarisiz{durum.hata()};
    // The reply carries the refreshed job record, the editor's state and the message.
    return Yanit{json{{"is", std::move(*kayit)}, {"durum", std::move(*durum)}, {"ileti", ileti}}};
  });
}

}  // namespace kolvex::app
