/*
 * Each reader first checks that the record is an object, then the field's JSON type, and falls
 * back otherwise.
 */
#include "labels/json_alanlari.h"

#include <algorithm>
#include <cmath>

namespace kolvex::labels::alan {

using nlohmann::json;

std::optional<double> sayi(const json& j, const char* ad) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(ad);
  if (it == j.end() || !it->is_number()) return std::nullopt;
  double d = it->get<double>();
  return std::isfinite(d) ? std::optional(d) : std::nullopt;
}

double aralikta(const json& j, const char* ad, double varsayilan, double enAz, double enCok) {
  // An absent value takes the default, which is clamped too: default 5 with range [0, 3] gives 3.
  // std::clamp needs enAz ≤ enCok.
  return std::clamp(sayi(j, ad).value_or(varsayilan), enAz, enCok);
}

std::string secenek(const json& j, const char* ad, std::initializer_list<const char*> secenekler) {
  if (j.is_object()) {
    auto it = j.find(ad);
    if (it != j.end() && it->is_string()) {
      for (const char* s : secenekler)
        if (*it == s) return s;
    }
  }
  // The first choice is the fallback, so secenekler must not be empty.
  return *secenekler.begin();
}

bool mantik(const json& j, const char* ad, bool varsayilan) {
  if (!j.is_object()) return varsayilan;
  auto it = j.find(ad);
  if (it == j.end() || !it->is_boolean()) return varsayilan;
  return it->get<bool>();
}

}  // namespace kolvex::labels::alan
