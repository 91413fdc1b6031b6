// Layout files: one job's layout settings in a JSON file, opened into any job. The file carries
// the SHA-256 of the PDF it was saved from; opened into a job whose PDF has the same digest it
// restores everything, into any other only the layout, as a template would.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/duzen_okuma.h"

namespace kolvex::workspace {

inline constexpr const char* kDuzenKaydedildi = "Düzen dosyası kaydedildi.";
inline constexpr const char* kDuzenKaydedilemedi = "Düzen dosyası kaydedilemedi; başka bir klasör seçip yeniden dene.";
inline constexpr const char* kDuzenAyniPdf =
    "Düzen dosyası bu PDF’in: düzen, Excel verisi, adetler, sayfa sırası ve sabit yüz geri yüklendi (değişken veri "
    "görselleri dosyaya girmez).";
inline constexpr const char* kDuzenBaskaPdf =
    "Düzen dosyası başka bir PDF’in: yalnız düzen uygulandı; bu işin sayfa sırası, adetleri ve verisi korundu.";

// "{job name}_duzen.json", the name as it stands.
std::string duzen_dosyasi_adi(const std::string& isAdi);

// The file's text, two-space indented: {app, version 2, config, pdfOzeti}.
std::string layoutFileText(const nlohmann::json& ayarlar, const std::string& pdfOzeti);

// The SHA-256 of a file, read in pieces.
common::Sonuc<std::string> dosya_ozeti(const std::filesystem::path& yol);

struct DuzenUygulamasi {
  nlohmann::json yama;  // laid over the job's settings as one edit
  bool ayniPdf = false;
};

// What opening the file into a job changes: everything but the job's page geometries when the
// digests match, otherwise what a template of the file's settings changes.
DuzenUygulamasi layoutFilePatch(const DuzenDosyasi& dosya, const nlohmann::json& ayarlar, const std::string& pdfOzeti);

}  // namespace kolvex::workspace
