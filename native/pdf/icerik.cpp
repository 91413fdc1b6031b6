/*
 * Writes PDF tokens and builds content streams: each Icerik method appends its operands, formatted
 * by sayi_metni, then its operator and a newline to one string, so operators come out in call
 * order and are read back with metin(). The matrix and rectangle helpers compute page placement
 * and bounding boxes.
 */
#include "pdf/icerik.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "common/utf8.h"

namespace kolvex::pdf {

std::string sayi_metni(double x) {
  if (!std::isfinite(x)) return "0";
  char t[64];
  // A value whose fixed form does not fit in 64 characters fails here and also yields "0".
  auto [son, hata] = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 6);
  if (hata != std::errc{}) return "0";
  std::string s(t, son);
  // Trimming example: 1.5 gives "1.500000", then "1.5"; 2.0 gives "2."; then "2"; -0.0000001 gives
  // "-0.000000", then "-0", then "0".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string ad_metni(std::string_view ad) {
  static const char hex[] = "0123456789ABCDEF";
  std::string s = "/";
  for (unsigned char c : ad) {
    // Example: "A B" becomes "/A#20B"; '#' itself is escaped so a reader never takes it for an
    // escape.
    bool duz =
        c > 0x20 && c < 0x7F && std::string_view("()<>[]{}/%#").find(static_cast<char>(c)) == std::string_view::npos;
    if (duz) {
      s += static_cast<char>(c);
    } else {
      s += '#';
      s += hex[c >> 4];
      s += hex[c & 15];
    }
  }
  return s;
}

std::string metin_dizesi(std::string_view utf8) {
  // Bytes 0x80 and up fail this test whether char is signed or not, so any UTF-8 text goes the
  // hexadecimal route.
  bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  if (ascii) return bayt_dizesi(utf8);
  static const char hex[] = "0123456789ABCDEF";
  std::string s = "<FEFF";
  auto birim = [&](std::uint16_t u) {
    // Four hex digits per UTF-16 unit, high nibble first (big-endian).
    for (int k = 12; k >= 0; k -= 4) s += hex[(u >> k) & 15];
  };
  for (char32_t k : common::utf8_coz(common::utf8_onar(utf8))) {
    // Surrogate pair example: U+1F600 leaves 0xF600, giving 0xD83D then 0xDE00.
    if (k >= 0x10000) {
      k -= 0x10000;
      birim(static_cast<std::uint16_t>(0xD800 + (k >> 10)));
      birim(static_cast<std::uint16_t>(0xDC00 + (k & 0x3FF)));
    } else {
      birim(static_cast<std::uint16_t>(k));
    }
  }
  return s + ">";
}

std::string bayt_dizesi(std::string_view bayt) {
  std::string s = "(";
  for (unsigned char c : bayt) {
    if (c == '(' || c == ')' || c == '\\') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c < 0x20 || c > 0x7E) {
      s += '\\';
      s += static_cast<char>('0' + (c >> 6));
      s += static_cast<char>('0' + ((c >> 3) & 7));
      s += static_cast<char>('0' + (c & 7));
    } else {
      s += static_cast<char>(c);
    }
  }
  return s + ")";
}

// A point goes through this matrix first, then `m`: oteleme(10,0).sonra(olcek(2,2)) has e = 20.
Matris Matris::sonra(const Matris& m) const {
  return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
          c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
}

Matris Matris::dik_donus(int derece) {
  // Normalises negative angles: -90 becomes 270; angles not a multiple of 90 give the identity.
  switch (((derece % 360) + 360) % 360) {
    case 90: return {0, 1, -1, 0, 0, 0};
    case 180: return {-1, 0, 0, -1, 0, 0};
    case 270: return {0, -1, 1, 0, 0, 0};
    default: return {};
  }
}

