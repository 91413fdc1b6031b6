/*
 * The journal's folder is an optional path guarded by a mutex and set by yazim_gunlugu_kur. Each
 * GunlukKaydi creates a randomly named entry there, writes the temporary path into it, syncs it
 * and keeps it open under an exclusive flock. The clean-up takes each entry's lock without waiting
 * and, when it gets the lock, removes the recorded temporary file and then the entry.
 */
#include "common/yazim_gunlugu.h"

#include <sys/file.h>
#include <sys/random.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace kolvex::common {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEk = ".yaziliyor";

std::mutex gunlukKilidi;
std::optional<fs::path> gunlukKlasoru;

std::optional<fs::path> klasor() {
  std::lock_guard k(gunlukKilidi);
  return gunlukKlasoru;
}

std::string rastgele_ad() {
  unsigned long long r = 0;
  (void)getrandom(&r, sizeof r, 0);
  char ad[32];
  std::snprintf(ad, sizeof ad, "yazim-%016llx", r);
  return ad;
}

}  // namespace

bool gecici_adi_mi(const fs::path& yol) {
  std::string ad = yol.filename().string();
  // The name needs a leading ".", at least one more character, and the ".yaziliyor" ending.
  return ad.size() > 1 + kEk.size() && ad.front() == '.' && ad.ends_with(kEk);
}

void yazim_gunlugu_kur(const fs::path& k) {
  std::lock_guard kilit(gunlukKilidi);
  gunlukKlasoru = k;
}

GunlukKaydi::GunlukKaydi(const fs::path& gecici) {
  auto k = klasor();
  if (!k) return;
  std::error_code hata;
  fs::create_directories(*k, hata);
  fs::path kayit = *k / rastgele_ad();
  auto d = Dosya::ac(kayit, Dosya::Kip::YazYeni);
  if (!d) return;
  // An entry that cannot be locked, written or synced is deleted; dosya_ stays empty, so the
  // destructor does nothing.
  if (::flock(d->fd(), LOCK_EX) != 0 || !d->yaz(gecici.string()) || !d->esitle()) {
    fs::remove(kayit, hata);
    return;
  }
  kayit_ = std::move(kayit);
  dosya_.emplace(std::move(*d));
}

GunlukKaydi::~GunlukKaydi() {
  std::error_code hata;
  if (dosya_) fs::remove(kayit_, hata);  // before the lock goes with the descriptor
}

void yazim_gunlugunu_temizle(const fs::path& k) {
  std::error_code hata;
  for (fs::directory_iterator it(k, hata), bitis; !hata && it != bitis; it.increment(hata)) {
    auto d = Dosya::ac(it->path(), Dosya::Kip::Oku);
    if (!d || ::flock(d->fd(), LOCK_EX | LOCK_NB) != 0) continue;  // its writer is still at work
    std::string yol(4096, '\0');
    auto n = d->oku(0, yol.data(), yol.size());
    if (!n) continue;
    yol.resize(*n);
    std::error_code yok;
    // The recorded path is checked by its file name before removal, so an entry holding any other
    // path deletes nothing but itself.
    if (!yol.empty() && gecici_adi_mi(yol)) fs::remove(yol, yok);
    fs::remove(it->path(), yok);
  }
}

}  // namespace kolvex::common
