/*
 * Prepares the output intent's profile: it checks that the bytes are a CMYK ICC profile, derives
 * the PDF/X output condition name from the profile's display name, and compresses profile bytes
 * through a small cache shared by the whole process. The built-in profile is linked into the
 * binary between two symbols and is returned without copying.
 */
#include "compose/cikti_amaci.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <utility>

#include "pdf/belge.h"

// The built-in profile's bytes lie between these two symbols, so the length is the distance
// between them.
extern "C" const char kolvex_profil[], kolvex_profil_son[];

namespace kolvex::compose {

namespace {

std::string kirp(std::string s) {
  auto bas = s.find_first_not_of(" \t\r\n");
  auto son = s.find_last_not_of(" \t\r\n");
  // An all-whitespace string gives an empty result instead of a substr from npos.
  return bas == std::string::npos ? std::string() : s.substr(bas, son - bas + 1);
}

}  // namespace

common::Sonuc<ProfilBilgisi> cmyk_profili(const CiktiAmaci& p) {
  auto b = readIccProfile(p.bayt);
  // Bytes that do not parse as ICC are reported with "ICC değil" in place of a colour space.
  std::string uzay = b ? b->renkUzayi : std::string("ICC değil");
  if (!b || uzay != "CMYK") return common::Basarisiz{"\"" + p.ad + "\" CMYK profil değil (" + uzay + ")."};
  return b;
}

std::string cikti_kosulu(std::string_view ad) {
  std::string sade;  // lower case, no blanks
  for (char c : kirp(std::string(ad)))
    if (!std::isspace(static_cast<unsigned char>(c)))
      sade += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (sade.empty()) return "Custom";
  if (sade.find("isocoatedv2") != std::string::npos) return "FOGRA39";
  if (sade.find("psocoatedv3") != std::string::npos) return "FOGRA51";
  if (sade.find("psouncoatedv3") != std::string::npos) return "FOGRA52";
  // Each "fogra" occurrence is tried in turn. Example: "Coated FOGRA39 (ISO 12647-2)" →
  // "coatedfogra39(iso12647-2)" → "FOGRA39"; a "fogra" not followed by two digits is passed over.
  for (auto k = sade.find("fogra"); k != std::string::npos; k = sade.find("fogra", k + 1)) {
    if (k + 7 <= sade.size() && std::isdigit(static_cast<unsigned char>(sade[k + 5])) &&
        std::isdigit(static_cast<unsigned char>(sade[k + 6])))
      return "FOGRA" + sade.substr(k + 5, 2);
  }
  return "Custom";
}

// The key is the full profile bytes. A hit moves that entry to the front; a miss compresses while
// holding the lock, so concurrent callers wait. A fifth distinct profile evicts the least recently
// used one. The result is returned by value.
std::string sikistirilmis_profil(const std::string& icc) {
  static std::mutex kilit;
  static std::list<std::pair<std::string, std::string>> onbellek;  // most recent first, at most 4
  std::lock_guard k(kilit);
  for (auto it = onbellek.begin(); it != onbellek.end(); ++it) {
    if (it->first != icc) continue;
    onbellek.splice(onbellek.begin(), onbellek, it);
    return it->second;
  }
  onbellek.emplace_front(icc, pdf::flate_sikistir(icc));
  if (onbellek.size() > 4) onbellek.pop_back();
  return onbellek.front().second;
}

std::string_view yerlesik_profil() {
  return {kolvex_profil, static_cast<std::size_t>(kolvex_profil_son - kolvex_profil)};
}

}  // namespace kolvex::compose
