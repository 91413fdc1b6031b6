// The program-wide state: four objects made empty at start, each behind its own mutex, lost when
// the process ends. No code holds two of them at once.
//
// A lock whose holder left by an exception is poisoned, like a mutex whose holder crashed: the
// value may be half changed, so every later use reports the object's message instead.
#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "common/sonuc.h"

namespace kolvex::store {
struct Oturum;  // one export session
}  // namespace kolvex::store

namespace kolvex::app {

template <class T>
class Korunan {
 public:
  explicit Korunan(std::string zehirliMesaj) : zehirliMesaj_(std::move(zehirliMesaj)) {}

  class Erisim {
   public:
    Erisim(Korunan& sahip) : sahip_(&sahip), kilit_(sahip.kilit_), istisnalar_(std::uncaught_exceptions()) {}
    Erisim(Erisim&& o) noexcept = default;
    ~Erisim() {
      if (sahip_ && kilit_.owns_lock() && std::uncaught_exceptions() > istisnalar_) sahip_->zehirli_ = true;
    }
    T& operator*() { return sahip_->deger_; }
    T* operator->() { return &sahip_->deger_; }

   private:
    Korunan* sahip_;
    std::unique_lock<std::mutex> kilit_;
    int istisnalar_;
  };

  common::Sonuc<Erisim> kilitle() {
    Erisim e(*this);
    if (zehirli_) return common::Basarisiz{zehirliMesaj_};
    return e;
  }

 private:
  std::string zehirliMesaj_;
  std::mutex kilit_;
  bool zehirli_ = false;
  T deger_{};
};

struct SistemTarama;  // the installed-font scan

// The last scan of the installed fonts.
struct SistemYaziOnbellek : Korunan<std::shared_ptr<const SistemTarama>> {
  SistemYaziOnbellek() : Korunan("Yazı tipleri okunamadı.") {}
};
// The last PDF the user saved through a save dialog.
struct SonKayit : Korunan<std::optional<std::filesystem::path>> {
  SonKayit() : Korunan("Kayıt durumu okunamadı.") {}
};
// The export folder chosen for the current batch.
struct ExportDir : Korunan<std::optional<std::filesystem::path>> {
  ExportDir() : Korunan("Klasör durumu okunamadı.") {}
};
// The open export sessions by id.
struct Oturumlar : Korunan<std::map<std::string, std::shared_ptr<store::Oturum>>> {
  Oturumlar() : Korunan("Kayıt durumu okunamadı.") {}
};

}  // namespace kolvex::app
