/*
 * Parses the request headers of raw commands. ASCII values are passed through as they stand, and
 * numbers are parsed with an overflow check. Percent-encoded text is decoded and then cleaned of
 * control characters and path separators, and comma lists are split.
 */
#include "app/basliklar.h"

#include "common/utf8.h"

namespace kolvex::app {

// A single byte at or above 0x80 drops the whole value; an empty value stays present.
std::optional<std::string_view> ascii_deger(std::optional<std::string_view> ham) {
  if (!ham) return std::nullopt;
  for (unsigned char c : *ham) {
    if (c >= 0x80) return std::nullopt;
  }
  return ham;
}

std::optional<std::uint64_t> sayi_coz(std::string_view metin) {
  // Only one leading "+" is removed, so "+" alone is empty and absent, and "++1" fails on its
  // second "+".
  if (!metin.empty() && metin.front() == '+') metin.remove_prefix(1);
  if (metin.empty()) return std::nullopt;
  std::uint64_t deger = 0;
  for (char c : metin) {
    if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t basamak = static_cast<std::uint64_t>(c - '0');
    // This refuses any step where deger × 10 + basamak would pass 2^64 − 1: "18446744073709551615"
    // is accepted, and "18446744073709551616" is absent.
    if (deger > (UINT64_MAX - basamak) / 10) return std::nullopt;
    deger = deger * 10 + basamak;
  }
  return deger;
}

namespace {

int onaltilik(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string yuzde_coz(std::string_view metin) {
  std::string bayt;
  bayt.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size(); ++i) {
    // A "%" needs two characters after it; a trailing "%4", or "%" followed by a non-hex digit, is
    // copied as it stands.
    if (metin[i] == '%' && i + 2 < metin.size()) {
      int h = onaltilik(metin[i + 1]), l = onaltilik(metin[i + 2]);
      if (h >= 0 && l >= 0) {
        bayt += static_cast<char>(h * 16 + l);
        i += 2;
        continue;
      }
    }
    bayt += metin[i];
  }
  std::u32string karakterler = common::utf8_coz(common::utf8_onar(bayt));
  // Removal comes after decoding, so an encoded "%2F" or control byte is removed as well.
  std::erase_if(karakterler, [](char32_t k) { return k < 0x20 || (k >= 0x7F && k <= 0x9F) || k == '/' || k == '\\'; });
  return common::utf8_yaz(karakterler);
}

std::vector<std::string> virgulle_bol(std::string_view metin) {
  std::vector<std::string> parcalar;
  for (;;) {
    // Empty pieces are kept: "" gives one empty piece, and "a,,b" gives "a", "" and "b".
    auto virgul = metin.find(',');
    parcalar.emplace_back(metin.substr(0, virgul));
    if (virgul == std::string_view::npos) break;
    metin.remove_prefix(virgul + 1);
  }
  return parcalar;
}

}  // namespace kolvex::app
