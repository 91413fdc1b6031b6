// The baseline JPEG encoder. The image is taken eight rows at a time: the strip is converted to
// planar floats (YCbCr for three components, four pixels at a time; samples less 128 otherwise),
// its right edge padded by repeating the last column and the bottom strip by repeating the last
// row; then every 8 × 8 block goes through the floating-point AAN DCT (rows, then columns), is
// quantised by one multiplication per coefficient (four at a time, rounded to nearest) and
// Huffman-coded with the typical tables of the standard. The DCT passes work on eight independent
// lanes at a time, which the compiler turns into vector instructions; the block is loaded
// transposed so that the first pass runs along the rows. The non-zero coefficients are found
// sixteen at a time, their mask is put in zig-zag order through a table per row, and it is walked
// from the lowest bit.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include <emmintrin.h>

#include "pdf/jpeg_tablolari.h"
#include "pdf/resim.h"

namespace kolvex::pdf::resim {

namespace {

constexpr std::uint32_t kEnBuyukKenar = 65535;

// The AAN scale factors: cos(kπ/16)·√2 for k ≥ 1, and 1.
constexpr double kAanOlcek[8] = {1.0, 1.387039845, 1.306562965, 1.175875602,
                                 1.0, 0.785694958, 0.541196100, 0.275899379};

struct Kod {
  std::uint32_t kod = 0;
  std::uint32_t uzunluk = 0;
};
using Kodlar = std::array<Kod, 256>;

// Canonical codes: within each length in symbol order, the first code of a length being the last
// of the previous length plus one, shifted.
Kodlar kodlar(const HuffmanTablosu& t) {
  Kodlar k{};
  std::uint32_t kod = 0;
  int i = 0;
  for (std::uint32_t uzunluk = 1; uzunluk <= 16; ++uzunluk) {
    for (int n = 0; n < t.adet[uzunluk - 1]; ++n) k[t.degerler[i++]] = Kod{kod++, uzunluk};
    kod <<= 1;
  }
  return k;
}

// Entropy-coded bytes: bits gather in a 64-bit word and leave 32 at a time; a 0xFF byte is
// followed by a 0x00 so that no marker appears in the data.
class Bitler {
 public:
  explicit Bitler(std::string& cikti) : c_(cikti) {}

  void yaz(std::uint32_t deger, std::uint32_t n) {
    tampon_ = (tampon_ << n) | deger;
    bit_ += n;
    if (bit_ >= 32) {
      bit_ -= 32;
      const auto w = static_cast<std::uint32_t>(tampon_ >> bit_);
      // A zero byte in ~w is a 0xFF byte in w.
      if (((~w - 0x01010101u) & w & 0x80808080u) == 0) {
        const char b[4] = {static_cast<char>(w >> 24), static_cast<char>(w >> 16), static_cast<char>(w >> 8),
                           static_cast<char>(w)};
        c_.append(b, 4);
      } else {
        for (int s = 24; s >= 0; s -= 8) bayt(static_cast<std::uint8_t>(w >> s));
      }
    }
  }

  // The last partial byte is filled with 1 bits.
  void bitir() {
    while (bit_ >= 8) {
      bit_ -= 8;
      bayt(static_cast<std::uint8_t>(tampon_ >> bit_));
    }
    if (bit_ > 0) bayt(static_cast<std::uint8_t>((tampon_ << (8 - bit_)) | (0xFFu >> bit_)));
    bit_ = 0;
  }

 private:
  void bayt(std::uint8_t b) {
    c_.push_back(static_cast<char>(b));
    if (b == 0xFF) c_.push_back('\0');
  }

