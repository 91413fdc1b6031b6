// A PDF whose pages each show one image: the writer behind images turned into label pages. Each
// page is the image's size in points; the content draws the image's unit square through the
// matrix of its EXIF orientation, so the stored pixels are never turned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/icerik.h"

namespace kolvex::labels {

// One image XObject as it is written: its stream data already filtered.
struct Gorsel {
  std::uint32_t genislik = 0, yukseklik = 0;
  std::string renkUzayi;  // "/DeviceGray", "/DeviceRGB", "/DeviceCMYK" or an array
  int bit = 8;
  std::string filtre;  // "/DCTDecode" or "/FlateDecode"
  std::string ekler;   // further entries, e.g. "/Decode [1 0]"
  std::string veri;
};

// 8-bit samples, rows top to bottom, as a Flate image with PNG predictors.
Gorsel flate_gorseli(std::string_view piksel, std::uint32_t genislik, std::uint32_t yukseklik, int bilesen);

struct GorselSayfa {
  Gorsel resim;
  std::optional<Gorsel> maske;  // a DeviceGray soft mask
  double genislikPt = 0, yukseklikPt = 0;
  int yon = 1;
};

// The matrix that draws the image's unit square on a page of W × H points in orientation `yon`
// (EXIF 1 … 8; any other is 1).
pdf::Matris yon_matrisi(int yon, double W, double H);

// The whole file: catalog, pages, and an Info with Title `baslik`, Producer and Creator "Kolvex".
std::string gorsel_pdf_yaz(std::string_view baslik, const std::vector<GorselSayfa>& sayfalar);

}  // namespace kolvex::labels
