// DejaVu Sans, the program's own font for the text it prints itself (the job slug, the digits
// under the job barcode): text shaped with HarfBuzz, measured with FreeType and embedded per
// document as a subset holding only the glyphs shown (glyph ids kept, so the codes written into
// page content stay valid), with a ToUnicode map so the text can be searched and copied.
//
// One `Yazi` belongs to one document being composed: FreeType faces are not shared between
// threads, and each document embeds its own subset.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/sonuc.h"
#include "pdf/belge.h"

namespace kolvex::compose {

// The font files as the program delivers them (assets/yazi-tipleri/DejaVuSans.ttf and
// DejaVuSans-Bold.ttf).
std::string_view dejavu_sans();
std::string_view dejavu_sans_kalin();

class Yazi {
 public:
  // The failure is FreeType's or HarfBuzz's reason, for "{amaç} yazı tipi yüklenemedi: {hata}".
  static common::Sonuc<std::unique_ptr<Yazi>> ac();
  // Any TrueType or OpenType font; `bayt` must outlive the `Yazi`.
  static common::Sonuc<std::unique_ptr<Yazi>> ac(std::string_view bayt);
  ~Yazi();
  Yazi(const Yazi&) = delete;
  Yazi& operator=(const Yazi&) = delete;

  struct Dizim {
    std::string kodlar;   // two bytes per glyph (its id), for Tj with the embedded font
    double genislik = 0;  // at 1 pt, in pt
  };
  // The text shaped; its glyphs are remembered for the subset.
  Dizim diz(std::string_view utf8);
  // Width at `punto` in millimetres (nothing is remembered).
  double genislik_mm(std::string_view utf8, double punto);

  // Ascender to descender at `punto`, mm.
  double yukseklik_mm(double punto) const;
  // The underline below the baseline and its thickness at `punto`, mm; 0 where the font names none.
  double alt_cizgi_konumu_mm(double punto) const;
  double alt_cizgi_kalinligi_mm(double punto) const;
  // Whether the font has a glyph for the character.
  bool glif_var(char32_t c) const;

  // The Type 0 font with its descendant, descriptor, subset program and ToUnicode map, the font
  // dictionary written under `ref`.
  common::Sonuc<void> yaz(pdf::Belge& belge, pdf::Ref ref) const;

 private:
  struct Ic;
  explicit Yazi(std::unique_ptr<Ic> ic);
  Dizim sekillendir(std::string_view utf8, bool kaydet);

  std::unique_ptr<Ic> ic_;
  struct Glif {
    double genislik = 0;  // per 1000 units of the em
    std::u32string metin;
  };
  std::map<std::uint32_t, Glif> glifler_;
};

}  // namespace kolvex::compose
