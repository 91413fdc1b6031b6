// Files added to a label job's PDF in one batch: every image, every image of a TIFF and every page
// of a PDF becomes one page, strictly in the files' order. PNGs and JPEGs are converted ahead on
// the batch's workers; TIFFs and PDFs are read on the calling thread. A file that cannot be added
// gives one line "{ad}: …" and the rest go on. The result is written through the store's partial
// file of the job and renamed over its PDF only when some file added pages.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex::workspace {

struct EtiketDosyasi {
  std::string ad;
  std::filesystem::path yol;
  std::string mime;  // the type known for the file, when any
};

// The busy text after each file ("Dosya okunuyor…", "Dosyalar okunuyor (2 / 5)…") and while the
// PDF is written ("PDF hazırlanıyor…"), with the files done and their count.
using EtiketDinleyici = std::function<void(std::size_t biten, std::size_t toplam, const std::string& metin)>;

struct EtiketEklemeSonucu {
  int ilk = 0;                                          // the first new page, 1-based
  int adet = 0;                                         // how many pages came (0: the job's PDF was not touched)
  nlohmann::json kaynaklar = nlohmann::json::object();  // image source records by page number
  std::vector<std::string> eklenen;                     // the names of the files that added pages
  std::vector<std::string> hatalar;                     // one line per problem
};

// The job `kimlik`'s stored PDF (when `mevcut`) with the files' pages behind its own, written as
// the job's PDF; without `mevcut` the files alone make a new document, produced by "Kolvex".
// `isci` image workers convert ahead (0: all on the calling thread). Fails only when the job's own
// PDF cannot be read or the store cannot be written.
common::Sonuc<EtiketEklemeSonucu> addFilesToPdf(const std::filesystem::path& depo, std::string_view kimlik, bool mevcut,
                                                const std::vector<EtiketDosyasi>& dosyalar,
                                                const EtiketDinleyici& dinleyici, std::size_t isci);

inline constexpr const char* kYeniEtiketIsi = "Yeni etiket işi";

// The name a new label job takes from its files: the first added file's name without its
// extension (up to five characters after the last dot), with " ve {n} resim" for n more files.
std::string etiket_isi_adi(const std::vector<std::string>& eklenen);

// The workers of a batch of `dosyalar` on this machine: by the count of its images, the cores and
// the memory.
std::size_t etiket_iscileri(const std::vector<EtiketDosyasi>& dosyalar);

}  // namespace kolvex::workspace
