/*
 * Reads an ICC profile's name, colour space, device class and version from its bytes.
 * readIccProfile first checks for the 'acsp' signature at offset 36. It also checks that the size
 * recorded in the first four bytes is no larger than the bytes given. The header's four-character
 * signatures become words through sozcuk, and the tag table is scanned for the first 'desc' entry.
 * aciklama decodes that tag in either of its two layouts. The name is then stripped of NULs,
 * repaired to valid UTF-8 and trimmed, with a fixed name when nothing is left.
 */
#include "compose/icc_profili.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/utf8.h"

namespace kolvex::compose {

namespace {

// Big-endian 32-bit read; each caller makes sure four bytes exist at i.
std::uint32_t u32(std::string_view b, std::size_t i) {
  return (std::uint32_t(std::uint8_t(b[i])) << 24) | (std::uint32_t(std::uint8_t(b[i + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[i + 2])) << 8) | std::uint32_t(std::uint8_t(b[i + 3]));
}

std::string kirp(std::string_view s) {
  auto bas = s.find_first_not_of(" \t\r\n");
  auto son = s.find_last_not_of(" \t\r\n");
  return bas == std::string_view::npos ? std::string() : std::string(s.substr(bas, son - bas + 1));
}

// UTF-16BE to UTF-8; a lone surrogate is dropped.
std::string utf16be(std::string_view t) {
  std::u32string d;
  for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
    char32_t c = (std::uint8_t(t[i]) << 8) | std::uint8_t(t[i + 1]);
    // A high surrogate counts only when a low one follows it; D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < t.size()) {
      char32_t e = (std::uint8_t(t[i + 2]) << 8) | std::uint8_t(t[i + 3]);
      if (e >= 0xDC00 && e <= 0xDFFF) {
        d += 0x10000 + ((c - 0xD800) << 10) + (e - 0xDC00);
        i += 2;
        continue;
      }
    }
    if (c < 0xD800 || c > 0xDFFF) d += c;
  }
  return common::utf8_yaz(d);
}

// The text of a 'desc' tag at `ofset` of the file: textDescriptionType (Latin-1, its count holds
// the closing NUL) or multiLocalizedUnicodeType (its first record, UTF-16BE). The tag's own size
// in the table is not trusted: every read is bounded by the file.
std::string aciklama(std::string_view b, std::uint32_t ofset) {
  if (ofset >= b.size() || b.size() - ofset < 12) return {};
  std::string_view t = b.substr(ofset);
  if (t.substr(0, 4) == "desc") {
    std::uint32_t n = u32(t, 8);
    // A count of zero would underflow n - 1 below, so it yields no text.
    if (n == 0) return {};
    std::string_view metin = t.substr(12, std::min<std::size_t>(n - 1, t.size() - 12));
    std::u32string d(metin.begin(), metin.end());
    // Converting a char sign-extends bytes of 0x80 and above; masking restores the Latin-1 code
    // point.
    for (char32_t& c : d) c &= 0xFF;
    return common::utf8_yaz(d);
  }
  // At least one record is needed (the count at 8), and the first record's length and offset sit
  // at 20 and 24, the offset counted from the tag's start.
  if (t.substr(0, 4) == "mluc" && t.size() >= 28 && u32(t, 8) > 0) {
    std::uint32_t n = u32(t, 20), o = u32(t, 24);
    // o is tested on its own before n is compared with the remainder, so neither test can
    // overflow.
    if (o > t.size() || n > t.size() - o) return {};
    return utf16be(t.substr(o, n));
  }
  return {};
}

std::string sozcuk(std::string_view imza, std::initializer_list<std::pair<std::string_view, std::string_view>> tablo,
                   std::string_view yoksa) {
  for (const auto& [i, s] : tablo)
    if (imza == i) return std::string(s);
  // An unknown signature gives the default word, or, when the default is empty, the signature
  // itself trimmed and repaired; a device class "nmcl" is shown as "nmcl".
  return yoksa.empty() ? common::utf8_onar(kirp(imza)) : std::string(yoksa);
}

}  // namespace

common::Sonuc<ProfilBilgisi> readIccProfile(std::string_view b) {
  // 132 bytes are the 128-byte header plus the tag count that follows it.
  if (b.size() < 132 || b.substr(36, 4) != "acsp") return common::Basarisiz{std::string(kIccDegil)};
  if (u32(b, 0) > b.size()) return common::Basarisiz{std::string(kIccEksik)};
  ProfilBilgisi p;
  p.renkUzayi = sozcuk(b.substr(16, 4), {{"CMYK", "CMYK"}, {"RGB ", "RGB"}, {"GRAY", "Gri"}, {"Lab ", "Lab"}}, "Diğer");
  p.sinif = sozcuk(b.substr(12, 4),
                   {{"prtr", "baskı"},
                    {"mntr", "ekran"},
                    {"scnr", "tarayıcı"},
                    {"spac", "renk uzayı"},
                    {"link", "bağlantı"},
                    {"abst", "soyut"}},
                   "");
  // Major version from byte 8, minor from the high nibble of byte 9: bytes 02 40 read "2.4".
  p.surum = std::to_string(std::uint8_t(b[8])) + "." + std::to_string(std::uint8_t(b[9]) >> 4);
  const std::uint64_t n = u32(b, 128);
  // Each table entry is 12 bytes (signature, offset, size); the 64-bit index keeps 12 * (i + 1)
  // from overflowing, and the size test stops at the file's end whatever count the table claims.
  for (std::uint64_t i = 0; i < n && 132 + 12 * (i + 1) <= b.size(); ++i) {
    std::size_t g = 132 + 12 * std::size_t(i);
    if (b.substr(g, 4) != "desc") continue;
    p.ad = aciklama(b, u32(b, g + 4));
    break;
  }
  p.ad.erase(std::remove(p.ad.begin(), p.ad.end(), '\0'), p.ad.end());
  p.ad = kirp(common::utf8_onar(p.ad));
  if (p.ad.empty()) p.ad = "Adsız profil";
  return p;
}

}  // namespace kolvex::compose
