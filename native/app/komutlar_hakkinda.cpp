/*
 * Builds the about box's list of linked libraries. Each entry has the library's name, version,
 * licence name and the file holding the licence text. Versions come from each library's runtime
 * call or compile-time macros. The shell reports the window's libraries, and render's own list is
 * appended. The result is a JSON array.
 */
#include "app/komutlar_hakkinda.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <httplib.h>
#include <jconfig.h>
#include <openssl/crypto.h>
#include <sqlite3.h>
#include <unicode/uversion.h>
#include <zint.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "app/kabuk.h"
#include "render/surumler.h"

namespace kolvex::app {

namespace {

// Joins three numbers as "a.b.c": 2, 13, 2 gives "2.13.2".
std::string noktali(unsigned a, unsigned b, unsigned c) {
  return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

// The two-level macro lets the argument expand first, so KOLVEX_METIN(LIBJPEG_TURBO_VERSION) gives
// the macro's value as text; a single level would give its name.
#define KOLVEX_METIN_(x) #x
#define KOLVEX_METIN(x) KOLVEX_METIN_(x)

std::string icu_surumu() {
  // ICU gives its version as an array; u_versionToString formats it into a buffer sized by
  // U_MAX_VERSION_STRING_LENGTH.
  UVersionInfo v;
  u_getVersion(v);
  char metin[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(v, metin);
  return metin;
}

}  // namespace

// Every library the program links, and nothing it does not: a library added to the build is
// added here with its licence text under ui/public/lisanslar.
KomutSonucu acik_kaynak_bilesenleri(Uygulama&) {
  // The single integer is split below as n/10000, n/100%100 and n%100, so 21201 gives "2.12.1".
  const int zint = ZBarcode_Version();
  // The window's libraries are in the shell's module; their versions are its to tell.
  const auto pencere = kabuk();
  std::vector<render::KutuphaneSurumu> bilesenler = {
      {"cpp-httplib", CPPHTTPLIB_VERSION, "MIT", "cpp-httplib.txt"},
      {"FreeType", noktali(FREETYPE_MAJOR, FREETYPE_MINOR, FREETYPE_PATCH), "FTL or GPL-2.0-or-later", "freetype.txt"},
      {"GTK", pencere ? (*pencere)->gtk_surumu() : "", "LGPL-2.1-or-later", "gtk.txt"},
      {"HarfBuzz", hb_version_string(), "MIT", "harfbuzz.txt"},
      {"ICU", icu_surumu(), "Unicode (ICU)", "icu.txt"},
      {"libjpeg-turbo", KOLVEX_METIN(LIBJPEG_TURBO_VERSION), "IJG, BSD-3-Clause, Zlib", "libjpeg-turbo.txt"},
      {"JSON for Modern C++",
       noktali(NLOHMANN_JSON_VERSION_MAJOR, NLOHMANN_JSON_VERSION_MINOR, NLOHMANN_JSON_VERSION_PATCH), "MIT",
       "nlohmann-json.txt"},
      {"OpenSSL (libcrypto)", OpenSSL_version(OPENSSL_VERSION_STRING), "Apache-2.0", "openssl.txt"},
      {"SQLite", sqlite3_libversion(), "Public Domain", "sqlite.txt"},
      {"WebKitGTK", pencere ? (*pencere)->webkit_surumu() : "", "BSD-2-Clause, LGPL-2.1-or-later", "webkitgtk.txt"},
      {"zint", noktali(zint / 10000, zint / 100 % 100, zint % 100), "BSD-3-Clause", "zint.txt"},
      {"zlib", zlibVersion(), "Zlib", "zlib.txt"},
  };
  nlohmann::json liste = nlohmann::json::array();
  // render's entries come after the fixed ones, so the list keeps that order.
  for (auto& b : render::kutuphane_surumleri()) bilesenler.push_back(std::move(b));
  for (const auto& b : bilesenler) {
    liste.push_back({{"ad", b.ad}, {"surum", b.surum}, {"lisans", b.lisans}, {"dosya", b.dosya}});
  }
  return Yanit{liste};
}

}  // namespace kolvex::app
