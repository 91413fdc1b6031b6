// The label job's "Resim ölçüsü": its panel and the image pages re-sized. (Its files are added by
// komutlar_sayfa_ekle.)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/komut.h"
#include "app/komutlar_duzen.h"
#include "app/komutlar_isler.h"
#include "app/uygulama.h"
#include "common/uzunluk.h"

namespace kolvex::app {

struct ResimOlcusuArg {
  std::string id;
  std::vector<int> sayfalar;
  std::string w, h;  // as typed, in the display unit
  std::optional<common::Birim> birim;
  static ResimOlcusuArg oku(const Argumanlar& a);
};

// "Resim ölçüsü": {ayarlar, birim} → the panel's groups and presets.
KomutSonucu resim_olcusu_paneli(Uygulama& u, const AyarArg& a);
// {id, sayfalar, w, h, birim?} → {is, durum, ileti}: the pages re-sized in the job's PDF, its
// previews dropped, and the layout's cut size following as one change when every page of the order
// was re-sized.
KomutSonucu resim_olcusu_uygula(Uygulama& u, const ResimOlcusuArg& a);

}  // namespace kolvex::app
