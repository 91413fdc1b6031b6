#include "common/yerine_yaz.h"

#include <sys/random.h>

#include <cstdio>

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

}  // namespace

Sonuc<void, std::error_code> yerine_yaz(const fs::path& hedef, const DosyaYazici& yazici) {
  fs::path gecici = gecici_ad(hedef);
  auto dosya = Dosya::ac(gecici, Dosya::Kip::YazYeni);
  if (!dosya) return Basarisiz{dosya.hata()};
  auto vazgec = [&](std::error_code hata) -> Sonuc<void, std::error_code> {
    std::error_code yok;
    fs::remove(gecici, yok);
    return Basarisiz{hata};
  };
  if (auto y = yazici(*dosya); !y) return vazgec(y.hata());
  if (auto e = dosya->esitle(); !e) return vazgec(e.hata());
  if (auto k = dosya->kapat(); !k) return vazgec(k.hata());
  std::error_code hata;
  fs::rename(gecici, hedef, hata);
  if (hata) return vazgec(hata);
  return {};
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
