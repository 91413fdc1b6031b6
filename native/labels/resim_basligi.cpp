/*
 * Reads PNG and JPEG headers and metadata without decoding any pixels. Okuyucu does bounds-checked
 * big- or little-endian reads. png_oku walks the chunks and jpeg_oku walks the markers, and both
 * collect size, colour, flags and candidate resolutions. cozunurluk_sec picks the first valid
 * candidate in each format's order. resim_basligi_oku then passes the stored size, orientation and
 * chosen dpi to olcu_coz, which fills the oriented pixel size and the size in millimetres.
 */
#include "labels/resim_basligi.h"

#include <cmath>
#include <utility>

namespace kolvex::labels {

namespace {

// Reads of fixed-size numbers that say when they would run past the end.
class Okuyucu {
 public:
  Okuyucu(std::string_view b, bool kucukUc) : b_(b), kucuk_(kucukUc) {}
  // Gives nullopt instead of reading past the end. Both ways of running out are tested without
  // overflow, with the offset checked first.
  std::optional<std::uint32_t> sayi(std::size_t konum, int bayt) const {
    if (konum > b_.size() || b_.size() - konum < static_cast<std::size_t>(bayt)) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < bayt; ++i) {
      // Little-endian takes the bytes in reverse, so the first byte ends up as the least
      // significant.
      std::uint32_t c = static_cast<unsigned char>(b_[konum + (kucuk_ ? bayt - 1 - i : i)]);
      v = (v << 8) | c;
    }
    return v;
  }

