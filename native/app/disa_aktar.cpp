/*
 * Runs the window's export from the command line. Flag pairs are parsed, the settings JSON is
 * read, and the source PDF is opened and recorded. The stored settings are laid over that record's
 * defaults, and preference defaults fill the options that were not given. Then compose::disa_aktar
 * writes through a target that puts one file at the named path and several beside it. Usage errors
 * return 2, and every read or export failure returns 1.
 */
#include "app/disa_aktar.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/json_okuma.h"
#include "compose/disa_aktarim.h"
#include "imposition/ayarlar.h"
#include "imposition/kaynak_geometrisi.h"
#include "imposition/tercihler.h"
#include "store/pdf_iletisi.h"

namespace kolvex::app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The target the user named, and its folder for several files.
class KomutHedefi final : public compose::DisaHedef {
 public:
  explicit KomutHedefi(fs::path hedef) : hedef_(std::move(hedef)) {}
  // Any file name resolves to the given target path.
  common::Sonuc<std::optional<fs::path>> dosya(const std::string&) override { return std::optional(hedef_); }
  common::Sonuc<std::optional<fs::path>> klasor(const std::string&) override {
    // A bare file name has no parent, so its folder is the working directory.
    return std::optional(hedef_.has_parent_path() ? hedef_.parent_path() : fs::path("."));
  }

 private:
  fs::path hedef_;
};

// PDF errors use the store's message; other errors carry their own text.
std::string hata_metni(const compose::DizgiHatasi& h) { return h.pdf ? store::hata_iletisi(*h.pdf) : h.ileti; }

// A whole number that fits in 64 bits, and nothing else.
std::optional<std::int64_t> tam_sayi(std::string_view metin) {
  std::int64_t n = 0;
  auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), n);
  // from_chars rejects a leading "+" or space, and trailing text is refused, so "12a" is absent.
  if (hata != std::errc() || son != metin.data() + metin.size()) return std::nullopt;
  return n;
}

}  // namespace

int disa_aktar(const std::vector<std::string_view>& a) {
  std::optional<fs::path> ayar, kaynak, hedef;
  std::optional<std::int64_t> an;
  std::optional<bool> pdfx4;
  // An odd number of arguments is a usage error; the loop never reads the unpaired last one.
  bool yanlis = a.size() % 2;
  for (std::size_t i = 0; i + 1 < a.size(); i += 2) {
    if (a[i] == "--ayar")
      ayar = fs::path(a[i + 1]);
    else if (a[i] == "--kaynak")
      kaynak = fs::path(a[i + 1]);
    else if (a[i] == "--hedef")
      hedef = fs::path(a[i + 1]);
    else if (a[i] == "--an")
      yanlis |= !(an = tam_sayi(a[i + 1]));
    else if (a[i] == "--pdfx4")
      pdfx4 = a[i + 1] != "0";
    else
      yanlis = true;
  }
  if (yanlis || !ayar || !kaynak || !hedef) {
    std::cerr << "Kullanım: kolvex disa-aktar --ayar AYAR.json --kaynak KAYNAK.pdf --hedef HEDEF.pdf [--an MS] "
                 "[--pdfx4 0|1]\n";
    return 2;
  }
  std::ifstream f(*ayar);
  std::stringstream ss;
  ss << f.rdbuf();
  auto saklanan = common::json_coz(ss.str());
  // The too-deep message is checked before the general one, because both end the same way.
  if (!saklanan && saklanan.hata() == common::JsonHatasi::CokDerin) {
    std::cerr << common::cok_derin_iletisi("Ayar dosyası okunamadı") << '\n';
    return 1;
  }
  // The stream is checked only after parsing: an unreadable file gives an empty text, which fails
  // to parse anyway.
  if (!f || !saklanan || !saklanan->is_object()) {
    std::cerr << "Ayar dosyası okunamadı.\n";
    return 1;
  }
  auto k = pdf::Kaynak::dosyadan(*kaynak);
  if (!k) {
    std::cerr << store::hata_iletisi(k.hata()) << '\n';
    return 1;
  }
  auto kayit = imposition::kaynak_kaydi(*k, kaynak->filename().string());
  if (!kayit) {
    std::cerr << store::hata_iletisi(kayit.hata()) << '\n';
    return 1;
  }
  // Reading preferences from an empty object gives their defaults.
  const json tercih = imposition::readPreferences(json::object());
  compose::DisaAktarimGirdisi g;
  g.kaynak = *kaynak;
  g.ayarlar = imposition::kayitli_ayarlari_ac(*kayit, *saklanan);
  g.ad = hedef->stem().string();
  g.pdfx4 = pdfx4.value_or(tercih.value("pdfx4", true));
  g.boyutKucult = tercih.value("boyutKucult", true);
  // Without --an, the time stamp is the current time in milliseconds since the epoch.
  g.an = an.value_or(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  KomutHedefi h(*hedef);
  auto s = compose::disa_aktar(g, h);
  if (!s) {
    std::cerr << hata_metni(s.hata()) << '\n';
    return 1;
  }
  std::cout << s->ileti << '\n';
  // The notes follow the message, one per line.
  for (const auto& n : s->notlar) std::cout << n << '\n';
  return 0;
}

}  // namespace kolvex::app
