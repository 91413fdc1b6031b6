/*
 * Builds small image files as byte strings for the label tests. PNG chunks, EXIF blocks, the
 * Photoshop resource and JPEG segments are assembled by hand through the big-endian helpers. The
 * arithmetic-coded JPEG and the TIFF come from libjpeg and libtiff. ciz and piksel draw a PDF page
 * and read one pixel of it.
 */
#include "labels/fiksturler.h"

#include <jpeglib.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pdf/resim.h"

namespace kolvex::deneme {

namespace {

// Most significant byte first; each cast keeps the low 8 bits of the shifted value.
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string be16(std::uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

// Chunk layout: data length (type excluded), type, data, then the CRC-32 of type and data, with
// numbers big-endian.
std::string parca(std::string_view tur, std::string_view veri) {
  std::string govde = std::string(tur) + std::string(veri);
  auto crc = crc32(0, reinterpret_cast<const Bytef*>(govde.data()), static_cast<uInt>(govde.size()));
  return be32(static_cast<std::uint32_t>(veri.size())) + govde + be32(static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string png(std::uint32_t w, std::uint32_t h, int bit, int tip, std::string_view satirlar,
                const std::vector<std::pair<std::string, std::string>>& parcalar) {
  // After width, height, bit depth and colour type come the compression, filter and interlace
  // methods, all 0.
  std::string ihdr = be32(w) + be32(h) + std::string{static_cast<char>(bit), static_cast<char>(tip), 0, 0, 0};
  std::string s = "\x89PNG\r\n\x1a\n" + parca("IHDR", ihdr);
  for (const auto& [tur, veri] : parcalar) s += parca(tur, veri);
  // Row length is total bytes over height; 12 bytes for 2 rows gives 6. A height of 0 writes no
  // rows.
  std::size_t satir = h ? satirlar.size() / h : 0;
  std::string suzulmus;
  // Each row gets filter type byte 0 (none), so the stored rows are the given bytes.
  for (std::uint32_t y = 0; y < h; ++y) suzulmus += '\0' + std::string(satirlar.substr(y * satir, satir));
  return s + parca("IDAT", pdf::resim::zlib_sikistir(suzulmus)) + parca("IEND", "");
}

// Pixels per unit along x and y, then the unit byte.
std::string pHYs(std::uint32_t x, std::uint32_t y, int birim) { return be32(x) + be32(y) + static_cast<char>(birim); }

std::string exif(bool kucuk, const ExifAlanlari& a) {
  // Writes the low `bayt` bytes of v in the chosen byte order.
  auto sayi = [&](std::uint32_t v, int bayt) {
    std::string s;
    for (int i = 0; i < bayt; ++i) s += static_cast<char>(v >> (8 * (kucuk ? i : bayt - 1 - i)));
    return s;
  };
  struct Girdi {
    int etiket, tip;
    std::uint32_t deger;
  };
  std::vector<Girdi> girdiler;
  // Orientation and ResolutionUnit are SHORT (type 3); XResolution and YResolution are RATIONAL
  // (type 5).
  if (a.yon) girdiler.push_back({274, 3, static_cast<std::uint32_t>(a.yon)});
  if (a.x) girdiler.push_back({282, 5, a.x});
  if (a.y) girdiler.push_back({283, 5, a.y});
  if (a.birim) girdiler.push_back({296, 3, static_cast<std::uint32_t>(a.birim)});
  // Where rational values go: an 8-byte header, a 2-byte count, 12 bytes per entry and a 4-byte
  // next-directory offset, so four entries give 62.
  std::uint32_t ekYeri = 8 + 2 + 12 * static_cast<std::uint32_t>(girdiler.size()) + 4;
  std::string s = std::string(kucuk ? "II" : "MM") + sayi(42, 2) + sayi(8, 4) + sayi(girdiler.size(), 2), ek;
  for (const Girdi& g : girdiler) {
    s += sayi(g.etiket, 2) + sayi(g.tip, 2) + sayi(1, 4);
    // An 8-byte rational does not fit the 4-byte value field, so the entry holds its offset, and
    // the value (numerator over 1) goes after the directory.
    if (g.tip == 5) {
      s += sayi(ekYeri + static_cast<std::uint32_t>(ek.size()), 4);
      ek += sayi(g.deger, 4) + sayi(1, 4);
    } else {
      // A SHORT fills the first two bytes of the value field, padded with zeros.
      s += sayi(g.deger, 2) + sayi(0, 2);
    }
  }
  // A next-directory offset of 0 ends the chain, ahead of the rational data.
  return s + sayi(0, 4) + ek;
}

std::string photoshop(double dpi) {
  // 16.16 fixed point: 300 dpi is 300 × 65536 = 19660800.
  auto sabit = be32(static_cast<std::uint32_t>(dpi * 65536));
  std::string veri = sabit + be16(1) + be16(1) + sabit + be16(1) + be16(1);
  // A resource header: signature, id 1005, an empty name padded to two bytes, then the data size.
  return "8BIM" + be16(1005) + std::string(2, '\0') + be32(static_cast<std::uint32_t>(veri.size())) + veri;
}

std::string segment(int isaret, std::string_view veri) {
  // The length counts its own two bytes and the data, not the marker.
  return std::string{'\xFF', static_cast<char>(isaret)} + be16(static_cast<std::uint32_t>(veri.size() + 2)) +
         std::string(veri);
}

// Position 2 is right after the SOI marker.
std::string jpeg_ekli(std::string jpeg, std::string_view segmentler) { return jpeg.insert(2, segmentler); }

std::string jpeg_basligi(std::uint32_t w, std::uint32_t h, int bilesen, std::string_view segmentler, int sof, int bit) {
  std::string cerceve{static_cast<char>(bit)};
  cerceve += be16(h) + be16(w) + static_cast<char>(bilesen);
  // Component ids start at 1, with 1 × 1 sampling and quantization table 0.
  for (int i = 0; i < bilesen; ++i) cerceve += std::string{static_cast<char>(i + 1), 0x11, 0};
  // The SOS segment is six zero bytes, and no scan data follows it.
  return "\xFF\xD8" + std::string(segmentler) + segment(sof, cerceve) + segment(0xDA, std::string(6, '\0')) +
         "\xFF\xD9";
}

std::string aritmetik_jpeg(std::uint32_t w, std::uint32_t h) {
  jpeg_compress_struct c;
  jpeg_error_mgr hata;
  c.err = jpeg_std_error(&hata);
  jpeg_create_compress(&c);
  unsigned char* cikti = nullptr;
  unsigned long boy = 0;
  jpeg_mem_dest(&c, &cikti, &boy);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  // jpeg_set_defaults resets arith_code, so arithmetic coding is switched on after it.
  c.arith_code = TRUE;
  jpeg_start_compress(&c, TRUE);
  std::string satir;
  // One row of a single RGB colour serves every scanline.
  for (std::uint32_t x = 0; x < w; ++x) satir += "\xC8\x32\x32";
  while (c.next_scanline < h) {
    JSAMPROW r = reinterpret_cast<JSAMPROW>(satir.data());
    jpeg_write_scanlines(&c, &r, 1);
  }
  // The memory buffer is complete only after finishing; it is copied, then released with free.
  jpeg_finish_compress(&c);
  std::string s(reinterpret_cast<char*>(cikti), boy);
  jpeg_destroy_compress(&c);
  std::free(cikti);
  return s;
}

std::string tiff(const std::vector<TiffDizini>& dizinler) {
  // The process id in the name keeps separate test processes apart; the file is removed after
  // reading.
  auto yol = std::filesystem::temp_directory_path() / ("kolvex-tiff-" + std::to_string(getpid()) + ".tif");
  TIFF* t = TIFFOpen(yol.c_str(), "w");
  if (!t) throw std::runtime_error("TIFF yazılamadı");
  for (const TiffDizini& d : dizinler) {
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, d.w);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, d.h);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, d.bit);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, d.ornek);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, d.fotometrik);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    // Two rows per strip, so taller images span several strips.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 2);
    if (d.altTur) TIFFSetField(t, TIFFTAG_SUBFILETYPE, d.altTur);
    // EXTRASAMPLES is set only when asked for, with a count of one.
    if (d.ekOrnek >= 0) {
      std::uint16_t ek = static_cast<std::uint16_t>(d.ekOrnek);
      TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &ek);
    }
    if (d.dpi > 0) {
      TIFFSetField(t, TIFFTAG_XRESOLUTION, d.dpi);
      TIFFSetField(t, TIFFTAG_YRESOLUTION, d.dpi);
      TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    std::size_t satir = d.piksel.size() / d.h;
    for (std::uint32_t y = 0; y < d.h; ++y) {
      std::string r = d.piksel.substr(y * satir, satir);
      TIFFWriteScanline(t, r.data(), y, 0);
    }
    // Ends this directory so the next pass writes a new one.
    TIFFWriteDirectory(t);
  }
  TIFFClose(t);
  std::ifstream g(yol, std::ios::binary);
  std::stringstream ss;
  ss << g.rdbuf();
  std::filesystem::remove(yol);
  return ss.str();
}

// Load and draw errors become exceptions carrying their message.
render::Goruntu ciz(const std::string& pdf, int sayfa, double olcek, render::Zemin zemin) {
  auto b = render::Belge::bellekten(pdf);
  if (!b) throw std::runtime_error(b.hata());
  auto g = b->ciz(sayfa, {.olcek = olcek, .zemin = zemin});
  if (!g) throw std::runtime_error(g.hata());
  return std::move(*g);
}

std::vector<int> piksel(const render::Goruntu& g, int x, int y) {
  std::vector<int> v;
  // Samples are interleaved: channel c of (x, y) sits at (y × width + x) × channels + c.
  for (int c = 0; c < g.kanal; ++c) v.push_back(g.piksel[(static_cast<std::size_t>(y) * g.genislik + x) * g.kanal + c]);
  return v;
}

}  // namespace kolvex::deneme
