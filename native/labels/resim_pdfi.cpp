/*
 * Wraps one PNG or JPEG into a single-page PDF whose page size is the given size or the size from
 * the header. TIFF returns early, with only its kind set. For PNG, pixels are decoded and split
 * into colour and mask. JPEG bytes are passed through when a PDF reader's DCT filter can take
 * them. Otherwise they are decoded and re-encoded, which is reported through yenidenKodlandi.
 */
#include "labels/resim_pdfi.h"

#include <cmath>

#include "labels/gorsel_pdf.h"
#include "labels/png_gorseli.h"
#include "labels/resim_basligi.h"
#include "labels/sinirlar.h"
#include "pdf/resim.h"

namespace kolvex::labels {

namespace {

// Points per millimetre: 90 mm becomes about 255.1 pt.
constexpr double kMmNokta = 72 / 25.4;

// Frames other than baseline, extended and progressive Huffman (0xC0 … 0xC2), or samples of
// other than 8 bits, or a DHP/DAC segment: kinds a PDF reader's DCT filter does not take.
bool gecirilebilir(const ResimBilgisi& b) {
  return b.cerceve >= 0xC0 && b.cerceve <= 0xC2 && b.bitDerinligi == 8 && !b.hiyerarsik && !b.aritmetik &&
         (b.bilesen == 1 || b.bilesen == 3 || b.bilesen == 4);
}

// yeniden is set only when the bytes had to be re-encoded; it is left untouched otherwise.
common::Sonuc<Gorsel> jpeg_gorseli(const ResimBilgisi& b, std::string_view bayt, bool& yeniden) {
  Gorsel g;
  g.genislik = b.hamGenislik;
  g.yukseklik = b.hamYukseklik;
  g.filtre = "/DCTDecode";
  int bilesen = b.bilesen;
  bool adobe = b.adobe;
  if (gecirilebilir(b)) {
    g.veri = std::string(bayt);
  } else {
    // The pixel limit is checked before decoding, so very large frames are never decoded.
    if (std::uint64_t{b.hamGenislik} * b.hamYukseklik > sinir::kJpegPikseli)
      return common::Basarisiz{kJpegGosterilemez};
    auto c = pdf::resim::jpeg_coz(bayt, -1);
    if (!c) return common::Basarisiz{kJpegGosterilemez};
    // Re-encodes the decoded pixels to JPEG, keeping the Adobe marker state, and the size comes
    // from the decoded image.
    auto j = pdf::resim::jpeg_yaz(c->piksel, c->genislik, c->yukseklik, c->bilesen, 95,
                                  c->adobe ? pdf::resim::Adobe::Var : pdf::resim::Adobe::Yok);
    if (!j) return common::Basarisiz{kJpegGosterilemez};
    g.veri = std::move(*j);
    g.genislik = c->genislik;
    g.yukseklik = c->yukseklik;
    bilesen = c->bilesen;
    adobe = c->adobe;
    yeniden = true;
  }
  g.renkUzayi = bilesen == 4 ? "/DeviceCMYK" : bilesen == 1 ? "/DeviceGray" : "/DeviceRGB";
  // Adobe CMYK JPEGs store inverted components, and this Decode array flips all four back.
  if (bilesen == 4 && adobe) g.ekler = "/Decode [1 0 1 0 1 0 1 0]";
  return g;
}

}  // namespace

common::Sonuc<ResimPdfi> resimPdfiHazirla(std::string_view ad, std::string_view bayt, std::optional<OlcuMm> olcu) {
  if (bicim_bul(bayt) == Bicim::Tiff) {
    ResimPdfi tiff;
    tiff.tur = ResimPdfi::Tur::Tiff;
    return tiff;
  }
  auto b = resim_basligi_oku(bayt);
  if (!b) return common::Basarisiz{b.hata()};
  // A given size replaces the one from the header, which may rest on the assumed 300 dpi; either
  // way it must be finite and positive.
  OlcuMm mm = olcu.value_or(OlcuMm{b->genislikMm, b->yukseklikMm});
  if (!(std::isfinite(mm.w) && std::isfinite(mm.h) && mm.w > 0 && mm.h > 0)) return common::Basarisiz{kOlcuGecersiz};
  ResimPdfi r;
  // Pixel sizes are after orientation, and the page also gets yon so the image can be turned.
  r.genislik = b->genislik;
  r.yukseklik = b->yukseklik;
  r.genislikMm = mm.w;
  r.yukseklikMm = mm.h;
  r.dpiTahmini = b->dpiTahmini;
  GorselSayfa s;
  s.genislikPt = mm.w * kMmNokta;
  s.yukseklikPt = mm.h * kMmNokta;
  s.yon = b->yon;
  if (b->tur == ResimBilgisi::Tur::Png) {
    auto g = png_gorseli(bayt);
    if (!g) return common::Basarisiz{g.hata()};
    s.resim = std::move(g->resim);
    s.maske = std::move(g->maske);
  } else {
    auto g = jpeg_gorseli(*b, bayt, r.yenidenKodlandi);
    if (!g) return common::Basarisiz{g.hata()};
    s.resim = std::move(*g);
  }
  r.pdf = gorsel_pdf_yaz(ad, {std::move(s)});
  return r;
}

}  // namespace kolvex::labels
