// Paper sizes: the built-in A, B and SRA series and the user's saved sizes (the stored
// "kolvex-paper-sizes" list, in the user's order), the check a new or edited size passes, and the
// label every paper list shows.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

inline constexpr const char* kKagitAnahtari = "kolvex-paper-sizes";
inline constexpr const char* kKagitKaydedilemedi =
    "Kaydedilemedi: depolama alanı dolmuş olabilir. Kullanmadığın şablonları ya da eski işleri silip yeniden dene.";
inline constexpr const char* kKagitVar = "Bu kâğıt ebadı zaten kayıtlı; tabaka formatından seçebilirsin.";
inline constexpr const char* kKagitAdiVar = "Bu isim kayıtlı. Farklı bir ad kullan.";
inline constexpr double kEnBuyukKagit = 2000;  // mm, either side
inline constexpr std::size_t kKagitAdiSiniri = 120;
inline constexpr std::size_t kKagitSiniri = 1000;

struct Kagit {
  std::string name;
  double width = 0, height = 0;  // mm
  std::string grup;              // built-in sizes only
};

// A-series A0..A5, B0..B7, SRA0..SRA4, each portrait and then landscape ("{name} yatay").
const std::vector<Kagit>& builtinPaperSizes();
// The saved list; entries without a text name or with a size that is not a finite number above 0
// are left out, an unreadable entry gives none.
std::vector<Kagit> savedPaperSizes(Kutuphane& k);
common::Sonuc<void> storePaperSizes(Kutuphane& k, const std::vector<Kagit>& kagitlar);
// The empty text, or why the paper may not join `digerleri`.
std::string checkPaperSize(const Kagit& kagit, const std::vector<Kagit>& digerleri, common::Birim birim);
// "{name} ({width} × {height} {unit})".
std::string paperLabel(const Kagit& kagit, common::Birim birim);
// Equal sizes: width and height within 0.01 mm, in either orientation.
bool ayni_ebat(const Kagit& a, const Kagit& b);

// Reading a paper from outside: a text name and finite sizes, or nothing.
std::optional<Kagit> kagit_oku(const json& j);
json kagit_json(const Kagit& k);
// A paper as typed in an editor: the name trimmed; a name that is not text reads as empty and a
// size that is not a number as not finite, so that checkPaperSize names what is wrong.
Kagit kagit_girdisi(const json& j);

}  // namespace kolvex::workspace
