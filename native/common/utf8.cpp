/*
 * UTF-8 decoding, encoding and character classes used for names. karakter_oku checks one sequence
 * against the well-formed byte ranges: lead bytes C2–F4 only, with the first continuation byte
 * narrowed after E0, ED, F0 and F4. This shuts out overlong forms, surrogates and values past
 * U+10FFFF. utf8_onar and utf8_coz both walk their input with it. On an invalid sequence they emit
 * one U+FFFD and skip only the bytes examined so far, so a valid character right after a broken
 * sequence survives.
 */
#include "common/utf8.h"

namespace kolvex::common {

namespace {

// Decodes one character at `i`; returns its length, or 0 and the length of the maximal invalid
// subpart in `atla` when the bytes there are not valid UTF-8.
std::size_t karakter_oku(std::string_view b, std::size_t i, char32_t& k, std::size_t& atla) {
  // Bytes are read as unsigned so that comparisons with 0x80 and above work where char is signed.
  auto u = [&](std::size_t j) { return static_cast<unsigned char>(b[j]); };
  unsigned char c = u(i);
  if (c < 0x80) {
    k = c;
    return 1;
  }
  std::size_t boy;
  unsigned char alt = 0x80, ust = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    boy = 2;
    k = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    boy = 3;
    k = c & 0x0F;
    if (c == 0xE0) alt = 0xA0;
    if (c == 0xED) ust = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    boy = 4;
    k = c & 0x07;
    if (c == 0xF0) alt = 0x90;
    if (c == 0xF4) ust = 0x8F;
  } else {
    // C0, C1, F5–FF and a stray continuation byte 80–BF are each one invalid byte: one U+FFFD,
    // advance by one.
    atla = 1;
    return 0;
  }
  for (std::size_t j = 1; j < boy; ++j) {
    // Input ends inside a sequence. The lead byte and the continuation bytes seen so far form one
    // subpart, so "E2 82" at the end gives a single U+FFFD.
    if (i + j >= b.size()) {
      atla = j;
      return 0;
    }
    unsigned char d = u(i + j);
    unsigned char enAz = j == 1 ? alt : 0x80, enCok = j == 1 ? ust : 0xBF;
    if (d < enAz || d > enCok) {
      // Skipping j bytes leaves the offending byte to start the next read. "E2 41" gives U+FFFD
      // and then "A".
      atla = j;
      return 0;
    }
    k = (k << 6) | (d & 0x3F);
  }
  return boy;
}

}  // namespace

std::string utf8_onar(std::string_view bayt) {
  std::string cikti;
  cikti.reserve(bayt.size());
  for (std::size_t i = 0; i < bayt.size();) {
    char32_t k = 0;
    std::size_t atla = 0;
    std::size_t boy = karakter_oku(bayt, i, k, atla);
    if (boy == 0) {
      cikti += "\xEF\xBF\xBD";
      i += atla;
    } else {
      // A valid sequence is copied as its original bytes; the decoded value is not needed here.
      cikti.append(bayt.substr(i, boy));
      i += boy;
    }
  }
  return cikti;
}

std::u32string utf8_coz(std::string_view metin) {
  std::u32string sonuc;
  sonuc.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size();) {
    char32_t k = 0;
    std::size_t atla = 0;
    std::size_t boy = karakter_oku(metin, i, k, atla);
    if (boy == 0) {
      sonuc += U'\uFFFD';
      i += atla;
    } else {
      sonuc += k;
      i += boy;
    }
  }
  return sonuc;
}

std::string utf8_yaz(std::u32string_view metin) {
  std::string cikti;
  cikti.reserve(metin.size());
  for (char32_t k : metin) {
    if (k < 0x80) {
      cikti += static_cast<char>(k);
    } else if (k < 0x800) {
      // The length is chosen by the thresholds 0x80, 0x800 and 0x10000. U+00E7 "ç" gives 0xC0|3 =
      // C3 and 0x80|0x27 = A7.
      cikti += static_cast<char>(0xC0 | (k >> 6));
      cikti += static_cast<char>(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
      cikti += static_cast<char>(0xE0 | (k >> 12));
      cikti += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
      cikti += static_cast<char>(0x80 | (k & 0x3F));
    } else {
      cikti += static_cast<char>(0xF0 | (k >> 18));
      cikti += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
      cikti += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
      cikti += static_cast<char>(0x80 | (k & 0x3F));
    }
  }
  return cikti;
}

bool dosya_adinda_yasak(char32_t k) {
  // Besides the listed punctuation, this covers the C0 controls, DEL and the C1 controls
  // 0x80–0x9F.
  return k < 0x20 || (k >= 0x7F && k <= 0x9F) ||
         std::u32string_view(U"\\/:*?\"<>|").find(k) != std::u32string_view::npos;
}

bool beyaz_bosluk(char32_t k) {
  return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
         (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}

bool yon_denetimi(char32_t k) {
  return k == 0x061C || k == 0x200E || k == 0x200F || (k >= 0x202A && k <= 0x202E) || (k >= 0x2066 && k <= 0x2069);
}

}  // namespace kolvex::common
