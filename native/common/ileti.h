// Messages are written as fixed texts with "{}" holes, exactly as they are documented, and the
// values are put into the holes here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kolvex::common {

namespace ic {
inline std::string parca(std::string_view s) { return std::string(s); }
inline std::string parca(const std::string& s) { return s; }
inline std::string parca(const char* s) { return s; }
template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
std::string parca(T n) {
  return std::to_string(n);
}
}  // namespace ic

// ileti("nesne {} yok", 5) == "nesne 5 yok"
template <class... A>
std::string ileti(std::string_view kalip, const A&... degerler) {
  std::string parcalar[] = {ic::parca(degerler)..., std::string()};
  std::string sonuc;
  std::size_t i = 0;
  for (std::size_t k = 0; k < kalip.size(); ++k) {
    if (kalip[k] == '{' && k + 1 < kalip.size() && kalip[k + 1] == '}' && i < sizeof...(A)) {
      sonuc += parcalar[i++];
      ++k;
    } else {
      sonuc += kalip[k];
    }
  }
  return sonuc;
}

}  // namespace kolvex::common
