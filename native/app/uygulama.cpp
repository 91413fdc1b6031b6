#include "app/uygulama.h"

#include "app/duzenleyiciler.h"
#include "app/onizleme_servisi.h"
#include "app/veri_klasoru.h"
#include "workspace/kutuphane.h"

namespace kolvex {

Uygulama::Uygulama()
    : duzenleyiciler(std::make_unique<kopru::Duzenleyiciler>()), onizleme(std::make_unique<onizleme::Servis>(olaylar)) {}
Uygulama::~Uygulama() = default;

Sonuc<std::filesystem::path> Uygulama::veri() const { return data_dir(veriKlasoru); }

Sonuc<isler::Kutuphane*> Uygulama::kutuphane() {
  std::lock_guard k(kutuphaneKilidi_);
  if (!kutuphane_) {
    auto v = veri();
    if (!v) return Basarisiz{v.hata()};
    kutuphane_ = std::make_unique<isler::Kutuphane>(*v);
  }
  return kutuphane_.get();
}

}  // namespace kolvex
