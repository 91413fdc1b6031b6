#include "json_govde.h"

#include "common/json_okuma.h"

namespace kolvex::fuzz {

bool json_govdesi_tutarli(std::string_view govde) {
  auto deger = json_coz(govde);
  if (!deger) return true;
  if (json_cok_derin(*deger)) return false;
  auto yeniden = json_coz(deger->dump());
  return yeniden && *yeniden == *deger;
}

}  // namespace kolvex::fuzz
