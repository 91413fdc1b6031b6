// Where the engine's writers put their bytes: a byte buffer, an open file, or a byte buffer with an
// allowance. A writer only appends; it fails with a system error code, which the callers word as a
// disk error. Buffering and counting are `Sayan`'s (sayan.h); these take whole blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "common/dosya.h"
#include "common/sonuc.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

class Yazici {
 public:
  virtual ~Yazici() = default;
  virtual common::Sonuc<void, std::error_code> yaz(std::string_view bayt) = 0;
};

// Appends to a byte buffer without limit (skeletons, which are small by construction).
class BellegeYazici final : public Yazici {
 public:
  explicit BellegeYazici(std::string& hedef) : hedef_(hedef) {}
  common::Sonuc<void, std::error_code> yaz(std::string_view bayt) override;

 private:
  std::string& hedef_;
};

// Appends to an open file at its current position.
class DosyayaYazici final : public Yazici {
 public:
  explicit DosyayaYazici(common::Dosya& dosya) : dosya_(dosya) {}
  common::Sonuc<void, std::error_code> yaz(std::string_view bayt) override;

 private:
  common::Dosya& dosya_;
};

// The error of a SinirliYazici past its allowance; its message is "önizleme için çok büyük".
std::error_code cok_buyuk_hatasi();

// The output of a fill held in memory. Appends to a byte buffer while the allowance lasts; a block that does not fit is
// refused whole (nothing of it is appended).
class SinirliYazici final : public Yazici {
 public:
  explicit SinirliYazici(std::string& hedef, std::uint64_t izin = sinir::kOnizlemeSiniri)
      : hedef_(hedef), kalan_(izin) {}
  common::Sonuc<void, std::error_code> yaz(std::string_view bayt) override;

 private:
  std::string& hedef_;
  std::uint64_t kalan_;
};

}  // namespace kolvex::pdf
