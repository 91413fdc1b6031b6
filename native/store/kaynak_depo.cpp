/*
 * Keeps each job's source PDF as a file named from its key in the store folder, always written
 * through a partial ".yaziliyor" file that bitir renames into place only after its length matches
 * the expected size and it has been flushed. An upload arrives through parca_yaz: offset 0 starts
 * the partial file, and every later part is appended only when the file's current length equals
 * its offset. iptal and sil remove what is left behind. kopyala and dosyadan_al reuse the same
 * partial-then-bitir path through ice_kopyala. Every disk failure is worded by disk_iletisi, with
 * sizes from boyut_yazisi and free space from bos_alan.
 */
#include "store/kaynak_depo.h"

#include <fcntl.h>
#include <sys/statvfs.h>

#include <cerrno>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "common/dosya.h"

namespace kolvex::store {

namespace {

constexpr const char* kYazilamadi = "PDF diske yazılamadı";

// Key "ab12" gives "kaynak-ab12.pdf"; the partial file's name adds ".yaziliyor" to this.
std::string on_ek(std::string_view kimlik) { return "kaynak-" + std::string(kimlik) + ".pdf"; }

std::string bos_eki(std::optional<std::uint64_t> bosAlan) {
  // When free space is unknown the suffix is empty, so the message leaves out the figure instead
  // of showing a wrong one.
  return bosAlan ? " (diskte " + boyut_yazisi(*bosAlan) + " boş)" : "";
}

// Removes a file; a missing file counts as removed.
std::error_code kaldir(const fs::path& yol) {
  std::error_code hata;
  fs::remove(yol, hata);
  return hata;
}

}  // namespace

// Only lowercase letters, digits and inner hyphens pass: "a-b" passes, while "Ab" and "-a" fail at
// the first byte. No slash or dot can appear, so the file name built from the key stays a single
// name inside the store folder.
bool gecerli_kimlik(std::string_view k) {
  if (k.empty() || k.size() > 64) return false;
  auto harf_rakam = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  if (!harf_rakam(k[0])) return false;
  for (char c : k.substr(1)) {
    if (!harf_rakam(c) && c != '-') return false;
  }
  return true;
}

common::Sonuc<fs::path> klasor(const fs::path& veri) {
  fs::path yol = veri / "kaynaklar";
  std::error_code hata;
  // create_directories reports no error when the folder already exists, so every call may run it.
  fs::create_directories(yol, hata);
  if (hata) return common::Basarisiz{disk_iletisi("PDF klasörü oluşturulamadı", hata, std::nullopt)};
  return yol;
}

common::Sonuc<fs::path> dosya_yolu(const fs::path& klasor, std::string_view kimlik) {
  if (!gecerli_kimlik(kimlik)) return common::Basarisiz{kGecersizKimlik};
  return klasor / on_ek(kimlik);
}

common::Sonuc<fs::path> yarim_yolu(const fs::path& klasor, std::string_view kimlik) {
  if (!gecerli_kimlik(kimlik)) return common::Basarisiz{kGecersizKimlik};
  return klasor / (on_ek(kimlik) + ".yaziliyor");
}

common::Sonuc<fs::path> kaynak_yolu(const fs::path& klasor, std::string_view kimlik) {
  auto yol = dosya_yolu(klasor, kimlik);
  if (!yol) return yol;
  std::error_code hata;
  // A missing file, a directory or a failed status check all give the same kDiskteYok message.
  if (!fs::is_regular_file(*yol, hata)) return common::Basarisiz{kDiskteYok};
  return yol;
}

common::Sonuc<std::uint64_t> parca_yaz(const fs::path& klasor, std::string_view kimlik, std::uint64_t konum,
                                       std::string_view bayt, std::optional<std::uint64_t> toplam,
                                       std::optional<std::uint64_t> bosAlan) {
  if (bayt.size() > kParcaSiniri) return common::Basarisiz{"Parça çok büyük."};
  auto yol = yarim_yolu(klasor, kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};

  // Offset 0 starts an upload. When both the announced size and the free space are known, the size
  // plus kBosAlanPayi (64 MiB) must fit, so a 1 GiB PDF needs at least 1088 MiB free before
  // anything is written.
  if (konum == 0) {
    if (toplam && bosAlan && *bosAlan < *toplam + kBosAlanPayi) {
      return common::Basarisiz{"PDF diske yazılamadı: diskte yer yok (PDF " + boyut_yazisi(*toplam) + ", diskte " +
                               boyut_yazisi(*bosAlan) + " boş). Diskte yer açıp yeniden ekle."};
    }
    auto dosya = common::Dosya::ac(*yol, common::Dosya::Kip::YazSifirdan);
    if (!dosya) return common::Basarisiz{disk_iletisi(kYazilamadi, dosya.hata(), bosAlan)};
    if (auto y = dosya->yaz(bayt); !y) return common::Basarisiz{disk_iletisi(kYazilamadi, y.hata(), bosAlan)};
    if (auto k = dosya->kapat(); !k) return common::Basarisiz{disk_iletisi(kYazilamadi, k.hata(), bosAlan)};
    // The new length is returned so that the caller sends the next part at that offset.
    return static_cast<std::uint64_t>(bayt.size());
  }

  constexpr const char* kSiraBozuldu = "PDF diske yazılırken sıra bozuldu; dosyayı yeniden ekle.";
  auto dosya = common::Dosya::ac(*yol, common::Dosya::Kip::EkleVar);
  if (!dosya) return common::Basarisiz{kSiraBozuldu};
  // A part is appended only when the partial file is exactly `konum` bytes long. A resent part
  // (konum 100 with a 150-byte file), a skipped part, or a missing partial file all fail with the
  // ordering message.
  auto uzunluk = dosya->boyut();
  if (!uzunluk || *uzunluk != konum) return common::Basarisiz{kSiraBozuldu};
  if (auto y = dosya->yaz(bayt); !y) return common::Basarisiz{disk_iletisi(kYazilamadi, y.hata(), bosAlan)};
  if (auto k = dosya->kapat(); !k) return common::Basarisiz{disk_iletisi(kYazilamadi, k.hata(), bosAlan)};
  return konum + bayt.size();
}

common::Sonuc<void> bitir(const fs::path& klasor, std::string_view kimlik, std::uint64_t boyut) {
  auto yarim = yarim_yolu(klasor, kimlik);
  if (!yarim) return common::Basarisiz{yarim.hata()};
  // This path is not checked because yarim_yolu has already validated the same key.
  auto hedef = dosya_yolu(klasor, kimlik);
  auto dosya = common::Dosya::ac(*yarim, common::Dosya::Kip::YazVar);
  if (!dosya) return common::Basarisiz{"PDF diske yazılamadı: yarım dosya bulunamadı; dosyayı yeniden ekle."};
  auto uzunluk = dosya->boyut();
  if (!uzunluk) return common::Basarisiz{disk_iletisi(kYazilamadi, uzunluk.hata(), std::nullopt)};
  // On a length mismatch the partial file is removed, so the next upload starts again from offset
  // 0. For example, 900 bytes on disk against 1000 expected reads as "900 / 1000".
  if (*uzunluk != boyut) {
    (void)dosya->kapat();
    kaldir(*yarim);
    return common::Basarisiz{"PDF diske eksik yazıldı (" + std::to_string(*uzunluk) + " / " + std::to_string(boyut) +
                             " bayt); dosyayı yeniden ekle."};
  }
  // The data is flushed before the rename, so the final name never points at content that has not
  // reached the disk.
  if (auto e = dosya->esitle(); !e) return common::Basarisiz{disk_iletisi(kYazilamadi, e.hata(), std::nullopt)};
  if (auto k = dosya->kapat(); !k) return common::Basarisiz{disk_iletisi(kYazilamadi, k.hata(), std::nullopt)};
  std::error_code hata;
  fs::rename(*yarim, *hedef, hata);
  if (hata) return common::Basarisiz{disk_iletisi(kYazilamadi, hata, std::nullopt)};
  return {};
}

common::Sonuc<void> iptal(const fs::path& klasor, std::string_view kimlik) {
  auto yarim = yarim_yolu(klasor, kimlik);
  if (!yarim) return common::Basarisiz{yarim.hata()};
  if (auto hata = kaldir(*yarim)) return common::Basarisiz{disk_iletisi("Yarım dosya silinemedi", hata, std::nullopt)};
  return {};
}

common::Sonuc<std::optional<std::uint64_t>> boyut(const fs::path& klasor, std::string_view kimlik) {
  auto yol = dosya_yolu(klasor, kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  std::error_code hata;
  auto b = fs::file_size(*yol, hata);
  // A missing finished file is not an error: it yields an empty optional, which keeps "not stored"
  // apart from a failed read.
  if (hata == std::errc::no_such_file_or_directory) return std::optional<std::uint64_t>{};
  if (hata) return common::Basarisiz{disk_iletisi("PDF diskte okunamadı", hata, std::nullopt)};
  return std::optional<std::uint64_t>{b};
}

common::Sonuc<std::string> oku(const fs::path& klasor, std::string_view kimlik, std::uint64_t baslangic,
                               std::uint64_t uzunluk) {
  auto yol = dosya_yolu(klasor, kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  if (uzunluk > kOkumaSiniri) return common::Basarisiz{"Okunacak aralık çok büyük."};
  constexpr const char* kOkunamadi = "PDF diskten okunamadı";
  auto dosya = common::Dosya::ac(*yol, common::Dosya::Kip::Oku);
  if (!dosya) return common::Basarisiz{disk_iletisi(kOkunamadi, dosya.hata(), std::nullopt)};
  auto b = dosya->boyut();
  if (!b) return common::Basarisiz{disk_iletisi(kOkunamadi, b.hata(), std::nullopt)};
  // A start at or past the end gives an empty string. Otherwise the range is clipped to the end of
  // the file: a 1000-byte file read from 900 for 500 bytes gives 100 bytes.
  if (baslangic >= *b) return std::string();
  std::string veri(static_cast<std::size_t>(std::min(*b - baslangic, uzunluk)), '\0');
  auto n = dosya->oku(baslangic, veri.data(), veri.size());
  if (!n) return common::Basarisiz{disk_iletisi(kOkunamadi, n.hata(), std::nullopt)};
  // A read that returns fewer bytes than requested is reported as EIO, so a short range is never
  // handed out as complete.
  if (*n != veri.size()) return common::Basarisiz{disk_iletisi(kOkunamadi, common::sistem_hatasi(EIO), std::nullopt)};
  return veri;
}

common::Sonuc<void> sil(const fs::path& klasor, std::string_view kimlik) {
  auto yol = dosya_yolu(klasor, kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  auto yarim = yarim_yolu(klasor, kimlik);
  // Both the finished and the partial file go. A missing one is no error, so deleting a key with
  // nothing stored succeeds.
  for (const auto& p : {*yol, *yarim}) {
    if (auto hata = kaldir(p)) return common::Basarisiz{disk_iletisi("PDF diskten silinemedi", hata, std::nullopt)};
  }
  return {};
}

namespace {

// The open `girdi` copied into `hedef`'s partial file, then finished; failures worded from `kok`.
common::Sonuc<std::uint64_t> ice_kopyala(const fs::path& klasor, const common::Dosya& girdi, std::string_view hedef,
                                         const char* kok, std::optional<std::uint64_t> bosAlan,
                                         const std::function<void(std::uint64_t)>& ilerleme) {
  auto yarim = yarim_yolu(klasor, hedef);
  if (!yarim) return common::Basarisiz{yarim.hata()};
  // Every failure after this point first removes the partial file, so no half copy is left under
  // the store's names.
  auto basarisiz = [&](std::error_code hata) -> common::Sonuc<std::uint64_t> {
    kaldir(*yarim);
    return common::Basarisiz{disk_iletisi(kok, hata, bosAlan)};
  };
  auto cikti = common::Dosya::ac(*yarim, common::Dosya::Kip::YazSifirdan);
  if (!cikti) return basarisiz(cikti.hata());
  // Each piece starts on its way to the disk while the next is copied, so the flush before the
  // rename has little left to wait for.
  std::uint64_t gonderilen = 0;
  // Each callback starts writeback only for the bytes added since the previous one: after
  // callbacks at 8 MiB and 16 MiB, the second covers the range from 8 to 16 MiB.
  auto sayi = cikti->kopyala(girdi, [&](std::uint64_t biten) {
    ::sync_file_range(cikti->fd(), static_cast<off_t>(gonderilen), static_cast<off_t>(biten - gonderilen),
                      SYNC_FILE_RANGE_WRITE);
    gonderilen = biten;
    if (ilerleme) ilerleme(biten);
  });
  if (!sayi) return basarisiz(sayi.hata());
  if (auto k = cikti->kapat(); !k) return basarisiz(k.hata());
  // bitir checks the partial file's length against the copied count, then flushes and renames it.
  // Its message is already worded, so it is passed on unchanged.
  if (auto b = bitir(klasor, hedef, *sayi); !b) return common::Basarisiz{b.hata()};
  return *sayi;
}

}  // namespace

common::Sonuc<void> kopyala(const fs::path& klasor, std::string_view kaynak, std::string_view hedef,
                            std::optional<std::uint64_t> bosAlan) {
  auto kaynakYolu = dosya_yolu(klasor, kaynak);
  if (!kaynakYolu) return common::Basarisiz{kaynakYolu.hata()};
  auto hedefYolu = dosya_yolu(klasor, hedef);
  if (!hedefYolu) return common::Basarisiz{hedefYolu.hata()};
  // Copying a key onto itself is refused before any file is opened.
  if (*kaynakYolu == *hedefYolu) return common::Basarisiz{"Aynı işe kopyalanamaz."};
  constexpr const char* kKopyalanamadi = "PDF kopyalanamadı";
  auto girdi = common::Dosya::ac(*kaynakYolu, common::Dosya::Kip::Oku);
  if (!girdi) return common::Basarisiz{disk_iletisi(kKopyalanamadi, girdi.hata(), bosAlan)};
  auto sayi = ice_kopyala(klasor, *girdi, hedef, kKopyalanamadi, bosAlan, {});
  if (!sayi) return common::Basarisiz{sayi.hata()};
  return {};
}

common::Sonuc<std::uint64_t> dosyadan_al(const fs::path& klasor, std::string_view kimlik, const fs::path& yol,
                                         const std::function<void(std::uint64_t)>& ilerleme) {
  if (!gecerli_kimlik(kimlik)) return common::Basarisiz{kGecersizKimlik};
  auto girdi = common::Dosya::ac(yol, common::Dosya::Kip::Oku);
  if (!girdi) return common::Basarisiz{disk_iletisi("Dosya okunamadı", girdi.hata(), std::nullopt)};
  // Free space is measured on the store folder's volume; it is used only for wording a failure.
  return ice_kopyala(klasor, *girdi, kimlik, kYazilamadi, bos_alan(klasor), ilerleme);
}

void acilista_temizle(const fs::path& veri) {
  std::error_code hata;
  fs::path yol = veri / "kaynaklar";
  auto simdi = fs::file_time_type::clock::now();
  // The loop stops at the first iteration error, including a missing folder, and nothing is
  // reported.
  for (fs::directory_iterator it(yol, hata), son; !hata && it != son; it.increment(hata)) {
    std::string ad = it->path().filename().string();
    constexpr std::string_view bas = "kaynak-", son_ek = ".pdf.yaziliyor";
    if (!ad.starts_with(bas) || !ad.ends_with(son_ek)) continue;
    // Only names whose middle part is a valid key are considered, so any other file in the folder
    // is left alone.
    if (!gecerli_kimlik(std::string_view(ad).substr(bas.size(), ad.size() - bas.size() - son_ek.size()))) continue;
    std::error_code zamanHatasi;
    auto zaman = fs::last_write_time(it->path(), zamanHatasi);
    if (zamanHatasi) continue;
    // kYarimDosyaOmru is 86400 seconds, so an upload still being written, which keeps updating its
    // time, is not removed.
    if (simdi - zaman > std::chrono::seconds(kYarimDosyaOmru)) kaldir(it->path());
  }
}

std::optional<std::uint64_t> bos_alan(const fs::path& yol) {
  struct statvfs s;
  if (::statvfs(yol.c_str(), &s) != 0) return std::nullopt;
  // f_bavail counts the blocks available to unprivileged users; multiplying by the fragment size
  // f_frsize gives bytes.
  return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
}

// The checks run in order: missing file, permission, no space or quota, then the system's own
// text. EDQUOT is compared as a raw errno value.
std::string disk_iletisi(std::string_view kok, std::error_code hata, std::optional<std::uint64_t> bosAlan) {
  std::string k(kok);
  if (hata == std::errc::no_such_file_or_directory) {
    return k + ": PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle.";
  }
  if (hata == std::errc::permission_denied || hata == std::errc::operation_not_permitted) {
    return k +
           ": programın veri klasörüne yazma izni yok. Virüs programı klasörü engelliyor olabilir; programı kapatıp "
           "yeniden aç.";
  }
  if (hata == std::errc::no_space_on_device || hata.value() == EDQUOT) {
    return k + ": diskte yer kalmadı" + bos_eki(bosAlan) +
           ". Diskte yer açıp (çöp kutusu, eski dosyalar) yeniden dene.";
  }
  return k + ": disk hatası (" + hata.message() + ")" + bos_eki(bosAlan) + ".";
}

// Sizes use binary units, with 1048576 bytes to a MB. From 1024 MB upward the size is shown in GB
// with two decimals and a comma: 1610612736 bytes is 1536 MB, which gives "1,50 GB", while
// 38797312 bytes gives "37 MB".
std::string boyut_yazisi(std::uint64_t bayt) {
  double m = static_cast<double>(bayt) / 1048576.0;
  char metin[64];
  if (m >= 1024) {
    std::snprintf(metin, sizeof metin, "%.2f", m / 1024);
    std::string s(metin);
    for (char& c : s) {
      if (c == '.') c = ',';
    }
    return s + " GB";
  }
  std::snprintf(metin, sizeof metin, "%.0f", std::round(m));
  return std::string(metin) + " MB";
}

}  // namespace kolvex::store
