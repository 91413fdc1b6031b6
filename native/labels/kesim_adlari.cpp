/*
 * Decodes spot-colour and layer names from the bytes a PDF stores and sorts them into cut kinds.
 * ad_metne chooses the decoding: UTF-16BE after a byte-order mark, otherwise UTF-8, otherwise the
 * Windows-1254 table. grup_adi applies it to an optional-content group's /Name. taninan_kesim
 * matches a name after normal has folded it to lowercase ASCII letters and digits, and kesim_turu
 * turns that answer into a KesimTuru.
 */
#include "labels/kesim_adlari.h"

#include <array>
#include <initializer_list>

#include "common/turkce.h"
#include "common/utf8.h"
#include "pdf/metin.h"

namespace kolvex::labels {

namespace {

// Windows-1254 from 0x80: 0 where the code page has no character.
constexpr std::array<char32_t, 32> kAlt1254 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// Bytes below 0x80 are ASCII, and 0x80–0x9F go through the table, where 0 means unmapped. From
// 0xA0 up, only the six bytes in the switch map to something other than their own value as a code
// point.
char32_t cp1254(unsigned char c) {
  if (c < 0x80) return c;
  if (c < 0xA0) return kAlt1254[c - 0x80];
  switch (c) {
    case 0xD0: return 0x011E;
    case 0xDD: return 0x0130;
    case 0xDE: return 0x015E;
    case 0xF0: return 0x011F;
    case 0xFD: return 0x0131;
    case 0xFE: return 0x015F;
    default: return c;
  }
}

// Counts as valid when utf8_onar hands the bytes back unchanged.
bool gecerli_utf8(std::string_view b) { return common::utf8_onar(b) == b; }

// Turkish-aware letters and digits only: "Bıçak İzi" → "bicakizi".
std::string normal(std::string_view ad) {
  std::string sonuc;
  for (char c : common::arama_bicimi(ad))
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) sonuc += c;
  return sonuc;
}

// iceren matches a substring, while esit below needs the whole folded name, so short words such as
// "cut" or "die" count only when they are the entire name.
bool iceren(const std::string& n, std::initializer_list<std::string_view> parcalar) {
  for (std::string_view p : parcalar)
    if (n.find(p) != std::string::npos) return true;
  return false;
}
bool esit(const std::string& n, std::initializer_list<std::string_view> adlar) {
  for (std::string_view a : adlar)
    if (n == a) return true;
  return false;
}

}  // namespace

std::string ad_metne(std::string_view bayt) {
  // A leading FE FF selects UTF-16BE; the i + 1 bound drops a trailing odd byte.
  if (bayt.size() >= 2 && static_cast<unsigned char>(bayt[0]) == 0xFE && static_cast<unsigned char>(bayt[1]) == 0xFF) {
    std::u32string u;
    for (std::size_t i = 2; i + 1 < bayt.size(); i += 2) {
      char32_t c = (static_cast<unsigned char>(bayt[i]) << 8) | static_cast<unsigned char>(bayt[i + 1]);
      // A high surrogate is joined only to a following low surrogate. D83D DE00 gives 0x10000 +
      // (0x3D << 10) + 0x200 = 0x1F600, and a lone surrogate of either kind becomes U+FFFD.
      if (c >= 0xD800 && c < 0xDC00 && i + 3 < bayt.size()) {
        char32_t d = (static_cast<unsigned char>(bayt[i + 2]) << 8) | static_cast<unsigned char>(bayt[i + 3]);
        if (d >= 0xDC00 && d < 0xE000) {
          c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
          i += 2;
        }
      }
      u += (c >= 0xD800 && c < 0xE000) ? char32_t{0xFFFD} : c;
    }
    return common::utf8_yaz(u);
  }
  bool yuksek = false;
  for (char c : bayt) yuksek |= static_cast<unsigned char>(c) >= 0x80;
  // Plain ASCII and valid UTF-8 come back exactly as stored.
  if (!yuksek || gecerli_utf8(bayt)) return std::string(bayt);
  std::u32string u;
  for (char c : bayt) {
    char32_t k = cp1254(static_cast<unsigned char>(c));
    // One unmappable byte returns the raw bytes whole, so a name is never half converted.
    if (k == 0) return std::string(bayt);
    u += k;
  }
  return common::utf8_yaz(u);
}

std::string grup_adi(pdf::NesneDeposu& depo, std::uint32_t no) {
  const pdf::Nesne* g = depo.nesne(no);
  if (!g || !g->sozluk()) return {};
  // The first /Name whose value yields text bytes wins; a non-string /Name is passed over.
  for (const pdf::Oge& o : *g->sozluk())
    if (o.anahtar == "Name")
      if (auto b = pdf::metin_baytlari(pdf::deger_metni(g->ham, o))) return ad_metne(*b);
  return {};
}

std::optional<std::string> taninan_kesim(std::string_view ad) {
  // Order decides. Marks and bleed are rejected first, so "Cut Mark" is none and "kesimpay" never
  // reaches "kesim". Perforation, kiss cut and crease come before the generic cut words, so
  // "perfcut" is perforation even though it contains "cut".
  const std::string n = normal(ad);
  if (iceren(n,
             {"mark", "isaret", "kros", "crop", "regist", "eyemark", "opos", "target", "kesimpay", "tasma", "bleed"}))
    return std::nullopt;
  if (iceren(n, {"perfcut", "perfor"}) || esit(n, {"perf", "perfo"})) return "perfore";
  if (iceren(n, {"kisscut", "halfcut", "yarimkesim", "anstanz"})) return "yarim";
  if (iceren(n, {"crease", "bigleme"}) || n.starts_with("bigle") || n.starts_with("rill")) return "bigleme";
  if (iceren(n, {"cutcontour", "cutcontur", "thrucut", "throughcut", "contourcut", "dieline", "diecut", "stanz",
                 "dekupe", "dekoupe", "bicak", "kesim", "cutline", "cutpath"}) ||
      esit(n, {"cut", "cuts", "die", "dies", "kontur"}))
    return "kesim";
  return std::nullopt;
}

KesimTuru kesim_turu(std::string_view ad) {
  const auto t = taninan_kesim(ad);
  if (t == "perfore") return KesimTuru::Perf;
  if (t == "yarim") return KesimTuru::KissCut;
  if (t == "bigleme") return KesimTuru::Crease;
  // Names that are rejected or not recognised also land here, and they become CutContour unless
  // they name a through cut.
  return iceren(normal(ad), {"thrucut", "throughcut", "tamkesim"}) ? KesimTuru::ThruCut : KesimTuru::CutContour;
}

}  // namespace kolvex::labels
