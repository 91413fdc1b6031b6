/*
 * Maps encoding ids to names, guesses an encoding from raw bytes and turns bytes into UTF-8.
 * kodlama_sez checks byte-order marks, then the NUL pattern of byte pairs, then whether
 * gecerli_utf8 accepts the bytes. utf8e_cevir passes UTF-8 to common::utf8_onar and every other
 * encoding to ICU's converter, under the name icu_adi gives.
 */
#include "vdp/metin_kodlamasi.h"

#include <array>

#include <unicode/unistr.h>

#include "common/utf8.h"

namespace kolvex::vdp {

namespace {

// kodlama_adi and kodlama_bul search this table in both directions; matching is exact and
// case-sensitive.
constexpr std::array<std::pair<Kodlama, std::string_view>, 5> kAdlar{{
    {Kodlama::utf8, "utf8"},
    {Kodlama::windows1254, "windows-1254"},
    {Kodlama::iso88599, "iso-8859-9"},
    {Kodlama::utf16le, "utf16le"},
    {Kodlama::utf16be, "utf16be"},
}};

bool gecerli_utf8(std::string_view s) {
  std::size_t i = 0;
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  while (i < s.size()) {
    unsigned c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int ek;
    unsigned enAz, kod;
    // The lead byte gives the number of continuation bytes, the smallest code point that length
    // may encode, and the starting bits; continuation bytes and F8–FF as leads are rejected.
    if ((c & 0xE0) == 0xC0)
      ek = 1, enAz = 0x80, kod = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
      ek = 2, enAz = 0x800, kod = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
      ek = 3, enAz = 0x10000, kod = c & 0x07;
    else
      return false;
    // The last continuation byte sits at i + ek, so a sequence cut off at the end fails.
    if (i + ek >= s.size()) return false;
    for (int k = 1; k <= ek; ++k) {
      if ((b[i + k] & 0xC0) != 0x80) return false;
      kod = (kod << 6) | (b[i + k] & 0x3F);
    }
    // Overlong forms (C0 80 decodes to 0, below 0x80), values above U+10FFFF and surrogate halves
    // all fail, so such bytes are read as Windows-1254.
    if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
    i += ek + 1;
  }
  return true;
}

const char* icu_adi(Kodlama k) {
  switch (k) {
    case Kodlama::windows1254: return "windows-1254";
    case Kodlama::iso88599: return "ISO-8859-9";
    case Kodlama::utf16le: return "UTF-16LE";
    case Kodlama::utf16be: return "UTF-16BE";
    case Kodlama::utf8: break;
  }
  return "UTF-8";
}

}  // namespace

std::string_view kodlama_adi(Kodlama k) {
  for (const auto& [kod, ad] : kAdlar)
    if (kod == k) return ad;
  return "utf8";
}

std::optional<Kodlama> kodlama_bul(std::string_view ad) {
  for (const auto& [kod, a] : kAdlar)
    if (a == ad) return kod;
  return std::nullopt;
}

Kodlama kodlama_sez(std::string_view b) {
  if (b.size() >= 2 && b[0] == '\xFF' && b[1] == '\xFE') return Kodlama::utf16le;
  if (b.size() >= 2 && b[0] == '\xFE' && b[1] == '\xFF') return Kodlama::utf16be;
  // Only pairs with exactly one zero byte count, and a trailing odd byte is ignored. "A\0B\0" has
  // tekSifir 2 out of 2 pairs, so it is little-endian; little-endian is tested first.
  std::size_t ciftler = b.size() / 2, tekSifir = 0, ciftSifir = 0;
  for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
    if (b[i] == 0 && b[i + 1] != 0) ++ciftSifir;
    if (b[i + 1] == 0 && b[i] != 0) ++tekSifir;
  }
  if (ciftler > 0 && tekSifir * 2 > ciftler) return Kodlama::utf16le;
  if (ciftler > 0 && ciftSifir * 2 > ciftler) return Kodlama::utf16be;
  // Pure ASCII passes as UTF-8.
  return gecerli_utf8(b) ? Kodlama::utf8 : Kodlama::windows1254;
}

std::string utf8e_cevir(std::string_view b, Kodlama k) {
  std::string sonuc;
  if (k == Kodlama::utf8) {
    // The UTF-8 byte-order mark is removed before the bytes are repaired.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
    return common::utf8_onar(b);
  }
  if ((k == Kodlama::utf16le && b.substr(0, 2) == "\xFF\xFE") ||
      (k == Kodlama::utf16be && b.substr(0, 2) == "\xFE\xFF"))
    b.remove_prefix(2);
  icu::UnicodeString u(b.data(), static_cast<int32_t>(b.size()), icu_adi(k));
  u.toUTF8String(sonuc);
  return sonuc;
}

}  // namespace kolvex::vdp
