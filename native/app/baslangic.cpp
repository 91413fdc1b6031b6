#include "app/baslangic.h"

#include "app/uygulama.h"
#include "store/kaynak_depo.h"

namespace kolvex {

void acilis_temizligi(Uygulama& u) {
  auto veri = u.veri();
  if (!veri) return;
  depo::acilista_temizle(*veri);
}

}  // namespace kolvex
