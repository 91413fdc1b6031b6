#include "app/komutlar_iskelet.h"

#include "app/basliklar.h"
#include "app/komutlar_depo.h"
#include "app/uygulama.h"
#include "store/doldurma.h"
#include "store/kaynak_depo.h"

namespace kolvex::kopru {

KomutSonucu kaynak_iskeleti(Uygulama& u, const IskeletArg& a) {
  if (a.kaynakNo >= iskeletli::kEnCokKaynak) return Basarisiz{"Geçersiz kaynak sırası."};
  auto klasor = depo_klasoru(u);
  if (!klasor) return Basarisiz{klasor.hata()};
  auto yol = depo::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return Basarisiz{yol.hata()};
  auto iskelet = u.engelleyerek([&] { return iskeletli::iskelet_cikar(*yol, a.kaynakNo); }, std::string(kYaridaKaldi));
  if (!iskelet) return Basarisiz{iskelet.hata()};
  return Yanit{Ham{std::move(*iskelet)}};
}

KomutSonucu sayfa_pdf(Uygulama& u, const SayfaArg& a) {
  if (a.sayfa == 0) return Basarisiz{std::string(iskeletli::kGecersizSayfa)};
  auto klasor = depo_klasoru(u);
  if (!klasor) return Basarisiz{klasor.hata()};
  auto yol = depo::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return Basarisiz{yol.hata()};
  auto pdf = u.engelleyerek([&] { return iskeletli::sayfa_cikar(*yol, a.sayfa, a.enCok); }, std::string(kYaridaKaldi));
  if (!pdf) return Basarisiz{pdf.hata()};
  return Yanit{Ham{std::move(*pdf)}};
}

KomutSonucu iskelet_doldur(Uygulama& u, const HamIstek& istek) {
  auto liste = istek.metin("x-kaynaklar");
  auto klasor = depo_klasoru(u);
  if (!klasor) return Basarisiz{klasor.hata()};
  auto yollar = iskeletli::yollar(*klasor, liste ? virgulle_bol(*liste) : std::vector<std::string>{});
  if (!yollar) return Basarisiz{yollar.hata()};
  auto dolu = u.engelleyerek([&] { return iskeletli::doldur_bellege(*yollar, istek.govde); }, std::string(kYaridaKaldi));
  if (!dolu) return Basarisiz{dolu.hata()};
  return Yanit{Ham{std::move(*dolu)}};
}

}  // namespace kolvex::kopru
