// Export sessions over the bridge: start, receive parts, and take a session out exactly once, to
// save it as an export, store it as a job source, or cancel it.
#pragma once

#include <memory>

#include "app/kayit_hedefi.h"
#include "app/komut.h"
#include "store/oturum.h"

namespace kolvex::app {

struct BaslaArg {
  std::vector<std::string> kaynaklar;
  std::string amac;
  static BaslaArg oku(const Argumanlar& a) { return {a.metinler("kaynaklar"), a.metin("amac")}; }
};
struct OturumArg {
  std::string oturum;
  static OturumArg oku(const Argumanlar& a) { return {a.metin("oturum")}; }
};

struct KaydetArg {
  std::string oturum;
  KayitHedefi hedef;
  static KaydetArg oku(const Argumanlar& a) { return {a.metin("oturum"), KayitHedefi::oku(a.deger("hedef"))}; }
};
struct DepoyaArg {
  std::string oturum, kimlik;
  static DepoyaArg oku(const Argumanlar& a) { return {a.metin("oturum"), a.metin("kimlik")}; }
};

KomutSonucu iskeletli_basla(Uygulama& u, const BaslaArg& a);
KomutSonucu iskeletli_parca(Uygulama& u, const HamIstek& istek);
KomutSonucu iskeletli_kaydet(Uygulama& u, const KaydetArg& a);
KomutSonucu iskeletli_depoya(Uygulama& u, const DepoyaArg& a);
KomutSonucu iskeletli_iptal(Uygulama& u, const OturumArg& a);

// Removes the session from the map and hands it over, so that it is used exactly once.
common::Sonuc<std::shared_ptr<store::Oturum>> oturumu_al(Uygulama& u, const std::string& kimlik);

}  // namespace kolvex::app
