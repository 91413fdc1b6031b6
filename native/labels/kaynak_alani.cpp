/*
 * Turns a page image into the field the tracer outlines. izgara_duzeni fixes the resolution and
 * the padded grid, maske_kaynagi picks alpha or ink on white as the artwork test, kaynak_degerleri
 * scores every image pixel (positive = artwork), and izgara_alani resamples those scores onto the
 * grid, capped by the signed distance to the image rectangle. izgara_alani takes p, P and the grid
 * size from the IzgaraDuzeni, so the layout comes first.
 */
#include "labels/kaynak_alani.h"

#include <algorithm>
#include <cmath>

namespace kolvex::labels {

namespace {

std::uint8_t alfa(const Resim& r, std::size_t i) { return r.rgba[4 * i + 3]; }

// (255 − darkest channel) weighted by alpha: how much ink a pixel puts on white paper.
double murekkep(const Resim& r, std::size_t i) {
  const std::uint8_t* p = &r.rgba[4 * i];
  // Example: opaque pure red (255, 0, 0, 255) gives 255, opaque white gives 0, and black at alpha
  // 128 gives 128.
  return (255.0 - std::min({p[0], p[1], p[2]})) * p[3] / 255.0;
}

std::size_t piksel_sayisi(const Resim& r) { return static_cast<std::size_t>(r.genislik) * r.yukseklik; }

// The maximum over a window of radius 2 along one direction, clipped at the image's edge.
void pencere_en_buyugu(std::vector<double>& v, int w, int h, bool yatay) {
  // Results go to a separate buffer so each window reads unfiltered values; a horizontal pass then
  // a vertical one give the maximum over a 5 × 5 square.
  std::vector<double> cikti(v.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double m = v[static_cast<std::size_t>(y) * w + x];
      for (int k = -2; k <= 2; ++k) {
        const int xx = yatay ? x + k : x, yy = yatay ? y : y + k;
        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
        m = std::max(m, v[static_cast<std::size_t>(yy) * w + xx]);
      }
      cikti[static_cast<std::size_t>(y) * w + x] = m;
    }
  }
  v.swap(cikti);
}

// The integral of `deger` (piecewise constant on unit cells) from 0 to t, given its prefix sums.
double birikim(const std::vector<double>& onek, const std::vector<double>& deger, double t, std::size_t adim,
               std::size_t kayma, int n) {
  // onek holds n + 1 sums along stride adim from offset kayma. Example: deger {1, 0, 1}, onek {0,
  // 1, 1, 2}, t = 2.5 gives k = 2 and 1 + 0.5 = 1.5. For t ≥ n no fraction is added, so deger is
  // never read past its last cell.
  const int k = std::min(n, static_cast<int>(std::floor(t)));
  double s = onek[k * adim + kayma];
  if (k < n) s += (t - k) * deger[k * adim + kayma];
  return s;
}

}  // namespace

IzgaraDuzeni izgara_duzeni(const Boyut& b, const KonturAyarlari& a) {
  IzgaraDuzeni d;
  const double W = b.genislikMm, H = b.yukseklikMm;
  d.kopruYariGenislik = std::max(1.0, std::min(std::max(a.kenarPayi, 0.0), 3.0));
  // The bridge half-width above is kenarPayi clamped to [1, 3] mm. n is the padding in mm: the
  // margin, plus the larger of the smoothing and (for a single piece) that half-width, plus 0.5.
  const double n = std::max(0.0, a.kenarPayi) + std::max(a.yumusatma, a.tekParca ? d.kopruYariGenislik : 0.0) + 0.5;
  const double r = W + 2 * n, c = H + 2 * n, o = std::max(r, c);
  // Example: a 100 × 100 mm page with n = 2.5 has o = 105; 300/105 ≈ 2.86, 4000/105 ≈ 38.1 and √(4
  // 000 000/11 025) ≈ 19.0, so with a smaller pikselMm p ≈ 2.86, giving P = 10 and gw = 306.
  d.p = std::min({std::max(a.pikselMm, std::min(40.0, 300 / o)), 4000 / o, std::sqrt(4'000'000 / (r * c))});
  d.P = static_cast<int>(std::ceil(n * d.p)) + 2;
  d.g.gw = static_cast<int>(std::ceil(W * d.p)) + 2 * d.P;
  d.g.gh = static_cast<int>(std::ceil(H * d.p)) + 2 * d.P;
  return d;
}

