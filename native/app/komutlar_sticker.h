// The sticker job's commands: the open editor's job traced and nested as a task, with progress as
// `sticker_ilerleme` events {id, oran, metin} and cancellation; a newer run of the same job stops
// the older one.
#pragma once

#include <filesystem>
#include <string>

#include "app/komut.h"
#include "app/uygulama.h"
#include "labels/sticker_isi.h"

namespace kolvex::app {

struct StickerArg {
  std::string id;
  static StickerArg oku(const Argumanlar& a);
};

inline constexpr const char* kStickerOlayi = "sticker_ilerleme";

// The job as the sticker engine takes it: its source, settings and the areas no sticker may touch.
labels::StickerIsi sticker_isi(const std::string& id, const std::filesystem::path& kaynak, nlohmann::json ayarlar);

// {id} → {izler, yasakAlanlar, tabaka, sonuc, denetim, uyarilar} of the editor's settings in force.
KomutSonucu sticker_diz(Uygulama& u, const StickerArg& a);
// {id} → null: the job's running computation ends with "Dizim iptal edildi.".
KomutSonucu sticker_iptal(Uygulama& u, const StickerArg& a);

}  // namespace kolvex::app
