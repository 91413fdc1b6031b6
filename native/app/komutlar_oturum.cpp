#include "app/komutlar_oturum.h"

#include "app/uygulama.h"
#include "store/kaynak_depo.h"

namespace kolvex::kopru {

namespace fs = std::filesystem;
using nlohmann::json;

KomutSonucu iskeletli_basla(Uygulama& u, const BaslaArg& a) {
  auto veri = u.veri();
  if (!veri) return Basarisiz{veri.hata()};
  auto oturum = iskeletli::oturum_kur(*veri, a.kaynaklar, a.amac);
  if (!oturum) return Basarisiz{oturum.hata()};
  auto kimlik = oturum->kimlik;
  auto dosya = oturum->dosya;
  auto harita = u.oturumlar.kilitle();
  if (!harita) {
    std::error_code yok;
    fs::remove(dosya, yok);
    return Basarisiz{harita.hata()};
  }
  (**harita)[kimlik] = std::make_shared<Oturum>(std::move(*oturum));
  return Yanit{json(kimlik)};
}

KomutSonucu iskeletli_parca(Uygulama& u, const HamIstek& istek) {
  auto kimlik = istek.metin("x-oturum");
  auto konum = istek.sayi("x-konum");
  if (!kimlik || !konum) return Basarisiz{"Geçersiz yazım konumu."};
  auto harita = u.oturumlar.kilitle();
  if (!harita) return Basarisiz{harita.hata()};
  auto it = (*harita)->find(std::string(*kimlik));
  if (it == (*harita)->end()) return Basarisiz{iskeletli::kOturumYok};
  auto alinan = iskeletli::parca_ekle(*it->second, *konum, istek.govde);
  if (!alinan) return Basarisiz{alinan.hata()};
  return Yanit{json(*alinan)};
}

Sonuc<std::shared_ptr<Oturum>> oturumu_al(Uygulama& u, const std::string& kimlik) {
  auto harita = u.oturumlar.kilitle();
  if (!harita) return Basarisiz{harita.hata()};
  auto it = (*harita)->find(kimlik);
  if (it == (*harita)->end()) return Basarisiz{iskeletli::kOturumYok};
  auto oturum = std::move(it->second);
  (*harita)->erase(it);
  return oturum;
}

KomutSonucu iskeletli_iptal(Uygulama& u, const OturumArg& a) {
  auto oturum = oturumu_al(u, a.oturum);
  if (!oturum) return Basarisiz{oturum.hata()};
  std::error_code hata;
  fs::remove((*oturum)->dosya, hata);
  if (hata) return Basarisiz{depo::disk_iletisi("Geçici dosya silinemedi", hata, std::nullopt)};
  return Yanit{nullptr};
}

}  // namespace kolvex::kopru
