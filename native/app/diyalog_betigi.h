// Scripted dialog answers for browser tests (`--deneme-diyalog FILE`). The file holds a JSON array
// of answers taken in order, one per dialog: {"tur": "kaydet"|"klasor", "yol": "…"},
// {"tur": "ac", "yollar": ["…", …]} or {"tur": …, "iptal": true}; {"tur": "onay", "yanit": true|false}; {"tur":
// "mesaj"}. The file is read anew at each dialog, so a test may append answers while the program runs. Every dialog
// asked is appended to the test log with its proposed name. Never active without the option.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "app/diyaloglar.h"

namespace kolvex::app {

class DiyalogBetigi final : public Diyaloglar {
 public:
  using Gunluk = std::function<void(const std::string&)>;
  DiyalogBetigi(std::filesystem::path dosya, Gunluk gunluk);

  common::Sonuc<std::optional<std::filesystem::path>> kaydet(const std::string& onerilenAd,
                                                             const DosyaSuzgeci& suzgec) override;
  common::Sonuc<std::optional<std::filesystem::path>> klasor_sec(const std::string& baslik) override;
  common::Sonuc<std::vector<std::filesystem::path>> dosyalari_ac(const std::string& baslik,
                                                                 const DosyaSuzgeci& suzgec) override;
  common::Sonuc<void> mesaj(const std::string& baslik, const std::string& metin) override;
  common::Sonuc<bool> onayla(const std::string& baslik, const std::string& metin) override;

 private:
  struct Yanit;
  common::Sonuc<Yanit> siradaki(const std::string& tur, const std::string& ayrinti);
  common::Sonuc<std::optional<std::filesystem::path>> yol_yaniti(const std::string& tur, const std::string& ayrinti);

  std::filesystem::path dosya_;
  Gunluk gunluk_;
  std::mutex kilit_;
  std::size_t sira_ = 0;
};

}  // namespace kolvex::app
