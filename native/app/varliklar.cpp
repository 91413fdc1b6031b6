/*
 * Finds the built-in interface files by path and names a content type for a path by its extension.
 * An unknown path gets the entry page, so routes the page handles itself still load it.
 */
#include "app/varliklar.h"

#include <algorithm>

namespace kolvex::app {

const Varlik* varlik_bul(std::string_view yol) {
  auto tablo = gomulu_varliklar();
  const Varlik* giris = nullptr;
  for (const auto& v : tablo) {
    // The scan goes on past "index.html", so an exact match later in the table still wins; a table
    // without "index.html" gives null for unknown paths.
    if (v.yol == yol) return &v;
    if (v.yol == "index.html") giris = &v;
  }
  return giris;
}

std::string_view icerik_turu(std::string_view yol) {
  struct Tur {
    std::string_view uzanti, tur;
  };
  static constexpr Tur turler[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".icc", "application/vnd.iccprofile"},
      {".json", "application/json"},
      {".wasm", "application/wasm"},
      {".pdf", "application/pdf"},
  };
  // Matched by suffix and case as written: "a.min.js" is JavaScript, ".PNG" falls to octet-stream.
  for (const auto& t : turler) {
    if (yol.ends_with(t.uzanti)) return t.tur;
  }
  return "application/octet-stream";
}

}  // namespace kolvex::app
