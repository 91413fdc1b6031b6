/*
 * Measures the inked area of source pages of a stored PDF and turns the measurements into changes
 * to imposition settings. olc opens the file twice, as a pdf::Kaynak for page boxes and as a
 * render::Belge for ink. It gives one result per requested page: either margins in millimetres or
 * a `neden` text. olc_depodan finds the stored file and runs olc on the blocking pool. The two
 * setting commands build a deduplicated page list from the job's `order`, reshape the results for
 * tek_olcek or basili_alana_gore, and apply the returned patch with applySettingsPatch.
 */
#include "app/komutlar_olcum.h"

#include <cmath>
#include <map>

#include "app/basili_alan_kesimi.h"
#include "app/komutlar_depo.h"
#include "app/komutlar_duzen.h"
#include "app/ortak_olcek.h"
#include "app/uygulama.h"
#include "common/sayi.h"
#include "imposition/kaynak_geometrisi.h"
#include "imposition/yama.h"
#include "render/basili_alan.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::app {

namespace {

using nlohmann::json;
// Points to millimetres: 72 pt and 25.4 mm both make an inch, so 72 pt becomes 25.4 mm.
constexpr double kPtMm = 25.4 / 72;
// Progress is told every this many pages and at the end.
constexpr std::size_t kIlerlemeAdimi = 5;

constexpr const char* kOlculemedi = "Basılı alan ölçülemedi.";

double onda(double mm) { return common::ondalik_yuvarla(mm, 1); }

common::Sonuc<json> olc(Uygulama& u, const std::filesystem::path& yol, const BasiliAlanArg& a) {
  auto kaynak = pdf::Kaynak::dosyadan(yol);
  if (!kaynak) return common::Basarisiz{store::hata_iletisi(kaynak.hata())};
  auto kutular = imposition::sayfa_kutulari(*kaynak);
  if (!kutular) return common::Basarisiz{store::hata_iletisi(kutular.hata())};
  auto belge = render::Belge::dosyadan(yol);
  if (!belge) return common::Basarisiz{"Basılı alan ölçülemedi: " + belge.hata()};

  json sonuclar = json::array();
  for (std::size_t i = 0; i < a.sayfalar.size(); ++i) {
    const double n = a.sayfalar[i];
    const std::string ad = "sayfa " + std::to_string(static_cast<long long>(n));
    // Page numbers arrive as JSON doubles; zero, negatives, fractions such as 2.5 and pages past
    // the count get "basılı alan yok" instead of failing the whole call. The label truncates, so
    // 2.5 shows as "sayfa 2".
    if (n < 1 || n != std::floor(n) || n > static_cast<double>(kutular->size())) {
      sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": basılı alan yok"}});
      continue;
    }
    const auto& k = (*kutular)[static_cast<std::size_t>(n) - 1];
    // Exact measurement refuses a rotated page, while rough mode measures it anyway; a rotation of
    // 360 counts as none.
    if (!a.kaba && k.rotate % 360 != 0) {
      sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": PDF'te döndürülmüş"}});
    } else {
      auto alan = a.kaba ? render::basili_alan_kaba(*belge, static_cast<int>(n) - 1)
                         : render::basili_alan(*belge, static_cast<int>(n) - 1);
      if (!alan) {
        // Only a failed measurement carries "hata": true; tek_olcege_sigdir keeps that flag apart
        // from pages that merely have no ink.
        sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": " + alan.hata()}, {"hata", true}});
      } else if (!*alan) {
        sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": basılı alan yok"}});
      } else {
        // The ink box is measured from the crop box's top-left corner; the amounts are from the
        // media box's edges.
        const imposition::Kutu m = k.media, c = k.crop.value_or(k.media);
        // Crop edges are clamped to the media box. With media 0..612 × 0..792 pt and a crop from
        // x0 36 to y1 756, cx and cy are both 36 pt, which is 12.7 mm; ink starting 5 mm into the
        // crop gives l = 17.7.
        const double cx = (std::max(c.x0, m.x0) - m.x0) * kPtMm, cy = (m.y1 - std::min(c.y1, m.y1)) * kPtMm;
        const double mw = (m.x1 - m.x0) * kPtMm, mh = (m.y1 - m.y0) * kPtMm;
        // r and b come from the already rounded l, t, w and h: with mw 215.9, l 17.7 and w 100, r
        // is 98.2, so l + w + r adds up to the media width.
        const double l = onda(cx + (*alan)->x0), t = onda(cy + (*alan)->y0);
        const double w = onda((*alan)->gen()), h = onda((*alan)->yuk());
        sonuclar.push_back(
            {{"sayfa", n}, {"l", l}, {"t", t}, {"w", w}, {"h", h}, {"r", onda(mw - l - w)}, {"b", onda(mh - t - h)}});
      }
    }
    // With 12 pages, progress is sent after pages 5, 10 and 12; counting i + 1 reports the pages
    // already finished.
    if ((i + 1) % kIlerlemeAdimi == 0 || i + 1 == a.sayfalar.size())
      u.olaylar.yayinla(kOlcumOlayi, {{"biten", i + 1},
                                      {"toplam", a.sayfalar.size()},
                                      {"metin", "Sayfaların basılı alanı ölçülüyor… " + std::to_string(i + 1) + "/" +
                                                    std::to_string(a.sayfalar.size())}});
  }
  return json{{"sonuclar", std::move(sonuclar)}};
}

