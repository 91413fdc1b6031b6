/*
 * Captions faces. Without imposition the caption is the face's 1-based place in the list;
 * otherwise it is the 1-based sheet and the side, so sheet 3 front gives "4 · Ön".
 */
#include "app/yuz_basligi.h"

#include "imposition/ayar.h"
#include "imposition/yuz.h"

namespace kolvex::app {

std::string kisa_baslik(bool yok, const imposition::Yuz& yuz, std::size_t i) {
  return yok ? std::to_string(i + 1) : std::to_string(yuz.sheet + 1) + (yuz.back ? " · Arka" : " · Ön");
}

nlohmann::json kisa_basliklar(const imposition::Ayar& a, const imposition::YuzListesi& l) {
  nlohmann::json b = nlohmann::json::array();
  // One caption per face, in list order.
  for (std::size_t i = 0; i < l.yuzler.size(); ++i)
    b.push_back(kisa_baslik(a.mode == imposition::Kip::none, l.yuzler[i], i));
  return b;
}

}  // namespace kolvex::app
