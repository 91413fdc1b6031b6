/*
 * Serves skeleton and page data of stored sources as raw bytes. Each command resolves the store
 * folder and the source path or paths, runs the PDF work on the blocking pool through
 * engelleyerek, and returns the bytes in Ham. A failure at any step is returned as it is.
 */
#include "app/komutlar_iskelet.h"

#include "app/basliklar.h"
#include "app/komutlar_depo.h"
#include "app/uygulama.h"
#include "store/doldurma.h"
#include "store/kaynak_depo.h"

namespace kolvex::app {

KomutSonucu kaynak_iskeleti(Uygulama& u, const IskeletArg& a) {
  // A source index at or above kEnCokKaynak is refused before the disk is touched.
  if (a.kaynakNo >= store::kEnCokKaynak) return common::Basarisiz{"Geçersiz kaynak sırası."};
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto yol = store::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  // kYaridaKaldi is passed as engelleyerek's failure text.
  auto iskelet = u.engelleyerek([&] { return store::iskelet_cikar(*yol, a.kaynakNo); }, std::string(kYaridaKaldi));
  if (!iskelet) return common::Basarisiz{iskelet.hata()};
  return Yanit{Ham{std::move(*iskelet)}};
}

KomutSonucu sayfa_pdf(Uygulama& u, const SayfaArg& a) {
  // Page 0 is refused here.
  if (a.sayfa == 0) return common::Basarisiz{std::string(store::kGecersizSayfa)};
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto yol = store::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  auto pdf = u.engelleyerek([&] { return store::sayfa_cikar(*yol, a.sayfa, a.enCok); }, std::string(kYaridaKaldi));
  if (!pdf) return common::Basarisiz{pdf.hata()};
  return Yanit{Ham{std::move(*pdf)}};
}

KomutSonucu iskelet_doldur(Uygulama& u, const HamIstek& istek) {
  // The "x-kaynaklar" header holds comma-separated ids; without it, an empty list goes to
  // store::yollar.
  auto liste = istek.metin("x-kaynaklar");
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto yollar = store::yollar(*klasor, liste ? virgulle_bol(*liste) : std::vector<std::string>{});
  if (!yollar) return common::Basarisiz{yollar.hata()};
  // The request body is filled in memory against the resolved paths.
  auto dolu = u.engelleyerek([&] { return store::doldur_bellege(*yollar, istek.govde); }, std::string(kYaridaKaldi));
  if (!dolu) return common::Basarisiz{dolu.hata()};
  return Yanit{Ham{std::move(*dolu)}};
}

}  // namespace kolvex::app
