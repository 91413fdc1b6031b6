// A sticker page traced for nesting: the fit into the largest size, the bleed and white outlines,
// the reasons of an empty answer, and the white-margin check's messages.
#include <gtest/gtest.h>

#include <cmath>

#include "labels/sticker_izi.h"

namespace kolvex::labels {
namespace {

using nlohmann::json;

// An opaque black shape on a transparent page of w × h pixels over W × H mm.
std::vector<std::uint8_t> sekil_ciz(int w, int h, double W, double H, double (*uzaklik)(double, double)) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (uzaklik((x + 0.5) * W / w, (y + 0.5) * H / h) <= 0) rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = 255;
  return rgba;
}

double disk(double x, double y) { return std::hypot(x - 10, y - 10) - 8; }
double dikdortgen(double, double) { return -1; }
double kil_cizgi(double, double y) { return std::abs(y - 10) - 0.1; }
double bos_sayfa(double, double) { return 1; }

TEST(StickerIzi, SigdirmaVeCevreler) {
  const auto pikseller = sekil_ciz(600, 200, 60, 20, dikdortgen);
  StickerIstegi istek;
  istek.resim = {pikseller, 600, 200};
  istek.dogal = {60, 20};
  istek.kontur = kontur_ayarlari({{"kenarPayi", 2}});
  istek.enBuyuk = Olcu{30, 30};
  auto iz = traceSticker(istek);
  ASSERT_TRUE(iz) << iz.hata();
  EXPECT_FALSE(iz->bos);
  EXPECT_NEAR(iz->olcek, 26.0 / 60, 0.005);
  EXPECT_NEAR(iz->kutu.w, 30, 0.1);
  EXPECT_LE(iz->kutu.w, 30.01);
  EXPECT_NEAR(iz->kutu.h, 20 * 26.0 / 60 + 4, 0.15);
  EXPECT_NEAR(iz->resimMm.w, 60 * iz->olcek, 1e-9);
  EXPECT_EQ(iz->tasmaYollari.size(), iz->yollar.size());  // no bleed asked: the cut line
  EXPECT_TRUE(iz->beyazYollari.empty());

  // A disc with bleed and a white outline outside the knife.
  const auto daire = sekil_ciz(200, 200, 20, 20, disk);
  istek = {};
  istek.resim = {daire, 200, 200};
  istek.dogal = {20, 20};
  istek.kontur = kontur_ayarlari({{"kenarPayi", 1}});
  istek.tasma = 1;
  istek.beyaz = 2;
  iz = traceSticker(istek);
  ASSERT_TRUE(iz) << iz.hata();
  const struct {
    const char* ad;
    const std::vector<Cokgen>& yollar;
    double r;
  } cevreler[] = {{"bıçak", iz->yollar, 9}, {"taşma", iz->tasmaYollari, 10}, {"beyaz", iz->beyazYollari, 10}};
  for (const auto& c : cevreler) {
    SCOPED_TRACE(c.ad);
    ASSERT_EQ(c.yollar.size(), 1u);
    for (const Nokta& n : c.yollar[0]) EXPECT_NEAR(std::hypot(n.x - 10, n.y - 10), c.r, 0.15);
  }
  EXPECT_EQ(iz_json(*iz)["sekil"]["yollar"].size(), 1u);
}

TEST(StickerIzi, BosCevapNedeniyle) {
  struct Durum {
    const char* ad;
    double (*sekil)(double, double);
    json sticker;
    const char* neden;
    const char* olcuHatasi;
  } durumlar[] = {
      {"saydam sayfa", bos_sayfa, json::object(), "saydam", ""},
      // The knife runs 0.3 mm inside the artwork: nothing of a 0.2 mm line remains.
      {"kıl çizgi", kil_cizgi, {{"beyazKenar", 0}}, "ince", ""},
      {"beyaz kenar sığmıyor",
       disk,
       {{"enBuyuk", {{"w", 5}, {"h", 5}}}},
       "olcu",
       "5 × 5 mm'de 2 mm beyaz kenar sığmıyor: kenar en çok 1,5 mm olabilir."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto pikseller = sekil_ciz(200, 200, 20, 20, d.sekil);
    auto iz = traceSticker(sticker_istegi(d.sticker, {pikseller, 200, 200}, {20, 20}));
    ASSERT_TRUE(iz) << iz.hata();
    EXPECT_TRUE(iz->bos);
    EXPECT_EQ(iz->bosNedeni, d.neden);
    EXPECT_EQ(iz->olcuHatasi, d.olcuHatasi);
    EXPECT_EQ(iz->resimMm.w, 20);
  }
}

TEST(StickerIzi, BeyazKenarSigmasi) {
  struct Durum {
    Olcu kutu;
    double kenar, iceride;
    const char* metin;  // "" when it fits
    double enCok;
  } durumlar[] = {
      {{5, 5}, 2, 0, "5 × 5 mm'de 2 mm beyaz kenar sığmıyor: kenar en çok 1,5 mm olabilir.", 1.5},
      {{2.5, 40},
       1,
       0.5,
       "2,5 × 40 mm'de 1 mm beyaz kenar (bıçak 0,5 mm içeride) sığmıyor: kenar en çok 0,7 mm olabilir.",
       0.7},
      {{1.5, 10}, 1, 0, "1,5 × 10 mm'de 1 mm beyaz kenar sığmıyor: beyaz kenarı 0 yap ya da ölçüyü büyüt.", 0},
      {{6, 6}, 2, 0, "", 0},
      {{1, 1}, 2, 2, "", 0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.metin);
    const auto sorun = whiteMarginFit(d.kutu, d.kenar, d.iceride);
    ASSERT_EQ(sorun.has_value(), *d.metin != '\0');
    if (!sorun) continue;
    EXPECT_EQ(sorun->metin, d.metin);
    EXPECT_DOUBLE_EQ(sorun->enCokKenar, d.enCok);
  }
  EXPECT_FALSE(whiteMarginFit(std::nullopt, 5));
}

}  // namespace
}  // namespace kolvex::labels
