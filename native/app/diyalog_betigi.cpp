/*
 * Answers native dialogs from a JSON file instead of showing windows. Each call to siradaki locks
 * the object, writes the dialog to the log, reads and parses the whole file again, and takes the
 * answer at the shared cursor sira_. The answer's "tur" must match the dialog asked. The public
 * dialog methods turn that answer into a path, a path list, a yes/no or nothing.
 */
#include "app/diyalog_betigi.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace kolvex::app {

// Only declared in the header, so nlohmann::json is needed only in this file.
struct DiyalogBetigi::Yanit {
  nlohmann::json deger;
};

DiyalogBetigi::DiyalogBetigi(std::filesystem::path dosya, Gunluk gunluk)
    : dosya_(std::move(dosya)), gunluk_(std::move(gunluk)) {}

common::Sonuc<DiyalogBetigi::Yanit> DiyalogBetigi::siradaki(const std::string& tur, const std::string& ayrinti) {
  // The lock covers both reading sira_ and advancing it, so dialogs from two tasks at once take
  // different answers.
  std::lock_guard k(kilit_);
  gunluk_("diyalog " + tur + " " + ayrinti);
  std::ifstream girdi(dosya_);
  std::stringstream metin;
  metin << girdi.rdbuf();
  // With exceptions off, a missing file or bad JSON gives a discarded value, which is not an array
  // and so fails below.
  auto yanitlar = nlohmann::json::parse(metin.str(), nullptr, false);
  // For example, with two answers in the file the third dialog sees sira_ 2 >= size 2 and fails.
  if (!yanitlar.is_array() || sira_ >= yanitlar.size())
    return common::Basarisiz{std::string("sıradaki deneme yanıtı yok")};
  // The cursor advances before the type check, so an answer of the wrong type is still used up.
  auto yanit = yanitlar[sira_++];
  if (!yanit.is_object() || yanit.value("tur", "") != tur) {
    return common::Basarisiz{"deneme yanıtı " + tur + " için değil"};
  }
  return Yanit{yanit};
}

common::Sonuc<std::optional<std::filesystem::path>> DiyalogBetigi::yol_yaniti(const std::string& tur,
                                                                              const std::string& ayrinti) {
  auto y = siradaki(tur, ayrinti);
  if (!y) return common::Basarisiz{y.hata()};
  // "iptal" wins over any "yol"; an empty optional means the dialog was cancelled.
  if (y->deger.value("iptal", false)) return std::optional<std::filesystem::path>{};
  auto yol = y->deger.value("yol", "");
  // Without "iptal", a missing or empty "yol" is a failure, not a cancel.
  if (yol.empty()) return common::Basarisiz{std::string("deneme yanıtında yol yok")};
  return std::optional<std::filesystem::path>{std::filesystem::path(yol)};
}

common::Sonuc<std::optional<std::filesystem::path>> DiyalogBetigi::kaydet(const std::string& onerilenAd,
                                                                          const DosyaSuzgeci& suzgec) {
  return yol_yaniti("kaydet", onerilenAd + " [" + suzgec.ad + "]");
}

common::Sonuc<std::optional<std::filesystem::path>> DiyalogBetigi::klasor_sec(const std::string& baslik) {
  return yol_yaniti("klasor", baslik);
}

common::Sonuc<std::vector<std::filesystem::path>> DiyalogBetigi::dosyalari_ac(const std::string& baslik,
                                                                              const DosyaSuzgeci& suzgec) {
  auto y = siradaki("ac", baslik + " [" + suzgec.ad + "]");
  if (!y) return common::Basarisiz{y.hata()};
  std::vector<std::filesystem::path> yollar;
  // A cancel and a missing "yollar" both give an empty list; entries that are not strings are
  // skipped.
  if (y->deger.value("iptal", false)) return yollar;
  for (const auto& yol : y->deger.value("yollar", nlohmann::json::array()))
    if (yol.is_string()) yollar.emplace_back(yol.get<std::string>());
  return yollar;
}

common::Sonuc<void> DiyalogBetigi::mesaj(const std::string& baslik, const std::string& metin) {
  auto y = siradaki("mesaj", baslik + ": " + metin);
  if (!y) return common::Basarisiz{y.hata()};
  return {};
}

common::Sonuc<bool> DiyalogBetigi::onayla(const std::string& baslik, const std::string& metin) {
  auto y = siradaki("onay", baslik + ": " + metin);
  if (!y) return common::Basarisiz{y.hata()};
  // Without "yanit" the dialog counts as declined.
  return y->deger.value("yanit", false);
}

}  // namespace kolvex::app