MaskeKaynagi maske_kaynagi(const Resim& r, const KonturAyarlari& a) {
  if (a.kaynak != MaskeKaynagi::otomatik) return a.kaynak;
  const int w = r.genislik, h = r.yukseklik;
  // The stride keeps the sample count near a million at most: a 4000 × 3000 image gives s = ⌊√12⌋
  // = 3.
  const int s = std::max(1, static_cast<int>(std::floor(std::sqrt(static_cast<double>(w) * h / 1'000'000))));
  std::size_t ornek = 0, saydam = 0;
  for (int y = 0; y < h; y += s) {
    for (int x = 0; x < w; x += s) {
      ++ornek;
      saydam += alfa(r, static_cast<std::size_t>(y) * w + x) < a.saydamlikEsigi;
    }
  }
  if (saydam >= 0.01 * ornek) return MaskeKaynagi::saydam;
  std::size_t kenar = 0;
  saydam = 0;
  auto say = [&](int x, int y) {
    ++kenar;
    saydam += alfa(r, static_cast<std::size_t>(y) * w + x) < a.saydamlikEsigi;
  };
  for (int x = 0; x < w; ++x) say(x, 0), say(x, h - 1);
  for (int y = 0; y < h; ++y) say(0, y), say(w - 1, y);
  // Below 1% transparent samples, a border at least half below the threshold still chooses alpha;
  // corners are counted twice.
  return 2 * saydam >= kenar ? MaskeKaynagi::saydam : MaskeKaynagi::beyaz;
}

std::vector<double> kaynak_degerleri(const Resim& r, MaskeKaynagi kaynak, const KonturAyarlari& a) {
  const std::size_t n = piksel_sayisi(r);
  std::vector<double> v(n);
  if (kaynak == MaskeKaynagi::saydam) {
    // An alpha at the threshold scores +0.5 and one step below it −0.5.
    for (std::size_t i = 0; i < n; ++i) v[i] = alfa(r, i) - a.saydamlikEsigi + 0.5;
    return v;
  }
  std::vector<double> yakin(n);
  for (std::size_t i = 0; i < n; ++i) yakin[i] = murekkep(r, i);
  std::vector<double> murekkepler = yakin;
  pencere_en_buyugu(yakin, r.genislik, r.yukseklik, true);
  pencere_en_buyugu(yakin, r.genislik, r.yukseklik, false);
  const double esik = 255 - a.beyazEsigi;
  // A pixel counts only if its ink exceeds both the white threshold and half the strongest ink
  // within 2 px. Example with beyazEsigi 240: ink 100 beside black text scores 100 − 127.5 =
  // −27.5; an isolated ink of 100 scores 100 − 50 = 50.
  for (std::size_t i = 0; i < n; ++i) v[i] = murekkepler[i] - std::max(esik, yakin[i] / 2);
  return v;
}

bool sanat_var(const Resim& r, MaskeKaynagi kaynak, const KonturAyarlari& a) {
  for (std::size_t i = 0; i < piksel_sayisi(r); ++i) {
    if (kaynak == MaskeKaynagi::saydam ? alfa(r, i) >= a.saydamlikEsigi : murekkep(r, i) > 255 - a.beyazEsigi)
      return true;
  }
  return false;
}

