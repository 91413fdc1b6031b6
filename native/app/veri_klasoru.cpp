/*
 * Chooses the data folder and creates it with its parents. The order is the explicit choice, then
 * XDG_DATA_HOME when it is absolute, then HOME/.local/share. Only an unset or empty HOME fails the
 * lookup.
 */
#include "app/veri_klasoru.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace kolvex::app {

namespace fs = std::filesystem;

namespace {

common::Sonuc<fs::path> cozumle(const std::optional<fs::path>& secilen) {
  if (secilen) return *secilen;
  // A relative XDG_DATA_HOME is ignored and the HOME folder is used.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / kUygulamaKimligi;
  }
  const char* ev = std::getenv("HOME");
  if (!ev || !*ev) return common::Basarisiz{std::string("ev klasörü (HOME) tanımlı değil")};
  return fs::path(ev) / ".local" / "share" / kUygulamaKimligi;
}

}  // namespace

common::Sonuc<fs::path> data_dir(const std::optional<fs::path>& secilen) {
  auto yol = cozumle(secilen);
  if (!yol) return common::Basarisiz{"Uygulama klasörü bulunamadı: " + yol.hata()};
  std::error_code hata;
  // A folder that already exists is not an error; a file in its place is.
  fs::create_directories(*yol, hata);  // 0777 before the umask
  if (hata) return common::Basarisiz{"Uygulama klasörü oluşturulamadı: " + hata.message()};
  return *yol;
}

}  // namespace kolvex::app
