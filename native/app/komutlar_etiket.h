// The label job's commands: files added to it in one batch from the native picker. The new pages
// and their image records reach the open editor as one change (an empty job takes the settings of
// its new PDF), so the page mirrors the editor's answer.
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

struct EtiketArg {
  std::string id;
  std::optional<common::Birim> birim;
  static EtiketArg oku(const Argumanlar& a);
};

// {id, birim?} → {is (the stored job), durum (the editor's state), eklenen, hatalar}, or null when
// no file was chosen. Progress goes out as `etiket_ekleme` {id, biten, toplam, metin}.
KomutSonucu etiket_dosyalari_ekle(Uygulama& u, const EtiketArg& a);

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
