// Adding files as jobs: a file chosen with the native picker is copied into the source store from
// its path, a file dropped into the window arrives already uploaded under its new job's id, and a
// stored job's PDF is copied under a new id. Each file is then read with the engine into its
// source record and becomes a new job with default settings for its pages; a file that fails
// leaves nothing behind in the store and adds one line to the messages. An image (PNG, JPEG,
// TIFF) first becomes a PDF of one page per image, named after the file with ".pdf".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "workspace/kutuphane.h"

namespace kolvex::workspace {

// Stage fields of a running add, as the page shows them.
struct EklemeIlerlemesi {
  std::string ad;        // the file's name
  std::size_t sira = 0;  // 1-based index of the file
  std::size_t adet = 0;  // files in this add
  std::uint64_t bitenBayt = 0, toplamBayt = 0;
  std::string asama;  // "kaydediliyor", "okunuyor", "kopyalaniyor", "birlestiriliyor"
  std::string metin;  // the busy text
};
using EklemeDinleyici = std::function<void(const EklemeIlerlemesi&)>;

struct EklenecekDosya {
  enum class Tur {
    Yol,     // a file on disk, chosen with the native picker
    Depoda,  // a file already uploaded into the store under `kimlik`
    Is,      // the stored job `kimlik`
  };
  Tur tur = Tur::Yol;
  std::string ad;
  std::filesystem::path yol;
  std::string kimlik;
  std::string mime;  // the type the page knows for a dropped file, when any
};

// What a file's name and type say it is: a PDF, an image the program takes, or neither (with the
// message for the user).
struct DosyaTuru {
  enum class Tur { Pdf, Resim, Desteksiz } tur;
  std::string ileti;
};
DosyaTuru dosya_turu(std::string_view ad, std::string_view mime);

enum class EklemeKipi { Sorulmadi, Ayri, Birlestir };

inline constexpr const char* kBirlesikVarsayilan = "Birleştirilmiş iş.pdf";

struct EklemeSonucu {
  std::vector<nlohmann::json> isler;  // the new jobs in file order
  std::vector<std::string> iletiler;  // collected messages, one per line
  bool soru = false;                  // several PDFs and no mode: ask how to add them
};

// The files in order; progress goes to `dinleyici` as the work runs on the calling thread. Merged,
// the PDFs become one job named `birlesikAd` (".pdf" appended unless it ends so; empty: the
// default name), or, when anything fails, no job and the one message "Birleştirme yapılamadı: …".
// Uploaded files are removed from the store after a merge whatever its outcome.
EklemeSonucu addFiles(Kutuphane& k, const std::vector<EklenecekDosya>& dosyalar, EklemeKipi kip,
                      const EklemeDinleyici& dinleyici, std::string_view birlesikAd = kBirlesikVarsayilan);

// A new job from its stored PDF's source record: new number, defaults for its pages, the detected
// bleed. Stored at once; the stored job is returned.
common::Sonuc<nlohmann::json> yeni_is_kaydet(Kutuphane& k, const std::string& id, const std::string& ad,
                                             const nlohmann::json& kaynak);

// A file read whole (an image converter needs all of it); a failure reads "dosya okunamadı: …".
common::Sonuc<std::string> butun_dosya(const std::filesystem::path& yol);

// A random UUID (version 4), lower case: a job id and its store key.
std::string yeni_kimlik();

}  // namespace kolvex::workspace
