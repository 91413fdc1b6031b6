/*
 * Turns PDF string tokens into the bytes they stand for, and bytes back into a token.
 * `metin_baytlari` picks the decoder by the token's delimiters: `duz_coz` for a literal string,
 * `onaltilik_coz` for a hex string; `onaltilik_metin` writes the reverse as a hex string.
 */
#include "pdf/metin.h"

#include "pdf/ayr.h"

namespace kolvex::pdf {

namespace {

// Skips the delimiters at both ends; any non-space character that is not a hex digit makes the
// whole token unreadable.
std::optional<std::string> onaltilik_coz(std::string_view b) {
  std::string s;
  int yarim = -1;
  for (std::size_t i = 1; i + 1 < b.size(); ++i) {
    if (bosluk_mu(static_cast<unsigned char>(b[i]))) continue;
    const int d = onaltilik(static_cast<unsigned char>(b[i]));
    if (d < 0) return std::nullopt;
    if (yarim < 0) {
      yarim = d;
    } else {
      s += static_cast<char>(yarim * 16 + d);
      yarim = -1;
    }
  }
  // A lone last digit is the high half of a byte, so "<41F>" gives 0x41 0xF0.
  if (yarim >= 0) s += static_cast<char>(yarim * 16);
  return s;
}

std::string duz_coz(std::string_view b) {
  std::string s;
  // Safe only because `metin_baytlari` has checked that the size is at least 2.
  const std::size_t son = b.size() - 1;  // the closing parenthesis
  for (std::size_t i = 1; i < son; ++i) {
    const char c = b[i];
    if (c == '\r') {  // every end of line inside a string reads as one LF
      if (i + 1 < son && b[i + 1] == '\n') ++i;
      s += '\n';
      continue;
    }
    // A backslash just before the closing parenthesis is dropped.
    if (c != '\\' || i + 1 >= son) {
      if (c != '\\') s += c;
      continue;
    }
    const char e = b[++i];
    switch (e) {
      case 'n': s += '\n'; break;
      case 'r': s += '\r'; break;
      case 't': s += '\t'; break;
      case 'b': s += '\b'; break;
      case 'f': s += '\f'; break;
      case '\r':  // a backslash before an end of line joins the lines
        if (i + 1 < son && b[i + 1] == '\n') ++i;
        break;
      case '\n': break;
      default:
        if (e >= '0' && e <= '7') {
          int v = e - '0';
          // Takes at most three octal digits and keeps the low byte: "\101" is 'A', and "\777"
          // (511) becomes 0xFF.
          for (int n = 1; n < 3 && i + 1 < son && b[i + 1] >= '0' && b[i + 1] <= '7'; ++n) v = v * 8 + (b[++i] - '0');
          s += static_cast<char>(v & 0xFF);
        } else {
          s += e;  // \( \) \\ and an unknown escape alike stand for the character
        }
    }
  }
  return s;
}

}  // namespace

std::optional<std::string> metin_baytlari(std::string_view b) {
  if (b.size() >= 2 && b.front() == '(' && b.back() == ')') return duz_coz(b);
  if (b.size() >= 2 && b.front() == '<' && b.back() == '>') return onaltilik_coz(b);
  return std::nullopt;
}

std::string onaltilik_metin(std::string_view bayt) {
  static constexpr char kRakam[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(bayt.size() * 2 + 2);
  s += '<';
  for (unsigned char c : bayt) {
    s += kRakam[c >> 4];
    s += kRakam[c & 15];
  }
  s += '>';
  return s;
}

}  // namespace kolvex::pdf
