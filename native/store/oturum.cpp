/*
 * Sets up export sessions and receives their composed files. oturum_kur checks the purpose,
 * resolves every source key to a finished store file, and creates an empty "{id}.cikti" in the
 * `iskeletli` folder. parca_ekle then appends parts strictly in order and tracks the received
 * count in the Oturum. oturumlari_temizle removes day-old session files and work folders,
 * recognising them by the hexadecimal names oturum_kimligi produces.
 */
#include "store/oturum.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "common/dosya.h"
#include "store/kaynak_depo.h"

namespace kolvex::store {

std::filesystem::path Oturum::is_klasoru() const {
  // The extension is replaced on a copy, so "abc.cikti" gives "abc.isle" and `dosya` itself is
  // unchanged.
  auto yol = dosya;
  return yol.replace_extension("isle");
}

namespace {

constexpr const char* kHazirlanamadi = "PDF hazırlanamadı";

// This matches the hexadecimal ids from oturum_kimligi, so cleanup never touches other names in
// the folder.
bool onaltilik_ad(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

}  // namespace

common::Sonuc<fs::path> oturum_klasoru(const fs::path& veri) {
  fs::path yol = veri / "iskeletli";
  std::error_code hata;
  fs::create_directories(yol, hata);
  if (hata) return common::Basarisiz{disk_iletisi("Program klasörü oluşturulamadı", hata, std::nullopt)};
  return yol;
}

std::string oturum_kimligi() {
  static std::atomic<std::uint64_t> sayac{0};
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  char metin[64];
  // The id is the time in nanoseconds (up to 16 digits), the padded 4-digit process part, and the
  // counter, which fits the 64-byte buffer. The atomic counter keeps two calls in the same
  // nanosecond apart within one process.
  std::snprintf(metin, sizeof metin, "%llx%04x%llx", static_cast<unsigned long long>(ns.count()),
                static_cast<unsigned>(::getpid()) & 0xFFFFu, static_cast<unsigned long long>(sayac++));
  return metin;
}

common::Sonuc<std::vector<fs::path>> yollar(const fs::path& kaynakKlasoru, const std::vector<std::string>& kimlikler) {
  // The first key without a finished file fails the whole list, naming no partial result.
  if (kimlikler.empty() || kimlikler.size() > kEnCokKaynak) return common::Basarisiz{"Geçersiz kaynak listesi."};
  std::vector<fs::path> sonuc;
  for (const auto& k : kimlikler) {
    auto yol = kaynak_yolu(kaynakKlasoru, k);
    if (!yol) return common::Basarisiz{yol.hata()};
    sonuc.push_back(std::move(*yol));
  }
  return sonuc;
}

common::Sonuc<Oturum> oturum_kur(const fs::path& veri, const std::vector<std::string>& kimlikler,
                                 std::string_view amac) {
  // The purpose is checked first, so a bad type fails before any folder is created.
  if (amac != "disa" && amac != "depo") return common::Basarisiz{kGecersizTur};
  auto kaynakKlasoru = klasor(veri);
  if (!kaynakKlasoru) return common::Basarisiz{kaynakKlasoru.hata()};
  auto kaynaklar = yollar(*kaynakKlasoru, kimlikler);
  if (!kaynaklar) return common::Basarisiz{kaynaklar.hata()};
  auto k = oturum_klasoru(veri);
  if (!k) return common::Basarisiz{k.hata()};

  Oturum o;
  o.kimlik = oturum_kimligi();
  o.kaynaklar = std::move(*kaynaklar);
  o.dosya = *k / (o.kimlik + ".cikti");
  o.amac = amac == "disa" ? Oturum::Amac::Disa : Oturum::Amac::Depo;
  // The file is created and closed at once, so it exists empty and the first part can open it with
  // EkleVar.
  auto dosya = common::Dosya::ac(o.dosya, common::Dosya::Kip::YazSifirdan);
  if (!dosya) return common::Basarisiz{disk_iletisi(kHazirlanamadi, dosya.hata(), std::nullopt)};
  if (auto kapat = dosya->kapat(); !kapat)
    return common::Basarisiz{disk_iletisi(kHazirlanamadi, kapat.hata(), std::nullopt)};
  return o;
}

common::Sonuc<std::uint64_t> parca_ekle(Oturum& o, std::uint64_t konum, std::string_view parca) {
  if (parca.size() > kParcaSiniri) return common::Basarisiz{"Parça çok büyük."};
  // The offset must equal `alinan`, so a repeated or skipped part is refused before anything is
  // written.
  if (konum != o.alinan) return common::Basarisiz{"PDF hazırlanırken sıra bozuldu; yeniden dışa aktar."};
  auto dosya = common::Dosya::ac(o.dosya, common::Dosya::Kip::EkleVar);
  if (!dosya) return common::Basarisiz{disk_iletisi(kHazirlanamadi, dosya.hata(), std::nullopt)};
  auto yazim = dosya->yaz(parca);
  // A failed close counts as a failed write, so the truncation below also covers data that may not
  // have reached the file.
  if (yazim) yazim = dosya->kapat();
  if (!yazim) {
    // Whatever of the part reached the file goes again, so a retry starts from the same place.
    std::error_code yok;
    fs::resize_file(o.dosya, o.alinan, yok);
    return common::Basarisiz{disk_iletisi(kHazirlanamadi, yazim.hata(), std::nullopt)};
  }
  // The count advances only after both the write and the close succeed.
  o.alinan += parca.size();
  return o.alinan;
}

void oturumlari_temizle(const fs::path& veri) {
  std::error_code hata;
  auto simdi = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(veri / "iskeletli", hata), son; !hata && it != son; it.increment(hata)) {
    const fs::path& yol = it->path();
    std::error_code h;
    // The kind must match the extension, so a ".cikti" folder or an ".isle" file is skipped.
    bool dosyaMi = yol.extension() == ".cikti" && it->is_regular_file(h);
    bool klasorMu = yol.extension() == ".isle" && it->is_directory(h);
    if ((!dosyaMi && !klasorMu) || !onaltilik_ad(yol.stem().string())) continue;
    auto zaman = fs::last_write_time(yol, h);
    if (h || simdi - zaman <= std::chrono::seconds(kYarimDosyaOmru)) continue;
    // remove_all takes a work folder together with its contents. Errors go into `h` and are
    // ignored.
    fs::remove_all(yol, h);
  }
}

}  // namespace kolvex::store
