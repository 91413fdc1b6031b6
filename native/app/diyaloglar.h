// Native dialogs as command handlers need them. A call blocks the calling task until the person
// answers; other commands keep running. The desktop shell shows real dialogs; the headless server
// has none unless it was started with scripted answers for tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::app {

struct DosyaSuzgeci {
  std::string ad;                      // "PDF"
  std::vector<std::string> uzantilar;  // "pdf"
};

class Diyaloglar {
 public:
  virtual ~Diyaloglar() = default;
  // The chosen path, nothing on cancel; a failure carries the reason (no window, a location that
  // is not a file-system path).
  virtual common::Sonuc<std::optional<std::filesystem::path>> kaydet(const std::string& onerilenAd,
                                                                     const DosyaSuzgeci& suzgec) = 0;
  virtual common::Sonuc<std::optional<std::filesystem::path>> klasor_sec(const std::string& baslik) = 0;
  // Files to open, several at once; none on cancel.
  virtual common::Sonuc<std::vector<std::filesystem::path>> dosyalari_ac(const std::string& baslik,
                                                                         const DosyaSuzgeci& suzgec) = 0;
  virtual common::Sonuc<void> mesaj(const std::string& baslik, const std::string& metin) = 0;
  virtual common::Sonuc<bool> onayla(const std::string& baslik, const std::string& metin) = 0;
};

// The headless server without scripted answers: no dialog can be shown.
class DiyalogYok final : public Diyaloglar {
 public:
  common::Sonuc<std::optional<std::filesystem::path>> kaydet(const std::string&, const DosyaSuzgeci&) override;
  common::Sonuc<std::optional<std::filesystem::path>> klasor_sec(const std::string&) override;
  common::Sonuc<std::vector<std::filesystem::path>> dosyalari_ac(const std::string&, const DosyaSuzgeci&) override;
  common::Sonuc<void> mesaj(const std::string&, const std::string&) override;
  common::Sonuc<bool> onayla(const std::string&, const std::string&) override;
};

}  // namespace kolvex::app
