// Tiny image files for the label tests, written byte by byte (PNG chunks, JPEG segments, EXIF and
// Photoshop blocks) or through the system's libraries (TIFF, arithmetic-coded JPEG).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "render/cizici.h"

namespace kolvex::deneme {

// A PNG of colour type `tip` whose rows (`satirlar`, unfiltered) are stored as they are, with
// `parcalar` (type, data) before IDAT.
std::string png(std::uint32_t w, std::uint32_t h, int bit, int tip, std::string_view satirlar,
                const std::vector<std::pair<std::string, std::string>>& parcalar = {});
std::string pHYs(std::uint32_t x, std::uint32_t y, int birim);

// An EXIF block (the TIFF structure) with orientation and resolution, in either byte order.
struct ExifAlanlari {
  int yon = 0;                 // 0: no tag
  std::uint32_t x = 0, y = 0;  // numerators over 1; 0: no tag
  int birim = 0;               // 0: no tag
};
std::string exif(bool kucukUc, const ExifAlanlari& a);
// Photoshop image resources with resource 1005 at `dpi` both ways.
std::string photoshop(double dpi);

// A JPEG segment (marker and data), and a file with `segmentler` put right after SOI.
std::string segment(int isaret, std::string_view veri);
std::string jpeg_ekli(std::string jpeg, std::string_view segmentler);
// A header only: SOI, the segments, a start of frame `sof` of w × h and `bilesen`, SOS, EOI.
std::string jpeg_basligi(std::uint32_t w, std::uint32_t h, int bilesen, std::string_view segmentler, int sof = 0xC0,
                         int bit = 8);
// A real JPEG of flat colour coded with arithmetic coding.
std::string aritmetik_jpeg(std::uint32_t w, std::uint32_t h);

// A TIFF file of the given directories.
struct TiffDizini {
  std::uint32_t w = 0, h = 0;
  float dpi = 0;  // 0: no resolution
  int fotometrik = 2, bit = 8, ornek = 3;
  int ekOrnek = -1;  // EXTRASAMPLES value of the one extra sample, -1: none
  std::uint32_t altTur = 0;
  std::string piksel;  // interleaved samples, rows top to bottom
};
std::string tiff(const std::vector<TiffDizini>& dizinler);

// Page `sayfa` of a PDF drawn at `olcek` pixels per point, and one pixel of it.
render::Goruntu ciz(const std::string& pdf, int sayfa, double olcek, render::Zemin zemin = render::Zemin::Beyaz);
std::vector<int> piksel(const render::Goruntu& g, int x, int y);

}  // namespace kolvex::deneme
