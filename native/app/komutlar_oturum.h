// Export sessions over the bridge: start, receive parts, and take a session out to cancel it.
#pragma once

#include <memory>

#include "app/komut.h"
#include "store/oturum.h"

namespace kolvex::kopru {

struct BaslaArg {
  std::vector<std::string> kaynaklar;
  std::string amac;
  static BaslaArg oku(const Argumanlar& a) { return {a.metinler("kaynaklar"), a.metin("amac")}; }
};
struct OturumArg {
  std::string oturum;
  static OturumArg oku(const Argumanlar& a) { return {a.metin("oturum")}; }
};

KomutSonucu iskeletli_basla(Uygulama& u, const BaslaArg& a);
KomutSonucu iskeletli_parca(Uygulama& u, const HamIstek& istek);
KomutSonucu iskeletli_iptal(Uygulama& u, const OturumArg& a);

// Removes the session from the map and hands it over, so that it is used exactly once.
Sonuc<std::shared_ptr<Oturum>> oturumu_al(Uygulama& u, const std::string& kimlik);

}  // namespace kolvex::kopru
