/*
 * Checks UTF-8 repair: a truncated sequence takes one replacement character, while surrogates,
 * overlong forms and values above U+10FFFF take one per byte. It also checks that decoding and
 * then encoding gives the text back.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

namespace kolvex::common {
namespace {

TEST(Utf8, OnarmaHerBozukParcayaBirYedekKoyar) {
  struct Durum {
    std::string girdi, beklenen;
  } durumlar[] = {
      {"ağaç", "ağaç"},
      {"\x80", "\xEF\xBF\xBD"},
      {"a\xC3", "a\xEF\xBF\xBD"},
      {"\xE2\x82x", "\xEF\xBF\xBDx"},
      {"\xF0\x9F\x98", "\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate is three bad bytes
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
  };
  for (const auto& d : durumlar) EXPECT_EQ(utf8_onar(d.girdi), d.beklenen);
}

TEST(Utf8, GidipGelir) {
  std::string metin = "Kolvex · ğüşiöç İ 😀";
  EXPECT_EQ(utf8_yaz(utf8_coz(metin)), metin);
  // There are 19 code points, and the emoji counts once although it is four bytes.
  EXPECT_EQ(utf8_coz(metin).size(), 19u);
}

}  // namespace
}  // namespace kolvex::common
