/*
 * Decodes TIFF bytes from memory with libtiff and writes each full-size page as an image page of a
 * PDF. tiffToPdf opens the bytes through in-memory callbacks with silenced messages and a cap on
 * single allocations, gathers the directories holding full-size images, then reads each with
 * sayfa_oku. sayfa_oku rejects oversized or implausible pages and copies 8-bit RGB, CMYK and grey
 * samples raw. It converts 16-bit CMYK itself, leaves the rest to libtiff's RGBA decoder, and
 * derives page size from resolution and orientation.
 */
#include "labels/tiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "common/ileti.h"
#include "labels/gorsel_pdf.h"
#include "labels/png_gorseli.h"
#include "labels/resim_basligi.h"
#include "labels/sinirlar.h"
#include "pdf/resim.h"

namespace kolvex::labels {

namespace {

constexpr double kMmNokta = 72 / 25.4;

// The bytes being read and the read position; libtiff gets this as its handle, so it must outlive
// the TIFF.
struct Bellek {
  std::string_view bayt;
  std::uint64_t konum = 0;
};

// Copies up to n bytes from the position: fewer near the end, none past it.
tmsize_t oku(thandle_t h, void* hedef, tmsize_t n) {
  auto* b = static_cast<Bellek*>(h);
  if (n < 0 || b->konum >= b->bayt.size()) return 0;
  auto k = static_cast<tmsize_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(n), b->bayt.size() - b->konum));
  std::memcpy(hedef, b->bayt.data() + b->konum, static_cast<std::size_t>(k));
  b->konum += static_cast<std::uint64_t>(k);
  return k;
}
// The file is opened read-only, so writes report zero bytes.
tmsize_t yazma(thandle_t, void*, tmsize_t) { return 0; }
// Any origin other than SEEK_SET or SEEK_CUR counts from the end; a position past the end is kept,
// and reads there return 0.
toff_t ara(thandle_t h, toff_t ofset, int nereden) {
  auto* b = static_cast<Bellek*>(h);
  std::uint64_t yeni = nereden == SEEK_SET ? ofset : nereden == SEEK_CUR ? b->konum + ofset : b->bayt.size() + ofset;
  b->konum = yeni;
  return yeni;
}
int kapat(thandle_t) { return 0; }
toff_t boyut(thandle_t h) { return static_cast<Bellek*>(h)->bayt.size(); }
int eslestirme(thandle_t, void**, toff_t*) { return 0; }
void eslemeyi_kaldir(thandle_t, void*, toff_t) {}
// Swallows libtiff's errors and warnings; failures are seen through return values instead.
int sus(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffKapat {
  void operator()(TIFF* t) const { TIFFClose(t); }
};
struct SecenekSil {
  void operator()(TIFFOpenOptions* s) const { TIFFOpenOptionsFree(s); }
};

// The tag's value, or the given default when TIFFGetField does not have it; no libtiff defaults
// are applied here.
template <class T>
T alan(TIFF* t, ttag_t etiket, T varsayilan) {
  T v{};
  return TIFFGetField(t, etiket, &v) ? v : varsayilan;
}

// The stored samples of a chunky image, rows of `satir` bytes top to bottom as stored.
common::Sonuc<std::string> ham_oku(TIFF* t, std::uint32_t w, std::uint32_t h, std::uint64_t satir, int pikselBayti) {
  std::string veri(satir * h, '\0');
  // Strips land at s × rows-per-strip × satir, each read limited to what remains so a short last
  // strip fits: 100 rows at 32 per strip start at rows 0, 32, 64 and 96.
  if (!TIFFIsTiled(t)) {
    std::uint32_t rps = std::min(alan<std::uint32_t>(t, TIFFTAG_ROWSPERSTRIP, h), h);
    for (tstrip_t s = 0; s < TIFFNumberOfStrips(t); ++s) {
      std::uint64_t bas = std::uint64_t{s} * rps * satir;
      if (bas >= veri.size()) break;
      if (TIFFReadEncodedStrip(t, s, veri.data() + bas, static_cast<tmsize_t>(veri.size() - bas)) < 0)
        return common::Basarisiz{kTiffCozulemedi};
    }
    return veri;
  }
  std::uint32_t tw = alan<std::uint32_t>(t, TIFFTAG_TILEWIDTH, 0), th = alan<std::uint32_t>(t, TIFFTAG_TILELENGTH, 0);
  tmsize_t karo = TIFFTileSize(t);
  // A zero pixel size (1-bit samples) cannot be placed tile by tile.
  if (pikselBayti == 0 || tw == 0 || th == 0 || karo <= 0) return common::Basarisiz{kTiffCozulemedi};
  std::string parca(static_cast<std::size_t>(karo), '\0');
  // Edge tiles are copied clipped: width 100 in 64-wide tiles copies 36 pixels of the second tile.
  for (std::uint32_t y = 0; y < h; y += th) {
    for (std::uint32_t x = 0; x < w; x += tw) {
      if (TIFFReadTile(t, parca.data(), x, y, 0, 0) < 0) return common::Basarisiz{kTiffCozulemedi};
      std::uint32_t gen = std::min(tw, w - x), yuk = std::min(th, h - y);
      for (std::uint32_t r = 0; r < yuk; ++r) {
        std::memcpy(veri.data() + (y + r) * satir + std::uint64_t{x} * pikselBayti,
                    parca.data() + std::uint64_t{r} * tw * pikselBayti, std::uint64_t{gen} * pikselBayti);
      }
    }
  }
  return veri;
}

// The first `renk` samples and, when there are more, the first extra one as alpha.
MaskeliGorsel renk_ve_alfa(const std::string& ham, std::uint32_t w, std::uint32_t h, int ornek, int renk,
                           bool iliskili) {
  if (ornek == renk) return {flate_gorseli(ham, w, h, renk), std::nullopt};
  std::string sikisik;
  // With one extra sample the data is already colour plus alpha; with more, each pixel is cut to
  // its first renk + 1 bytes, so RGB with two extras keeps 4 of 5.
  if (ornek == renk + 1) {
    sikisik = ham;
  } else {
    std::size_t n = std::size_t{w} * h;
    sikisik.resize(n * (renk + 1));
    for (std::size_t i = 0; i < n; ++i) std::memcpy(&sikisik[i * (renk + 1)], &ham[i * ornek], renk + 1);
  }
  return alfayi_ayir(sikisik, w, h, renk + 1, iliskili ? Carpilmis::Evet : Carpilmis::Hayir);
}

// 16-bit chunky CMYK, which the decoder's RGBA form does not take: the high bytes turned into RGB
// as that form turns 8-bit CMYK, the first extra sample kept as alpha.
common::Sonuc<MaskeliGorsel> cmyk16_oku(TIFF* t, std::uint32_t w, std::uint32_t h, int ornek, bool iliskili) {
  // Two bytes a sample, read in the order libtiff hands back; only each sample's high byte is
  // used.
  auto ham = ham_oku(t, w, h, std::uint64_t{w} * ornek * 2, ornek * 2);
  if (!ham) return common::Basarisiz{ham.hata()};
  const int cikis = ornek > 4 ? 4 : 3;
  const std::size_t n = std::size_t{w} * h;
  std::string rgb(n * cikis, '\0');
  auto ust = [&](std::size_t i, int c) {
    std::uint16_t v;
    std::memcpy(&v, ham->data() + (i * ornek + c) * 2, 2);
    return static_cast<unsigned>(v >> 8);
  };
  for (std::size_t i = 0; i < n; ++i) {
    // Each colour is (255 − C) × (255 − K) / 255 on the high bytes: C 64 and K 128 give 191 × 127
    // / 255 = 95. A fifth sample's high byte becomes alpha.
    unsigned k = 255 - ust(i, 3);
    for (int c = 0; c < 3; ++c) rgb[i * cikis + c] = static_cast<char>((255 - ust(i, c)) * k / 255);
    if (cikis == 4) rgb[i * cikis + 3] = static_cast<char>(ust(i, 4));
  }
  return renk_ve_alfa(rgb, w, h, cikis, 3, iliskili);
}

// Any kind the decoder knows, as 8-bit RGB with the alpha un-premultiplied.
common::Sonuc<MaskeliGorsel> rgba_oku(TIFF* t, std::uint32_t w, std::uint32_t h) {
  char neden[1024];
  TIFFRGBAImage img;
  if (!TIFFRGBAImageOK(t, neden) || !TIFFRGBAImageBegin(&img, t, 0, neden)) return common::Basarisiz{kTiffCozulemedi};
  img.req_orientation = img.orientation;  // pixels as stored; the page's matrix turns them
  std::vector<std::uint32_t> raster(std::size_t{w} * h);
  int tamam = TIFFRGBAImageGet(&img, raster.data(), w, h);
  TIFFRGBAImageEnd(&img);
  if (!tamam) return common::Basarisiz{kTiffCozulemedi};
  // The raster holds packed 32-bit pixels; TIFFGetR/G/B/A unpack them into RGBA bytes, handed on
  // as premultiplied.
  std::string rgba(raster.size() * 4, '\0');
  for (std::size_t i = 0; i < raster.size(); ++i) {
    rgba[4 * i] = static_cast<char>(TIFFGetR(raster[i]));
    rgba[4 * i + 1] = static_cast<char>(TIFFGetG(raster[i]));
    rgba[4 * i + 2] = static_cast<char>(TIFFGetB(raster[i]));
    rgba[4 * i + 3] = static_cast<char>(TIFFGetA(raster[i]));
  }
  return alfayi_ayir(rgba, w, h, 4, Carpilmis::Evet);
}

// Strip and tile counts, and compressed pieces larger than the file, end a hostile file before
// anything is allocated for it.
bool yapisi_makul(TIFF* t, std::uint64_t dosyaBoyu) {
  std::uint64_t parca = TIFFIsTiled(t) ? TIFFNumberOfTiles(t) : TIFFNumberOfStrips(t);
  if (parca == 0 || parca > sinir::kTiffParca) return false;
  for (std::uint32_t i = 0; i < parca; ++i) {
    int hata = 0;
    // Every strip's or tile's stored size must read without error and not exceed the whole file.
    std::uint64_t b = TIFFGetStrileByteCountWithErr(t, i, &hata);
    if (hata || b > dosyaBoyu) return false;
  }
  return true;
}

struct Sayfa {
  GorselSayfa gorsel;
  TiffSayfasi bilgi;
};

// Reads the current directory: checks its size and structure, picks a decoding path, then turns
// resolution and orientation into pixel, mm and point sizes.
common::Sonuc<Sayfa> sayfa_oku(TIFF* t, std::uint64_t dosyaBoyu) {
  std::uint32_t w = alan<std::uint32_t>(t, TIFFTAG_IMAGEWIDTH, 0), h = alan<std::uint32_t>(t, TIFFTAG_IMAGELENGTH, 0);
  if (w == 0 || h == 0) return common::Basarisiz{kTiffOlcuGecersiz};
  if (std::uint64_t{w} * h > sinir::kTiffPikseli) return common::Basarisiz{common::ileti(kTiffCokBuyuk, w, h)};
  if (!yapisi_makul(t, dosyaBoyu)) return common::Basarisiz{kTiffOkunamadi};
  auto fotometrik = alan<std::uint16_t>(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  std::uint16_t bit = 1, ornek = 1, duzlem = PLANARCONFIG_CONTIG, ekAdet = 0;
  std::uint16_t* ekler = nullptr;
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bit);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &ornek);
  TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &duzlem);
  TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &ekAdet, &ekler);
  // Associated alpha only when the first extra sample is marked so.
  bool iliskili = ekAdet > 0 && ekler && ekler[0] == EXTRASAMPLE_ASSOCALPHA;
  auto sikistirma = alan<std::uint16_t>(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  if (!TIFFIsCODECConfigured(sikistirma)) return common::Basarisiz{kTiffCozulemedi};

  Sayfa s;
  bool yigin = duzlem == PLANARCONFIG_CONTIG;
  int renk = 0;
  // 8-bit chunky CMYK (four or more samples) and RGB (three or four) are copied raw; 1-bit grey is
  // taken only when stripped, since tiles need whole bytes a pixel.
  if (yigin && fotometrik == PHOTOMETRIC_SEPARATED && bit == 8 && ornek >= 4) renk = 4;
  if (yigin && fotometrik == PHOTOMETRIC_RGB && bit == 8 && (ornek == 3 || ornek == 4)) renk = 3;
  bool gri = yigin && (fotometrik == PHOTOMETRIC_MINISWHITE || fotometrik == PHOTOMETRIC_MINISBLACK) && ornek == 1 &&
             (bit == 8 || (bit == 1 && !TIFFIsTiled(t)));
  if (renk > 0) {
    auto ham = ham_oku(t, w, h, std::uint64_t{w} * ornek, ornek);
    if (!ham) return common::Basarisiz{ham.hata()};
    MaskeliGorsel g = renk_ve_alfa(*ham, w, h, ornek, renk, iliskili);
    s.gorsel.resim = std::move(g.resim);
    s.gorsel.maske = std::move(g.maske);
    s.bilgi.renk = renk == 4 ? "cmyk" : "rgb";
  } else if (gri) {
    // Bits round up to whole bytes a row: 10 pixels at 1 bit take 2. bit / 8 is 0 for 1-bit, which
    // only the tile path uses.
    std::uint64_t satir = (std::uint64_t{w} * bit + 7) / 8;
    auto ham = ham_oku(t, w, h, satir, bit / 8);
    if (!ham) return common::Basarisiz{ham.hata()};
    if (bit == 8) {
      s.gorsel.resim = flate_gorseli(*ham, w, h, 1);
    } else {
      s.gorsel.resim = Gorsel{w, h, "/DeviceGray", 1, "/FlateDecode", "", pdf::resim::zlib_sikistir(*ham)};
    }
    // MinIsWhite stores 0 as white, so the decode array inverts the samples; it is appended to any
    // extras with a space.
    if (fotometrik == PHOTOMETRIC_MINISWHITE) {
      s.gorsel.resim.ekler += std::string(s.gorsel.resim.ekler.empty() ? "" : " ") + "/Decode [1 0]";
    }
    s.bilgi.renk = "gri";
  } else {
    // Everything else, except 16-bit chunky CMYK, goes through the RGBA decoder; separated pages
    // get the conversion note with their bit depth.
    bool cmyk16 = yigin && fotometrik == PHOTOMETRIC_SEPARATED && bit == 16 && ornek >= 4;
    auto g = cmyk16 ? cmyk16_oku(t, w, h, ornek, iliskili) : rgba_oku(t, w, h);
    if (!g) return common::Basarisiz{g.hata()};
    s.gorsel.resim = std::move(g->resim);
    s.gorsel.maske = std::move(g->maske);
    s.bilgi.renk = "rgb";
    if (fotometrik == PHOTOMETRIC_SEPARATED) s.bilgi.donusum = common::ileti(kTiffCmykNotu, bit);
  }

  auto birim = alan<std::uint16_t>(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  float x = alan<float>(t, TIFFTAG_XRESOLUTION, 0), y = alan<float>(t, TIFFTAG_YRESOLUTION, 0);
  std::optional<double> dpiX, dpiY;
  // Resolution is used only with a unit and both values at least 10; per-centimetre values become
  // dpi, so 118.11 × 2.54 ≈ 300.
  if (birim != RESUNIT_NONE && x >= 10 && y >= 10) {
    double kat = birim == RESUNIT_CENTIMETER ? 2.54 : 1;
    dpiX = x * kat;
    dpiY = y * kat;
  }
  auto yon = alan<std::uint16_t>(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  ResimBilgisi olcu;
  olcu_coz(w, h, yon, dpiX, dpiY, olcu);
  s.bilgi.genislik = olcu.genislik;
  s.bilgi.yukseklik = olcu.yukseklik;
  s.bilgi.genislikMm = olcu.genislikMm;
  s.bilgi.yukseklikMm = olcu.yukseklikMm;
  s.bilgi.dpiTahmini = olcu.dpiTahmini;
  s.gorsel.genislikPt = olcu.genislikMm * kMmNokta;
  s.gorsel.yukseklikPt = olcu.yukseklikMm * kMmNokta;
  s.gorsel.yon = yon;
  return s;
}

}  // namespace

// bellek and secenek are declared before t, so the handle closes before the bytes and options it
// uses go away.
common::Sonuc<TiffPdfi> tiffToPdf(std::string_view bayt, std::string_view ad) {
  Bellek bellek;
  bellek.bayt = bayt;
  std::unique_ptr<TIFFOpenOptions, SecenekSil> secenek(TIFFOpenOptionsAlloc());
  TIFFOpenOptionsSetMaxSingleMemAlloc(secenek.get(), sinir::kTiffBellek);
  TIFFOpenOptionsSetErrorHandlerExtR(secenek.get(), sus, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(secenek.get(), sus, nullptr);
  std::unique_ptr<TIFF, TiffKapat> t(TIFFClientOpenExt("tiff", "rm", &bellek, oku, yazma, ara, kapat, boyut, eslestirme,
                                                       eslemeyi_kaldir, secenek.get()));
  if (!t) return common::Basarisiz{kTiffOkunamadi};

  std::vector<tdir_t> tamlar;
  // At most kTiffDizini directories are scanned. Those with both sizes and not flagged as reduced
  // images or masks are kept by index; an absent subfile type reads as 0.
  for (int d = 0; d < sinir::kTiffDizini; ++d) {
    std::uint32_t w = 0, h = 0, tur = 0;
    bool olculu = TIFFGetField(t.get(), TIFFTAG_IMAGEWIDTH, &w) && TIFFGetField(t.get(), TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(t.get(), TIFFTAG_SUBFILETYPE, &tur);
    if (olculu && !(tur & FILETYPE_REDUCEDIMAGE) && !(tur & FILETYPE_MASK)) tamlar.push_back(static_cast<tdir_t>(d));
    if (!TIFFReadDirectory(t.get())) break;
  }
  if (tamlar.empty()) return common::Basarisiz{kTiffGoruntuYok};

  TiffPdfi sonuc;
  std::vector<GorselSayfa> sayfalar;
  for (tdir_t d : tamlar) {
    // Any page that fails fails the whole file.
    if (!TIFFSetDirectory(t.get(), d)) return common::Basarisiz{kTiffOkunamadi};
    auto s = sayfa_oku(t.get(), bayt.size());
    if (!s) return common::Basarisiz{s.hata()};
    sayfalar.push_back(std::move(s->gorsel));
    sonuc.sayfalar.push_back(std::move(s->bilgi));
  }
  sonuc.pdf = gorsel_pdf_yaz(ad, sayfalar);
  return sonuc;
}

}  // namespace kolvex::labels
