// The contour tracer on synthetic rasters: discs, squares, rings, two discs, specks and empty
// pages, each checked against the exact offset of the shape within about one grid pixel; and the
// stages that are easy to get subtly wrong checked on their own (the distance transform against
// brute force, simplification against self-crossing).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "labels/kontur.h"
#include "labels/mesafe_donusumu.h"
#include "labels/sadelestirme.h"

namespace kolvex::labels {
namespace {

using nlohmann::json;

// A raster of w × h pixels over W × H mm: where `sekil` holds for the pixel centre (mm) the pixel
// is opaque black, elsewhere the background (transparent, or opaque white).
struct Sentetik {
  std::vector<std::uint8_t> rgba;
  int w, h;
  Resim resim() const { return {rgba, w, h}; }
};
Sentetik ciz(int w, int h, double W, double H, const std::function<bool(double, double)>& sekil,
             bool beyazZemin = false) {
  Sentetik s{std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4), w, h};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &s.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      const bool ic = sekil((x + 0.5) * W / w, (y + 0.5) * H / h);
      const std::uint8_t renk = ic ? 0 : 255;
      p[0] = p[1] = p[2] = renk;
      p[3] = ic || beyazZemin ? 255 : 0;
    }
  }
  return s;
}

std::function<bool(double, double)> disk(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

ContourTrace izle(const Sentetik& s, double W, double H, const json& ayar) {
  auto iz = traceContour(s.resim(), {W, H}, kontur_ayarlari(ayar));
  EXPECT_TRUE(iz) << (iz ? "" : iz.hata());
  return iz ? *iz : ContourTrace{};
}

TEST(Kontur, MesafeDonusumuKabaKuvvetleAyni) {
  std::mt19937 rnd(7);
  for (int deneme = 0; deneme < 40; ++deneme) {
    const Izgara g{1 + static_cast<int>(rnd() % 17), 1 + static_cast<int>(rnd() % 13)};
    Maske m(g.boyut());
    const unsigned yogunluk = 1 + rnd() % 6;  // from dense features to a lone one
    for (auto& v : m) v = rnd() % (yogunluk * 4) == 0;
    const MesafeAlani d = mesafe_donusumu(m, g);
    for (int y = 0; y < g.gh; ++y) {
      for (int x = 0; x < g.gw; ++x) {
        double enAz = INFINITY;
        for (int yy = 0; yy < g.gh; ++yy)
          for (int xx = 0; xx < g.gw; ++xx)
            if (m[g.indeks(xx, yy)]) enAz = std::min(enAz, double((x - xx) * (x - xx) + (y - yy) * (y - yy)));
        const std::size_t i = g.indeks(x, y);
        ASSERT_EQ(d.kare[i], enAz) << deneme << " " << x << "," << y;
        if (std::isinf(enAz)) {
          EXPECT_EQ(d.enYakin[i], -1);
          continue;
        }
        const int nx = d.enYakin[i] % g.gw, ny = d.enYakin[i] / g.gw;
        EXPECT_TRUE(m[d.enYakin[i]]);
        EXPECT_EQ((x - nx) * (x - nx) + (y - ny) * (y - ny), enAz);
      }
    }
  }
}

// Every point of the outline is at `r` from the centre within one grid pixel, and the outline's
// centroid lies on the centre (a half-pixel shift of the whole outline shows here, not in the
// radius).
void daire_gibi(const Cokgen& c, double cx, double cy, double r, double piksel) {
  double ax = 0, ay = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Nokta &a = c[i], &b = c[(i + 1) % c.size()];
    EXPECT_NEAR(std::hypot(a.x - cx, a.y - cy), r, piksel) << a.x << "," << a.y;
    const double k = a.x * b.y - b.x * a.y;
    ax += (a.x + b.x) * k, ay += (a.y + b.y) * k;
  }
  const double alan = alan_mm2(c);
  EXPECT_NEAR(ax / (6 * alan), cx, 0.02);
  EXPECT_NEAR(ay / (6 * alan), cy, 0.02);
  EXPECT_NEAR(std::abs(alan), M_PI * r * r, 2 * M_PI * r * piksel);
}

