// Cutting machines' hot folders: the folder each machine's software watches, kept per machine id
// in "kesim-klasorleri.json" in the data folder, and cut files dropped into them. A file appears
// in a hot folder only complete and never replaces one the machine has not taken yet.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "common/sonuc.h"

namespace kolvex::app {

using KesimKlasorleri = std::map<std::string, std::string>;  // machine id → folder path

inline constexpr std::string_view kKayitDosyasi = "kesim-klasorleri.json";

// 1 to 40 bytes: a lower-case ASCII letter, then lower-case letters, digits or "-".
bool gecerli_profil(std::string_view profil);

// `ek` as a file's suffix ("kesim", "kesim-2": as a machine id, at most 16 bytes) and `uzanti`
// one of "pdf", "dxf", "plt".
bool gecerli_dosya_eki(std::string_view ek, std::string_view uzanti);

// The records in `veri`; a missing or damaged file, invalid ids and empty paths count as none.
KesimKlasorleri kayitlar(const std::filesystem::path& veri);
// The whole map written through a temporary name and renamed into place.
common::Sonuc<void> kaydet(const std::filesystem::path& veri, const KesimKlasorleri& k);
// Removes the machine's record; the file is written only when there was one.
common::Sonuc<void> kesim_klasorunu_unut(const std::filesystem::path& veri, const std::string& profil);

// Whether a DXF or PLT body is what a cutter reads: plain printable ASCII text and not a PDF.
bool kesim_metni_mi(std::string_view bayt);

// Checks the file against its extension and writes it under safe_name(isAdi + "_" + ek + "." +
// uzanti) in `klasor`, numbered "-2" … "-999" when taken. The file name used.
common::Sonuc<std::string> kesime_yaz(const std::filesystem::path& klasor, std::string_view isAdi, std::string_view ek,
                                      std::string_view uzanti, std::string_view bytes);

// The name-clash rule of kesime_yaz for any complete file: `ad`, then its stem + "-2" … "-999" +
// "." + uzanti, never replacing a file. The name used; `file_exists` when all are taken.
common::Sonuc<std::string, std::error_code> numarali_yaz(const std::filesystem::path& klasor, const std::string& ad,
                                                         std::string_view uzanti, std::string_view bytes);

}  // namespace kolvex::app
