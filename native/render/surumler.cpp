/*
 * Lists the name, version, licence and licence-file name of each library bundled with the
 * rasteriser, taking versions from their headers or runtime calls.
 */
#include "render/surumler.h"

#include <jbig2.h>
#include <mujs.h>
#include <mupdf/fitz/version.h>
#include <openjpeg.h>

namespace kolvex::render {

std::vector<KutuphaneSurumu> kutuphane_surumleri() {
  auto noktali = [](int a, int b, int c) {
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
  };
  // jbig2dec reports only major.minor, and Gumbo's version is left empty.
  return {
      {"MuPDF", FZ_VERSION, "AGPL-3.0-or-later", "mupdf.txt"},
      {"OpenJPEG", opj_version(), "BSD-2-Clause", "openjpeg.txt"},
      {"jbig2dec", std::to_string(JBIG2_VERSION_MAJOR) + "." + std::to_string(JBIG2_VERSION_MINOR), "AGPL-3.0-or-later",
       "jbig2dec.txt"},
      {"MuJS", noktali(JS_VERSION_MAJOR, JS_VERSION_MINOR, JS_VERSION_PATCH), "ISC", "mujs.txt"},
      {"Gumbo", "", "Apache-2.0", "gumbo.txt"},
  };
}

}  // namespace kolvex::render
