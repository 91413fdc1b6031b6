/*
 * Builds the state every command handler shares and opens the job library on first use. The
 * constructor hands the editors a callback that draws previews through this same object, gives the
 * preview service the event sink (declared before it, so it already exists), and sizes the sticker
 * engine from the machine's thread count.
 */
#include "app/uygulama.h"

#include <algorithm>
#include <thread>

#include "app/duzenleyiciler.h"
#include "app/komutlar_onizleme.h"
#include "app/onizleme_servisi.h"
#include "app/veri_klasoru.h"
#include "labels/sticker_isi.h"
#include "workspace/kutuphane.h"

namespace kolvex::app {

// Sticker workers are the hardware thread count clamped to 2..5, minus one: 8 threads give 4, and
// an unknown count (0) gives 1.
Uygulama::Uygulama()
    : duzenleyiciler(std::make_unique<Duzenleyiciler>(
          [this](const std::string& id, const nlohmann::json& ayarlar) { onizlemeyi_onden_ciz(*this, id, ayarlar); })),
      onizleme(std::make_unique<Servis>(olaylar)),
      sticker(std::make_unique<labels::StickerMotoru>(
          std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 5) - 1)) {}
Uygulama::~Uygulama() = default;

common::Sonuc<std::filesystem::path> Uygulama::veri() const { return data_dir(veriKlasoru); }

common::Sonuc<workspace::Kutuphane*> Uygulama::kutuphane() {
  std::lock_guard k(kutuphaneKilidi_);
  // A failed `veri()` leaves the library unset, so the next call tries again; the lock keeps
  // concurrent handlers to one instance.
  if (!kutuphane_) {
    auto v = veri();
    if (!v) return common::Basarisiz{v.hata()};
    kutuphane_ = std::make_unique<workspace::Kutuphane>(*v);
  }
  return kutuphane_.get();
}

}  // namespace kolvex::app
