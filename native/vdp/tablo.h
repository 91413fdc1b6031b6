// The table of a job's variable-data record (`vdp.data`): ordered column names and records
// whose values are text. Rows are kept as vectors in column order; the record's JSON form (each
// row a map column name → text) is made only where the table crosses the bridge or storage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex::vdp {

// Cells as read, before names and trimming: what delimited text and every sheet give.
using Izgara = std::vector<std::vector<std::string>>;

// Serial-number settings (`data.numbering`).
struct Numaralama {
  std::string column;
  std::int64_t start = 1, step = 1;
  int pad = 0;
  std::string prefix, suffix;
  std::int64_t perCopies = 1;
};

struct Tablo {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;  // each as long as `columns`
  std::optional<Numaralama> numbering;
};

// Names for the columns: with a header the first row's trimmed values (an empty one is
// "Sütun <n>"), without it "Sütun 1" … "Sütun <widest row>"; repeated names (by key) get " 2",
// " 3"… Rows whose values are all blank are dropped, values are trimmed, and rows are cut or
// filled to the columns.
Tablo tablo_kur(Izgara izgara, bool baslik);

// The first row of a grid is taken for names unless one of its values is numeric-looking or a
// code; an empty grid counts as having a header. When the guess decides, a "no" is told with
// `kBaslikDegil`.
bool baslik_gibi(const Izgara& izgara);
inline constexpr const char* kBaslikDegil = "İlk satır sayı; başlık değil, kayıt sayıldı.";

// A name not yet taken by key among `adlar`: the name itself, else with " 2", " 3"…
std::string bos_ad(const std::vector<std::string>& adlar, const std::string& ad);

// Trimmed of spaces, tabs and line ends.
std::string kirp(std::string_view s);

// The table to and from the job record's `data`. Reading is lenient (the record may come from an
// older version): a missing value is "", a non-text value is written as JSON text.
nlohmann::json tablo_json(const Tablo& t);
Tablo tablo_oku(const nlohmann::json& data);

nlohmann::json numaralama_json(const Numaralama& n);
Numaralama numaralama_oku(const nlohmann::json& j);

}  // namespace kolvex::vdp