Alan izgara_alani(const std::vector<double>& kaynak, const Resim& r, const Boyut& b, const IzgaraDuzeni& d) {
  const Izgara& g = d.g;
  const double W = b.genislikMm, H = b.yukseklikMm, p = d.p;
  const int w = r.genislik, h = r.yukseklik;
  const bool ortalama = std::min(w / W, h / H) / p >= 1.5;
  // k puts the rectangle distance on the scale of the samples: coverage lies in [−0.5, 0.5],
  // bilinear samples range up to about 255.
  const double k = ortalama ? 1 : 255;
  Alan alan(g.boyut());
  for (int y = 0; y < g.gh; ++y) {
    const double Y = (y + 0.5 - d.P) / p;
    for (int x = 0; x < g.gw; ++x) {
      const double X = (x + 0.5 - d.P) / p;
      // Signed distance in grid pixels to the image rectangle, negative in the padding. Samples
      // are min-ed into it, so the padding stays outside and no value exceeds the distance to the
      // image's edge.
      alan[g.indeks(x, y)] = std::min({X, W - X, Y, H - Y}) * p * k;
    }
  }
  const int iw = std::min(static_cast<int>(std::ceil(W * p)), g.gw - 2 * d.P);
  const int ih = std::min(static_cast<int>(std::ceil(H * p)), g.gh - 2 * d.P);
  const double sx = w / W / p, sy = h / H / p;  // source pixels per grid pixel
  auto indir = [&](int i, int j, double ornek) {
    double& v = alan[g.indeks(i + d.P, j + d.P)];
    v = std::min(v, ornek);
  };
  if (ortalama) {
    // Columns first: the artwork length of each source row inside each grid column's span.
    std::vector<double> satir(static_cast<std::size_t>(w) + 1), sanat(w);
    std::vector<double> sutun(static_cast<std::size_t>(h) * iw);
    for (int yy = 0; yy < h; ++yy) {
      for (int xx = 0; xx < w; ++xx) {
        sanat[xx] = kaynak[static_cast<std::size_t>(yy) * w + xx] > 0 ? 1 : 0;
        satir[xx + 1] = satir[xx] + sanat[xx];
      }
      for (int i = 0; i < iw; ++i) {
        const double x0 = std::min<double>(w, i * sx), x1 = std::min<double>(w, (i + 1) * sx);
        sutun[static_cast<std::size_t>(yy) * iw + i] =
            birikim(satir, sanat, x1, 1, 0, w) - birikim(satir, sanat, x0, 1, 0, w);
      }
    }
    std::vector<double> onek(static_cast<std::size_t>(h + 1) * iw, 0);
    for (int yy = 0; yy < h; ++yy)
      for (int i = 0; i < iw; ++i)
        onek[static_cast<std::size_t>(yy + 1) * iw + i] =
            onek[static_cast<std::size_t>(yy) * iw + i] + sutun[static_cast<std::size_t>(yy) * iw + i];
    for (int j = 0; j < ih; ++j) {
      const double y0 = std::min<double>(h, j * sy), y1 = std::min<double>(h, (j + 1) * sy);
      for (int i = 0; i < iw; ++i) {
        const double x0 = std::min<double>(w, i * sx), x1 = std::min<double>(w, (i + 1) * sx);
        const double alanOrtak = (x1 - x0) * (y1 - y0);
        const double kaplanan = birikim(onek, sutun, y1, iw, i, h) - birikim(onek, sutun, y0, iw, i, h);
        // Covered fraction minus one half, so a half-covered grid pixel sits on the outline.
        // Example with sx = sy = 2: 3 of 4 source pixels covered gives 0.25. A span clipped to
        // zero area scores −0.5.
        indir(i, j, alanOrtak > 0 ? kaplanan / alanOrtak - 0.5 : -0.5);
      }
    }
  } else {
    for (int j = 0; j < ih; ++j) {
      // Source row under the grid pixel's centre, clamped so grid rows past the image repeat its
      // last row.
      const double v = std::clamp((j + 0.5) / p * h / H - 0.5, 0.0, h - 1.0);
      const int v0 = std::min(static_cast<int>(v), h - 1), v1 = std::min(v0 + 1, h - 1);
      const double fv = v - v0;
      for (int i = 0; i < iw; ++i) {
        const double u = std::clamp((i + 0.5) / p * w / W - 0.5, 0.0, w - 1.0);
        const int u0 = std::min(static_cast<int>(u), w - 1), u1 = std::min(u0 + 1, w - 1);
        const double fu = u - u0;
        auto s = [&](int xx, int yy) { return kaynak[static_cast<std::size_t>(yy) * w + xx]; };
        const double ust = s(u0, v0) * (1 - fu) + s(u1, v0) * fu;
        const double alt = s(u0, v1) * (1 - fu) + s(u1, v1) * fu;
        indir(i, j, ust * (1 - fv) + alt * fv);
      }
    }
  }
  // Exact zeros move just below zero, so no pixel lies on the boundary; such a pixel counts as
  // background.
  for (double& v : alan)
    if (v == 0) v = -0.000001;
  return alan;
}

}  // namespace kolvex::labels
