// What every command handler can reach: the four state objects (made in this order at start),
// the data folder, events, the pools and the shell's dialogs and window.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/diyaloglar.h"
#include "app/durum.h"
#include "app/olaylar.h"
#include "app/pencere.h"
#include "common/is_havuzu.h"
#include "common/sonuc.h"

namespace kolvex::workspace {
class Kutuphane;
}
namespace kolvex::app {
class Servis;
}
namespace kolvex::app {
class Duzenleyiciler;
}
namespace kolvex::labels {
class StickerMotoru;
}

namespace kolvex::app {

struct Uygulama {
  SistemYaziOnbellek sistemYazi;
  SonKayit sonKayit;
  ExportDir exportDir;
  Oturumlar oturumlar;

  std::optional<std::filesystem::path> veriKlasoru;  // --veri; else the per-user folder
  // The open job editors, by job id; before the pools, like the library.
  std::unique_ptr<Duzenleyiciler> duzenleyiciler;

 private:
  // Before the pools: a task still running at the end finds the library there until they join.
  std::mutex kutuphaneKilidi_;
  std::unique_ptr<workspace::Kutuphane> kutuphane_;

 public:
  Olaylar olaylar;
  common::IsHavuzu gorevler{2, 32};       // the commands' tasks
  common::IsHavuzu engelleyenler{0, 64};  // long file and PDF work
  std::unique_ptr<Servis> onizleme;       // face pictures; after olaylar, which it reports to
  // Sticker jobs traced and nested, with their caches; the running computation of each job by id.
  std::unique_ptr<labels::StickerMotoru> sticker;
  Korunan<std::map<std::string, std::shared_ptr<std::atomic<bool>>>> stickerIptalleri{"Sticker dizimi durdurulamadı."};
  Diyaloglar* diyaloglar = nullptr;
  Pencere* pencere = nullptr;                             // none in the headless server
  std::function<void(const std::string&)> denemeGunlugu;  // --deneme-gunluk; empty otherwise

  common::Sonuc<std::filesystem::path> veri() const;
  // The job library on the data folder, opened at first use; it keeps its own locks.
  common::Sonuc<workspace::Kutuphane*> kutuphane();
  // Files chosen with the native picker, by the token the page got for each; a new choice
  // replaces the old ones.
  Korunan<std::map<std::string, std::filesystem::path>> secilenDosyalar{"Seçilen dosyalar okunamadı."};
  // The files of the last drop on the desktop window, as the shell got them. A dropped file the
  // page names by name and size is read from here like a picked one instead of being uploaded.
  Korunan<std::vector<std::filesystem::path>> birakilanDosyalar{"Bırakılan dosyalar okunamadı."};
  // Runs `is` on the blocking pool and waits for it; a thread that dies gives `olumMesaji`.
  template <class F>
  auto engelleyerek(F is, const std::string& olumMesaji) -> decltype(is());
  void gunluk(const std::string& satir) const {
    if (denemeGunlugu) denemeGunlugu(satir);
  }

  Uygulama();
  ~Uygulama();
};

template <class F>
auto Uygulama::engelleyerek(F is, const std::string& olumMesaji) -> decltype(is()) {
  auto gelecek = engelleyenler.gonder(std::move(is));
  try {
    return gelecek.get();
  } catch (...) {
    return common::Basarisiz{olumMesaji};
  }
}

}  // namespace kolvex::app
