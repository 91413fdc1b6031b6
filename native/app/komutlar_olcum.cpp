#include "app/komutlar_olcum.h"

#include <cmath>

#include "app/komutlar_depo.h"
#include "app/uygulama.h"
#include "common/sayi.h"
#include "imposition/kaynak_geometrisi.h"
#include "render/basili_alan.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::kopru {

namespace {

using nlohmann::json;
constexpr double kPtMm = 25.4 / 72;
// Progress is told every this many pages and at the end.
constexpr std::size_t kIlerlemeAdimi = 5;

double onda(double mm) { return ondalik_yuvarla(mm, 1); }

Sonuc<json> olc(Uygulama& u, const std::filesystem::path& yol, const BasiliAlanArg& a) {
  auto kaynak = pdf::Kaynak::dosyadan(yol);
  if (!kaynak) return Basarisiz{hata_iletisi(kaynak.hata())};
  auto kutular = dizgi::sayfa_kutulari(*kaynak);
  if (!kutular) return Basarisiz{hata_iletisi(kutular.hata())};
  auto belge = render::Belge::dosyadan(yol);
  if (!belge) return Basarisiz{"Basılı alan ölçülemedi: " + belge.hata()};

  json sonuclar = json::array();
  for (std::size_t i = 0; i < a.sayfalar.size(); ++i) {
    const double n = a.sayfalar[i];
    const std::string ad = "sayfa " + std::to_string(static_cast<long long>(n));
    if (n < 1 || n != std::floor(n) || n > static_cast<double>(kutular->size())) {
      sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": basılı alan yok"}});
      continue;
    }
    const auto& k = (*kutular)[static_cast<std::size_t>(n) - 1];
    if (k.rotate % 360 != 0) {
      sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": PDF'te döndürülmüş"}});
    } else {
      auto alan = a.kaba ? render::basili_alan_kaba(*belge, static_cast<int>(n) - 1)
                         : render::basili_alan(*belge, static_cast<int>(n) - 1);
      if (!alan) return Basarisiz{"Basılı alan ölçülemedi: " + alan.hata()};
      if (!*alan) {
        sonuclar.push_back({{"sayfa", n}, {"neden", ad + ": basılı alan yok"}});
      } else {
        // The ink box is measured from the crop box's top-left corner; the amounts are from the
        // media box's edges.
        const dizgi::Kutu m = k.media, c = k.crop.value_or(k.media);
        const double cx = (std::max(c.x0, m.x0) - m.x0) * kPtMm, cy = (m.y1 - std::min(c.y1, m.y1)) * kPtMm;
        const double mw = (m.x1 - m.x0) * kPtMm, mh = (m.y1 - m.y0) * kPtMm;
        const double l = onda(cx + (*alan)->x0), t = onda(cy + (*alan)->y0);
        const double w = onda((*alan)->gen()), h = onda((*alan)->yuk());
        sonuclar.push_back({{"sayfa", n}, {"l", l}, {"t", t}, {"w", w}, {"h", h},
                            {"r", onda(mw - l - w)}, {"b", onda(mh - t - h)}});
      }
    }
    if ((i + 1) % kIlerlemeAdimi == 0 || i + 1 == a.sayfalar.size())
      u.olaylar.yayinla(kOlcumOlayi, {{"biten", i + 1},
                                      {"toplam", a.sayfalar.size()},
                                      {"metin", "Sayfaların basılı alanı ölçülüyor… " + std::to_string(i + 1) + "/" +
                                                    std::to_string(a.sayfalar.size())}});
  }
  return json{{"sonuclar", std::move(sonuclar)}};
}

}  // namespace

KomutSonucu basili_alanlar(Uygulama& u, const BasiliAlanArg& a) {
  auto klasor = depo_klasoru(u);
  if (!klasor) return Basarisiz{klasor.hata()};
  auto yol = depo::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return Basarisiz{yol.hata()};
  auto sonuc = u.engelleyerek([&] { return olc(u, *yol, a); }, "Basılı alan ölçülemedi.");
  if (!sonuc) return Basarisiz{sonuc.hata()};
  return Yanit{std::move(*sonuc)};
}

}  // namespace kolvex::kopru