  std::string& c_;
  std::uint64_t tampon_ = 0;
  std::uint32_t bit_ = 0;
};

// One 8-point AAN DCT on each of eight lanes: lane i is d[i], d[8 + i], …, d[56 + i].
inline void dct_seritler(float* d) {
  for (int i = 0; i < 8; ++i) {
    const float t0 = d[0 * 8 + i] + d[7 * 8 + i], t7 = d[0 * 8 + i] - d[7 * 8 + i];
    const float t1 = d[1 * 8 + i] + d[6 * 8 + i], t6 = d[1 * 8 + i] - d[6 * 8 + i];
    const float t2 = d[2 * 8 + i] + d[5 * 8 + i], t5 = d[2 * 8 + i] - d[5 * 8 + i];
    const float t3 = d[3 * 8 + i] + d[4 * 8 + i], t4 = d[3 * 8 + i] - d[4 * 8 + i];

    const float t10 = t0 + t3, t13 = t0 - t3, t11 = t1 + t2, t12 = t1 - t2;
    d[0 * 8 + i] = t10 + t11;
    d[4 * 8 + i] = t10 - t11;
    const float z1 = (t12 + t13) * 0.707106781f;
    d[2 * 8 + i] = t13 + z1;
    d[6 * 8 + i] = t13 - z1;

    const float o10 = t4 + t5, o11 = t5 + t6, o12 = t6 + t7;
    const float z5 = (o10 - o12) * 0.382683433f;
    const float z2 = 0.541196100f * o10 + z5;
    const float z4 = 1.306562965f * o12 + z5;
    const float z3 = o11 * 0.707106781f;
    const float z11 = t7 + z3, z13 = t7 - z3;
    d[5 * 8 + i] = z13 + z2;
    d[3 * 8 + i] = z13 - z2;
    d[1 * 8 + i] = z11 + z4;
    d[7 * 8 + i] = z11 - z4;
  }
}

// Bit k set for every non-zero q[k], sixteen coefficients at a time (SSE2 is part of x86-64):
// packing to bytes saturates, so a non-zero value stays non-zero.
inline std::uint64_t sifir_olmayanlar(const std::int16_t* zz) {
  std::uint64_t m = 0;
  const __m128i sifir = _mm_setzero_si128();
  for (int i = 0; i < 4; ++i) {
    const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(zz + 16 * i));
    const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(zz + 16 * i + 8));
    const __m128i sifirlar = _mm_cmpeq_epi8(_mm_packs_epi16(a, b), sifir);
    m |= static_cast<std::uint64_t>(~_mm_movemask_epi8(sifirlar) & 0xFFFF) << (16 * i);
  }
  return m;
}

// A natural-order bit mask in zig-zag order: each byte of it (one row of the block) looked up in
// the table of where its eight bits go.
inline std::uint64_t zikzak_sirasi(std::uint64_t dogal) {
  static const auto tablo = [] {
    std::array<std::array<std::uint64_t, 256>, 8> t{};
    std::array<int, 64> sira{};
    for (int k = 0; k < 64; ++k) sira[kZikzak[k]] = k;
    for (int satir = 0; satir < 8; ++satir)
      for (int v = 0; v < 256; ++v)
        for (int bit = 0; bit < 8; ++bit)
          if (v >> bit & 1) t[satir][v] |= std::uint64_t{1} << sira[satir * 8 + bit];
    return t;
  }();
  std::uint64_t z = 0;
  for (int satir = 0; satir < 8; ++satir) z |= tablo[satir][(dogal >> (8 * satir)) & 0xFF];
  return z;
}

inline void devrik(const float* a, float* b) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) b[x * 8 + y] = a[y * 8 + x];
}

// Everything one component codes with: its divisors (natural order) and its Huffman codes.
struct Bilesen {
  alignas(16) std::array<float, 64> bolen;
  const Kodlar* dc;
  const Kodlar* ac;
  int oncekiDc = 0;
};

class Kodlayici {
 public:
  explicit Kodlayici(std::string& cikti) : bitler_(cikti) {}

