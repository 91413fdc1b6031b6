// The layout settings as the engine reads them: a typed copy of the keys the layout uses, taken
// from a record that validateSettings accepted. Reading an unchecked record is the caller's fault;
// every entry point of the engine validates first.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "imposition/ayarlar.h"
#include "imposition/geometri.h"

namespace kolvex::imposition {

// Per-placement rotation overrides, by key kind: "cell:{S}:{F}:{C}", "slot:{C}", "page:{N}".
struct Donusler {
  std::unordered_map<std::uint64_t, int> hucre;
  std::unordered_map<int, int> yuva, sayfa;
  static std::uint64_t hucre_anahtari(int tabaka, bool arka, int hucre) {
    return (static_cast<std::uint64_t>(tabaka) << 32) | (static_cast<std::uint64_t>(arka) << 31) |
           static_cast<std::uint32_t>(hucre);
  }
};

// The choices of the record as the engine reads them; each value is spelt as stored (a "-" in the
// stored spelling starts a capital: "top-left" is `topLeft`). The spellings are in the key table.
enum class Olcek { off, fit, fill, manual };  // "stretch" reads as fill
enum class Ayna { none, horizontal, vertical };
enum class Kirpma { trim, crop, media, bleed, art, custom };
enum class Cilt { left, right };
enum class Cevirme { horizontal, vertical };
enum class KarmaDizilis { rows, columns };
enum class KarmaHiza { center, start };
enum class OtoTasma { aynala, uzat, kapali };
enum class Konum { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };
// A position as shares of the free space left of and above the placed thing.
inline double konum_x(Konum k) { return static_cast<int>(k) % 3 * 0.5; }
inline double konum_y(Konum k) { return static_cast<int>(k) / 3 * 0.5; }

// A copy's own geometry, laid over its page's (`copyOverrides`).
struct KopyaAyari {
  std::optional<double> width, height, bleed;
  std::int8_t fit = -1;
  std::optional<Kenarlar> crop;
};

// The fields read from the key table (ayar_tablosu.cpp) take their defaults from there; the
// initialisers below only keep a copy made by hand from holding garbage.
struct Ayar {
  Kip mode{};
  Montaj pattern{};
  double sw{}, sh{}, w{}, h{}, artW{}, artH{};
  bool trimSlots{};
  Kirpma crop{};
  double cropLeft{}, cropTop{}, cropRight{}, cropBottom{};
  Olcek scale{};
  double scalePercent{};
  int cols{}, rows{};
  double gx{}, gy{}, margin{};
  Konum position{}, contentPosition{};
  double offsetX{}, offsetY{};
  double contentInset{}, contentX{}, contentY{};
  int rotation{}, contentRotation{};
  Donusler rotations;
  Ayna mirror{};
  bool autoRotate{};
  bool alternateRows{}, alternateColumns{};
  KarmaDizilis mixedFlow{};
  KarmaHiza mixedAlign{};
  bool mixedLimit{};
  bool kalipYeri{};
  std::optional<std::pair<double, double>> kalipGozu;
  bool ownSizes{};
  bool duplex{}, mirrorBackPosition{};
  Cevirme backFlip{};
  double backOffsetX{}, backOffsetY{};
  int fixedFront{}, fixedBack{};
  double bleed{};
  OtoTasma otoTasma{};
  bool marks{};
  double markLength{}, markOffset{};
  Cilt binding{};
  int signature{};
  double creep{};
  bool sourceSize{};
  std::vector<int> order;          // source page numbers, 0 for a blank
  std::vector<double> quantities;  // per position, NaN where none is set
  bool adetVar = false;            // some quantity is set
  std::unordered_map<int, KopyaAyari> copyOverrides;
  std::vector<SayfaGeometrisi> pageGeometries;  // with pageOverrides laid over
  bool vdpAcik = false;
  double vdpCopies = 1;

  double artGen() const { return artW > 0 ? artW : w; }
  double artYuk() const { return artH > 0 ? artH : h; }
  bool duzenli() const { return mode == Kip::multi; }
  bool otoTasmali() const { return otoTasma != OtoTasma::kapali; }
  Kenarlar ozelKirpma() const { return {cropLeft, cropTop, cropRight, cropBottom}; }
};

Ayar ayar_oku(const json& ayarlar);

// The geometry of page position i: its source page's, with the copy's override laid over; none for
// a blank entry (or a page the source does not have).
std::optional<SayfaGeometrisi> pageGeometry(const Ayar& a, int i);
// The geometry of user position `kullanici` showing page `sayfa` (0 = blank).
std::optional<SayfaGeometrisi> konum_geometrisi(const Ayar& a, int sayfa, int kullanici);
bool isMixedSize(const Ayar& a);
// The most frequent page size in the page list (each source page counted once), earliest on a tie.
std::optional<std::pair<double, double>> mostCommonSize(const Ayar& a);

// The fixed faces in force: only in a duplex "multi" job (not "mixed"), a fixed page that is in the
// page list. Each is the page's first position, or -1.
struct SabitYuzler {
  int on = -1, arka = -1;
  int onSayfa = 0, arkaSayfa = 0;
  bool var() const { return on >= 0 || arka >= 0; }
};
SabitYuzler sabit_yuzler(const Ayar& a, const std::vector<int>& sira);
inline SabitYuzler sabit_yuzler(const Ayar& a) { return sabit_yuzler(a, a.order); }
// Pages paired front/back as cards: a duplex job without fixed faces, outside the booklet modes and
// the single-sided "mixed" pattern.
bool kartli(const Ayar& a);

}  // namespace kolvex::imposition
