// Reading a backup file ("Kolvex-ayarlar-{date}.json") that may hold gigabytes of jobs: the file is
// scanned once in 16 MiB pieces by a small tokenizer that only follows strings and nesting, and
// remembers where each top-level member, each job of `isler` and each long string lies. A member
// or a job is parsed only when asked for, from its own range, with its long Base64 strings left in
// the file: they are decoded from there, a slice at a time, straight to where the bytes go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex::workspace {

inline constexpr const char* kYedekOkunamadi = "Bu dosya okunamadı. Kolvex yedek dosyası (.json) seçtiğinden emin ol.";
inline constexpr const char* kYedekDegil = "Bu dosya bir Kolvex yedeği değil.";
inline constexpr const char* kYedekDuzenDosyasi =
    "Bu bir düzen dosyası, yedek değil. Düzen dosyası işin içinden \"Düzen dosyası aç\" ile açılır.";
inline constexpr const char* kYedekYeni = "Bu yedek programın daha yeni bir sürümüyle alınmış. Önce programı güncelle.";

// Limits of what is parsed in memory: one member or one job without its long strings, the number
// of jobs, and the length of a string kept in the text rather than left in the file.
inline constexpr std::uint64_t kYedekUyeSiniri = 64u << 20;
inline constexpr std::size_t kYedekIsSiniri = 100000;
inline constexpr std::uint64_t kUzunMetin = 1u << 20;

struct Aralik {
  std::uint64_t bas = 0, son = 0;  // [bas, son) of the file
};

// A long Base64 string left in the file; a parsed value refers to it by {"$b64": {"$dosya": i}}.
using BaytYazici = std::function<bool(std::string_view parca)>;

class YedekOkuyucu {
 public:
  // Scans the file and checks `app`, `tur` and `surum`; fails with the user's message.
  static common::Sonuc<YedekOkuyucu> ac(const std::filesystem::path& yol);

  // A top-level member, parsed (null when absent); failure: the unreadable-file message.
  common::Sonuc<nlohmann::json> uye(const std::string& ad) const;
  std::size_t is_sayisi() const { return isler_.size(); }
  // Job i, parsed with its long strings left as references; nothing when it cannot be read.
  std::optional<nlohmann::json> is(std::size_t i) const;
  // Whether `deger` is a {"$b64": …} object, and its bytes handed to `yaz` in slices.
  static bool bayt_mi(const nlohmann::json& deger);
  bool baytlari_yaz(const nlohmann::json& deger, const BaytYazici& yaz) const;

 private:
  std::optional<nlohmann::json> coz(Aralik a) const;

  std::filesystem::path yol_;
  std::map<std::string, Aralik, std::less<>> uyeler_;
  std::vector<Aralik> isler_;
  std::vector<Aralik> uzunlar_;  // long strings after "$b64": (without their quotes), in file order
};

}  // namespace kolvex::workspace
