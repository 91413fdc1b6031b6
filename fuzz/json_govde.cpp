/*
 * Reads the body as the dispatcher would, rejects values too deep to write back, then checks that
 * writing and rereading gives an equal value.
 */
#include "json_govde.h"

#include "common/json_okuma.h"

namespace kolvex::fuzz {

bool json_govdesi_tutarli(std::string_view govde) {
  auto deger = common::json_coz(govde);
  if (!deger) return true;
  if (common::json_cok_derin(*deger)) return false;
  auto yeniden = common::json_coz(deger->dump());
  return yeniden && *yeniden == *deger;
}

}  // namespace kolvex::fuzz
