// The source store: every job's source PDF as a plain file under a short key, in the folder
// `kaynaklar` of the data folder. "kaynak-K.pdf" exists only after a complete, size-checked upload;
// "kaynak-K.pdf.yaziliyor" while one runs. The listing is the store: no index, no lock file.
// Parts of one upload come one after another; the offset check catches any interleaving, and the
// final rename lets readers see either the old or the new file, never half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "common/sonuc.h"

namespace kolvex::store {

namespace fs = std::filesystem;

inline constexpr std::uint64_t kParcaSiniri = 268435456;  // one uploaded part
inline constexpr std::uint64_t kOkumaSiniri = 268435456;  // one read range
inline constexpr std::uint64_t kBosAlanPayi = 67108864;   // headroom beyond an announced size
inline constexpr std::int64_t kYarimDosyaOmru = 86400;    // seconds before start-up removes a partial file

inline constexpr const char* kGecersizKimlik = "Geçersiz iş kimliği.";
inline constexpr const char* kDiskteYok = "Bu işin PDF'i diskte bulunamadı. İşi silip PDF'i yeniden ekle.";

// 1 to 64 bytes: [a-z0-9] then [a-z0-9-].
bool gecerli_kimlik(std::string_view kimlik);

// The store folder under the data folder, created if missing.
common::Sonuc<fs::path> klasor(const fs::path& veri);
common::Sonuc<fs::path> dosya_yolu(const fs::path& klasor, std::string_view kimlik);
common::Sonuc<fs::path> yarim_yolu(const fs::path& klasor, std::string_view kimlik);
// The finished file, which must exist as a regular file.
common::Sonuc<fs::path> kaynak_yolu(const fs::path& klasor, std::string_view kimlik);

// Writes one part; returns the partial file's new length.
common::Sonuc<std::uint64_t> parca_yaz(const fs::path& klasor, std::string_view kimlik, std::uint64_t konum,
                                       std::string_view bayt, std::optional<std::uint64_t> toplam,
                                       std::optional<std::uint64_t> bosAlan);
common::Sonuc<void> bitir(const fs::path& klasor, std::string_view kimlik, std::uint64_t boyut);
common::Sonuc<void> iptal(const fs::path& klasor, std::string_view kimlik);
common::Sonuc<std::optional<std::uint64_t>> boyut(const fs::path& klasor, std::string_view kimlik);
common::Sonuc<std::string> oku(const fs::path& klasor, std::string_view kimlik, std::uint64_t baslangic,
                               std::uint64_t uzunluk);
common::Sonuc<void> sil(const fs::path& klasor, std::string_view kimlik);
common::Sonuc<void> kopyala(const fs::path& klasor, std::string_view kaynak, std::string_view hedef,
                            std::optional<std::uint64_t> bosAlan);

// A file from outside copied in as `kimlik`'s PDF (through the partial file, size-checked like an
// upload); `ilerleme` hears the bytes copied so far.
common::Sonuc<std::uint64_t> dosyadan_al(const fs::path& klasor, std::string_view kimlik, const fs::path& yol,
                                         const std::function<void(std::uint64_t)>& ilerleme);

// Removes partial files older than a day; finished files are never touched; errors are ignored.
void acilista_temizle(const fs::path& veri);

// Free bytes on the volume of `yol`, when the system tells.
std::optional<std::uint64_t> bos_alan(const fs::path& yol);

// How every disk failure of the program is worded.
std::string disk_iletisi(std::string_view kok, std::error_code hata, std::optional<std::uint64_t> bosAlan);
// 1,50 GB or 37 MB.
std::string boyut_yazisi(std::uint64_t bayt);

}  // namespace kolvex::store
