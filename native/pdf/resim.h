// The pixel-level codecs of the engine: our own baseline JPEG encoder, JPEG decoding through the
// system's JPEG library with the engine's own colour decisions, the PNG predictor encoder, the
// reversal of PDF predictors on image data, and whole-buffer zlib. Pixel buffers are 8-bit
// samples, interleaved, rows top to bottom without padding. Nothing here aborts on bad input:
// failures come back as texts (which the image pass reports as skip reasons) or as none.
//
//   auto r = resim::jpeg_coz(jpegBaytlari, /*ColorTransform*/ -1);
//   if (!r) return r.hata();                       // "JPEG okunamadı: …"
//   auto j = resim::jpeg_yaz(r->piksel, r->genislik, r->yukseklik, r->bilesen, 95,
//                            r->adobe ? resim::Adobe::Var : resim::Adobe::Yok);
//   std::string akis = resim::zlib_sikistir(resim::png_ongorucu(ornekler, 3 * genislik, 3));
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::pdf::resim {

// Whether a 3- or 4-component JPEG carries the Adobe marker (APP14), which tells decoders how
// its components are coded.
enum class Adobe : std::uint8_t { Yok, Var };

inline constexpr const char* kVeriEksik = "JPEG yazıcı: veri eksik.";
// An image of more samples than the engine decodes at once (sinir::kResimOrnegi).
inline constexpr const char* kCokBuyuk = "çok büyük";

// Baseline sequential JPEG, one scan, no subsampling, the typical tables of the standard scaled
// by `kalite` (rounded, 1 … 100). Components 1 (gray), 3 (RGB, coded as YCbCr) or 4 (stored as
// given); width and height 1 … 65535; `piksel` must hold width × height × components bytes.
// Otherwise fails with kVeriEksik.
common::Sonuc<std::string, std::string> jpeg_yaz(std::string_view piksel, std::uint32_t genislik,
                                                 std::uint32_t yukseklik, int bilesen, double kalite, Adobe adobe);

// A quantisation table in natural (row by row) order, and the 64 factors, in the same order,
// that turn the encoder's scaled DCT output into quantised coefficients by one multiplication.
using Nicemleme = std::array<std::uint8_t, 64>;
std::array<float, 64> bolenler(const Nicemleme& tablo);
// The luminance (0) or chrominance (1) table of the standard at a quality 1 … 100.
Nicemleme nicemleme_tablosu(int tablo, int kalite);

struct JpegResim {
  std::string piksel;
  std::uint32_t genislik = 0;
  std::uint32_t yukseklik = 0;
  int bilesen = 0;     // 1, 3 or 4
  bool adobe = false;  // the stream carried an Adobe marker
};

// Decodes a JPEG and applies the PDF colour rules: YCbCr becomes RGB (and YCCK inverted CMYK)
// according to the Adobe marker, or, without one, the stream's /ColorTransform (`renkDonusumu`,
// −1 when absent) and the component names. Fails with "JPEG okunamadı: {library's text}", with
// "16 bit" for a gray image of more than 8 bits, and with "çok büyük" for more samples than the
// engine decodes at once.
common::Sonuc<JpegResim, std::string> jpeg_coz(std::string_view jpeg, std::int64_t renkDonusumu);

// PNG-filters complete rows of `satir` bytes (`piksel` bytes per pixel), choosing per row the
// type whose filtered bytes are smallest as signed values. Each output row is its type byte and
// the filtered bytes. Empty when `satir` or `piksel` is 0.
std::string png_ongorucu(std::string_view veri, std::uint64_t satir, std::uint64_t piksel);

// A PNG file of 8-bit gray (1), RGB (3) or RGBA (4) pixels, rows filtered as png_ongorucu does.
// None when the sizes are 0, the component count is another, or `piksel` is short.
std::optional<std::string> png_yaz(std::string_view piksel, std::uint32_t genislik, std::uint32_t yukseklik,
                                   int bilesen);

// Reverses a PDF /Predictor on 8-bit image data: 1 or less returns the data, 2 (TIFF) needs whole
// rows, 10 and above (PNG) decodes complete rows — with `Kati::Evet`, exactly `satirlar` of them,
// failing when there are fewer. Anything else, or another bit depth, gives none.
enum class Kati : std::uint8_t { Hayir, Evet };
std::optional<std::string> ongoruyu_geri_al(std::string_view veri, std::int64_t ongoru, std::int64_t renk,
                                            std::int64_t bit, std::int64_t sutun, Kati kati, std::uint64_t satirlar);

// zlib format at level 9; empty when the compressor fails.
std::string zlib_sikistir(std::string_view veri);
// Inflates zlib data, keeping at most `sinir` bytes of output; damaged or cut data gives none.
std::optional<std::string> zlib_ac(std::string_view veri, std::uint64_t sinir);

// The one-dimensional weights that resample `kaynak` samples to `hedef`: Catmull-Rom cubic,
// widened by the reduction factor. Output sample i takes `dokunus[i]` weights, starting at source
// index `ilk[i]` (indices outside 0 … kaynak − 1 stand for the edge sample); every output sample
// holds `enCok` slots of `agirlik`, the unused ones zero.
struct Agirliklar {
  std::vector<std::int64_t> ilk;
  std::vector<int> dokunus;
  std::vector<float> agirlik;
  int enCok = 0;
};
Agirliklar agirliklar(std::uint64_t kaynak, std::uint64_t hedef);

// Resamples 8-bit interleaved pixels to `yeniGenislik` × `yeniYukseklik`: rows horizontally first
// (kept only while later output rows still need them), then columns. `piksel` must hold
// width × height × components bytes; sizes must be positive.
std::string yeniden_ornekle(std::string_view piksel, std::uint64_t genislik, std::uint64_t yukseklik, int bilesen,
                            std::uint64_t yeniGenislik, std::uint64_t yeniYukseklik);

// How an image's data is stored, for a downsampling job.
enum class Kodlama : std::uint8_t { Jpeg, Flate, Yok };

// The /DecodeParms of a Flate image whose predictor must be reversed.
struct Ongoru {
  std::int64_t ongoru = 1;
  std::int64_t renk = 1;
  std::int64_t bit = 8;
  std::int64_t sutun = 1;
};

// Downsampling one image to a new pixel size.
struct KucultIsi {
  Kodlama kodlama = Kodlama::Yok;
  std::optional<Ongoru> ongoru;
  std::uint64_t genislik = 0;
  std::uint64_t yukseklik = 0;
  int bilesen = 0;
  std::int64_t renkDonusumu = -1;  // JPEG: /ColorTransform, −1 when absent
  std::uint64_t yeniGenislik = 0;
  std::uint64_t yeniYukseklik = 0;
};

struct KucultSonucu {
  std::string veri;
  bool jpeg = false;  // /DCTDecode; otherwise /FlateDecode
  bool png = false;   // rows PNG-predicted (/Predictor 15)
};

// Inflating more than the image's own samples could fill ("Flate verisi ölçüsünü aşıyor").
inline constexpr const char* kFlateTasti = "Flate verisi ölçüsünü aşıyor";
// Decodes, resamples and encodes again; a failure is the reason the image is left alone.
common::Sonuc<KucultSonucu, std::string> resim_isi_yap(std::string_view veri, const KucultIsi& is);

}  // namespace kolvex::pdf::resim
