/*
 * Checks the request-header helpers: sayi_coz's strict number parsing, HamIstek's handling of
 * header values that are not ASCII, yuzde_coz's percent decoding with its removals and
 * replacements, and virgulle_bol's splitting.
 */
#include "app/basliklar.h"

#include <gtest/gtest.h>

#include "app/komut.h"

namespace kolvex::app {
namespace {

// Only decimal digits with at most one leading '+' are accepted, and only within 64 bits. 2^64, a
// minus sign, surrounding blanks, an empty string and hex are all refused.
TEST(Basliklar, SayiKurallari) {
  struct Durum {
    const char* metin;
    std::optional<std::uint64_t> beklenen;
  } durumlar[] = {
      {"5", 5},
      {"+5", 5},
      {"0", 0},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},  // 2^64
      {"-5", std::nullopt},
      {"5 ", std::nullopt},
      {" 5", std::nullopt},
      {"+", std::nullopt},
      {"++5", std::nullopt},
      {"", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& d : durumlar) EXPECT_EQ(sayi_coz(d.metin), d.beklenen) << '"' << d.metin << '"';
}

// A value holding a byte outside ASCII counts as absent for sayi and metin. yuzdeli turns it into
// an empty string, while a percent-encoded ASCII value decodes to "ç".
TEST(Basliklar, AsciiOlmayanDegerYokSayilir) {
  HamIstek istek("", {{"x-konum", "5\xC3\xA7"}, {"x-kimlik", "abc"}, {"x-ad", "%C3%A7"}});
  EXPECT_EQ(istek.sayi("x-konum"), std::nullopt);
  EXPECT_EQ(istek.metin("x-konum"), std::nullopt);
  EXPECT_EQ(istek.metin("x-kimlik"), "abc");
  EXPECT_EQ(istek.metin("x-yok"), std::nullopt);
  EXPECT_EQ(istek.yuzdeli("x-ad"), "ç");
  EXPECT_EQ(istek.yuzdeli("x-konum"), "");
}

TEST(Basliklar, YuzdeCozme) {
  struct Durum {
    const char* girdi;
    const char* beklenen;
  } durumlar[] = {
      {"rapor.pdf", "rapor.pdf"},
      {"a%2Fb.pdf", "ab.pdf"},  // percent-encoded slash disappears
      {"a%5cb", "ab"},          // backslash too, lower-case hex
      {"100%", "100%"},         // lone "%" stays
      {"%zz%4", "%zz%4"},       // "%" without two hex digits stays
      {"Bro%C5%9F%C3%BCr", "Broşür"},
      {"a%0Ab%09c%7Fd", "abcd"},               // control characters and DEL removed
      {"%C2%85x%C2%9Fy%C2%A0", "xy\xC2\xA0"},  // U+0085 and U+009F removed, U+00A0 kept
      {"%FF", "\xEF\xBF\xBD"},                 // invalid UTF-8 replaced
      {"%E2%82", "\xEF\xBF\xBD"},              // truncated sequence: one replacement
  };
  for (const auto& d : durumlar) EXPECT_EQ(yuzde_coz(d.girdi), d.beklenen) << d.girdi;
}

// Empty fields between commas are kept, and an empty list gives one empty field.
TEST(Basliklar, KaynakListesiVirgulleBolunur) {
  EXPECT_EQ(virgulle_bol("a,b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(virgulle_bol(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace kolvex::app
