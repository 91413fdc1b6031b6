#include "compose/cikti_amaci.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <list>
#include <mutex>
#include <utility>

#include "common/utf8.h"
#include "pdf/belge.h"

extern "C" const char kolvex_profil[], kolvex_profil_son[];

namespace kolvex::compose {

namespace {

std::uint32_t u32(std::string_view b, std::size_t i) {
  return (std::uint32_t(std::uint8_t(b[i])) << 24) | (std::uint32_t(std::uint8_t(b[i + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[i + 2])) << 8) | std::uint32_t(std::uint8_t(b[i + 3]));
}

// The text of a 'desc' tag: textDescriptionType (ASCII) or multiLocalizedUnicodeType (its first
// record, UTF-16BE).
std::string aciklama(std::string_view b, std::uint32_t ofset, std::uint32_t boy) {
  if (ofset > b.size() || boy > b.size() - ofset || boy < 12) return {};
  std::string_view t = b.substr(ofset, boy);
  if (t.substr(0, 4) == "desc") {
    std::uint32_t n = u32(t, 8);
    return std::string(t.substr(12, std::min<std::size_t>(n, t.size() - 12)));
  }
  if (t.substr(0, 4) == "mluc" && t.size() >= 28 && u32(t, 8) > 0) {
    std::uint32_t n = u32(t, 20), o = u32(t, 24);
    if (o > t.size() || n > t.size() - o) return {};
    std::u32string s;
    for (std::uint32_t i = 0; i + 1 < n; i += 2) s += char32_t((std::uint8_t(t[o + i]) << 8) | std::uint8_t(t[o + i + 1]));
    std::u32string d;
    for (std::size_t i = 0; i < s.size(); ++i) {
      char32_t c = s[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
        d += 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
      } else if (c < 0xD800 || c > 0xDFFF) {
        d += c;
      }
    }
    return common::utf8_yaz(d);
  }
  return {};
}

std::string kirp(std::string s) {
  auto bas = s.find_first_not_of(" \t\r\n");
  auto son = s.find_last_not_of(" \t\r\n");
  return bas == std::string::npos ? std::string() : s.substr(bas, son - bas + 1);
}

}  // namespace

common::Sonuc<ProfilBilgisi> profil_oku(std::string_view b) {
  if (b.size() < 132 || b.substr(36, 4) != "acsp" || u32(b, 0) > b.size())
    return common::Basarisiz{"ICC profili değil"};
  ProfilBilgisi p;
  p.renkUzayi = kirp(std::string(b.substr(16, 4)));
  std::uint32_t n = u32(b, 128);
  for (std::uint32_t i = 0; i < n && 132 + 12 * (std::uint64_t(i) + 1) <= b.size(); ++i) {
    std::size_t g = 132 + 12 * std::size_t(i);
    if (b.substr(g, 4) != "desc") continue;
    p.ad = aciklama(b, u32(b, g + 4), u32(b, g + 8));
    break;
  }
  p.ad.erase(std::remove(p.ad.begin(), p.ad.end(), '\0'), p.ad.end());
  p.ad = common::utf8_onar(p.ad);
  if (kirp(p.ad).empty()) p.ad = "Adsız profil";
  return p;
}

common::Sonuc<ProfilBilgisi> cmyk_profili(const CiktiAmaci& p) {
  auto b = profil_oku(p.bayt);
  std::string uzay = b ? b->renkUzayi : std::string("ICC değil");
  if (!b || uzay != "CMYK") return common::Basarisiz{"\"" + p.ad + "\" CMYK profil değil (" + uzay + ")."};
  return b;
}

std::string cikti_kosulu(std::string_view ad) {
  std::string sade;  // lower case, no blanks
  for (char c : kirp(std::string(ad)))
    if (!std::isspace(static_cast<unsigned char>(c))) sade += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (sade.empty()) return "Custom";
  if (sade.find("isocoatedv2") != std::string::npos) return "FOGRA39";
  if (sade.find("psocoatedv3") != std::string::npos) return "FOGRA51";
  if (sade.find("psouncoatedv3") != std::string::npos) return "FOGRA52";
  for (auto k = sade.find("fogra"); k != std::string::npos; k = sade.find("fogra", k + 1)) {
    if (k + 7 <= sade.size() && std::isdigit(static_cast<unsigned char>(sade[k + 5])) &&
        std::isdigit(static_cast<unsigned char>(sade[k + 6])))
      return "FOGRA" + sade.substr(k + 5, 2);
  }
  return "Custom";
}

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
