// Variable data's commands: a data file read for the import dialog, the import into the open
// editor, and the values one record prints.
#pragma once

#include <cstdint>
#include <optional>

#include "app/komut.h"

namespace kolvex::app {

struct KayitDegerleriArg {
  const nlohmann::json* vdp;
  std::int64_t kopya;
  std::optional<std::int64_t> toplamKayit;
  static KayitDegerleriArg oku(const Argumanlar& a);
};

// The largest data file the bridge takes, and its message beyond.
std::string_view veri_dosyasi_buyuk();

// Body: the file; x-ad (percent-encoded) its name; the dialog's choices x-kodlama, x-ayrac,
// x-nitelik, x-baslik ("1" or "0") and x-sayfa (percent-encoded), each guessed when absent.
KomutSonucu veri_dosyasi_oku(Uygulama& u, const HamIstek& istek);
// The same read, imported into the open editor of job x-is as one step; answers the editor's state.
KomutSonucu veri_ice_aktar(Uygulama& u, const HamIstek& istek);
KomutSonucu kayit_degerleri(Uygulama& u, const KayitDegerleriArg& a);

}  // namespace kolvex::app
