/*
 * Bridges the preview commands to the application's preview service. Each command that works on a
 * job's PDF first finds the stored source path through the store folder, then either passes the
 * request to the service or renders a thumbnail while blocking. A missing folder or source comes
 * back as the command's error.
 */
#include "app/komutlar_onizleme.h"

#include <algorithm>

#include "app/komutlar_depo.h"
#include "app/onizleme_servisi.h"
#include "app/onizleme_yuzu.h"
#include "app/uygulama.h"
#include "store/kaynak_depo.h"

namespace kolvex::app {

namespace {
// The detail a view may ask for: past this the pixel limit decides anyway.
constexpr std::uint64_t kEnBuyukDetay = 16000;

// The job's stored PDF.
common::Sonuc<std::filesystem::path> is_kaynagi(Uygulama& u, const std::string& kimlik) {
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  return store::kaynak_yolu(*klasor, kimlik);
}

}  // namespace

KomutSonucu onizleme_iste(Uygulama& u, const OnizlemeArg& a) {
  auto yol = is_kaynagi(u, a.kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  // The detail is clamped to 1..16000 before it is narrowed to int, so 0 becomes 1 and 100000
  // becomes 16000. The answer only says whether the service accepted the request.
  const bool kabul =
      u.onizleme->iste({a.kimlik, *yol, *a.ayarlar, a.yuz,
                        static_cast<int>(std::clamp<std::uint64_t>(a.detay, 1, kEnBuyukDetay)), a.oncelik, a.nesil});
  return Yanit{nlohmann::json{{"kabul", kabul}}};
}

KomutSonucu onizleme_resmi(Uygulama& u, const OnizlemeIdArg& a) {
  auto r = u.onizleme->resim(a.id);
  // An id the service no longer holds answers with kOnizlemeYok, not with an empty picture.
  if (!r) return common::Basarisiz{std::string(kOnizlemeYok)};
  return Yanit{Ham{r->jpeg}};
}

KomutSonucu sayfa_kucuk_resmi(Uygulama& u, const KucukResimArg& a) {
  auto yol = is_kaynagi(u, a.kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  // The page number is narrowed to int, and kOlusturulamadi is passed as the text for a render
  // that is cut short.
  auto r = u.engelleyerek([&] { return kucuk_resim(*yol, static_cast<int>(a.sayfa)); }, std::string(kOlusturulamadi));
  if (!r) return common::Basarisiz{r.hata()};
  return Yanit{Ham{std::move(*r)}};
}

void onizlemeyi_onden_ciz(Uygulama& u, const std::string& kimlik, const nlohmann::json& ayarlar) {
  // A source that cannot be found is skipped without a word, since this call has no answer to
  // carry the error.
  if (auto yol = is_kaynagi(u, kimlik)) u.onizleme->onceden(kimlik, *yol, ayarlar);
}

KomutSonucu onizleme_birak(Uygulama& u, const OnizlemeIsArg& a) {
  u.onizleme->birak(a.kimlik);
  return Yanit{nullptr};
}

}  // namespace kolvex::app