TEST(Kontur, DiskKenarPayiKadarGenisler) {
  struct Durum {
    const char* ad;
    double kenarPayi;
    bool beyazZemin;
    int px;  // image pixels over the 30 mm side
  } durumlar[] = {
      {"dışarı 2 mm", 2, false, 300}, {"içeri 0,3 mm", -0.3, false, 300},      {"sıfır", 0, false, 300},
      {"beyaz zemin", 2, true, 300},  {"az piksel (ara değer)", 2, false, 90},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const Sentetik s = ciz(d.px, d.px, 30, 30, disk(13, 15, 10), d.beyazZemin);
    const ContourTrace iz = izle(s, 30, 30, {{"kenarPayi", d.kenarPayi}});
    EXPECT_FALSE(iz.bos);
    EXPECT_STREQ(kaynak_adi(iz.kaynak), d.beyazZemin ? "beyaz" : "saydam");
    ASSERT_EQ(iz.yollar.size(), 1u);
    EXPECT_TRUE(iz.delikler.empty());
    EXPECT_LT(alan_mm2(iz.yollar[0]), 0);
    daire_gibi(iz.yollar[0], 13, 15, 10 + d.kenarPayi, 30.0 / d.px + 1 / iz.pikselMm);
    EXPECT_NEAR(iz.kutu.x, 13 - 10 - d.kenarPayi, 0.2);
    EXPECT_NEAR(iz.kutu.w, 2 * (10 + d.kenarPayi), 0.3);
  }
}

// The distance from p to the square [x0, x1] × [y0, y1] (0 inside).
double kareye_uzaklik(const Nokta& p, double x0, double y0, double x1, double y1) {
  const double dx = std::max({x0 - p.x, 0.0, p.x - x1}), dy = std::max({y0 - p.y, 0.0, p.y - y1});
  return std::hypot(dx, dy);
}

TEST(Kontur, KareninKonturuKenarPayiUzaginda) {
  const Sentetik s = ciz(400, 400, 40, 40, [](double x, double y) { return x >= 10 && x < 30 && y >= 10 && y < 30; });
  const ContourTrace iz = izle(s, 40, 40, {{"kenarPayi", 3}, {"yumusatma", 0}});
  ASSERT_EQ(iz.yollar.size(), 1u);
  for (const Nokta& n : iz.yollar[0]) EXPECT_NEAR(kareye_uzaklik(n, 10, 10, 30, 30), 3, 0.1 + 1 / iz.pikselMm);
  EXPECT_NEAR(std::abs(alan_mm2(iz.yollar[0])), 20 * 20 + 4 * 20 * 3 + M_PI * 9, 140 * 0.03);
}

TEST(Kontur, HalkaDeliginiKorurYaDaDoldurur) {
  auto halka = [](double x, double y) {
    const double r = std::hypot(x - 15, y - 15);
    return r <= 12 && r >= 6;
  };
  const Sentetik s = ciz(300, 300, 30, 30, halka);
  const ContourTrace dolu = izle(s, 30, 30, {{"kenarPayi", 1}});
  EXPECT_EQ(dolu.yollar.size(), 1u);
  EXPECT_TRUE(dolu.delikler.empty());

  const ContourTrace delikli = izle(s, 30, 30, {{"kenarPayi", 1}, {"icBosluklariDoldur", false}, {"yumusatma", 0}});
  ASSERT_EQ(delikli.yollar.size(), 1u);
  ASSERT_EQ(delikli.delikler.size(), 1u);
  EXPECT_GT(alan_mm2(delikli.delikler[0]), 0);
  daire_gibi(delikli.yollar[0], 15, 15, 13, 0.1 + 1 / delikli.pikselMm);
  daire_gibi(delikli.delikler[0], 15, 15, 5, 0.1 + 1 / delikli.pikselMm);
}

