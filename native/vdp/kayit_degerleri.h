// The record each printed copy receives: a table row, the serial number and the generated
// columns, read from the job's `vdp` record.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "vdp/tablo.h"
#include "vdp/uretilen_sutunlar.h"

namespace kolvex::vdp {

// What `recordValues` reads of the `vdp` record (a missing record reads as the default).
struct Vdp {
  bool enabled = false;
  Tablo data;
  double copies = 1;
  std::map<std::string, OzelSutun, std::less<>> ozel;  // by kind: tarih, saat, sira, toplam, sayfa
};
Vdp vdp_oku(const nlohmann::json& vdp);

struct KayitBaglami {
  An an;
  std::optional<long long> toplamKayit;
  struct Sayfa {
    long long sira = 0, toplam = 0;
    bool sabit = false;
  };
  std::optional<Sayfa> sayfa;
};

using KayitDegerleri = std::vector<std::pair<std::string, std::string>>;  // column → text, in order

// The values of copy `kopya` (from 0). A stored fixed date that names no day prints nothing:
// the settings box refuses one, and a record from elsewhere never prints today instead.
KayitDegerleri recordValues(const Vdp& v, std::int64_t kopya, const KayitBaglami& b);

}  // namespace kolvex::vdp
