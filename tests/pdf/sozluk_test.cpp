/*
 * Checks the value helpers on parsed literal text: integer reads with a default, the sameness test
 * between two values, the key text that drops /Length, and recognition of the /KVIskelet mark.
 */
#include <gtest/gtest.h>

#include "pdf/deger.h"

namespace kolvex::pdf {
namespace {

// On a parse failure it records the test failure and returns a default Deger, so the loop goes on
// to the next case.
Deger oku(std::string_view m) {
  auto d = govde_ayristir(m);
  EXPECT_TRUE(d) << m;
  return d ? std::move(*d) : Deger();
}

TEST(Sozluk, Sayi) {
  // The repeated /T expects 7, so the first entry wins; reals truncate toward zero, too-large
  // integers clamp to the int64 limits, and a name gives the default.
  const Deger d = oku("<< /T 7 /R 3.9 /E -3.9 /B 99999999999999999999999 /K -99999999999999999999999 /A /Ad /T 8 >>");
  const Sozluk& s = *d.sozluk();
  struct {
    const char* anahtar;
    std::int64_t beklenen;
  } durumlar[] = {
      {"T", 7}, {"R", 3}, {"E", -3}, {"B", INT64_MAX}, {"K", INT64_MIN}, {"A", -1}, {"Yok", -1},
  };
  for (const auto& c : durumlar) EXPECT_EQ(sayi(s, c.anahtar, -1), c.beklenen) << c.anahtar;
  EXPECT_TRUE(ad_mi(al(s, "A"), "Ad"));
  EXPECT_FALSE(ad_mi(al(s, "T"), "Ad"));
  EXPECT_FALSE(ad_mi(nullptr, "Ad"));
}

TEST(Sozluk, AyniDeger) {
  struct {
    const char* a;
    const char* b;
    bool ayni;
  } durumlar[] = {
      {"/FlateDecode", "[/FlateDecode]", true},
      {"[/FlateDecode]", "/FlateDecode", true},
      {"[/A /B]", "[/A]", false},
      {"[/A /B]", "[/A /B]", true},
      {"8", "8", true},
      {"8", "8.0", false},
      {"1.5", "1.5", false},
      {"(a)", "(a)", false},
      {"/A", "/B", false},
      {"[[/A]]", "/A", true},
      {"null", "null", false},
  };
  // A name matches a one-element array of it, even nested; reals, strings and null never match,
  // not even themselves.
  for (const auto& c : durumlar) {
    Deger a = oku(c.a), b = oku(c.b);
    EXPECT_EQ(ayni_deger(&a, &b), c.ayni) << c.a << " ~ " << c.b;
  }
  Deger a = oku("1");
  EXPECT_TRUE(ayni_deger(nullptr, nullptr));
  EXPECT_FALSE(ayni_deger(&a, nullptr));
}

TEST(Sozluk, KimlikMetniLengthDisinda) {
  const std::string m = "<</Type /XObject /Length 10 /Filter/FlateDecode>>";
  // The /Length entry and its value are cut out, and every other byte is kept as written.
  EXPECT_EQ(sozluk_anahtari(m, *oku(m).sozluk()), "/Type /XObject /Filter/FlateDecode ");
}

TEST(Sozluk, YerTutucuIsareti) {
  struct {
    const char* sozluk;
    std::optional<std::pair<std::int64_t, std::int64_t>> beklenen;
  } durumlar[] = {
      {"<< /KVIskelet [0 12 5000] >>", std::pair<std::int64_t, std::int64_t>{0, 12}},
      {"<< /KVIskelet [2 7] >>", std::pair<std::int64_t, std::int64_t>{2, 7}},
      {"<< /KVIskelet [0 0 1] >>", std::nullopt},
      {"<< /KVIskelet [-1 3] >>", std::nullopt},
      {"<< /KVIskelet [1] >>", std::nullopt},
      {"<< /KVIskelet [1 2 3 4] >>", std::nullopt},
      {"<< /KVIskelet 5 /KVIskelet [1 2] >>", std::nullopt},
      {"<< /Length 5 >>", std::nullopt},
  };
  // Two or three non-negative integers are accepted, and only the first two are returned; an
  // object number of 0, another count, or a repeated key gives no mark.
  for (const auto& c : durumlar) {
    auto i = isaret(*oku(c.sozluk).sozluk());
    ASSERT_EQ(i.has_value(), c.beklenen.has_value()) << c.sozluk;
    if (i) {
      EXPECT_EQ(std::pair(i->kaynak, i->nesne), *c.beklenen) << c.sozluk;
    }
  }
}

}  // namespace
}  // namespace kolvex::pdf
