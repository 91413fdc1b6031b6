// The jobs list's queries. Each job has one row in `is_listesi` that holds only what the list
// shows and looks for (names, number, customer, the search form of them, times, due text, the
// layout's facts, the thumbnail last), rewritten in the same transaction as every write of the
// job. A query reads those rows, never a job record, so thousands of jobs answer at once: the
// search, the filter with its counts and the sort run over them here, and only the shown rows are
// worded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

inline constexpr const char* kSiraAnahtari = "kolvex-isler-sira";
inline constexpr const char* kGorunumAnahtari = "kolvex-isler-gorunum";
inline constexpr const char* kIpucuAnahtari = "kolvex-ilk-is-ipucu-kapali";
// The most rows one answer words in full (outside input: the page asks for its window).
inline constexpr std::size_t kEnCokPencere = 500;

// The job's row written from the job as a listing shows it.
void liste_satirini_yaz(sqlite3* db, std::string_view id, const nlohmann::json& is);

enum class Suzgec { tum, bugun, gec, hafta, sabit };
enum class Sira { duzenleme, teslim, ad, eklenme };
std::optional<Suzgec> suzgec_oku(std::string_view ad);
std::optional<Sira> sira_oku(std::string_view ad);

struct ListeSorgusu {
  std::string arama;
  Suzgec suzgec = Suzgec::tum;
  std::optional<Sira> sira;  // absent: the stored sort
  std::int64_t simdi = 0;
  // The window of shown rows that is worded in full; every shown job is named by its id.
  std::size_t bas = 0, adet = 100;
};

// The ids of the shown jobs in order (with the pinned and delivered among them), the rows of the
// asked window worded in full, the filters' counts, the stored view and the day's texts (see the
// command `is_listesi`).
common::Sonuc<nlohmann::json> isleri_sorgula(Kutuphane& k, const ListeSorgusu& s);

// The first page's thumbnail of a job: the PNG bytes, or nothing when it has none.
common::Sonuc<std::optional<std::string>> kucuk_resmi_oku(Kutuphane& k, std::string_view id);

// The list's own stored choices; a value that is none of the known ones is refused.
common::Sonuc<void> liste_ayarini_yaz(Kutuphane& k, std::optional<std::string> sira, std::optional<std::string> gorunum,
                                      std::optional<bool> ipucuKapali);

// A change the list makes on several jobs at once; what is absent stays.
struct BilgiDegisikligi {
  std::optional<bool> sabit = {}, teslimEdildi = {};
  std::optional<std::string> teslim = {}, ad = {};
  std::optional<nlohmann::json> info = {};  // the six keys of the job information dialog
};
struct Degistirme {
  std::vector<nlohmann::json> isler;  // {id, name, info, pinned, teslimEdildi?, updated, surum}
  std::string bildirim;
};
common::Sonuc<Degistirme> isleri_degistir(Kutuphane& k, const std::vector<std::string>& idler,
                                          const BilgiDegisikligi& d, std::int64_t simdi);

}  // namespace kolvex::workspace