common::Sonuc<json> olc_depodan(Uygulama& u, const BasiliAlanArg& a) {
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto yol = store::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  // The file's path is looked up on the calling thread; only the measuring runs on the blocking
  // pool, with kOlculemedi given as the error text.
  return u.engelleyerek([&] { return olc(u, *yol, a); }, std::string(kOlculemedi));
}

}  // namespace

BasiliKesimArg BasiliKesimArg::oku(const Argumanlar& a) {
  return {a.metin("kimlik"), &a.nesne("ayarlar"), a.sayilar_secimli("konumlar"), birim_oku(a)};
}

AyarOlcumArg AyarOlcumArg::oku(const Argumanlar& a) { return {a.metin("kimlik"), &a.nesne("ayarlar"), birim_oku(a)}; }

KomutSonucu basili_alanlar(Uygulama& u, const BasiliAlanArg& a) {
  auto sonuc = olc_depodan(u, a);
  if (!sonuc) return common::Basarisiz{sonuc.hata()};
  return Yanit{std::move(*sonuc)};
}

KomutSonucu tek_olcege_sigdir(Uygulama& u, const AyarOlcumArg& a) {
  const json order = a.ayarlar->value("order", json::array());
  BasiliAlanArg olcum{a.kimlik, {}, true};
  // Non-numeric entries and pages below 1 are skipped and repeats measured once, so an order of
  // [3, 1, 3] measures pages [3, 1].
  for (const json& s : order)
    if (s.is_number() && s.get<double>() >= 1 &&
        std::find(olcum.sayfalar.begin(), olcum.sayfalar.end(), s.get<double>()) == olcum.sayfalar.end())
      olcum.sayfalar.push_back(s.get<double>());
  // Nothing measurable in `order` fails before any file is opened.
  if (olcum.sayfalar.empty()) return common::Basarisiz{std::string(kOlcekKaynakYok)};
  auto sonuc = olc_depodan(u, olcum);
  if (!sonuc) return common::Basarisiz{"Ölçüm yapılamadı: " + sonuc.hata()};
  std::map<int, SayfaOlcusu> olculer;
  for (const json& s : (*sonuc)["sonuclar"]) {
    SayfaOlcusu o;
    // "w" and "h" are always written together, so a page with a width also has a height; other
    // pages enter the map with no size.
    if (s.contains("w")) o.boyut = std::pair(s["w"].get<double>(), s["h"].get<double>());
    o.hata = s.value("hata", false);
    olculer[s["sayfa"].get<int>()] = o;
  }
  auto oneri = tek_olcek(*a.ayarlar, olculer, a.birim);
  if (!oneri) return common::Basarisiz{oneri.hata()};
  auto yeni = imposition::applySettingsPatch(*a.ayarlar, oneri->yama, a.birim);
  // An unchanged result with notices fails with the first notice; an unchanged result without
  // notices still answers with the settings.
  if (!yeni.degisti && !yeni.bildirimler.empty()) return common::Basarisiz{yeni.bildirimler.front()};
  return Yanit{json{{"ayarlar", yeni.ayarlar}, {"ileti", oneri->ileti}}};
}

KomutSonucu basili_alana_gore_kes(Uygulama& u, const BasiliKesimArg& a) {
  const json order = a.ayarlar->value("order", json::array());
  std::vector<int> konumlar;
  // Given positions that are negative, fractional or past the end of `order` are dropped silently.
  // Without `konumlar` every position is used, and `!a.konumlar` tells basili_alana_gore which
  // case applies.
  if (a.konumlar) {
    for (double k : *a.konumlar)
      if (k >= 0 && k == std::floor(k) && k < static_cast<double>(order.size()))
        konumlar.push_back(static_cast<int>(k));
  } else {
    for (std::size_t i = 0; i < order.size(); ++i) konumlar.push_back(static_cast<int>(i));
  }
  // The distinct source pages of the chosen positions, each measured once.
  BasiliAlanArg olcum{a.kimlik, {}, false};
  for (int k : konumlar)
    if (order[k].is_number() && order[k].get<double>() >= 1 &&
        std::find(olcum.sayfalar.begin(), olcum.sayfalar.end(), order[k].get<double>()) == olcum.sayfalar.end())
      olcum.sayfalar.push_back(order[k].get<double>());
  auto sonuc = olc_depodan(u, olcum);
  // An empty error text is replaced by kOlculemedi so the page always has a message to show.
  if (!sonuc) return common::Basarisiz{sonuc.hata().empty() ? std::string(kOlculemedi) : sonuc.hata()};
  std::vector<BasiliOlcu> olculer;
  for (const json& s : (*sonuc)["sonuclar"]) {
    BasiliOlcu o;
    o.sayfa = s["sayfa"].get<int>();
    if (s.contains("neden")) {
      o.neden = s["neden"].get<std::string>();
    } else {
      // A result without `neden` always carries all six margins, so these lookups find each key.
      o.l = s["l"], o.t = s["t"], o.w = s["w"], o.h = s["h"], o.r = s["r"], o.b = s["b"];
    }
    olculer.push_back(std::move(o));
  }
  auto oneri = basili_alana_gore(*a.ayarlar, konumlar, !a.konumlar, olculer, a.birim);
  if (!oneri) return common::Basarisiz{oneri.hata()};
  auto yeni = imposition::applySettingsPatch(*a.ayarlar, oneri->yama, a.birim);
  if (!yeni.degisti && !yeni.bildirimler.empty()) return common::Basarisiz{yeni.bildirimler.front()};
  return Yanit{json{{"ayarlar", yeni.ayarlar}, {"ileti", oneri->ileti}}};
}

}  // namespace kolvex::app
