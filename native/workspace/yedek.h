// Backups: the settings that live outside jobs (preferences, saved paper sizes, templates) written
// to one JSON file, and restored from such a file by adding only what is missing. Older backups
// also carry whole jobs with their PDFs and images; they are restored too. Everything read from a
// backup is checked as if it came from anywhere: ids, names, sizes and layout settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/sonuc.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

// "Kolvex-ayarlar-{YYYY-MM-DD}.json" for the local date of `zaman` (ms since 1970).
std::string yedek_adi(std::int64_t zaman);
// The backup file's text: {app, tur, surum, tarih, uygulama, tercihler, kagitlar, sablonlar,
// gorseller, isler}, the last two empty.
std::string makeBackup(Kutuphane& k, std::int64_t zaman, const std::optional<std::string>& surum);
// "Yedek alındı: {t} şablon, {p} kâğıt ebadı ve ayarlar (işler yedeğe girmez)."
std::string yedek_iletisi(Kutuphane& k);

// What a restore did.
struct GeriYukleme {
  int is = 0, sablon = 0, kagit = 0, varOlanIs = 0, okunamayanIs = 0;
  int gecersizSablon = 0, gecersizKagit = 0;
  bool tercihler = false;
  std::string durum() const;  // the status text
};

// Restores the backup at `yol`; a template store that fails stops it with its message (what was
// added so far stays). The error-report consent is never taken from the file.
common::Sonuc<GeriYukleme> restoreBackup(Kutuphane& k, const std::filesystem::path& yol, std::int64_t zaman);

}  // namespace kolvex::workspace
