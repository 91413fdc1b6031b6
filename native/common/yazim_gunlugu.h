// The journal of temporary files in flight, for file systems where a file cannot be written
// unnamed (yerine_yaz.h): a folder in the data folder with one entry per write, which holds the
// temporary file's path and stays locked (flock) while its writer lives. A killed writer's lock
// goes with its process, so the next start knows which temporary files nobody will finish.
#pragma once

#include <filesystem>
#include <optional>

#include "common/dosya.h"

namespace kolvex::common {

// Set once at start, before any write; without it nothing is journalled.
void yazim_gunlugu_kur(const std::filesystem::path& klasor);

// Removes the temporary file of every entry whose writer is gone, then the entry. Only names a
// writer makes (".….yaziliyor") are ever removed; every error is ignored.
void yazim_gunlugunu_temizle(const std::filesystem::path& klasor);

// One write's entry, made before its temporary file exists and removed after it is gone or
// renamed; nothing when no journal is set or the entry cannot be made.
class GunlukKaydi {
 public:
  explicit GunlukKaydi(const std::filesystem::path& gecici);
  ~GunlukKaydi();
  GunlukKaydi(const GunlukKaydi&) = delete;
  GunlukKaydi& operator=(const GunlukKaydi&) = delete;

 private:
  std::filesystem::path kayit_;
  std::optional<Dosya> dosya_;  // holds the lock
};

// Whether `yol` has the name of a writer's temporary file.
bool gecici_adi_mi(const std::filesystem::path& yol);

}  // namespace kolvex::common