TEST(Kontur, IkiDiskKopruyleYaDaAyri) {
  auto iki = [](double x, double y) { return disk(10, 15, 5)(x, y) || disk(30, 15, 5)(x, y); };
  const Sentetik s = ciz(400, 300, 40, 30, iki);
  const ContourTrace tek = izle(s, 40, 30, {{"kenarPayi", 2}});
  ASSERT_EQ(tek.yollar.size(), 1u);
  // The bridge is about 2·a = 4 mm wide: the line at x = 20 crosses the outline at y ≈ 13 and 17.
  double ust = 1e9, alt = -1e9;
  const Cokgen& c = tek.yollar[0];
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Nokta &a = c[i], &b = c[(i + 1) % c.size()];
    if ((a.x - 20) * (b.x - 20) > 0 || a.x == b.x) continue;
    const double y = a.y + (20 - a.x) / (b.x - a.x) * (b.y - a.y);
    ust = std::min(ust, y), alt = std::max(alt, y);
  }
  // The closest pixel pairs tie along the discs' flat pixel runs; the first in raster order wins,
  // so the bridge may sit a little above the axis.
  EXPECT_NEAR(alt - ust, 4, 0.6);
  EXPECT_NEAR((alt + ust) / 2, 15, 1.2);

  const ContourTrace ayri = izle(s, 40, 30, {{"kenarPayi", 2}, {"parca", "ayri"}});
  ASSERT_EQ(ayri.yollar.size(), 2u);
  for (const Cokgen& y : ayri.yollar) {
    const double cx = y[0].x < 20 ? 10 : 30;
    daire_gibi(y, cx, 15, 7, 0.1 + 1 / ayri.pikselMm);
  }
}

TEST(Kontur, KucukParcaDuserAnaParcaKalir) {
  auto sekil = [](double x, double y) { return disk(15, 15, 6)(x, y) || disk(27, 27, 0.2)(x, y); };
  const ContourTrace iz = izle(ciz(300, 300, 30, 30, sekil), 30, 30, {{"kenarPayi", 0.5}, {"parca", "ayri"}});
  ASSERT_EQ(iz.yollar.size(), 1u);
  daire_gibi(iz.yollar[0], 15, 15, 6.5, 0.1 + 1 / iz.pikselMm);
  // Alone, a speck below the size of a piece is still the artwork.
  const ContourTrace yalniz = izle(ciz(300, 300, 30, 30, disk(15, 15, 0.2)), 30, 30, {{"kenarPayi", 1}});
  EXPECT_EQ(yalniz.yollar.size(), 1u);
}

TEST(Kontur, BosSayfalar) {
  struct Durum {
    const char* ad;
    bool beyazZemin;
  } durumlar[] = {{"saydam", false}, {"beyaz", true}};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const ContourTrace iz = izle(ciz(
                                     50, 40, 25, 20, [](double, double) { return false; }, d.beyazZemin),
                                 25, 20, {});
    EXPECT_TRUE(iz.bos);
    EXPECT_TRUE(iz.yollar.empty());
    EXPECT_EQ(iz.kutu.w, 25);
    EXPECT_EQ(iz.kutu.h, 20);
  }
}

TEST(Kontur, GecersizGirdi) {
  const std::vector<std::uint8_t> kisa(4 * 10 * 10 - 1);
  EXPECT_EQ(traceContour({kisa, 10, 10}, {10, 10}, {}).hata(), "Resim pikselleri eksik.");
  EXPECT_EQ(traceContour({kisa, 0, 10}, {10, 10}, {}).hata(), "Resim pikselleri eksik.");
  const std::vector<std::uint8_t> tam(4 * 10 * 10);
  EXPECT_EQ(traceContour({tam, 10, 10}, {0, 10}, {}).hata(), "Resim ölçüsü geçersiz.");
  EXPECT_EQ(traceContour({tam, 10, 10}, {10, NAN}, {}).hata(), "Resim ölçüsü geçersiz.");
}

TEST(Kontur, SadelestirmeKendiniKesmez) {
  EXPECT_TRUE(kendini_kesiyor({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
  EXPECT_FALSE(kendini_kesiyor({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  // Noisy star outlines whose spikes come close to each other: at a coarse tolerance plain
  // Douglas–Peucker cuts across neighbouring spikes.
  std::mt19937 rnd(3);
  for (int deneme = 0; deneme < 200; ++deneme) {
    Cokgen c;
    const int n = 20 + static_cast<int>(rnd() % 200);
    for (int i = 0; i < n; ++i) {
      const double aci = 2 * M_PI * i / n;
      const double r = 10 + (rnd() % 1000) / 100.0;
      c.push_back({r * std::cos(aci), r * std::sin(aci)});
    }
    const double tolerans = (rnd() % 600) / 100.0;
    if (kendini_kesiyor(c)) continue;
    const Cokgen sade = sadelestir(c, tolerans);
    EXPECT_FALSE(kendini_kesiyor(sade)) << deneme;
    EXPECT_LE(sade.size(), c.size());
  }
}

}  // namespace
}  // namespace kolvex::labels
