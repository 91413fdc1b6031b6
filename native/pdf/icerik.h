// Writing PDF syntax that the program makes itself: numbers, names and strings as tokens, and page
// content (paths, clips, colours, text, forms) as an operator list. Every text that comes from a
// user or a file goes through `metin_dizesi` or `ad_metni`, so no title or name can end a string
// or a dictionary early.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::pdf {

// A number in PDF syntax: at most six decimals, no trailing zeros, no exponent, never "-0".
std::string sayi_metni(double x);
// A name token with its slash; bytes outside ! … ~, delimiters and '#' as #xx.
std::string ad_metni(std::string_view ad);
// A text string: printable ASCII as a literal string with \, ( and ) escaped; anything else
// (UTF-8 text) as UTF-16BE with a byte-order mark, in hexadecimal. Invalid UTF-8 bytes become
// U+FFFD.
std::string metin_dizesi(std::string_view utf8);
// Bytes as a literal string: the delimiters and every byte outside space … ~ escaped, so the
// result is plain ASCII (text shown with a simple font).
std::string bayt_dizesi(std::string_view bayt);

// A 2-D affine transformation [a b c d e f], x' = a·x + c·y + e, y' = b·x + d·y + f.
struct Matris {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // This transformation followed by `m`.
  Matris sonra(const Matris& m) const;
  static Matris oteleme(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matris olcek(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise by a multiple of 90 degrees (other angles are not used for placing pages).
  static Matris dik_donus(int derece);
  void uygula(double& x, double& y) const;
};

// A rectangle by its corners, x0 ≤ x1 and y0 ≤ y1 when built by the program.
struct Dikdortgen {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double gen() const { return x1 - x0; }
  double yuk() const { return y1 - y0; }
  bool bos() const { return !(x1 > x0 && y1 > y0); }
  // The smallest rectangle holding this one after `m`.
  Dikdortgen donustur(const Matris& m) const;
  Dikdortgen kesisim(const Dikdortgen& d) const;
  Dikdortgen buyut(double sol, double alt, double sag, double ust) const {
    return {x0 - sol, y0 - alt, x1 + sag, y1 + ust};
  }
};

// A colour for fill or stroke: gray (1 component), RGB (3) or CMYK (4), each 0 … 1.
struct Renk {
  enum class Uzay : unsigned char { Gri, Rgb, Cmyk };
  Uzay uzay = Uzay::Gri;
  double v[4] = {0, 0, 0, 0};
  static Renk gri(double g) { return {Uzay::Gri, {g, 0, 0, 0}}; }
  static Renk rgb(double r, double g, double b) { return {Uzay::Rgb, {r, g, b, 0}}; }
  static Renk cmyk(double c, double m, double y, double k) { return {Uzay::Cmyk, {c, m, y, k}}; }
};

// The operators of one content stream, in the order they are called.
class Icerik {
 public:
  Icerik& kaydet();                         // q
  Icerik& geri();                           // Q
  Icerik& donustur(const Matris& m);        // cm
  Icerik& dikdortgen(const Dikdortgen& d);  // re
  Icerik& git(double x, double y);          // m
  Icerik& cizgi(double x, double y);        // l
  Icerik& kirp();                           // W n: the current path becomes the clip
  Icerik& doldur();                         // f
  Icerik& ciz();                            // S
  Icerik& cizgi_kalinligi(double w);
  Icerik& dolgu_rengi(const Renk& r);
  Icerik& cizgi_rengi(const Renk& r);
  // Draws the form or image named `ad` in the resources.
  Icerik& nesne_ciz(std::string_view ad);
  // One line of text in the font named `yazi` at (x, y); `bayt` in the font's encoding.
  Icerik& yazi(std::string_view yazi, double boy, double x, double y, std::string_view bayt);
  // Operators written as they are (a caller's own content).
  Icerik& ham(std::string_view islecler);

  const std::string& metin() const { return m_; }
  bool bos() const { return m_.empty(); }

 private:
  Icerik& sayilar(std::initializer_list<double> s, std::string_view islec);
  std::string m_;
};

}  // namespace kolvex::pdf
