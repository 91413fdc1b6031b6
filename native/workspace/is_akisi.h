// The job workflow around the library: loading the stored jobs at start, a new empty label job,
// duplicating and deleting jobs. Each returns what the main window shows: the jobs it changed and
// the notice or messages, worded here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

inline constexpr const char* kYuklenemedi =
    "Kayıtlı işler okunamadı. Programı kapatıp yeniden aç; düzelmezse Geri bildirim ile bize yaz.";

// Every stored job, newest change first, its settings laid over fresh defaults for its source
// (without page geometries) and numbered when it had no valid number of its own.
common::Sonuc<std::vector<nlohmann::json>> isleri_yukle(Kutuphane& k);

// "Yeni etiket işi": a PDF without pages, settings for 0 pages on the preferred sheet.
common::Sonuc<nlohmann::json> createLabelJob(Kutuphane& k);

// The name of a copy: "{base} (kopya){ext}", then "(kopya 2)", … — the first no job has, compared
// in Turkish lower case; `ad`'s own "(kopya n)" and ".pdf" are taken off first.
std::string kopya_adi(const std::string& ad, const std::vector<std::string>& adlar);

struct Cogaltma {
  std::vector<std::pair<std::string, nlohmann::json>> kopyalar;  // (original's id, the copy)
  std::vector<std::string> iletiler;                             // failures, one per job
  std::string bildirim;                                          // the notice when any copy was made
};
Cogaltma duplicateJobs(Kutuphane& k, const std::vector<std::string>& idler);

struct Silme {
  std::vector<std::string> silinen;
  std::optional<std::string> hata;
  std::string bildirim;
};
// Each job's records, undo history and PDF, then its images (those never fail the deletion).
Silme deleteJobs(Kutuphane& k, const std::vector<std::string>& idler);

// `ad` with ".pdf" appended unless it already ends so (in any case).
std::string pdf_adi(const std::string& ad);

// The bytes of a PDF without pages, made by the program.
std::string bos_pdf();

}  // namespace kolvex::workspace
