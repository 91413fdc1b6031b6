// The hints under the many-up settings that depend on the job: fixed faces and their choices, and
// the mixed-size flow.
#pragma once

#include <string>
#include <vector>

#include "imposition/ayar.h"

namespace kolvex::imposition {

// "Sabit ön yüz" / "Sabit arka yüz": the line under the settings (empty when neither is in force).
std::string sabit_yuz_ipucu(const Ayar& a);
// The choices of a fixed-face menu: "Kapalı · sırayla ilerler" (value 0) and one entry per distinct
// page. With more than 100 distinct pages the menu is a number box instead (`kutu`).
struct SabitYuzSecenekleri {
  bool kutu = false;
  std::vector<std::pair<int, std::string>> secenekler;
};
SabitYuzSecenekleri sabit_yuz_secenekleri(const Ayar& a);

// The hints of a "multi" job: the mixed-size flow, the die grid, the "mixed" pattern.
std::vector<std::string> cok_ipuclari(const Ayar& a);

}  // namespace kolvex::imposition