  // `blok` is the 8 × 8 block of one component, loaded transposed (column by column).
  void blok(float* blok, Bilesen& b) {
    alignas(16) float satirlar[64];
    dct_seritler(blok);  // along the rows of the image
    devrik(blok, satirlar);
    dct_seritler(satirlar);  // along the columns; now in natural order

    // Quantised four at a time, rounded to nearest by the processor's conversion, packed to 16
    // bits and limited to what a baseline size category holds.
    alignas(16) std::int16_t q[64];
    const __m128i enCok = _mm_set1_epi16(1023), enAz = _mm_set1_epi16(-1023);
    for (int k = 0; k < 64; k += 8) {
      const __m128i a = _mm_cvtps_epi32(_mm_mul_ps(_mm_load_ps(satirlar + k), _mm_load_ps(b.bolen.data() + k)));
      const __m128i c = _mm_cvtps_epi32(_mm_mul_ps(_mm_load_ps(satirlar + k + 4), _mm_load_ps(b.bolen.data() + k + 4)));
      _mm_store_si128(reinterpret_cast<__m128i*>(q + k),
                      _mm_max_epi16(_mm_min_epi16(_mm_packs_epi32(a, c), enCok), enAz));
    }

    const int dc = q[0];
    const int fark = dc - b.oncekiDc;
    b.oncekiDc = dc;
    buyukluk_yaz(*b.dc, 0, fark);

    // The AC coefficients: the non-zero ones as a bit mask in zig-zag order, walked from the
    // lowest bit; only those are fetched from the block.
    const std::uint64_t dolu = zikzak_sirasi(sifir_olmayanlar(q)) & ~std::uint64_t{1};
    int son = 0;
    for (std::uint64_t kalan = dolu; kalan;) {
      const int k = std::countr_zero(kalan);
      kalan &= kalan - 1;
      int bos = k - son - 1;
      while (bos > 15) {
        const Kod& zrl = (*b.ac)[0xF0];
        bitler_.yaz(zrl.kod, zrl.uzunluk);
        bos -= 16;
      }
      buyukluk_yaz(*b.ac, bos << 4, q[kZikzak[k]]);
      son = k;
    }
    if (son != 63) {
      const Kod& eob = (*b.ac)[0x00];
      bitler_.yaz(eob.kod, eob.uzunluk);
    }
  }

  void bitir() { bitler_.bitir(); }

 private:
  // The symbol (run in the high nibble, size category in the low) and the value's low bits;
  // a negative value is written as value − 1.
  void buyukluk_yaz(const Kodlar& tablo, int kosu, int deger) {
    const auto mutlak = static_cast<std::uint32_t>(deger < 0 ? -deger : deger);
    const auto n = static_cast<std::uint32_t>(std::bit_width(mutlak));
    const Kod& k = tablo[static_cast<std::size_t>(kosu) | n];
    const std::uint32_t bitler = static_cast<std::uint32_t>(deger < 0 ? deger - 1 : deger) & ((1u << n) - 1);
    bitler_.yaz((k.kod << n) | bitler, k.uzunluk + n);
  }

  Bitler bitler_;
};

void u16(std::string& c, unsigned v) {
  c.push_back(static_cast<char>(v >> 8));
  c.push_back(static_cast<char>(v & 0xFF));
}
void bayt(std::string& c, unsigned v) { c.push_back(static_cast<char>(v)); }

void dht(std::string& c, unsigned sinifNo, const HuffmanTablosu& t) {
  bayt(c, sinifNo);
  for (std::uint8_t a : t.adet) bayt(c, a);
  c.append(reinterpret_cast<const char*>(t.degerler), static_cast<std::size_t>(t.degerSayisi));
}