 private:
  std::string_view b_;
  bool kucuk_;
};

// Dereferences without a check, so callers must already know the bytes exist.
std::uint32_t be(std::string_view b, std::size_t konum, int bayt) { return *Okuyucu(b, false).sayi(konum, bayt); }

bool basliyor(std::string_view b, std::string_view onek) { return b.substr(0, onek.size()) == onek; }

// Which resolution of those found wins: the first of the given order whose both values are valid.
void cozunurluk_sec(ResimBilgisi& b, std::initializer_list<std::pair<const char*, std::optional<Cozunurluk>>> adaylar) {
  // Stops at the first candidate that is present and passes gecerli_dpi. When none does, hamDpiX/Y
  // stay empty and olcu_coz falls back to the default.
  for (const auto& [ad, c] : adaylar) {
    if (c && gecerli_dpi(c->x, c->y)) {
      b.hamDpiX = c->x;
      b.hamDpiY = c->y;
      b.dpiKaynagi = ad;
      return;
    }
  }
  b.dpiKaynagi = "varsayılan";
}

std::optional<Cozunurluk> exif_cozunurlugu(const Exif& e) {
  if (!e.dpiX || !e.dpiY) return std::nullopt;
  return Cozunurluk{*e.dpiX, *e.dpiY};
}

common::Sonuc<ResimBilgisi> png_oku(std::string_view bayt) {
  // 33 bytes cover the 8-byte signature, the IHDR length and type, its 13 data bytes and the CRC;
  // the type must be at offset 12.
  if (bayt.size() < 33 || bayt.substr(12, 4) != "IHDR") return common::Basarisiz{kResimBozuk};
  ResimBilgisi b;
  b.tur = ResimBilgisi::Tur::Png;
  b.hamGenislik = be(bayt, 16, 4);
  b.hamYukseklik = be(bayt, 20, 4);
  b.bitDerinligi = static_cast<unsigned char>(bayt[24]);
  int tip = static_cast<unsigned char>(bayt[25]);
  // The IHDR interlace byte; 1 means Adam7.
  b.gecmeli = bayt[28] == 1;
  auto izinli = [&](std::initializer_list<int> derinlikler) {
    for (int d : derinlikler)
      if (d == b.bitDerinligi) return true;
    return false;
  };
  bool uygun = false;
  // PNG colour types: 0 gray, 2 RGB, 3 palette, 4 gray+alpha, 6 RGBA, each with the bit depths the
  // PNG standard allows.
  switch (tip) {
    case 0:
      uygun = izinli({1, 2, 4, 8, 16});
      b.renk = "gri";
      b.bilesen = 1;
      break;
    case 2:
      uygun = izinli({8, 16});
      b.renk = "rgb";
      b.bilesen = 3;
      break;
    case 3:
      uygun = izinli({1, 2, 4, 8});
      b.renk = "palet";
      b.bilesen = 1;
      break;
    case 4:
      uygun = izinli({8, 16});
      b.renk = "gri";
      b.bilesen = 2;
      break;
    case 6:
      uygun = izinli({8, 16});
      b.renk = "rgb";
      b.bilesen = 4;
      break;
    default: break;
  }
  if (!uygun || b.hamGenislik == 0 || b.hamYukseklik == 0) return common::Basarisiz{kResimBozuk};
  b.alfaKanali = tip == 4 || tip == 6;
  std::optional<Cozunurluk> phys;
  Exif exif;
  std::size_t k = 8;
  // Each chunk is 4 length bytes, 4 type bytes, its data and a 4-byte CRC, hence the 12. Walking
  // starts after the signature.
  while (bayt.size() - k >= 12) {
    std::uint32_t uzunluk = be(bayt, k, 4);
    std::string_view tur = bayt.substr(k + 4, 4);
    // A length that runs past the file ends the walk, and what was read so far is kept.
    if (uzunluk > bayt.size() - k - 12) break;
    std::string_view veri = bayt.substr(k + 8, uzunluk);
    if (tur == "IEND") break;
    if (tur == "tRNS") b.alfaKanali = true;
    if (tur == "iCCP") b.icc = true;
    // Unit 1 is pixels per metre, and ×0.0254 turns it into dpi: 11811 px/m gives about 300 dpi.
    if (tur == "pHYs" && veri.size() >= 9 && veri[8] == 1) {
      phys = Cozunurluk{be(veri, 0, 4) * 0.0254, be(veri, 4, 4) * 0.0254};
    }
    if (tur == "eXIf") exif = exif_oku(veri);
    k += 12 + uzunluk;
  }
  b.yon = exif.yon;
  cozunurluk_sec(b, {{"pHYs", phys}, {"EXIF", exif_cozunurlugu(exif)}});
  return b;
}

// SOF markers C0–CF, apart from C4 (DHT), C8 (JPG) and CC (DAC).
bool sof_mu(int m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

common::Sonuc<ResimBilgisi> jpeg_oku(std::string_view bayt) {
  ResimBilgisi b;
  b.tur = ResimBilgisi::Tur::Jpeg;
  std::optional<Cozunurluk> jfif, photoshop;
  Exif exif;
  bool cerceveVar = false;
  std::size_t k = 2;
  // Starts after the SOI marker. Each segment must begin with 0xFF, or the file is taken as
  // damaged.
  while (bayt.size() - k >= 4) {
    if (static_cast<unsigned char>(bayt[k]) != 0xFF) return common::Basarisiz{kResimBozuk};
    int m = static_cast<unsigned char>(bayt[k + 1]);
    // A run of 0xFF fill bytes is skipped one byte at a time.
    if (m == 0xFF) {
      ++k;
      continue;
    }
    // SOI, RST0–7 and TEM have no length field.
    if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
      k += 2;
      continue;
    }
    // Stops at EOI or at the start of scan, since the metadata comes before the scan.
    if (m == 0xD9 || m == 0xDA) break;
    std::uint32_t uzunluk = be(bayt, k + 2, 2);
    if (uzunluk < 2) return common::Basarisiz{kResimBozuk};
    // The length counts its own two bytes, so a value below 2 is damaged.
    std::string_view veri = bayt.substr(k + 4, uzunluk - 2);  // cut short at the end of the file
    // JFIF density unit 1 is dots per inch and 2 is dots per cm, scaled ×2.54; unit 0 (aspect
    // ratio only) gives no resolution.
    if (m == 0xE0 && basliyor(veri, std::string_view("JFIF\0", 5)) && veri.size() >= 12) {
      int birim = static_cast<unsigned char>(veri[7]);
      double x = be(veri, 8, 2), y = be(veri, 10, 2);
      if (birim == 1) jfif = Cozunurluk{x, y};
      if (birim == 2) jfif = Cozunurluk{x * 2.54, y * 2.54};
    } else if (m == 0xE1 && basliyor(veri, std::string_view("Exif\0\0", 6))) {
      exif = exif_oku(veri.substr(6));
    } else if (m == 0xE2 && basliyor(veri, std::string_view("ICC_PROFILE\0", 12))) {
      b.icc = true;
    } else if (m == 0xED && basliyor(veri, std::string_view("Photoshop 3.0\0", 14))) {
      photoshop = photoshop_cozunurlugu(veri.substr(14));
    } else if (m == 0xEE && basliyor(veri, "Adobe")) {
      b.adobe = true;
    } else if (m == 0xDE) {
      b.hiyerarsik = true;
    } else if (m == 0xCC) {
      b.aritmetik = true;
    } else if (sof_mu(m) && veri.size() >= 6 && !cerceveVar) {
      cerceveVar = true;
      b.cerceve = m;
      b.bitDerinligi = static_cast<unsigned char>(veri[0]);
      b.hamYukseklik = be(veri, 1, 2);
      b.hamGenislik = be(veri, 3, 2);
      b.bilesen = static_cast<unsigned char>(veri[5]);
      // The progressive SOF variants.
      b.gecmeli = m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE;
    }
    k += 2 + uzunluk;
    // A segment that claims more than the file holds ends the walk.
    if (k > bayt.size()) break;
  }
  if (!cerceveVar || b.hamGenislik == 0 || b.hamYukseklik == 0) return common::Basarisiz{kResimBozuk};
  // Component counts other than 1 and 4 are reported as rgb.
  b.renk = b.bilesen == 4 ? "cmyk" : b.bilesen == 1 ? "gri" : "rgb";
  b.yon = exif.yon;
  // JPEG prefers Photoshop, then EXIF, then JFIF.
  cozunurluk_sec(b, {{"Photoshop", photoshop}, {"EXIF", exif_cozunurlugu(exif)}, {"JFIF", jfif}});
  return b;
}

}  // namespace