void Matris::uygula(double& x, double& y) const {
  // Both results use the original x and y, so neither is assigned before the other is computed.
  double nx = a * x + c * y + e, ny = b * x + d * y + f;
  x = nx;
  y = ny;
}

Dikdortgen Dikdortgen::donustur(const Matris& m) const {
  // All four corners are mapped because a rotation can make any of them the extreme.
  double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) m.uygula(xs[i], ys[i]);
  return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
          *std::max_element(ys, ys + 4)};
}

Dikdortgen Dikdortgen::kesisim(const Dikdortgen& d) const {
  // Disjoint rectangles give x0 > x1 or y0 > y1, which bos() reports as empty.
  return {std::max(x0, d.x0), std::max(y0, d.y0), std::min(x1, d.x1), std::min(y1, d.y1)};
}

// Example: git(1.5, 2) appends "1.5 2 m\n".
Icerik& Icerik::sayilar(std::initializer_list<double> s, std::string_view islec) {
  for (double x : s) {
    m_ += sayi_metni(x);
    m_ += ' ';
  }
  m_ += islec;
  m_ += '\n';
  return *this;
}

Icerik& Icerik::kaydet() { return ham("q\n"); }
Icerik& Icerik::geri() { return ham("Q\n"); }
Icerik& Icerik::donustur(const Matris& m) { return sayilar({m.a, m.b, m.c, m.d, m.e, m.f}, "cm"); }
// The re operator takes origin, width and height, not two corners.
Icerik& Icerik::dikdortgen(const Dikdortgen& d) { return sayilar({d.x0, d.y0, d.gen(), d.yuk()}, "re"); }
Icerik& Icerik::git(double x, double y) { return sayilar({x, y}, "m"); }
Icerik& Icerik::cizgi(double x, double y) { return sayilar({x, y}, "l"); }
Icerik& Icerik::kirp() { return ham("W n\n"); }
Icerik& Icerik::doldur() { return ham("f\n"); }
Icerik& Icerik::ciz() { return ham("S\n"); }
Icerik& Icerik::cizgi_kalinligi(double w) { return sayilar({w}, "w"); }

Icerik& Icerik::dolgu_rengi(const Renk& r) {
  switch (r.uzay) {
    case Renk::Uzay::Gri: return sayilar({r.v[0]}, "g");
    case Renk::Uzay::Rgb: return sayilar({r.v[0], r.v[1], r.v[2]}, "rg");
    case Renk::Uzay::Cmyk: return sayilar({r.v[0], r.v[1], r.v[2], r.v[3]}, "k");
  }
  // An Uzay value outside the three cases writes nothing.
  return *this;
}

Icerik& Icerik::cizgi_rengi(const Renk& r) {
  switch (r.uzay) {
    case Renk::Uzay::Gri: return sayilar({r.v[0]}, "G");
    case Renk::Uzay::Rgb: return sayilar({r.v[0], r.v[1], r.v[2]}, "RG");
    case Renk::Uzay::Cmyk: return sayilar({r.v[0], r.v[1], r.v[2], r.v[3]}, "K");
  }
  return *this;
}

Icerik& Icerik::nesne_ciz(std::string_view ad) {
  m_ += ad_metni(ad);
  m_ += " Do\n";
  return *this;
}

Icerik& Icerik::yazi(std::string_view yazi, double boy, double x, double y, std::string_view bayt) {
  // Each call has its own BT/ET, so the text matrix starts fresh and Td places the line at (x, y)
  // in the current coordinates.
  m_ += "BT\n" + ad_metni(yazi) + ' ' + sayi_metni(boy) + " Tf\n";
  sayilar({x, y}, "Td");
  m_ += bayt_dizesi(bayt) + " Tj\nET\n";
  return *this;
}

// Appended without a separator, so the caller's text needs its own trailing white space before the
// next operator.
Icerik& Icerik::ham(std::string_view islecler) {
  m_ += islecler;
  return *this;
}

}  // namespace kolvex::pdf
