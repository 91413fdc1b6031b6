// The hot-folder commands: choosing, listing and forgetting a cutting machine's folder, and
// sending a cut file into it.
#pragma once

#include "app/komut.h"

namespace kolvex::app {

struct MakineArg {
  std::string profil;
  static MakineArg oku(const Argumanlar& a) { return {a.metin("profil")}; }
};

KomutSonucu kesim_klasoru_sec(Uygulama& u, const MakineArg& a);
KomutSonucu kesim_klasorleri(Uygulama& u);
KomutSonucu kesim_klasorunu_unut(Uygulama& u, const MakineArg& a);
KomutSonucu kesime_gonder(Uygulama& u, const HamIstek& istek);

inline constexpr std::string_view kGonderilecekVeriYok = "Gönderilecek veri alınamadı.";

}  // namespace kolvex::app
