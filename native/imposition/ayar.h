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

enum class Olcek { off, fit, fill, manual };  // "stretch" reads as fill
Olcek olcek_oku(std::string_view scale);
enum class Ayna { none, horizontal, vertical };
Ayna ayna_oku(std::string_view mirror);

// A copy's own geometry, laid over its page's (`copyOverrides`).
struct KopyaAyari {
  std::optional<double> width, height, bleed;
  std::int8_t fit = -1;
  std::optional<Kenarlar> crop;
};

struct Ayar {
  Kip mode = Kip::none;
  Montaj pattern = Montaj::unique;
  double sw = 0, sh = 0, w = 0, h = 0, artW = 0, artH = 0;
  bool trimSlots = false;
  bool kirpmaMedya = true;  // crop "media"
  Olcek scale = Olcek::off;
  int cols = 1, rows = 1;
  double gx = 0, gy = 0, margin = 0;
  double konumX = 0.5, konumY = 0.5;  // share of the free sheet area left of / above the block
  double offsetX = 0, offsetY = 0;
  int rotation = 0, contentRotation = 0;
  Donusler rotations;
  bool alternateRows = false, alternateColumns = false;
  bool karmaSutunlu = false;   // mixedFlow "columns"
  bool karmaBastan = false;    // mixedAlign "start"
  bool mixedLimit = false;
  bool kalipYeri = true;
  std::optional<std::pair<double, double>> kalipGozu;
  bool ownSizes = true;
  bool duplex = false, dikeyCevrilir = false, mirrorBackPosition = true;
  double backOffsetX = 0, backOffsetY = 0;
  int fixedFront = 0, fixedBack = 0;
  double bleed = 0;
  bool otoTasma = false;  // "aynala" or "uzat"
  bool marks = false;
  double markLength = 3, markOffset = 1;
  bool sagdanCilt = false;
  int signature = 0;
  double creep = 0;
  bool sourceSize = true;
  std::vector<int> order;                        // source page numbers, 0 for a blank
  std::vector<double> quantities;                // per position, NaN where none is set
  bool adetVar = false;                          // some quantity is set
  std::unordered_map<int, KopyaAyari> copyOverrides;
  std::vector<SayfaGeometrisi> pageGeometries;  // with pageOverrides laid over
  bool vdpAcik = false;
  double vdpCopies = 1;

  double artGen() const { return artW > 0 ? artW : w; }
  double artYuk() const { return artH > 0 ? artH : h; }
  bool duzenli() const { return mode == Kip::multi; }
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
