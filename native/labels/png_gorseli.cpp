/*
 * Decodes a PNG held in memory with libpng into 8-bit samples and wraps them for a PDF page.
 * png_gorseli creates the libpng structs, and coz reads into an Okuma that the caller owns.
 * Decoder errors come back to coz through setjmp/longjmp. When the result has an alpha channel,
 * alfayi_ayir splits it into a colour image and a grey soft mask. The mask is kept only if some
 * pixel is not opaque.
 */
#include "labels/png_gorseli.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/ileti.h"
#include "labels/resim_basligi.h"
#include "labels/sinirlar.h"

namespace kolvex::labels {

namespace {

// Read state shared with the libpng callbacks through the io pointer: the input with its cursor,
// and the decoded rows with their layout.
struct Okuma {
  std::string_view bayt;
  std::size_t konum = 0;
  std::string piksel;
  std::uint32_t genislik = 0, yukseklik = 0;
  int bilesen = 0;
  // Set when only the pixel count is too large, so the caller can report that apart from a broken
  // file.
  bool cokBuyuk = false;
};

// Feeds libpng from the in-memory bytes; a request past the end raises a libpng error, which
// reaches hata and jumps back to coz.
void oku(png_structp p, png_bytep hedef, png_size_t boy) {
  auto* o = static_cast<Okuma*>(png_get_io_ptr(p));
  if (o->bayt.size() - o->konum < boy) png_error(p, "kesik");
  std::memcpy(hedef, o->bayt.data() + o->konum, boy);
  o->konum += boy;
}

// Warnings are dropped, and any error longjmps to the setjmp in coz, which then returns false.
void uyari(png_structp, png_const_charp) {}
void hata(png_structp p, png_const_charp) { png_longjmp(p, 1); }

// Everything between setjmp and a longjmp lives in `o` (owned by the caller) or is plain data,
// so no destructor is skipped when the decoder gives up.
bool coz(png_structp p, png_infop bilgi, Okuma* o) {
  if (setjmp(png_jmpbuf(p))) return false;
  png_set_read_fn(p, o, oku);
  // Caps each dimension at 2^20 pixels before the header is read.
  png_set_user_limits(p, 1u << 20, 1u << 20);
  png_read_info(p, bilgi);
  o->genislik = png_get_image_width(p, bilgi);
  o->yukseklik = png_get_image_height(p, bilgi);
  // Multiplied in 64 bits, so two 2^20 dimensions cannot wrap around before they are compared with
  // the limit.
  if (std::uint64_t{o->genislik} * o->yukseklik > sinir::kPngPikseli) {
    o->cokBuyuk = true;
    return false;
  }
  // Expands palettes, low bit depths and tRNS to 8-bit gray or RGB (tRNS adds alpha), cuts 16-bit
  // samples to 8 and handles interlacing, so each row is genislik × bilesen bytes.
  png_set_expand(p);
  png_set_strip_16(p);
  png_set_interlace_handling(p);
  png_read_update_info(p, bilgi);
  o->bilesen = png_get_channels(p, bilgi);
  std::size_t satir = png_get_rowbytes(p, bilgi);
  // Refuses any layout other than tightly packed 8-bit samples, since the later indexing assumes
  // it.
  if (satir != std::size_t{o->genislik} * o->bilesen) return false;
  o->piksel.assign(satir * o->yukseklik, '\0');
  // The second call returns the number of passes (7 for Adam7, 1 otherwise); each pass reads every
  // row into the same buffer, and later passes fill in pixels.
  for (int gecis = png_set_interlace_handling(p); gecis > 0; --gecis) {
    for (std::uint32_t y = 0; y < o->yukseklik; ++y) {
      png_read_row(p, reinterpret_cast<png_bytep>(o->piksel.data() + satir * y), nullptr);
    }
  }
  return true;
}

}  // namespace

MaskeliGorsel alfayi_ayir(std::string_view piksel, std::uint32_t genislik, std::uint32_t yukseklik, int bilesen,
                          Carpilmis carp) {
  // The colour component count: 1 for gray+alpha, 3 for RGBA.
  const int renk = bilesen - 1;
  const std::size_t n = std::size_t{genislik} * yukseklik;
  std::string r(n * renk, '\0'), a(n, '\0');
  bool saydam = false;
  for (std::size_t i = 0; i < n; ++i) {
    auto alfa = static_cast<unsigned char>(piksel[i * bilesen + renk]);
    a[i] = static_cast<char>(alfa);
    saydam |= alfa < 255;
    for (int c = 0; c < renk; ++c) {
      unsigned v = static_cast<unsigned char>(piksel[i * bilesen + c]);
      // Un-premultiplies: v=64, alfa=128 gives 64×255/128 = 127; zero and full alpha are left as
      // they are, and min keeps bad data within 255.
      if (carp == Carpilmis::Evet && alfa > 0 && alfa < 255) v = std::min(255u, v * 255 / alfa);
      r[i * renk + c] = static_cast<char>(v);
    }
  }
  MaskeliGorsel g{flate_gorseli(r, genislik, yukseklik, renk), std::nullopt};
  // No mask is emitted when every alpha is 255.
  if (saydam) g.maske = flate_gorseli(a, genislik, yukseklik, 1);
  return g;
}

common::Sonuc<MaskeliGorsel> png_gorseli(std::string_view bayt) {
  Okuma o;
  o.bayt = bayt;
  png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, hata, uyari);
  if (!p) return common::Basarisiz{kResimBozuk};
  png_infop bilgi = png_create_info_struct(p);
  bool tamam = bilgi && coz(p, bilgi, &o);
  // The structs are freed on every path before the outcome is examined; bilgi is passed only if it
  // was created.
  png_destroy_read_struct(&p, bilgi ? &bilgi : nullptr, nullptr);
  if (o.cokBuyuk) {
    return common::Basarisiz{
        common::ileti("PNG çok büyük ({} × {} piksel); en çok 100 megapiksel.", o.genislik, o.yukseklik)};
  }
  if (!tamam) return common::Basarisiz{kResimBozuk};
  // Two or four channels mean gray or RGB with alpha, whether from the file or from an expanded
  // tRNS.
  if (o.bilesen == 2 || o.bilesen == 4) {
    return alfayi_ayir(o.piksel, o.genislik, o.yukseklik, o.bilesen, Carpilmis::Hayir);
  }
  return MaskeliGorsel{flate_gorseli(o.piksel, o.genislik, o.yukseklik, o.bilesen), std::nullopt};
}

}  // namespace kolvex::labels
