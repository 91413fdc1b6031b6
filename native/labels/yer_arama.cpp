/*
 * Looks for a free spot by always advancing the raster or rasters whose bottom edge at their
 * current row is lowest, so the first free column found there is the lowest, then leftmost, place.
 * The row and column of each raster in `durum` are moved forward in place and never go back, so
 * the next copy resumes where this one stopped. With a positive slope a second scan looks at rows
 * a little lower whose score could still beat the first find.
 */
#include "labels/yer_arama.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolvex::labels {

namespace {

// Tolerance for comparing bottoms and scores in sheet units.
constexpr double kPay = 1e-9;

// The leftmost free column of the row in [bas, son].
std::optional<long> satir_tara(const TabakaBitmapi& tabaka, const DizimRasteri& r, long py, long bas, long son) {
  // `carpisma` is negative for a free column, else the column to jump to; taking at least c + 1
  // keeps the scan moving.
  long c = bas;
  while (c <= son) {
    const long atla = tabaka.carpisma(r, static_cast<int>(c), static_cast<int>(py));
    if (atla < 0) return c;
    c = std::max(c + 1, atla);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Konum> yer_bul(const TabakaBitmapi& tabaka, const std::vector<SinirliRaster>& rasterler, double hucre,
                             double egim, AramaDurumu& durum) {
  const std::size_t n = rasterler.size();
  // The bottom edge of raster k with its origin on `satir`; with hucre 0.5, row 4 and kutuH 10 it
  // is 12.
  const auto taban = [&](std::size_t k, long satir) {
    return static_cast<double>(satir) * hucre + rasterler[k].raster->kutuH;
  };
  std::optional<Konum> aday;
  std::vector<char> buldu(n, 0);
  while (!aday) {
    // The lowest bottom among rasters with rows left; infinite when every raster has passed
    // sinirY, meaning no place exists.
    double f = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < n; ++k)
      if (durum.satir[k] <= rasterler[k].sinirY) f = std::min(f, taban(k, durum.satir[k]));
    if (!std::isfinite(f)) return std::nullopt;
    for (std::size_t k = 0; k < n; ++k) {
      if (durum.satir[k] > rasterler[k].sinirY || taban(k, durum.satir[k]) > f + kPay) continue;
      const DizimRasteri& r = *rasterler[k].raster;
      const long ele = tabaka.hizli_ele(r, static_cast<int>(durum.satir[k]));
      // When `hizli_ele` gives another row, the raster jumps there without scanning this one, and
      // that row is measured again on the next round.
      if (ele != durum.satir[k]) {
        durum.satir[k] = ele;
        durum.sutun[k] = 0;
        continue;
      }
      const auto px = satir_tara(tabaka, r, durum.satir[k], durum.sutun[k], rasterler[k].sinirX);
      if (px) {
        durum.sutun[k] = *px;
        buldu[k] = 1;
        // Rasters tied on the lowest bottom compete by column; on equal columns the earlier raster
        // keeps the place.
        if (!aday || *px < aday->px) aday = Konum{k, static_cast<int>(*px), static_cast<int>(durum.satir[k])};
      } else {
        ++durum.satir[k];
        durum.sutun[k] = 0;
      }
    }
  }
  if (egim <= 0) return aday;

  // The score trades height for leftness: bottom + egim · column · hucre, and any later find must
  // beat it by more than kPay.
  double puan = taban(aday->raster, aday->py) + egim * aday->px * hucre;
  for (std::size_t k = 0; k < n; ++k) {
    const DizimRasteri& r = *rasterler[k].raster;
    // A raster that found a place here already had its row compared, so its scan starts one row
    // below.
    long satir = durum.satir[k] + (buldu[k] ? 1 : 0);
    while (satir <= rasterler[k].sinirY) {
      const double alt = taban(k, satir);
      const double adayAlt = taban(aday->raster, aday->py);
      if (!(alt < puan - kPay) || alt > adayAlt + rasterler[aday->raster].raster->kutuH / 2) break;
      const long ele = tabaka.hizli_ele(r, static_cast<int>(satir));
      if (ele != satir) {
        satir = ele;
        continue;
      }
      // Only columns that can still beat the score are scanned: with score 20, bottom 18, egim 0.5
      // and hucre 1 the bound is ceil(4) − 1 = 3, and column 4 would only tie at 20.
      const long son = std::min(rasterler[k].sinirX, static_cast<long>(std::ceil((puan - alt) / (egim * hucre))) - 1);
      const auto px = satir_tara(tabaka, r, satir, 0, son);
      if (px) {
        const double p = alt + egim * static_cast<double>(*px) * hucre;
        if (p < puan - kPay) {
          puan = p;
          aday = Konum{k, static_cast<int>(*px), static_cast<int>(satir)};
        }
      }
      ++satir;
    }
  }
  return aday;
}

}  // namespace kolvex::labels
