/*
 * Turns any text into a file name. The text is decoded to code points, direction marks are dropped
 * and forbidden characters become "-". White space and then dots are trimmed from both ends. A
 * name still over 80 code points is cut in the middle.
 */
#include "app/dosya_adi.h"

#include <algorithm>

#include "common/utf8.h"

namespace kolvex::app {

namespace {

// Counted in code points, not UTF-8 bytes.
constexpr std::size_t kEnCokKarakter = 80;

// Measures the UTF-8 byte length, so the extension limit counts bytes.
std::size_t utf8_boyu(std::u32string_view s) { return common::utf8_yaz(s).size(); }

}  // namespace

std::string safe_name(std::string_view girdi) {
  std::u32string ad = common::utf8_coz(girdi);
  std::erase_if(ad, common::yon_denetimi);
  std::replace_if(ad.begin(), ad.end(), common::dosya_adinda_yasak, U'-');

  auto bas = std::find_if_not(ad.begin(), ad.end(), common::beyaz_bosluk);
  auto son = std::find_if_not(ad.rbegin(), std::make_reverse_iterator(bas), common::beyaz_bosluk).base();
  ad = std::u32string(bas, son);
  auto nokta = [](char32_t k) { return k == U'.'; };
  auto b2 = std::find_if_not(ad.begin(), ad.end(), nokta);
  auto s2 = std::find_if_not(ad.rbegin(), std::make_reverse_iterator(b2), nokta).base();
  ad = std::u32string(b2, s2);

  // For example, "..." or "  " trims to nothing.
  if (ad.empty()) return "Kolvex";
  if (ad.size() <= kEnCokKarakter) return common::utf8_yaz(ad);

  std::u32string uzanti;
  // An extension is kept only if it is at most 6 bytes including the dot; ".pdf" is 4.
  if (auto n = ad.rfind(U'.'); n != std::u32string::npos && utf8_boyu(std::u32string_view(ad).substr(n)) <= 6) {
    uzanti = ad.substr(n);
  }
  std::u32string govde = ad.substr(0, ad.size() - uzanti.size());
  std::u32string kuyruk;
  // The tail runs from the last "_" and must be under 25 code points, counting the "_".
  if (auto n = govde.rfind(U'_'); n != std::u32string::npos && govde.size() - n < 25) kuyruk = govde.substr(n);
  std::size_t ayrilan = uzanti.size() + kuyruk.size() + 1;
  // With ".pdf" (4) and "_kesim-2" (8), 4+8+1 for the ellipsis is 13, so 67 are kept and 67+1+8+4
  // gives 80. When the reserve reaches 80, one character is kept.
  std::size_t tut = ayrilan < kEnCokKarakter ? std::max<std::size_t>(kEnCokKarakter - ayrilan, 1) : 1;
  std::u32string kafa = govde.substr(0, tut);
  while (!kafa.empty() && common::beyaz_bosluk(kafa.back())) kafa.pop_back();
  return common::utf8_yaz(kafa + U"\u2026" + kuyruk + uzanti);
}

}  // namespace kolvex::app
