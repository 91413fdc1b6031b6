#include "app/yuz_basligi.h"

#include "imposition/ayar.h"
#include "imposition/yuz.h"

namespace kolvex::onizleme {

std::string kisa_baslik(bool yok, const dizgi::Yuz& yuz, std::size_t i) {
  return yok ? std::to_string(i + 1) : std::to_string(yuz.sheet + 1) + (yuz.back ? " · Arka" : " · Ön");
}

nlohmann::json kisa_basliklar(const dizgi::Ayar& a, const dizgi::YuzListesi& l) {
  nlohmann::json b = nlohmann::json::array();
  for (std::size_t i = 0; i < l.yuzler.size(); ++i) b.push_back(kisa_baslik(a.mode == dizgi::Kip::yok, l.yuzler[i], i));
  return b;
}

}  // namespace kolvex::onizleme
