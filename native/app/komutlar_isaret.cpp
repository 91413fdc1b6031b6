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

namespace kolvex::kopru {

using nlohmann::json;
namespace d = kolvex::dizgi;

namespace {

// The first face's size: the layout's, or the sheet when the layout fails.
std::pair<double, double> ilk_yuz(const d::Ayar& ay, const d::YuzListesi* l) {
  if (l && !l->yuzler.empty()) return {l->yuzler[0].width, l->yuzler[0].height};
  return {ay.sw, ay.sh};
}

}  // namespace

json isaret_ipuclari(const json& ayarlar, const d::YuzListesi* l, Birim birim) {
  const d::Ayar ay = d::ayar_oku(ayarlar);
  const d::IsaretAyari ia = d::isaret_ayari_oku(ayarlar);
  json cevap = json::object();
  if (ia.brosur.is_object() && (ay.mode == d::Kip::tek || ay.mode == d::Kip::cok))
    cevap["katlamaIpucu"] = d::katlama_ipucu(ia.brosur, ay.w, ay.h, birim);
  const auto [gen, yuk] = ilk_yuz(ay, l);
  cevap["kunyeKenari"] = d::kunye_kenari(ia.slug, gen, yuk);
  const d::Alan serit = d::serit_kutusu(ia, gen, yuk);
  cevap["seritYatay"] = serit.w >= serit.h;
  if (l && !l->yuzler.empty()) {
    const d::Yuz& ilk = l->yuzler[0];
    if (auto b = d::is_barkodu(ia, ilk.sheet, ilk.back, gen, yuk, l->hucreleri(ilk)))
      cevap["isBarkodu"] = *b ? json{{"icerik", (*b)->icerik}, {"notlar", (*b)->notlar}}
                              : json{{"notlar", json::array({b->hata()})}};
  }
  return cevap;
}

KomutSonucu kunye_yerlestir(Uygulama&, const KunyeYeriArg& a) {
  const d::Ayar ay = d::ayar_oku(*a.ayarlar);
  const d::IsaretAyari ia = d::isaret_ayari_oku(*a.ayarlar);
  auto l = d::layoutFaces(*a.ayarlar);
  const auto [gen, yuk] = ilk_yuz(ay, l ? &*l : nullptr);
  const json slug = d::kunye_ayari(ia.slug);
  if (a.islem == "ters") return Yanit{json{{"slug", d::kunye_ters(slug)}}};

  // The first face's text measured at the slug's size.
  auto yazi = d::Yazi::ac();
  if (!yazi) return Basarisiz{"Künye yazı tipi yüklenemedi: " + yazi.hata()};
  int onYuzler = 1;
  if (l) onYuzler = std::max<int>(1, static_cast<int>(std::count_if(l->yuzler.begin(), l->yuzler.end(), [](const d::Yuz& y) { return !y.back; })));
  const auto an = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::string metin = d::kunye_metni(ia, {0, onYuzler, false, an.count()});
  const double metinGen = (*yazi)->genislik_mm(metin, slug["size"].get<double>());

  if (a.islem == "ac") return Yanit{json{{"slug", d::kunye_ac(slug, gen, yuk, metinGen)}}};
  if (a.islem == "kose" && a.kose && (*a.kose == "Sol alt" || *a.kose == "Sağ alt" || *a.kose == "Sol üst" || *a.kose == "Sağ üst"))
    return Yanit{json{{"slug", d::kunye_koseye(slug, *a.kose, gen, yuk, metinGen)}}};
  if (a.islem == "kenar" && a.kenar && (*a.kenar == "long" || *a.kenar == "short")) {
    std::optional<d::Alan> serit;
    if (ia.strip) serit = d::serit_kutusu(ia, gen, yuk);
    return Yanit{json{{"slug", d::kunye_kenara(slug, *a.kenar, gen, yuk, metinGen, serit)}}};
  }
  throw ArgumanHatasi("field `islem`: expected \"kose\" with `kose`, \"kenar\" with `kenar`, \"ters\" or \"ac\"");
}

}  // namespace kolvex::kopru
