/*
 * Replaces a file atomically. yerine_yaz first tries an unnamed file in the target's folder: the
 * caller's writer fills it, it is synced, and it is linked into place through /proc/self/fd. When
 * the target already exists, the file is linked under a hidden temporary name and renamed over the
 * target. File systems without unnamed files get a journalled hidden temporary file instead, which
 * is written, closed and renamed. bos_ada_yaz never replaces anything: it links under the first
 * candidate name that is free. On every path, a GunlukKaydi records the hidden name before it
 * exists, and a Silici removes it on an early return.
 */
#include "common/yerine_yaz.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/silici.h"
#include "common/yazim_gunlugu.h"

namespace kolvex::common {

namespace fs = std::filesystem;

namespace {

fs::path gecici_ad(const fs::path& hedef) {
  unsigned int rastgele = 0;
  (void)getrandom(&rastgele, sizeof rastgele, 0);
  char ek[16];
  std::snprintf(ek, sizeof ek, "%08x", rastgele);
  // The target "a/rapor.pdf" becomes "a/.rapor.pdf." plus 8 hex digits plus ".yaziliyor", the form
  // gecici_adi_mi accepts, so the start-up clean-up can remove it.
  return hedef.parent_path() / ("." + hedef.filename().string() + "." + ek + ".yaziliyor");
}

// A bare file name has an empty parent; "." keeps the unnamed file in the current folder.
fs::path klasoru(const fs::path& hedef) { return hedef.has_parent_path() ? hedef.parent_path() : fs::path("."); }

// Old kernels answer O_TMPFILE with EISDIR, file systems without it with EOPNOTSUPP.
bool adsiz_desteklenmiyor(const std::error_code& h) {
  return h == std::errc::operation_not_supported || h == std::errc::is_a_directory || h == std::errc::invalid_argument;
}

Sonuc<void, std::error_code> bagla(int fd, const fs::path& ad) {
  std::string kendi = "/proc/self/fd/" + std::to_string(fd);
  // AT_SYMLINK_FOLLOW makes linkat resolve the /proc entry to the open file itself rather than to
  // the link. linkat fails with EEXIST when the name is taken.
  if (::linkat(AT_FDCWD, kendi.c_str(), AT_FDCWD, ad.c_str(), AT_SYMLINK_FOLLOW) != 0)
    return Basarisiz{sistem_hatasi(errno)};
  return {};
}

// The complete unnamed file gets the target's name.
Sonuc<void, std::error_code> adlandir(const Dosya& dosya, const fs::path& hedef) {
  auto dogrudan = bagla(dosya.fd(), hedef);
  // Success, or any error other than "exists", is returned as it is.
  if (dogrudan || dogrudan.hata() != std::errc::file_exists) return dogrudan;
  // A link cannot replace a file: a temporary name for the instant before the rename.
  fs::path gecici = gecici_ad(hedef);
  GunlukKaydi kayit(gecici);
  // On failure nothing was created under the hidden name, which is why the Silici comes only after
  // this line.
  if (auto b = bagla(dosya.fd(), gecici); !b) return b;
  Silici silici(gecici);
  std::error_code hata;
  fs::rename(gecici, hedef, hata);
  if (hata) return Basarisiz{hata};
  silici.birak();
  return {};
}

Sonuc<void, std::error_code> doldur(Dosya& dosya, const DosyaYazici& yazici) {
  // esitle runs after the writer and before any name is given, and a writer's failure stops the
  // sequence before it.
  if (auto y = yazici(dosya); !y) return y;
  return dosya.esitle();
}

}  // namespace

Sonuc<void, std::error_code> adli_gecici_ile_yaz(const fs::path& hedef, const DosyaYazici& yazici) {
  fs::path gecici = gecici_ad(hedef);
  GunlukKaydi kayit(gecici);
  auto dosya = Dosya::ac(gecici, Dosya::Kip::YazYeni);
  if (!dosya) return Basarisiz{dosya.hata()};
  Silici silici(gecici);
  if (auto d = doldur(*dosya, yazici); !d) return d;
  // The file is closed before the rename, so a failure reported at close still leaves the target
  // untouched.
  if (auto k = dosya->kapat(); !k) return k;
  std::error_code hata;
  fs::rename(gecici, hedef, hata);
  if (hata) return Basarisiz{hata};
  silici.birak();
  return {};
}

Sonuc<void, std::error_code> yerine_yaz(const fs::path& hedef, const DosyaYazici& yazici) {
  auto dosya = Dosya::adsiz_ac(klasoru(hedef));
  if (!dosya) {
    // Only the three "not supported" answers fall back to a named temporary file; any other error,
    // such as missing permission, is returned.
    if (adsiz_desteklenmiyor(dosya.hata())) return adli_gecici_ile_yaz(hedef, yazici);
    return Basarisiz{dosya.hata()};
  }
  if (auto d = doldur(*dosya, yazici); !d) return d;
  return adlandir(*dosya, hedef);
}

namespace {

// Links the complete file under the first free candidate; `bagla_` links one name.
template <class B>
Sonuc<fs::path, std::error_code> ilk_bos_ada(const fs::path& klasor, const AdAdayi& adaylar, B bagla_) {
  // Candidates are asked for by index from 0. No more candidates gives EEXIST; any error other
  // than EEXIST ends the search.
  for (int i = 0;; ++i) {
    auto ad = adaylar(i);
    if (!ad) return Basarisiz{std::make_error_code(std::errc::file_exists)};
    fs::path yol = klasor / *ad;
    auto b = bagla_(yol);
    if (b) return yol;
    if (b.hata() != std::errc::file_exists) return Basarisiz{b.hata()};
  }
}

}  // namespace

Sonuc<fs::path, std::error_code> bos_ada_yaz(const fs::path& klasor, const AdAdayi& adaylar,
                                             const DosyaYazici& yazici) {
  auto dosya = Dosya::adsiz_ac(klasor);
  if (dosya) {
    if (auto d = doldur(*dosya, yazici); !d) return Basarisiz{d.hata()};
    return ilk_bos_ada(klasor, adaylar, [&](const fs::path& yol) { return bagla(dosya->fd(), yol); });
  }
  if (!adsiz_desteklenmiyor(dosya.hata())) return Basarisiz{dosya.hata()};
  // The hidden name is built from "kesim" in the folder, so it ends ".yaziliyor" like every other
  // temporary name.
  fs::path gecici = gecici_ad(klasor / "kesim");
  GunlukKaydi kayit(gecici);
  auto adli = Dosya::ac(gecici, Dosya::Kip::YazYeni);
  if (!adli) return Basarisiz{adli.hata()};
  Silici silici(gecici);
  if (auto d = doldur(*adli, yazici); !d) return Basarisiz{d.hata()};
  // birak is never called on this path. The hidden name is removed on return, after or without a
  // successful link, and only the candidate's link remains.
  if (auto k = adli->kapat(); !k) return Basarisiz{k.hata()};
  // A hard link never replaces a file; the hidden name goes with the Silici.
  return ilk_bos_ada(klasor, adaylar, [&](const fs::path& yol) -> Sonuc<void, std::error_code> {
    if (::link(gecici.c_str(), yol.c_str()) != 0) return Basarisiz{sistem_hatasi(errno)};
    return {};
  });
}

Sonuc<void, std::error_code> yerine_kopyala(const fs::path& kaynak, const fs::path& hedef) {
  auto girdi = Dosya::ac(kaynak, Dosya::Kip::Oku);
  if (!girdi) return Basarisiz{girdi.hata()};
  return yerine_yaz(hedef, [&](Dosya& cikti) -> Sonuc<void, std::error_code> {
    // The source stays open while yerine_yaz runs the writer, since the lambda holds girdi by
    // reference.
    auto n = cikti.kopyala(*girdi);
    if (!n) return Basarisiz{n.hata()};
    return {};
  });
}

}  // namespace kolvex::common