Bicim bicim_bul(std::string_view b) {
  // The Tiff check needs more than 8 bytes, and a PDF header may sit anywhere in the first 1024
  // bytes.
  if (b.size() >= 8 && basliyor(b, "\x89PNG")) return Bicim::Png;
  if (b.size() >= 3 && basliyor(b, "\xFF\xD8\xFF")) return Bicim::Jpeg;
  if (b.substr(0, 1024).find("%PDF-") != std::string_view::npos) return Bicim::Pdf;
  if (b.size() > 8 && (basliyor(b, std::string_view("II*\0", 4)) || basliyor(b, std::string_view("MM\0*", 4))))
    return Bicim::Tiff;
  return Bicim::Bilinmiyor;
}

Exif exif_oku(std::string_view blok) {
  Exif e;
  bool kucuk;
  if (basliyor(blok, "II")) {
    kucuk = true;
  } else if (basliyor(blok, "MM")) {
    kucuk = false;
  } else {
    return e;
  }
  Okuyucu o(blok, kucuk);
  // In the TIFF header, IFD0's offset is at byte 4, and it starts with a 2-byte entry count.
  auto dizin = o.sayi(4, 4);
  auto adet = dizin ? o.sayi(*dizin, 2) : std::nullopt;
  if (!adet) return e;
  auto oran = [&](std::size_t girdi) -> std::optional<double> {
    // A RATIONAL is stored at the offset held in the entry's value field, as numerator then
    // denominator; a zero denominator gives nothing.
    auto yer = o.sayi(girdi + 8, 4);
    auto pay = yer ? o.sayi(*yer, 4) : std::nullopt;
    auto payda = yer ? o.sayi(*yer + 4, 4) : std::nullopt;
    if (!pay || !payda || *payda == 0) return std::nullopt;
    return static_cast<double>(*pay) / *payda;
  };
  std::optional<double> x, y;
  // Inches is the EXIF default when no ResolutionUnit (296) is present.
  std::uint32_t birim = 2;
  for (std::uint32_t i = 0; i < *adet; ++i) {
    std::size_t girdi = *dizin + 2 + std::size_t{12} * i;
    auto etiket = o.sayi(girdi, 2), tip = o.sayi(girdi + 2, 2);
    // An entry that runs out ends the loop, keeping what was read before.
    if (!etiket || !tip || !o.sayi(girdi + 8, 4)) break;
    // Type 4 (LONG) fills the 4-byte value field. Otherwise a SHORT is read from its first two
    // bytes.
    auto kisa_ya_da_uzun = [&]() { return *tip == 4 ? o.sayi(girdi + 8, 4) : o.sayi(girdi + 8, 2); };
    switch (*etiket) {
      case 274: {
        auto v = kisa_ya_da_uzun();
        // Orientation (274) outside 1…8 is treated as 1.
        e.yon = v && *v >= 1 && *v <= 8 ? static_cast<int>(*v) : 1;
        break;
      }
      case 282: x = oran(girdi); break;
      case 283: y = oran(girdi); break;
      case 296: birim = kisa_ya_da_uzun().value_or(2); break;
      default: break;
    }
  }
  // Unit 3 is centimetres (×2.54 to dpi); any other unit, such as 1 (none), gives no resolution.
  double kat = birim == 2 ? 1 : birim == 3 ? 2.54 : 0;
  if (kat > 0 && x && y) {
    e.dpiX = *x * kat;
    e.dpiY = *y * kat;
  }
  return e;
}

