/*
 * Runs the start-up clean-ups in a fixed order when a data folder exists: the write journal is
 * cleaned before it is set up again, then the store, the sessions and the library's orphan PDFs.
 */
#include "app/baslangic.h"

#include "app/uygulama.h"
#include "common/yazim_gunlugu.h"
#include "store/kaynak_depo.h"
#include "store/oturum.h"
#include "workspace/kutuphane.h"

namespace kolvex::app {

void acilis_temizligi(Uygulama& u) {
  auto veri = u.veri();
  if (!veri) return;
  const auto gunluk = *veri / "yazimlar";
  common::yazim_gunlugunu_temizle(gunluk);
  common::yazim_gunlugu_kur(gunluk);
  store::acilista_temizle(*veri);
  store::oturumlari_temizle(*veri);
  if (auto k = u.kutuphane()) (*k)->yetim_pdfleri_temizle();
}

}  // namespace kolvex::app
