// The shell's own commands: window functions, native message dialogs and opening links.
#pragma once

#include "app/komut.h"

namespace kolvex::app {

// Both take no arguments and answer null, or fail when there is no window.
KomutSonucu pencere_dikkat(Uygulama& u);
KomutSonucu pencere_kapat(Uygulama& u);

struct BaslikArg {
  std::string baslik;
  static BaslikArg oku(const Argumanlar& a) { return {a.metin("baslik")}; }
};
KomutSonucu pencere_basligi(Uygulama& u, const BaslikArg& a);

// An absent `yuzde` stays nullopt, which pencere_ilerlemesi turns into clearing the progress.
struct IlerlemeArg {
  std::optional<std::uint32_t> yuzde;
  static IlerlemeArg oku(const Argumanlar& a) { return {a.u32_secimli("yuzde")}; }
};
KomutSonucu pencere_ilerlemesi(Uygulama& u, const IlerlemeArg& a);

// `acik` is required; pencere_kapatma_onayi passes it to kapatmayi_yakala as it is.
struct AcikArg {
  bool acik;
  static AcikArg oku(const Argumanlar& a) { return {a.mantik("acik")}; }
};
KomutSonucu pencere_kapatma_onayi(Uygulama& u, const AcikArg& a);

// `oran` is read without a check; pencere_yakinligi accepts only 0.25 to 5.
struct OranArg {
  double oran;
  static OranArg oku(const Argumanlar& a) { return {a.sayi("oran")}; }
};
KomutSonucu pencere_yakinligi(Uygulama& u, const OranArg& a);

// Any text is read here; baglanti_ac lets through only http, https and mailto addresses.
struct AdresArg {
  std::string adres;
  static AdresArg oku(const Argumanlar& a) { return {a.metin("adres")}; }
};
KomutSonucu baglanti_ac(Uygulama& u, const AdresArg& a);

struct DiyalogArg {
  std::string baslik, metin;
  static DiyalogArg oku(const Argumanlar& a) { return {a.metin("baslik"), a.metin("metin")}; }
};
KomutSonucu mesaj_goster(Uygulama& u, const DiyalogArg& a);
KomutSonucu onay_sor(Uygulama& u, const DiyalogArg& a);

}  // namespace kolvex::app
