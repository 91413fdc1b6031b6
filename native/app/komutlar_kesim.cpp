/*
 * Keeps one hot folder per cutting-machine profile in the app's data store and writes cut files
 * into them. Each command reads the whole map with kayitlar. Choosing a folder replaces that
 * profile's entry and saves the map back, and kesime_gonder refuses a profile that has no entry
 * yet. Choosing and sending check the profile with gecerli_profil; forgetting passes it on
 * unchecked.
 */
#include "app/komutlar_kesim.h"

#include "app/kesim_klasoru.h"
#include "app/uygulama.h"
#include "common/ileti.h"
#include "common/utf8.h"

namespace kolvex::app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kGecersizMakine = "Geçersiz kesim makinesi.";

}  // namespace

// The profile and data store are checked before the dialog opens, so a bad profile never prompts
// the user. A cancel answers null and leaves the map as it was.
KomutSonucu kesim_klasoru_sec(Uygulama& u, const MakineArg& a) {
  if (!gecerli_profil(a.profil)) return common::Basarisiz{std::string(kGecersizMakine)};
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  auto secilen = u.diyaloglar->klasor_sec("Kesim yazılımının izlediği klasörü seç");
  if (!secilen) return common::Basarisiz{common::ileti("Klasör kullanılamıyor: {}", secilen.hata())};
  if (!*secilen) return Yanit{nullptr};
  std::error_code hata;
  // The error_code overload makes a failing check return false instead of throwing, so an
  // unreadable path is also reported as not a folder.
  if (!fs::is_directory(**secilen, hata)) return common::Basarisiz{"Seçilen yer bir klasör değil."};
  std::string yol = common::utf8_onar((*secilen)->string());
  KesimKlasorleri k = kayitlar(*veri);
  k[a.profil] = yol;
  if (auto y = kaydet(*veri, k); !y) return common::Basarisiz{y.hata()};
  return Yanit{json(yol)};
}

KomutSonucu kesim_klasorleri(Uygulama& u) {
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  return Yanit{json(kayitlar(*veri))};
}

KomutSonucu kesim_klasorunu_unut(Uygulama& u, const MakineArg& a) {
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  if (auto y = app::kesim_klasorunu_unut(*veri, a.profil); !y) return common::Basarisiz{y.hata()};
  return Yanit{nullptr};
}

KomutSonucu kesime_gonder(Uygulama& u, const HamIstek& istek) {
  // An empty body is refused before the profile or the stored folders are looked at.
  if (istek.govde.empty()) return common::Basarisiz{std::string(kGonderilecekVeriYok)};
  std::string profil(istek.metin("x-profil").value_or(""));
  if (!gecerli_profil(profil)) return common::Basarisiz{std::string(kGecersizMakine)};
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  KesimKlasorleri k = kayitlar(*veri);
  auto klasor = k.find(profil);
  if (klasor == k.end()) {
    return common::Basarisiz{"Bu kesim makinesi için klasör seçilmemiş. Ayarlar → Kesim makineleri'nden klasör seç."};
  }
  // Missing "x-ek" and "x-uzanti" headers pass on as empty strings; kesime_yaz picks the final
  // name, which is sent back as `ad`.
  auto ad = kesime_yaz(klasor->second, istek.yuzdeli("x-ad"), istek.metin("x-ek").value_or(""),
                       istek.metin("x-uzanti").value_or(""), istek.govde);
  if (!ad) return common::Basarisiz{ad.hata()};
  return Yanit{json{{"saved", true}, {"ad", *ad}}};
}

}  // namespace kolvex::app
