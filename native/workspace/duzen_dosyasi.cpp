/*
 * Saves and applies layout files. layoutFileText wraps the settings and the PDF digest in a
 * versioned JSON object, dosya_ozeti hashes a file in 1 MiB reads, and layoutFilePatch chooses
 * between a full restore and a template, depending on whether the digests match.
 */
#include "workspace/duzen_dosyasi.h"

#include <fstream>

#include "common/ozet.h"
#include "imposition/ayarlar.h"
#include "workspace/sablonlar.h"

namespace kolvex::workspace {

using nlohmann::json;

std::string duzen_dosyasi_adi(const std::string& isAdi) { return isAdi + "_duzen.json"; }

std::string layoutFileText(const json& ayarlar, const std::string& pdfOzeti) {
  json d = json::object();
  d["app"] = "Kolvex";
  d["version"] = 2;
  d["config"] = ayarlar;
  d["pdfOzeti"] = pdfOzeti;
  return d.dump(2);
}

common::Sonuc<std::string> dosya_ozeti(const std::filesystem::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  if (!f) return common::Basarisiz{std::string("Dosya okunamadı.")};
  common::Sha256 ozet;
  std::string parca(1u << 20, '\0');
  while (f) {
    f.read(parca.data(), static_cast<std::streamsize>(parca.size()));
    // The last short read still hashes its gcount bytes. End of file ends the loop, and only bad()
    // counts as a read failure.
    ozet.ekle(std::string_view(parca.data(), static_cast<std::size_t>(f.gcount())));
  }
  if (f.bad()) return common::Basarisiz{std::string("Dosya okunamadı.")};
  return ozet.onaltilik();
}

DuzenUygulamasi layoutFilePatch(const DuzenDosyasi& dosya, const json& ayarlar, const std::string& pdfOzeti) {
  DuzenUygulamasi u;
  // An empty stored digest never matches, so files without one always take the template path.
  u.ayniPdf = !dosya.pdfOzeti.empty() && dosya.pdfOzeti == pdfOzeti;
  if (u.ayniPdf) {
    u.yama = dosya.config;
    // The job keeps its own page geometries even when everything else is restored.
    u.yama.erase("pageGeometries");
  } else {
    u.yama = applyTemplate(dosya.config, ayarlar);
  }
  imposition::montaji_duzelt(u.yama);
  return u;
}

}  // namespace kolvex::workspace
