/*
 * Reads JSON from outside under a nesting limit and checks a built value's depth. Text is scanned
 * for its depth before the parser sees it, so a deep body is refused without the parser recursing
 * into it. A value already built is walked with an explicit stack.
 */
#include "common/json_okuma.h"

#include <utility>
#include <vector>

namespace kolvex::common {

namespace {

// The deepest nesting of arrays and objects in the text, strings skipped; stops counting past
// the limit. Text that is not JSON is left to the parser.
bool metin_cok_derin(std::string_view metin) {
  std::size_t derinlik = 0;
  bool dizgide = false, kacis = false;
  for (char c : metin) {
    if (dizgide) {
      // A backslash in a string hides the next character, so \" does not end the string.
      if (kacis)
        kacis = false;
      else if (c == '\\')
        kacis = true;
      else if (c == '"')
        dizgide = false;
    } else if (c == '"') {
      dizgide = true;
    } else if (c == '[' || c == '{') {
      if (++derinlik > kJsonDerinlikSiniri) return true;
    } else if ((c == ']' || c == '}') && derinlik > 0) {
      --derinlik;
    }
  }
  return false;
}

}  // namespace

std::string cok_derin_iletisi(std::string_view yapilamayan) {
  return std::string(yapilamayan) + ": veri " + std::to_string(kJsonDerinlikSiniri) + " düzeyden derin iç içe geçmiş.";
}

Sonuc<nlohmann::json, JsonHatasi> json_coz(std::string_view metin) {
  if (metin_cok_derin(metin)) return Basarisiz{JsonHatasi::CokDerin};
  // Without exceptions, a bad text gives a discarded value instead of throwing.
  auto j = nlohmann::json::parse(metin, nullptr, false);
  if (j.is_discarded()) return Basarisiz{JsonHatasi::Bozuk};
  return j;
}

bool json_cok_derin(const nlohmann::json& deger) {
  // The top value is depth 1 and scalars never count: with a limit of 512, 512 nested arrays pass
  // and the 513th fails, as in the text scan.
  std::vector<std::pair<const nlohmann::json*, std::size_t>> yigin{{&deger, 1}};
  while (!yigin.empty()) {
    auto [j, derinlik] = yigin.back();
    yigin.pop_back();
    if (!j->is_structured()) continue;
    // Checked only for arrays and objects, so a scalar inside the deepest allowed array does not
    // trip it.
    if (derinlik > kJsonDerinlikSiniri) return true;
    for (const auto& alt : *j) yigin.emplace_back(&alt, derinlik + 1);
  }
  return false;
}

}  // namespace kolvex::common
