/*
 * Keeps one cutting folder per machine profile in a JSON file in the data folder, and writes
 * cutting files into such a folder. A file's name is built from the job name, a suffix and the
 * extension, and is numbered when already taken. Job names, profiles and suffixes are checked
 * first; PDF bytes must begin with the PDF header, while DXF and PLT bytes must be printable ASCII
 * text.
 */
#include "app/kesim_klasoru.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/dosya_adi.h"
#include "common/dosya.h"
#include "common/ileti.h"
#include "common/utf8.h"
#include "common/yerine_yaz.h"

namespace kolvex::app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::size_t kIsAdiSiniri = 200;
constexpr int kEnCokNumara = 999;

bool gecerli_is_adi(std::string_view ad) {
  std::u32string k = common::utf8_coz(common::utf8_onar(ad));
  // The limit counts code points after repair, so 200 accented letters pass though they take more
  // than 200 bytes; ".." anywhere rejects the name.
  if (ad.empty() || k.size() > kIsAdiSiniri || ad.find("..") != std::string_view::npos) return false;
  for (char32_t c : k) {
    // Rejects path separators, colons, C0 and C1 control characters, and anything yon_denetimi
    // flags.
    if (c == U'/' || c == U':' || c == U'\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F) || common::yon_denetimi(c))
      return false;
  }
  return true;
}

// 1 to `enCok` bytes: a lower-case ASCII letter, then lower-case letters, digits or "-".
bool kucuk_ad(std::string_view s, std::size_t enCok) {
  // "lazer-1" passes, while "1lazer", "Lazer" and an empty string fail.
  bool iyi = !s.empty() && s.size() <= enCok && s[0] >= 'a' && s[0] <= 'z';
  for (char c : s) iyi = iyi && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-');
  return iyi;
}

std::string kirpilmis(std::string_view s) {
  auto bas = s.find_first_not_of(" \t\r\n");
  if (bas == std::string_view::npos) return "";
  // Only ASCII spaces, tabs and line breaks are trimmed; all-blank input gives an empty string.
  return std::string(s.substr(bas, s.find_last_not_of(" \t\r\n") - bas + 1));
}

}  // namespace

bool gecerli_profil(std::string_view profil) { return kucuk_ad(profil, 40); }

bool gecerli_dosya_eki(std::string_view ek, std::string_view uzanti) {
  return kucuk_ad(ek, 16) && (uzanti == "pdf" || uzanti == "dxf" || uzanti == "plt");
}

KesimKlasorleri kayitlar(const fs::path& veri) {
  KesimKlasorleri k;
  std::ifstream dosya(veri / kKayitDosyasi, std::ios::binary);
  // A missing or unreadable file, or one that is not a JSON object, yields an empty map.
  if (!dosya) return k;
  std::string metin((std::istreambuf_iterator<char>(dosya)), {});
  if (dosya.bad()) return k;
  json j = json::parse(metin, nullptr, false);
  if (!j.is_object()) return k;
  for (const auto& [profil, yol] : j.items()) {
    // One non-string value discards every entry; an invalid profile name or an empty path only
    // skips that entry.
    if (!yol.is_string()) return {};
    if (gecerli_profil(profil) && !yol.get_ref<const std::string&>().empty()) k[profil] = yol;
  }
  return k;
}

common::Sonuc<void> kaydet(const fs::path& veri, const KesimKlasorleri& k) {
  std::string metin;
  try {
    // Invalid UTF-8 is replaced rather than thrown; any other JSON error falls back to an empty
    // object.
    metin = json(k).dump(2, ' ', false, json::error_handler_t::replace);
  } catch (const json::exception&) {
    metin = "{}";
  }
  auto y = common::yerine_yaz(veri / kKayitDosyasi, [&](common::Dosya& d) { return d.yaz(metin); });
  if (!y) return common::Basarisiz{common::ileti("Klasör kaydı yazılamadı: {}", y.hata().message())};
  return {};
}

common::Sonuc<void> kesim_klasorunu_unut(const fs::path& veri, const std::string& profil) {
  KesimKlasorleri k = kayitlar(veri);
  // An unknown profile leaves the file untouched.
  if (k.erase(profil) == 0) return {};
  return kaydet(veri, k);
}

bool kesim_metni_mi(std::string_view b) {
  if (b.empty()) return false;
  for (unsigned char c : b) {
    if (!(c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7E))) return false;
  }
  auto pdf = b.find("%PDF-");
  // A PDF header within the first 1024 bytes rejects the text: "%PDF-" at offset 10 gives false,
  // at offset 2000 it is allowed.
  return pdf == std::string_view::npos || pdf >= 1024;
}

common::Sonuc<std::string, std::error_code> numarali_yaz(const fs::path& klasor, const std::string& ad,
                                                         std::string_view uzanti, std::string_view bytes) {
  std::string son = "." + std::string(uzanti);
  // For ad "kutu_arka.dxf" the names tried are "kutu_arka.dxf", then "kutu_arka-2.dxf" up to
  // "kutu_arka-999.dxf"; i = 999 ends the list.
  std::string govde = ad.ends_with(son) ? ad.substr(0, ad.size() - son.size()) : ad;
  auto adaylar = [&](int i) -> std::optional<std::string> {
    if (i == 0) return ad;
    if (i + 1 > kEnCokNumara) return std::nullopt;
    return govde + "-" + std::to_string(i + 1) + son;
  };
  auto yol = common::bos_ada_yaz(klasor, adaylar, [&](common::Dosya& d) { return d.yaz(bytes); });
  if (!yol) return common::Basarisiz{yol.hata()};
  // Returns the written file's name, not its full path.
  return common::utf8_onar(yol->filename().string());
}

common::Sonuc<std::string> kesime_yaz(const fs::path& klasor, std::string_view isAdi, std::string_view ek,
                                      std::string_view uzanti, std::string_view bytes) {
  if (!gecerli_is_adi(isAdi)) return common::Basarisiz{"Geçersiz iş adı."};
  if (!gecerli_dosya_eki(ek, uzanti)) return common::Basarisiz{"Geçersiz dosya eki."};
  if (uzanti == "pdf") {
    // A PDF must be longer than four bytes and start with the header.
    if (bytes.size() <= 4 || !bytes.starts_with("%PDF-")) return common::Basarisiz{"Kesim dosyası PDF değil."};
  } else if (!kesim_metni_mi(bytes)) {
    return common::Basarisiz{"Kesim dosyası düz metin olmalı."};
  }
  std::error_code hata;
  if (!fs::is_directory(klasor, hata)) {
    return common::Basarisiz{
        common::ileti("Kesim klasörü bulunamadı: {}. Ayarlar → Kesim makineleri'nden klasörü yeniden seç.",
                      common::utf8_onar(klasor.string()))};
  }
  // Job " Kutu " with suffix "arka" and dxf gives "Kutu_arka.dxf" before safe_name.
  std::string ad = safe_name(kirpilmis(isAdi) + "_" + std::string(ek) + "." + std::string(uzanti));
  auto yazilan = numarali_yaz(klasor, ad, uzanti, bytes);
  if (yazilan) return *yazilan;
  // file_exists here means all 999 candidate names were taken.
  if (yazilan.hata() == std::errc::file_exists)
    return common::Basarisiz{"Kesim klasöründe bu adla çok fazla dosya var; klasörü boşalt."};
  return common::Basarisiz{common::ileti("Kesim dosyası yazılamadı: {}", yazilan.hata().message())};
}

}  // namespace kolvex::app
