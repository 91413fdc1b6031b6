#include "app/dosya_adi.h"

#include <algorithm>

#include "common/utf8.h"

namespace kolvex::app {

namespace {

constexpr std::size_t kEnCokKarakter = 80;

bool yasak(char32_t k) {
  return k < 0x20 || (k >= 0x7F && k <= 0x9F) ||
         std::u32string_view(U"\\/:*?\"<>|").find(k) != std::u32string_view::npos;
}

bool bosluk(char32_t k) {
  return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
         (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}

std::size_t utf8_boyu(std::u32string_view s) { return common::utf8_yaz(s).size(); }

}  // namespace

std::string safe_name(std::string_view girdi) {
  std::u32string ad = common::utf8_coz(girdi);
  std::replace_if(ad.begin(), ad.end(), yasak, U'-');

  auto bas = std::find_if_not(ad.begin(), ad.end(), bosluk);
  auto son = std::find_if_not(ad.rbegin(), std::make_reverse_iterator(bas), bosluk).base();
  ad = std::u32string(bas, son);
  auto nokta = [](char32_t k) { return k == U'.'; };
  auto b2 = std::find_if_not(ad.begin(), ad.end(), nokta);
  auto s2 = std::find_if_not(ad.rbegin(), std::make_reverse_iterator(b2), nokta).base();
  ad = std::u32string(b2, s2);

  if (ad.empty()) return "Kolvex";
  if (ad.size() <= kEnCokKarakter) return common::utf8_yaz(ad);

  std::u32string uzanti;
  if (auto n = ad.rfind(U'.'); n != std::u32string::npos && utf8_boyu(std::u32string_view(ad).substr(n)) <= 6) {
    uzanti = ad.substr(n);
  }
  std::u32string govde = ad.substr(0, ad.size() - uzanti.size());
  std::u32string kuyruk;
  if (auto n = govde.rfind(U'_'); n != std::u32string::npos && govde.size() - n < 25) kuyruk = govde.substr(n);
  std::size_t ayrilan = uzanti.size() + kuyruk.size() + 1;
  std::size_t tut = ayrilan < kEnCokKarakter ? std::max<std::size_t>(kEnCokKarakter - ayrilan, 1) : 1;
  std::u32string kafa = govde.substr(0, tut);
  while (!kafa.empty() && bosluk(kafa.back())) kafa.pop_back();
  return common::utf8_yaz(kafa + U"\u2026" + kuyruk + uzanti);
}

}  // namespace kolvex::app