std::optional<Cozunurluk> photoshop_cozunurlugu(std::string_view k) {
  std::size_t i = 0;
  // Walks the 8BIM image resource blocks one by one. The first block with another signature ends
  // the search.
  while (k.size() - i >= 4 && k.substr(i, 4) == "8BIM") {
    Okuyucu o(k, false);
    auto id = o.sayi(i + 4, 2);
    auto adBoyu = o.sayi(i + 6, 1);
    if (!id || !adBoyu) return std::nullopt;
    // The name is a Pascal string (length byte plus text) padded to an even size: an empty name
    // takes 2 bytes.
    std::size_t ad = 1 + *adBoyu;
    ad += ad & 1;
    auto boy = o.sayi(i + 6 + ad, 4);
    if (!boy) return std::nullopt;
    std::size_t veri = i + 10 + ad;
    if (veri > k.size() || k.size() - veri < *boy) return std::nullopt;
    // Resource 1005 holds horizontal resolution at offset 0 and vertical at offset 8, as 16.16
    // fixed point: 0x012C0000/65536 = 300.
    if (*id == 1005 && *boy >= 16) return Cozunurluk{be(k, veri, 4) / 65536.0, be(k, veri + 8, 4) / 65536.0};
    // Data is padded to an even length before the next block.
    i = veri + *boy + (*boy & 1);
    if (i > k.size()) return std::nullopt;
  }
  return std::nullopt;
}

bool gecerli_dpi(std::optional<double> x, std::optional<double> y) {
  auto tek = [](std::optional<double> v) { return v && std::isfinite(*v) && *v >= 1 && *v <= 100000; };
  return tek(x) && tek(y);
}

void olcu_coz(std::uint32_t hamGenislik, std::uint32_t hamYukseklik, int yon, std::optional<double> dpiX,
              std::optional<double> dpiY, ResimBilgisi& b) {
  // An invalid or missing resolution means 300 dpi is assumed and dpiTahmini is set.
  b.dpiTahmini = !gecerli_dpi(dpiX, dpiY);
  double x = b.dpiTahmini ? kVarsayilanDpi : *dpiX, y = b.dpiTahmini ? kVarsayilanDpi : *dpiY;
  b.genislik = hamGenislik;
  b.yukseklik = hamYukseklik;
  // Orientations 5…8 rotate by 90°, so pixel size and dpi both swap.
  if (yon >= 5 && yon <= 8) {
    std::swap(b.genislik, b.yukseklik);
    std::swap(x, y);
  }
  b.dpiX = x;
  b.dpiY = y;
  // Example: 3000 px at 300 dpi gives 3000/300×25.4 = 254 mm.
  b.genislikMm = b.genislik / x * 25.4;
  b.yukseklikMm = b.yukseklik / y * 25.4;
}

common::Sonuc<ResimBilgisi> resim_basligi_oku(std::string_view bayt) {
  Bicim t = bicim_bul(bayt);
  // TIFF and PDF are rejected here together with unknown formats.
  if (t != Bicim::Png && t != Bicim::Jpeg) return common::Basarisiz{kPngJpegDegil};
  auto b = t == Bicim::Png ? png_oku(bayt) : jpeg_oku(bayt);
  if (!b) return b;
  olcu_coz(b->hamGenislik, b->hamYukseklik, b->yon, b->hamDpiX, b->hamDpiY, *b);
  return b;
}

}  // namespace kolvex::labels