void basliklar(std::string& c, std::uint32_t w, std::uint32_t h, int n, const Nicemleme* tablolar, Adobe adobe) {
  u16(c, 0xFFD8);
  if (adobe == Adobe::Var && (n == 3 || n == 4)) {
    u16(c, 0xFFEE);
    u16(c, 14);
    c.append("Adobe");
    u16(c, 100);
    u16(c, 0);
    u16(c, 0);
    bayt(c, n == 3 ? 1 : 0);
  }
  const int tabloSayisi = n == 3 ? 2 : 1;
  u16(c, 0xFFDB);
  u16(c, 2 + 65 * tabloSayisi);
  for (int t = 0; t < tabloSayisi; ++t) {
    bayt(c, t);
    for (std::uint8_t z : kZikzak) bayt(c, tablolar[t][z]);
  }
  u16(c, 0xFFC0);
  u16(c, 8 + 3 * n);
  bayt(c, 8);
  u16(c, h);
  u16(c, w);
  bayt(c, n);
  for (int i = 0; i < n; ++i) {
    bayt(c, i + 1);
    bayt(c, 0x11);
    bayt(c, i > 0 && n == 3 ? 1 : 0);
  }
  u16(c, 0xFFC4);
  const unsigned tablolarBoyu = (1 + 16 + 12) + (1 + 16 + 162);  // a DC and an AC table
  u16(c, 2 + tablolarBoyu * static_cast<unsigned>(tabloSayisi));
  dht(c, 0x00, kDcParlaklik);
  dht(c, 0x10, kAcParlaklik);
  if (n == 3) {
    dht(c, 0x01, kDcRenk);
    dht(c, 0x11, kAcRenk);
  }
  u16(c, 0xFFDA);
  u16(c, 6 + 2 * n);
  bayt(c, n);
  for (int i = 0; i < n; ++i) {
    bayt(c, i + 1);
    bayt(c, i > 0 && n == 3 ? 0x11 : 0x00);
  }
  bayt(c, 0);
  bayt(c, 63);
  bayt(c, 0);
}

// One row of RGB samples as Y − 128, Cb and Cr: Y = 0.299R + 0.587G + 0.114B − 128,
// Cb = −0.168736R − 0.331264G + 0.5B, Cr = 0.5R − 0.418688G − 0.081312B, four pixels at a time.
void renk_donustur(const std::uint8_t* s, std::uint32_t w, float* yy, float* cb, float* cr) {
  const auto sabit = [](float f) { return _mm_set1_ps(f); };
  const __m128 yR = sabit(0.299f), yG = sabit(0.587f), yB = sabit(0.114f), eksi128 = sabit(128.0f);
  const __m128 cbR = sabit(-0.168736f), cbG = sabit(-0.331264f), yarim = sabit(0.5f);
  const __m128 crG = sabit(-0.418688f), crB = sabit(-0.081312f);
  const auto dort = [&](const std::uint8_t* p, float* y4, float* cb4, float* cr4) {
    const __m128 r = _mm_cvtepi32_ps(_mm_setr_epi32(p[0], p[3], p[6], p[9]));
    const __m128 g = _mm_cvtepi32_ps(_mm_setr_epi32(p[1], p[4], p[7], p[10]));
    const __m128 b = _mm_cvtepi32_ps(_mm_setr_epi32(p[2], p[5], p[8], p[11]));
    _mm_storeu_ps(y4,
                  _mm_sub_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(yR, r), _mm_mul_ps(yG, g)), _mm_mul_ps(yB, b)), eksi128));
    _mm_storeu_ps(cb4, _mm_add_ps(_mm_add_ps(_mm_mul_ps(cbR, r), _mm_mul_ps(cbG, g)), _mm_mul_ps(yarim, b)));
    _mm_storeu_ps(cr4, _mm_add_ps(_mm_add_ps(_mm_mul_ps(yarim, r), _mm_mul_ps(crG, g)), _mm_mul_ps(crB, b)));
  };
  std::uint32_t x = 0;
  for (; x + 4 <= w; x += 4, s += 12) dort(s, yy + x, cb + x, cr + x);
  if (x < w) {
    // The last one to three pixels through the same four lanes.
    std::uint8_t son[12] = {};
    std::memcpy(son, s, std::size_t{w - x} * 3);
    float y4[4], cb4[4], cr4[4];
    dort(son, y4, cb4, cr4);
    std::copy_n(y4, w - x, yy + x);
    std::copy_n(cb4, w - x, cb + x);
    std::copy_n(cr4, w - x, cr + x);
  }
}

