// Rounding, Turkish notation and length units: one table, each row a call and the text it must give
// (numbers are written with js_metin, so a row also shows which double came back).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/sayi.h"
#include "common/uzunluk.h"

namespace kolvex::common {
namespace {

// Numbers are compared as JavaScript number text, so a row's expected string also pins down the
// exact double that came back; for example 1.5e-7 stays in exponent form.
std::string n(double x) { return js_metin(x); }
// An empty optional becomes "yok", so parse failures sit in the same string-valued table as
// successful reads.
std::string n(std::optional<double> x) { return x ? js_metin(*x) : "yok"; }

TEST(Sayi, DurumTablosu) {
  struct Durum {
    const char* ad;
    // A std::function lets rows with different lambda bodies share one struct type, and no row's
    // call runs until the loop at the end of the test.
    std::function<std::string()> hesap;
    std::string beklenen;
  } durumlar[] = {
      // Math.round: halves go up, also below zero; -0 stays -0.
      {"yarim yukari", [] { return n(js_yuvarla(2.5)); }, "3"},
      {"eksi yarim yukari", [] { return n(js_yuvarla(-2.5)); }, "-2"},
      {"eksi yarim sifir", [] { return std::string(std::signbit(js_yuvarla(-0.5)) ? "-0" : "0"); }, "-0"},
      {"yarimin hemen alti", [] { return n(js_yuvarla(0.49999999999999994)); }, "0"},
      {"eksi bir bucuk", [] { return n(js_yuvarla(-1.5)); }, "-1"},
      // toFixed: the exact binary value decides; exact halves go away from zero.
      {"1.005 aslinda 1.00499", [] { return sabit_ondalik(1.005, 2); }, "1.00"},
      {"tam yarim", [] { return sabit_ondalik(1.125, 2); }, "1.13"},
      {"eksi tam yarim", [] { return sabit_ondalik(-2.5, 0); }, "-3"},
      {"1.45 aslinda 1.44999", [] { return sabit_ondalik(1.45, 1); }, "1.4"},
      {"1.55 aslinda 1.55000001", [] { return sabit_ondalik(1.55, 1); }, "1.6"},
      {"eksi sifira yuvarlanir", [] { return sabit_ondalik(-0.0001, 2); }, "-0.00"},
      {"elde tasir", [] { return sabit_ondalik(9.9999, 2); }, "10.00"},
      {"cok buyuk", [] { return sabit_ondalik(1e21, 2); }, "1e+21"},
      {"sayi yuvarla 2.675", [] { return n(ondalik_yuvarla(2.675, 2)); }, "2.67"},
      {"sayi yuvarla tam yarim", [] { return n(ondalik_yuvarla(1.125, 2)); }, "1.13"},
      {"sayi yuvarla eksi", [] { return n(ondalik_yuvarla(-1.5, 0)); }, "-2"},
      {"inc degeri", [] { return n(ondalik_yuvarla(210 / 25.4, 3)); }, "8.268"},
      {"asagi yuvarla kil payi", [] { return n(ondalik_asagi(3 - 0.7, 1)); }, "2.3"},
      {"asagi yuvarla", [] { return n(ondalik_asagi(2.3333, 1)); }, "2.3"},
      {"kucuk sayi metni", [] { return js_metin(1.5e-7); }, "1.5e-7"},
      // Turkish notation.
      {"binlik ve virgul", [] { return tr_sayi(1234.5, 1); }, "1.234,5"},
      {"milyon", [] { return tr_sayi(1000000, 0); }, "1.000.000"},
      {"sondaki sifirlar", [] { return tr_sayi(12.0, 2); }, "12"},
      {"eksi sifir isaretsiz", [] { return tr_sayi(-0.04, 1); }, "0"},
      {"eksi binlik", [] { return tr_sayi(-1234.56, 1); }, "-1.234,6"},
      {"en az kesir", [] { return tr_sayi(3, 2, 1); }, "3,0"},
      {"grupsuz", [] { return tr_sayi(2000, 2, 0, false); }, "2000"},
      // Length units.
      {"cm bir ondalik", [] { return n(toDisplayUnit(12.3, Birim::cm)); }, "1.23"},
      {"cm iki ondalik", [] { return n(toDisplayUnit(12.34, Birim::cm)); }, "1.234"},
      {"cm kutu metni", [] { return girdi_metni(12.34, Birim::cm); }, "1,234"},
      {"cm yazisi", [] { return formatLength(12.34, Birim::cm); }, "1,23"},
      {"inc yazisi", [] { return uzunluk_yazisi(210, Birim::inc); }, "8,268 inç"},
      {"inc en buyuk", [] { return formatLength(2000, Birim::inc); }, "78,74"},
      {"inc kucuk", [] { return uzunluk_yazisi(12.5, Birim::inc); }, "0,492 inç"},
      {"mm bir ondalik", [] { return uzunluk_yazisi(12.25, Birim::mm); }, "12,3 mm"},
      {"mm binlik", [] { return formatLength(2000, Birim::mm); }, "2.000"},
      {"mm eksi sifir", [] { return formatLength(-0.01, Birim::mm); }, "0"},
      {"ince gosterim", [] { return formatLength(0.176, Birim::cm, true); }, "0,0176"},
      {"iki ondalikli yazi", [] { return uzunluk_kesirli(400, Birim::inc, 2); }, "15,75 inç"},
      {"inc okunur", [] { return n(parseLength("8,268", Birim::inc)); }, "210.0072"},
      {"degismeyen kutu", [] { return n(parseLength("8,268", Birim::inc, 210.0)); }, "210"},
      {"kutu metni degismis", [] { return n(parseLength("8,27", Birim::inc, 210.0)); }, "210.058"},
      {"bosluklu mm", [] { return n(parseLength(" 12,5 ", Birim::mm)); }, "12.5"},
      {"bos metin", [] { return n(parseLength("  ", Birim::mm)); }, "yok"},
      {"sayi degil", [] { return n(parseLength("12a", Birim::mm)); }, "yok"},
      {"sonsuz", [] { return n(parseLength("1e400", Birim::mm)); }, "yok"},
      {"ikinci virgul", [] { return n(parseLength("1,2,3", Birim::mm)); }, "yok"},
      {"cm okunur", [] { return n(parseLength("1,234", Birim::cm)); }, "12.34"},
      // Input bounds and arrow steps.
      {"inc siniri",
       [] {
         // Bounds given in mm come back in the display unit. 1 / 25.4 ≈ 0.0394 reads "0.04", 2000
         // / 25.4 ≈ 78.74, and the 0.1 step ≈ 0.0039 reads "0.004", so the expected text shows
         // each value rounded.
         auto s = girdi_siniri(1, 2000, 0.1, Birim::inc);
         return n(s.enAz) + " " + n(s.enCok) + " " + n(s.adim);
       },
       "0.04 78.74 0.004"},
      {"cm siniri",
       [] {
         // For cm the division is by ten: 0.1 → 0.01, 20 → 2, and the step 0.1 → 0.01.
         auto s = girdi_siniri(0.1, 20, 0.1, Birim::cm);
         return n(s.enAz) + " " + n(s.enCok) + " " + n(s.adim);
       },
       "0.01 2 0.01"},
      {"ok adimi",
       [] {
         // With no typed text the step starts from the held value: 10 plus one step of 0.1 gives
         // 10.1.
         return n(ok_adimi(10, std::nullopt, 1, false, {0, 20, 0.1}));
       },
       "10.1"},
      {"yazilandan adim",
       [] {
         // Here the fourth argument is true and a typed 12.0 is given. The expected 11 is one
         // whole unit below the typed value, not 0.1 below the held 10.
         return n(ok_adimi(10, 12.0, -1, true, {0, 20, 0.1}));
       },
       "11"},
      {"sinirda durur",
       [] {
         // 19.95 + 0.1 = 20.05 lies past the upper bound 20, and the row expects the value to be
         // held at 20.
         return n(ok_adimi(19.95, std::nullopt, 1, false, {0, 20, 0.1}));
       },
       "20"},
  };
  // Each row's name is streamed with a failure so that a mismatch names its case. EXPECT_EQ does
  // not stop the test, so later rows still run after a failing one.
  for (const auto& d : durumlar) EXPECT_EQ(d.hesap(), d.beklenen) << d.ad;
}

TEST(Sayi, BirimTablosu) {
  // The unit reader takes the short code "in" but not "inç", the suffix shown in displayed
  // lengths, so the spelling that is parsed and the spelling that is displayed differ.
  EXPECT_EQ(birim_oku("in"), Birim::inc);
  EXPECT_EQ(birim_oku("inç"), std::nullopt);
  EXPECT_EQ(birim_bilgisi(Birim::cm).uzun, "Santimetre (cm)");
}

}  // namespace
}  // namespace kolvex::common
