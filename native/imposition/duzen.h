// The layout engine: a job's settings → its face list. A pure computation run on every change for
// the preview and again for the output; it returns the complete list or one message, never a part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "imposition/ayar.h"
#include "imposition/yuz.h"

namespace kolvex::imposition {

// Expansions (quantities, records) stop at this many entries.
inline constexpr int kEnCokGirdi = 100000;

inline constexpr const char* kKarisikEbatIletisi =
    "Bu PDF’te farklı ebatlı sayfalar var. Karışık ebatlar şimdilik yalnız Sayfada çok düzeninde destekleniyor; "
    "kes ve yığ için aynı ebatlı sayfalar kullanın.";

struct HucreOlcusu {
  double w = 0, h = 0;
  int cols = 1, rows = 1;
  double blockW = 0, blockH = 0;
};
HucreOlcusu cellSize(const Ayar& a);

// The whole pipeline: quantities expanded, variable-data records applied, the grid (or the flow of
// a mixed-size job) laid out, `listIndex` and `copy` attached.
common::Sonuc<YuzListesi> layoutFaces(const json& ayarlar, common::Birim birim = common::Birim::mm);
// The same on settings already read (and validated).
common::Sonuc<YuzListesi> duzen_kur(const Ayar& a, common::Birim birim = common::Birim::mm);
// The user's own page list laid out as it stands (no quantities, no records).
common::Sonuc<YuzListesi> layoutGrid(const json& ayarlar, common::Birim birim = common::Birim::mm);
// The flow layout of a mixed-size job in mode "multi".
common::Sonuc<YuzListesi> layoutMixed(const json& ayarlar, common::Birim birim = common::Birim::mm);

// Per page position: how many cells one entry of the page list fills on a sheet.
std::vector<int> copiesPerSheet(const Ayar& a);
// The quantity of a page position (0 removes it).
int adet(const Ayar& a, int i);
// The page list with quantities applied, as user positions (−1 for the blank that pads a lone last
// card); nothing when the quantities change nothing.
std::optional<std::vector<int>> expandQuantities(const Ayar& a);

// Requested copies and printed cells, shown as "Adet".
struct Adetler {
  long long istenen = 0, basilan = 0;
};
Adetler adetler(const Ayar& a, const YuzListesi& yuzler);
std::string adet_ozeti(const Adetler& a);

}  // namespace kolvex::imposition
