// The sticker job's commands: the open editor's job traced and nested as a task, with progress as
// `sticker_ilerleme` events {id, oran, metin} and cancellation; a newer run of the same job stops
// the older one.
#pragma once

#include <string>

#include "app/komut.h"
#include "app/uygulama.h"

namespace kolvex::app {

struct StickerArg {
  std::string id;
  static StickerArg oku(const Argumanlar& a);
};

inline constexpr const char* kStickerOlayi = "sticker_ilerleme";

// {id} → {izler, yasakAlanlar, tabaka, sonuc, denetim, uyarilar} of the editor's settings in force.
KomutSonucu sticker_diz(Uygulama& u, const StickerArg& a);
// {id} → null: the job's running computation ends with "Dizim iptal edildi.".
KomutSonucu sticker_iptal(Uygulama& u, const StickerArg& a);

}  // namespace kolvex::app
