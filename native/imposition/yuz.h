// The face list: every printed side of every sheet with its cells, the layout engine's result.
// Millimetres from the face's top-left corner, y downward. Cells of all faces sit in one array,
// each face holding its range of it, so a large job costs two allocations.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "imposition/geometri.h"

namespace kolvex::imposition {

inline constexpr int kKopyaYok = -2;  // `copy` absent: variable data off
// The optional lengths of a cell are NaN when absent, which keeps a cell small (a large job has
// hundreds of thousands).
inline constexpr double kYok = std::numeric_limits<double>::quiet_NaN();
inline bool var(double d) { return !std::isnan(d); }

struct Hucre {
  int page = 0;         // source page from 1; 0 for an empty cell or a blank page (null)
  int orderIndex = -1;  // position in the list the engine laid out; −1 for an empty cell
  int listIndex = -1;   // position in the user's list; −1 for an empty cell or a padding blank
  int cell = 0;
  double x = 0, y = 0, w = 0, h = 0;
  int rotation = 0;
  int copy = kKopyaYok;                     // record index, −1 for null
  int layoutRow = -1, layoutCol = -1;       // mixed-size path
  double creep = kYok;                      // booklet: the creep shift of this cell
  double bleed = kYok, kaynakTasma = kYok;  // mixed-size and mode-"none" paths
  int kirpma = -1;                          // grid path: the copy's crop override, in YuzListesi::kirpmalar
  std::int8_t fit = -1;
  bool medya = false;

  bool bos() const { return orderIndex < 0; }
};

struct Yuz {
  int sheet = 0;
  bool back = false;
  double width = 0, height = 0;
  int signature = -1;             // booklet modes only
  std::size_t ilk = 0, adet = 0;  // the face's cells in YuzListesi::hucreler
};

struct YuzListesi {
  std::vector<Yuz> yuzler;
  std::vector<Hucre> hucreler;
  std::vector<Kenarlar> kirpmalar;  // the crop overrides cells refer to
  bool listeIndeksli = false;       // cells carry `listIndex` (quantities or records expanded the list)

  std::span<const Hucre> hucreleri(const Yuz& y) const { return {hucreler.data() + y.ilk, y.adet}; }
  std::span<Hucre> hucreleri(const Yuz& y) { return {hucreler.data() + y.ilk, y.adet}; }
  std::optional<Kenarlar> kirpma(const Hucre& h) const {
    return h.kirpma >= 0 ? std::optional(kirpmalar[h.kirpma]) : std::nullopt;
  }
  // Starts a face; cells pushed to `hucreler` until the next face belong to it.
  Yuz& yuz_ekle(int sheet, bool back, double width, double height);
  void yuzu_kapat();
  // The number of distinct sheets.
  int tabaka_sayisi() const;
};

nlohmann::json hucre_json(const YuzListesi& l, const Hucre& h);
// Faces [bas, bas + adet) in the face-list record format.
nlohmann::json yuzler_json(const YuzListesi& l, std::size_t bas = 0, std::size_t adet = SIZE_MAX);

}  // namespace kolvex::imposition
