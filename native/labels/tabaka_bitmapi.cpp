/*
 * Rows are stored 64 columns to a word. Each fill refreshes the touched rows' widest free run,
 * which hizli_ele uses to skip whole rows before carpisma scans spans.
 */
#include "labels/tabaka_bitmapi.h"

#include <algorithm>
#include <bit>

namespace kolvex::labels {

// Words round up (100 columns take 2), negative sizes give an empty grid, and each row starts with
// its full width free.
TabakaBitmapi::TabakaBitmapi(int sutunlar, int satirlar)
    : sutunlar_(std::max(0, sutunlar)),
      satirlar_(std::max(0, satirlar)),
      kelime_((sutunlar_ + 63) / 64),
      bitler_(static_cast<std::size_t>(kelime_) * static_cast<std::size_t>(satirlar_), 0),
      enGenisBos_(satirlar_, sutunlar_) {}

bool TabakaBitmapi::dolu_mu(int satir, int sutun) const {
  if (sutun < 0 || sutun >= sutunlar_) return true;
  return (bitler_[static_cast<std::size_t>(satir) * kelime_ + sutun / 64] >> (sutun % 64)) & 1U;
}

// Padding bits past the last column are zero and read as free when inverted, so the result is
// clamped to sutunlar_; an empty 100-column row asked for an occupied cell returns 100.
int TabakaBitmapi::sonraki(int satir, int from, bool dolu) const {
  if (from < 0) from = 0;
  if (from >= sutunlar_) return sutunlar_;
  const std::uint64_t* s = &bitler_[static_cast<std::size_t>(satir) * kelime_];
  int k = from / 64;
  std::uint64_t w = dolu ? s[k] : ~s[k];
  w &= ~std::uint64_t{0} << (from % 64);
  while (true) {
    if (w != 0) return std::min(sutunlar_, k * 64 + std::countr_zero(w));
    if (++k >= kelime_) return sutunlar_;
    w = dolu ? s[k] : ~s[k];
  }
}

// Hops from each free run to the occupied run that ends it across the row, keeping the longest
// gap.
void TabakaBitmapi::satir_guncelle(int satir) {
  int en = 0;
  int c = sonraki(satir, 0, false);
  while (c < sutunlar_) {
    const int son = sonraki(satir, c, true);
    en = std::max(en, son - c);
    c = sonraki(satir, son, false);
  }
  enGenisBos_[satir] = en;
}

void TabakaBitmapi::doldur(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, sutunlar_ - 1);
  y1 = std::min(y1, satirlar_ - 1);
  if (x0 > x1) return;
  for (int y = y0; y <= y1; ++y) {
    std::uint64_t* s = &bitler_[static_cast<std::size_t>(y) * kelime_];
    for (int x = x0; x <= x1; ++x) s[x / 64] |= std::uint64_t{1} << (x % 64);
    satir_guncelle(y);
  }
}

void TabakaBitmapi::yerlestir(const DizimRasteri& r, int px, int py) {
  for (int s = 0; s < r.satirlar; ++s) {
    const int y = py + s;
    if (y < 0 || y >= satirlar_ || r.satirBasi[s] == r.satirBasi[s + 1]) continue;
    std::uint64_t* satir = &bitler_[static_cast<std::size_t>(y) * kelime_];
    for (std::size_t i = r.satirBasi[s]; i < r.satirBasi[s + 1]; ++i)
      for (int x = std::max(0, px + r.araliklar[i].bas); x < std::min(sutunlar_, px + r.araliklar[i].son); ++x)
        satir[x / 64] |= std::uint64_t{1} << (x % 64);
    satir_guncelle(y);
  }
}

// On a hit, the answer is the origin that puts the span's start on the first long-enough free run
// after the hit. Example: span 2…6 at px 10 hits at 13; free 14…16 is too short and 20…30 is next,
// giving 20 − 2 = 18.
long TabakaBitmapi::carpisma(const DizimRasteri& r, int px, int py) const {
  for (int s : r.denetimSirasi) {
    const int y = py + s;
    for (std::size_t i = r.satirBasi[s]; i < r.satirBasi[s + 1]; ++i) {
      const Aralik& a = r.araliklar[i];
      const int bas = px + a.bas, son = px + a.son;
      if (y < 0 || y >= satirlar_ || bas < 0 || son > sutunlar_) return kSinirOtesi;
      const int c = sonraki(y, bas, true);
      if (c >= son) continue;
      // The first free run, from c + 1 on, as long as this span.
      const int uzunluk = a.son - a.bas;
      int k = c + 1;
      while (true) {
        const int serbest = sonraki(y, k, false);
        if (serbest >= sutunlar_) return kSinirOtesi;
        const int bitis = sonraki(y, serbest, true);
        if (bitis - serbest >= uzunluk) return serbest - a.bas;
        k = bitis;
      }
    }
  }
  return -1;
}

// Only the first sample row too wide for its grid row decides; the new py lines that sample up
// with the first later row whose widest free run is enough.
long TabakaBitmapi::hizli_ele(const DizimRasteri& r, int py) const {
  for (int s : r.ornekSatirlar) {
    const int y = py + s;
    if (y >= satirlar_) return kSinirOtesi;
    if (y < 0 || enGenisBos_[y] >= r.enGenis[s]) continue;
    for (int g = y + 1; g < satirlar_; ++g)
      if (enGenisBos_[g] >= r.enGenis[s]) return g - s;
    return kSinirOtesi;
  }
  return py;
}

}  // namespace kolvex::labels