// Eight rows of the image as planar floats, `genislik8` (a multiple of 8) samples per row.
void serit_hazirla(const std::uint8_t* p, std::uint32_t w, std::uint32_t h, int n, std::uint32_t y0,
                   std::uint32_t genislik8, std::vector<float>& duzlem) {
  const std::size_t duzlemBoyu = std::size_t{8} * genislik8;
  for (std::uint32_t y = 0; y < 8; ++y) {
    const std::uint8_t* satir = p + std::size_t{std::min(y0 + y, h - 1)} * w * static_cast<std::size_t>(n);
    float* d[4];
    for (int c = 0; c < n; ++c) d[c] = duzlem.data() + c * duzlemBoyu + std::size_t{y} * genislik8;
    if (n == 3) {
      renk_donustur(satir, w, d[0], d[1], d[2]);
    } else {
      for (std::uint32_t x = 0; x < w; ++x)
        for (int c = 0; c < n; ++c) d[c][x] = static_cast<float>(satir[std::size_t{x} * n + c]) - 128.0f;
    }
    for (int c = 0; c < n; ++c) std::fill(d[c] + w, d[c] + genislik8, d[c][w - 1]);
  }
}

}  // namespace

Nicemleme nicemleme_tablosu(int tablo, int kalite) {
  const int q = std::clamp(kalite, 1, 100);
  const int olcek = q < 50 ? 5000 / q : 200 - 2 * q;
  const auto& temel = tablo == 0 ? kParlaklikTablosu : kRenkTablosu;
  Nicemleme t{};
  for (int i = 0; i < 64; ++i) t[i] = static_cast<std::uint8_t>(std::clamp((temel[i] * olcek + 50) / 100, 1, 255));
  return t;
}

std::array<float, 64> bolenler(const Nicemleme& tablo) {
  std::array<float, 64> b{};
  for (int satir = 0; satir < 8; ++satir)
    for (int sutun = 0; sutun < 8; ++sutun)
      b[satir * 8 + sutun] =
          static_cast<float>(1.0 / (tablo[satir * 8 + sutun] * kAanOlcek[satir] * kAanOlcek[sutun] * 8.0));
  return b;
}

common::Sonuc<std::string, std::string> jpeg_yaz(std::string_view piksel, std::uint32_t w, std::uint32_t h, int n,
                                                 double kalite, Adobe adobe) {
  if ((n != 1 && n != 3 && n != 4) || w < 1 || h < 1 || w > kEnBuyukKenar || h > kEnBuyukKenar ||
      piksel.size() / n / w < h)
    return common::Basarisiz{std::string(kVeriEksik)};
  const int q = std::isnan(kalite) ? 1 : static_cast<int>(std::clamp(std::floor(kalite + 0.5), 1.0, 100.0));
  const Nicemleme tablolar[2] = {nicemleme_tablosu(0, q), nicemleme_tablosu(1, q)};

  std::string cikti;
  cikti.reserve(std::size_t{w} * h * static_cast<std::size_t>(n) / 4 + 2048);
  basliklar(cikti, w, h, n, tablolar, adobe);

  static const Kodlar dcP = kodlar(kDcParlaklik), acP = kodlar(kAcParlaklik);
  static const Kodlar dcR = kodlar(kDcRenk), acR = kodlar(kAcRenk);
  Bilesen bilesenler[4];
  for (int c = 0; c < n; ++c) {
    const bool renk = n == 3 && c > 0;
    bilesenler[c] = Bilesen{bolenler(tablolar[renk ? 1 : 0]), renk ? &dcR : &dcP, renk ? &acR : &acP};
  }

  const std::uint32_t genislik8 = (w + 7) / 8 * 8;
  std::vector<float> duzlem(std::size_t{8} * genislik8 * static_cast<std::size_t>(n));
  const auto* p = reinterpret_cast<const std::uint8_t*>(piksel.data());
  Kodlayici kodlayici(cikti);
  alignas(16) float blok[64];
  for (std::uint32_t y0 = 0; y0 < h; y0 += 8) {
    serit_hazirla(p, w, h, n, y0, genislik8, duzlem);
    for (std::uint32_t x0 = 0; x0 < genislik8; x0 += 8) {
      for (int c = 0; c < n; ++c) {
        const float* kaynak = duzlem.data() + c * std::size_t{8} * genislik8 + x0;
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x) blok[x * 8 + y] = kaynak[static_cast<std::size_t>(y) * genislik8 + x];
        kodlayici.blok(blok, bilesenler[c]);
      }
    }
  }
  kodlayici.bitir();
  u16(cikti, 0xFFD9);
  return cikti;
}

}  // namespace kolvex::pdf::resim
