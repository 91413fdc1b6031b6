/*
 * Gives the marks settings their hints and the slug its placement aids, both computed on the first
 * face. isaret_ipuclari builds the fold, slug-edge, strip-direction and job-barcode hints from the
 * settings and the layout, when there is one. kunye_yerlestir returns a new slug record for the
 * chosen action. For every action except "ters" it first measures the slug text with the loaded
 * font. Both fall back to the sheet size when the layout failed or has no faces.
 */
#include "app/komutlar_isaret.h"

#include <algorithm>
#include <chrono>

#include "compose/is_barkodu.h"
#include "compose/yazi_tipi.h"
#include "imposition/ayar.h"
#include "imposition/duzen.h"
#include "imposition/isaretler/katlama.h"
#include "imposition/isaretler/kunye.h"
#include "imposition/isaretler/kunye_yeri.h"
#include "imposition/isaretler/serit.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// The first face's size: the layout's, or the sheet when the layout fails.
std::pair<double, double> ilk_yuz(const imposition::Ayar& ay, const imposition::YuzListesi* l) {
  // A null or empty layout gives the sheet size (sw, sh).
  if (l && !l->yuzler.empty()) return {l->yuzler[0].width, l->yuzler[0].height};
  return {ay.sw, ay.sh};
}

}  // namespace

json isaret_ipuclari(const json& ayarlar, const imposition::YuzListesi* l, common::Birim birim) {
  const imposition::Ayar ay = imposition::ayar_oku(ayarlar);
  const imposition::IsaretAyari ia = imposition::isaret_ayari_oku(ayarlar);
  json cevap = json::object();
  // The fold hint is given only when the brochure setting is an object and the mode is single or
  // multi.
  if (ia.brosur.is_object() && (ay.mode == imposition::Kip::single || ay.mode == imposition::Kip::multi))
    cevap["katlamaIpucu"] = imposition::katlama_ipucu(ia.brosur, ay.w, ay.h, birim);
  const auto [gen, yuk] = ilk_yuz(ay, l);
  cevap["kunyeKenari"] = imposition::kunye_kenari(ia.slug, gen, yuk);
  const imposition::Alan serit = imposition::serit_kutusu(ia, gen, yuk);
  // A square strip box counts as horizontal, since width ≥ height.
  cevap["seritYatay"] = serit.w >= serit.h;
  if (l && !l->yuzler.empty()) {
    const imposition::Yuz& ilk = l->yuzler[0];
    // The barcode is checked only when the layout has a face. An empty result adds no key, and an
    // error puts its text into the notes.
    if (auto b = compose::is_barkodu(ia, ilk.sheet, ilk.back, gen, yuk, l->hucreleri(ilk)))
      cevap["isBarkodu"] =
          *b ? json{{"icerik", (*b)->icerik}, {"notlar", (*b)->notlar}} : json{{"notlar", json::array({b->hata()})}};
  }
  return cevap;
}

KomutSonucu kunye_yerlestir(Uygulama&, const KunyeYeriArg& a) {
  const imposition::Ayar ay = imposition::ayar_oku(*a.ayarlar);
  const imposition::IsaretAyari ia = imposition::isaret_ayari_oku(*a.ayarlar);
  auto l = imposition::layoutFaces(*a.ayarlar);
  // A failed layout passes nullptr, so the sheet size is used.
  const auto [gen, yuk] = ilk_yuz(ay, l ? &*l : nullptr);
  const json slug = imposition::kunye_ayari(ia.slug);
  // "ters" is answered before the font is loaded, since it needs no measuring.
  if (a.islem == "ters") return Yanit{json{{"slug", imposition::kunye_ters(slug)}}};

  // The first face's text measured at the slug's size.
  auto yazi = compose::Yazi::ac();
  if (!yazi) return common::Basarisiz{"Künye yazı tipi yüklenemedi: " + yazi.hata()};
  // Front (non-back) faces are counted, with at least one, so an empty or all-back layout still
  // counts one; without a layout the count is 1.
  int onYuzler = 1;
  if (l)
    onYuzler = std::max<int>(1, static_cast<int>(std::count_if(l->yuzler.begin(), l->yuzler.end(),
                                                               [](const imposition::Yuz& y) { return !y.back; })));
  const auto an =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  // The text is built with the front-face count and the current time in ms, so the measured width
  // is that of the text as printed now.
  const std::string metin = imposition::kunye_metni(ia, {0, onYuzler, false, an.count()});
  const double metinGen = (*yazi)->genislik_mm(metin, slug["size"].get<double>());

  if (a.islem == "ac") return Yanit{json{{"slug", imposition::kunye_ac(slug, gen, yuk, metinGen)}}};
  // Only the four corner names are accepted; any other value falls through to the throw.
  if (a.islem == "kose" && a.kose &&
      (*a.kose == "Sol alt" || *a.kose == "Sağ alt" || *a.kose == "Sol üst" || *a.kose == "Sağ üst"))
    return Yanit{json{{"slug", imposition::kunye_koseye(slug, *a.kose, gen, yuk, metinGen)}}};
  if (a.islem == "kenar" && a.kenar && (*a.kenar == "long" || *a.kenar == "short")) {
    std::optional<imposition::Alan> serit;
    // The strip box is passed only when the strip is on.
    if (ia.strip) serit = imposition::serit_kutusu(ia, gen, yuk);
    return Yanit{json{{"slug", imposition::kunye_kenara(slug, *a.kenar, gen, yuk, metinGen, serit)}}};
  }
  // Any other action, or "kose"/"kenar" without a valid value, ends here.
  throw ArgumanHatasi("field `islem`: expected \"kose\" with `kose`, \"kenar\" with `kenar`, \"ters\" or \"ac\"");
}

}  // namespace kolvex::app
