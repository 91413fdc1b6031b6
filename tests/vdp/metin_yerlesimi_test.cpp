// Text laid into a field's box and the box placed onto a cell.
#include <gtest/gtest.h>

#include "vdp/alan_kutusu.h"
#include "vdp/metin_yerlesimi.h"

namespace kolvex::vdp {
namespace {

// Every byte 1 mm wide at 10 pt; 0.4 mm high per point.
class Olcu : public YaziOlcusu {
 public:
  double genislik(std::string_view metin, double punto) override {
    return static_cast<double>(metin.size()) * punto / 10;
  }
  double yukseklik(double punto) override { return 0.4 * punto; }
};

const imposition::Alan kGenisKesim{-100, -100, 400, 400};

Alan alan(double w, double h, bool sigdir = true, bool cok = false) {
  Alan a;
  a.w = w, a.h = h, a.autoShrink = sigdir, a.cokSatir = cok;
  return a;
}

std::vector<std::string> metinler(const MetinYerlesimi& y) {
  std::vector<std::string> o;
  for (const auto& s : y.satirlar) o.push_back(s.metin);
  return o;
}

TEST(MetinYerlesimi, WrapsAndShrinks) {
  Olcu o;
  struct Durum {
    const char* ad;
    std::string metin;
    Alan a;
    double punto;
    std::vector<std::string> satirlar;
    Tasma tasma;
  } durumlar[] = {
      // 60 mm at 10 pt in 40 mm: one step to 10 · 40 / 60.
      {"tek adımda küçülür", std::string(60, 'x'), alan(40, 8), 6.67, {std::string(60, 'x')}, Tasma::yok},
      {"küçülmeden taşar", std::string(60, 'x'), alan(40, 8, false), 10, {std::string(60, 'x')}, Tasma::kutu},
      {"en az 3 pt", std::string(600, 'x'), alan(40, 8), 3, {std::string(600, 'x')}, Tasma::kutu},
      {"satır sonu boşluk olur", "ab \r\n  cd", alan(40, 8), 10, {"ab cd"}, Tasma::yok},
      {"sözcük aralarından", "aa bb cc dd", alan(5, 20, false, true), 10, {"aa bb", "cc dd"}, Tasma::yok},
      {"uzun sözcük tek başına", "aa bbbbbbb c", alan(5, 20, false, true), 10, {"aa", "bbbbbbb", "c"}, Tasma::kutu},
      {"boş satır kalır", "aa\n\nbb", alan(5, 20, false, true), 10, {"aa", "", "bb"}, Tasma::yok},
      // Three lines of 10 pt at 1.2 need (2 · 1.2 + 1) · 10 pt = 12 mm: 0.94 steps until they fit.
      {"satırlar sığana dek", "aa\nbb\ncc", alan(5, 8.2, true, true), 6.48, {"aa", "bb", "cc"}, Tasma::yok},
  };
  for (const auto& d : durumlar) {
    const imposition::Alan kutu{0, 0, d.a.w, d.a.h};
    const auto y = layoutText(d.metin, d.a, kutu, 0, kGenisKesim, o);
    EXPECT_DOUBLE_EQ(y.punto, d.punto) << d.ad;
    EXPECT_EQ(metinler(y), d.satirlar) << d.ad;
    EXPECT_EQ(y.tasma, d.tasma) << d.ad;
  }
}

TEST(MetinYerlesimi, AnchorsEachTurnAndReportsTheCut) {
  Olcu o;
  struct Durum {
    int donus;
    Hiza hiza;
    imposition::Alan kutu;  // on the sheet, turned
    double x, y;
  } durumlar[] = {
      // "abc" is 3 mm; a 4 mm line centred in 8 mm puts the baseline 2 + 0.78 · 4 = 5.12 mm in.
      {0, Hiza::left, {10, 20, 30, 8}, 10, 25.12},     {0, Hiza::right, {10, 20, 30, 8}, 37, 25.12},
      {0, Hiza::center, {10, 20, 30, 8}, 23.5, 25.12}, {90, Hiza::left, {10, 20, 8, 30}, 12.88, 20},
      {180, Hiza::left, {10, 20, 30, 8}, 40, 22.88},   {270, Hiza::left, {10, 20, 8, 30}, 15.12, 50},
  };
  for (const auto& d : durumlar) {
    Alan a = alan(30, 8);
    a.align = d.hiza;
    const auto y = layoutText("abc", a, d.kutu, d.donus, kGenisKesim, o);
    ASSERT_EQ(y.satirlar.size(), 1u);
    EXPECT_NEAR(y.satirlar[0].x, d.x, 1e-9) << d.donus;
    EXPECT_NEAR(y.satirlar[0].y, d.y, 1e-9) << d.donus;
  }
  // A line too wide for its box reaches past a cut at the box's edge.
  const Alan a = alan(30, 8, false);
  EXPECT_EQ(layoutText(std::string(40, 'x'), a, {0, 0, 30, 8}, 0, {0, 0, 30, 50}, o).tasma, Tasma::kesim);
  EXPECT_EQ(layoutText(std::string(40, 'x'), a, {10, 0, 30, 8}, 0, {0, 0, 50, 50}, o).tasma, Tasma::kutu);
}

TEST(AlanKutusu, PlacesTheBoxInATurnedCell) {
  Alan a;
  a.x = 5, a.y = 5, a.w = 20, a.h = 10, a.rotation = 90;
  struct Durum {
    int donus;
    imposition::Alan kutu;
    int icerik;
  } durumlar[] = {
      {0, {5, 5, 20, 10}, 90},
      {90, {35, 5, 10, 20}, 180},
      {180, {65, 35, 20, 10}, 270},
      {270, {5, 65, 10, 20}, 0},
  };
  for (const auto& d : durumlar) {
    const bool dik = d.donus % 180 != 0;
    // A cell 10 mm larger each way than the turned 90 × 50 trim: the trim sits 5 mm in.
    const imposition::Alan hucre{100, 200, (dik ? 50 : 90) + 10.0, (dik ? 90 : 50) + 10.0};
    const auto k = fieldBox(a, hucre, 90, 50, d.donus);
    EXPECT_DOUBLE_EQ(k.kutu.x, 105 + d.kutu.x) << d.donus;
    EXPECT_DOUBLE_EQ(k.kutu.y, 205 + d.kutu.y) << d.donus;
    EXPECT_DOUBLE_EQ(k.kutu.w, d.kutu.w) << d.donus;
    EXPECT_DOUBLE_EQ(k.kutu.h, d.kutu.h) << d.donus;
    EXPECT_EQ(k.donus, d.icerik) << d.donus;
  }
}

}  // namespace
}  // namespace kolvex::vdp
