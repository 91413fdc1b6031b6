#include "common/yerine_yaz.h"

#include <sys/random.h>

#include <cstdio>

#include "common/silici.h"

namespace kolvex {

namespace fs = std::filesystem;

namespace {

fs::path gecici_ad(const fs::path& hedef) {
  unsigned int rastgele = 0;
  (void)getrandom(&rastgele, sizeof rastgele, 0);
  char ek[16];
  std::snprintf(ek, sizeof ek, "%08x", rastgele);
  return hedef.parent_path() / ("." + hedef.filename().string() + "." + ek + ".yaziliyor");
}

Sonuc<void, std::error_code> gecici_uzerinden(const fs::path& hedef, const fs::path& gecici, Dosya::Kip kip,
                                              const DosyaYazici& yazici) {
  auto dosya = Dosya::ac(gecici, kip);
  if (!dosya) return Basarisiz{dosya.hata()};
  Silici silici(gecici);
  if (auto y = yazici(*dosya); !y) return y;
  if (auto e = dosya->esitle(); !e) return e;
  if (auto k = dosya->kapat(); !k) return k;
  std::error_code hata;
  fs::rename(gecici, hedef, hata);
  if (hata) return Basarisiz{hata};
  silici.birak();
  return {};
}

}  // namespace

Sonuc<void, std::error_code> yerine_yaz(const fs::path& hedef, const DosyaYazici& yazici) {
  return gecici_uzerinden(hedef, gecici_ad(hedef), Dosya::Kip::YazYeni, yazici);
}

Sonuc<void, std::error_code> yerine_yaz(const fs::path& hedef, const fs::path& gecici, const DosyaYazici& yazici) {
  return gecici_uzerinden(hedef, gecici, Dosya::Kip::YazSifirdan, yazici);
}

Sonuc<void, std::error_code> yerine_kopyala(const fs::path& kaynak, const fs::path& hedef) {
  auto girdi = Dosya::ac(kaynak, Dosya::Kip::Oku);
  if (!girdi) return Basarisiz{girdi.hata()};
  return yerine_yaz(hedef, [&](Dosya& cikti) -> Sonuc<void, std::error_code> {
    auto n = cikti.kopyala(*girdi);
    if (!n) return Basarisiz{n.hata()};
    return {};
  });
}

}  // namespace kolvex
