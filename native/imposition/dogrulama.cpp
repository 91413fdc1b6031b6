/*
 * Checks a settings record row by row against the settings key table. A row with its own check
 * function uses it; otherwise a non-free row gets a generic check by its type. Messages are kept
 * in table order, each only once.
 */
#include "imposition/dogrulama.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/ileti.h"
#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"

namespace kolvex::imposition {

namespace {

using nlohmann::json;

// The message of a row's generic check, or empty when the value is allowed.
std::string denetle(const AyarAnahtari& r, const json& j, common::Birim birim) {
  auto it = j.find(r.ad);
  // A missing or null key is an error only for required rows.
  if (it == j.end() || it->is_null()) return r.bulunma == Bulunma::zorunlu ? std::string(r.ileti) : std::string();
  const json& d = *it;
  bool gecerli = true;
  switch (r.tur) {
    case Tur::sayi:
    case Tur::tamsayi: {
      double v = d.is_number() ? d.get<double>() : NAN;
      // A value must be finite, whole for integer rows, a multiple of `kat` when `kat` is
      // non-zero, and above `enAz` (strictly when `enAzHaric`).
      gecerli = std::isfinite(v) && (r.tur == Tur::sayi || std::floor(v) == v) &&
                (r.kat == 0 || std::fmod(v, r.kat) == 0) && (r.enAzHaric ? v > r.enAz : v >= r.enAz);
      if (gecerli && v > r.enCok) {
        // Rows with their own upper-limit message report the limit formatted with no decimals,
        // instead of the generic message.
        if (!r.ustIleti.empty()) return common::ileti(r.ustIleti, common::tr_sayi(r.enCok, 0));
        gecerli = false;
      }
      break;
    }
    case Tur::mantik: gecerli = d.is_boolean(); break;
    case Tur::secim: gecerli = d.is_string() && secim_degeri(r, d.get_ref<const std::string&>()); break;
    case Tur::liste: gecerli = d.is_array() && !d.empty(); break;
    case Tur::metin:
    case Tur::nesne: break;
  }
  if (gecerli) return {};
  // Length rows state the limit in the display unit, with that unit's short name.
  if (r.uzunluk) return common::ileti(r.ileti, common::girdi_metni(r.enCok, birim), common::birim_bilgisi(birim).kisa);
  return std::string(r.ileti);
}

}  // namespace

std::vector<std::string> validateSettings(const json& j, common::Birim birim) {
  // A non-object record returns only the "order" row's message.
  if (!j.is_object()) return {std::string(ayar_anahtari("order")->ileti)};
  std::vector<std::string> iletiler;
  for (const auto& r : ayar_anahtarlari()) {
    std::string m = r.denetim ? std::string(r.denetim(j)) : r.bulunma != Bulunma::serbest ? denetle(r, j, birim) : "";
    if (!m.empty() && std::find(iletiler.begin(), iletiler.end(), m) == iletiler.end())
      iletiler.push_back(std::move(m));
  }
  return iletiler;
}

}  // namespace kolvex::imposition
