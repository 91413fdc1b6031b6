// Layout files of the job editor: the open job's settings saved to "{job name}_duzen.json", and a
// picked layout file opened into the job as one edit (workspace/duzen_dosyasi.h).
#pragma once

#include <optional>
#include <string>

#include "app/komut.h"
#include "common/uzunluk.h"

namespace kolvex::app {

struct DuzenDosyasiArg {
  std::string id;
  std::optional<common::Birim> birim;
  static DuzenDosyasiArg oku(const Argumanlar& a);
};

// The notice text, or the empty text when the save dialog was cancelled.
KomutSonucu duzen_dosyasi_kaydet(Uygulama& u, const DuzenDosyasiArg& a);
// {bildirim, durum (the editor's state)}, or null when nothing was picked.
KomutSonucu duzen_dosyasi_ac(Uygulama& u, const DuzenDosyasiArg& a);

}  // namespace kolvex::app
