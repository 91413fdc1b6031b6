// Small builders for the layout tests: a job of n equal pages with a patch over its defaults, and
// a face list written as one line per face.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "imposition/ayarlar.h"
#include "imposition/yuz.h"

namespace kolvex::imposition::deneme {

// n pages of w × h mm (bleed 0), the source's geometries attached, `yama` laid over.
nlohmann::json is_ayarlari(int n, double w, double h, const nlohmann::json& yama = nlohmann::json::object());

// The face list of these settings; a failure fails the test and gives an empty list.
YuzListesi kur(const nlohmann::json& ayarlar);

// `a` with the keys of `b` laid over it.
nlohmann::json ile(nlohmann::json a, const nlohmann::json& b);

// "sheet F|B: e e e" per face, each cell as its orderIndex ("-" when empty), faces joined by "; ".
std::string ozet(const YuzListesi& y);
// The same with each cell as its source page ("-" for null).
std::string sayfa_ozeti(const YuzListesi& y);

}  // namespace kolvex::imposition::deneme
