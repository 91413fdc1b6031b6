// JPEG decoding through the system's JPEG library (libjpeg-turbo's libjpeg interface), which is
// asked for the component samples exactly as coded: the output colour space is the file's own,
// so the library converts nothing. The colour decisions of PDF (the Adobe marker's transform,
// /ColorTransform, components named R, G, B) and the conversion formulas are ours, applied after.
//
// The library reports a fatal error by calling a handler that must not return. Ours jumps back
// to `kutuphane_coz` with longjmp; that function's frame and the library's are the only frames
// the jump crosses, and none of them owns anything that needs a destructor: the pixel buffer
// belongs to the caller, and the library's own memory is released by jpeg_destroy_decompress.
// Warnings (damaged data the library can decode past) are silenced and decoding goes on.
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>

// The library's header needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "pdf/resim.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf::resim {

namespace {

constexpr const char* kOkunamadi = "JPEG okunamadı: ";

struct HataYoneticisi {
  jpeg_error_mgr pub;
  std::jmp_buf donus;
  char ileti[JMSG_LENGTH_MAX];
};

[[noreturn]] void hata_cik(j_common_ptr c) {
  auto* y = reinterpret_cast<HataYoneticisi*>(c->err);
  (*c->err->format_message)(c, y->ileti);
  std::longjmp(y->donus, 1);
}

void sessiz(j_common_ptr) {}

// A progressive file may hold any number of scans, each a pass over the whole image: past the
// limit the file is refused rather than decoded for minutes.
void tarama_denetle(j_common_ptr c) {
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  if (d->input_scan_number > sinir::kJpegTaramasi) {
    auto* y = reinterpret_cast<HataYoneticisi*>(c->err);
    std::snprintf(y->ileti, sizeof y->ileti, "%d taramadan fazla", sinir::kJpegTaramasi);
    std::longjmp(y->donus, 1);
  }
}

struct Baslik {
  std::uint32_t genislik = 0, yukseklik = 0;
  int bilesen = 0;
  bool adobe = false;
  int adobeDonusumu = 0;
  bool rgbAdlari = false;  // exactly three components named R, G, B
  bool onaltiBit = false;  // a gray image of 9 to 16 bits
};

enum class Durum { Tamam, Hata, CokBuyuk };

// Decodes into `piksel` (resized here); on failure `ileti` holds the library's text.
Durum kutuphane_coz(std::string_view jpeg, std::string* piksel, Baslik* b, char* ileti) {
  jpeg_decompress_struct c{};
  HataYoneticisi y;
  jpeg_progress_mgr ilerleme{};
  c.err = jpeg_std_error(&y.pub);
  y.pub.error_exit = hata_cik;
  y.pub.output_message = sessiz;
  y.ileti[0] = '\0';
  if (setjmp(y.donus)) {
    if (c.err->msg_code == JERR_BAD_PRECISION && c.num_components == 1 && c.data_precision > 8 &&
        c.data_precision <= 16)
      b->onaltiBit = true;
    std::snprintf(ileti, JMSG_LENGTH_MAX, "%s", y.ileti);
    jpeg_destroy_decompress(&c);
    return Durum::Hata;
  }
  jpeg_create_decompress(&c);
  ilerleme.progress_monitor = tarama_denetle;
  c.progress = &ilerleme;
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&c, TRUE);

  b->genislik = c.image_width;
  b->yukseklik = c.image_height;
  b->bilesen = c.num_components;
  b->adobe = c.saw_Adobe_marker;
  b->adobeDonusumu = c.Adobe_transform;
  b->rgbAdlari = c.num_components == 3 && c.comp_info[0].component_id == 'R' && c.comp_info[1].component_id == 'G' &&
                 c.comp_info[2].component_id == 'B';
  if (c.num_components != 1 && c.num_components != 3 && c.num_components != 4) {
    std::snprintf(ileti, JMSG_LENGTH_MAX, "%d bileşen", c.num_components);
    jpeg_destroy_decompress(&c);
    return Durum::Hata;
  }
  const std::uint64_t ornek = std::uint64_t{c.image_width} * c.image_height * static_cast<unsigned>(c.num_components);
  if (ornek > sinir::kResimOrnegi) {
    jpeg_destroy_decompress(&c);
    return Durum::CokBuyuk;
  }
  try {
    piksel->resize(ornek);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&c);
    return Durum::CokBuyuk;
  }

  c.out_color_space = c.jpeg_color_space;  // no conversion
  jpeg_start_decompress(&c);
  const std::size_t satir = std::size_t{c.image_width} * static_cast<unsigned>(c.num_components);
  while (c.output_scanline < c.output_height) {
    JSAMPROW r = reinterpret_cast<JSAMPROW>(piksel->data()) + std::size_t{c.output_scanline} * satir;
    jpeg_read_scanlines(&c, &r, 1);
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  return Durum::Tamam;
}

std::uint8_t bayt(double v) { return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

void ycbcr_rgb(std::string& p) {
  auto* s = reinterpret_cast<std::uint8_t*>(p.data());
  for (std::size_t i = 0; i + 3 <= p.size(); i += 3) {
    const double y = s[i], cb = s[i + 1], cr = s[i + 2];
    s[i] = bayt(y + 1.402 * cr - 179.456);
    s[i + 1] = bayt(y - 0.344 * cb - 0.714 * cr + 135.459);
    s[i + 2] = bayt(y + 1.772 * cb - 226.816);
  }
}

// YCCK to CMYK as Adobe files store it, inverted: 255 − R, 255 − G, 255 − B; K stays.
void ycck_cmyk(std::string& p) {
  auto* s = reinterpret_cast<std::uint8_t*>(p.data());
  for (std::size_t i = 0; i + 4 <= p.size(); i += 4) {
    const double y = s[i], cb = s[i + 1], cr = s[i + 2];
    s[i] = bayt(434.456 - y - 1.402 * cr);
    s[i + 1] = bayt(119.541 - y + 0.344 * cb + 0.714 * cr);
    s[i + 2] = bayt(481.816 - y - 1.772 * cb);
  }
}

}  // namespace

common::Sonuc<JpegResim, std::string> jpeg_coz(std::string_view jpeg, std::int64_t renkDonusumu) {
  JpegResim r;
  Baslik b;
  char ileti[JMSG_LENGTH_MAX] = {};
  switch (kutuphane_coz(jpeg, &r.piksel, &b, ileti)) {
    case Durum::Tamam: break;
    case Durum::CokBuyuk: return common::Basarisiz{std::string(kCokBuyuk)};
    case Durum::Hata:
      if (b.onaltiBit) return common::Basarisiz{std::string("16 bit")};
      return common::Basarisiz{kOkunamadi + std::string(ileti)};
  }
  r.genislik = b.genislik;
  r.yukseklik = b.yukseklik;
  r.bilesen = b.bilesen;
  r.adobe = b.adobe;
  if (b.bilesen == 3) {
    const bool donustur = b.adobe ? b.adobeDonusumu != 0 : renkDonusumu != 0 && !b.rgbAdlari;
    if (donustur) ycbcr_rgb(r.piksel);
  } else if (b.bilesen == 4) {
    const bool donustur = b.adobe ? b.adobeDonusumu != 0 : renkDonusumu == 1;
    if (donustur) ycck_cmyk(r.piksel);
  }
  return r;
}

}  // namespace kolvex::pdf::resim
