/*
 * Turns a job name into a base file name: repairs the UTF-8, drops a trailing .pdf in any ASCII
 * letter case, removes direction controls, replaces forbidden characters with hyphens and
 * whitespace with spaces, collapses repeated dots and spaces, trims them from both ends and caps
 * the length at 120 code points, falling back to Kolvex when nothing is left.
 */
#include "labels/kesim_adi.h"

#include <algorithm>

#include "common/utf8.h"

namespace kolvex::labels {

namespace {

constexpr std::size_t kEnCokKarakter = 120;

void kirp(std::u32string& s, bool (*at)(char32_t)) {
  auto bas = std::find_if_not(s.begin(), s.end(), at);
  // The backward search stops at bas, so a string made only of trimmed characters becomes empty.
  auto son = std::find_if_not(s.rbegin(), std::make_reverse_iterator(bas), at).base();
  s = std::u32string(bas, son);
}

bool nokta_ya_da_bosluk(char32_t k) { return k == U'.' || common::beyaz_bosluk(k); }

}  // namespace

std::string kesim_taban_adi(std::string_view isAdi) {
  std::u32string girdi = common::utf8_coz(common::utf8_onar(isAdi));
  if (girdi.size() >= 4) {
    std::u32string son = girdi.substr(girdi.size() - 4);
    std::transform(son.begin(), son.end(), son.begin(), [](char32_t k) { return k >= U'A' && k <= U'Z' ? k + 32 : k; });
    if (son == U".pdf") girdi.resize(girdi.size() - 4);
  }
  std::u32string ad;
  for (char32_t k : girdi) {
    if (common::yon_denetimi(k)) continue;
    if (common::dosya_adinda_yasak(k)) k = U'-';
    if (common::beyaz_bosluk(k)) k = U' ';
    if ((k == U'.' || k == U' ') && !ad.empty() && ad.back() == k) continue;
    ad.push_back(k);
  }
  kirp(ad, nokta_ya_da_bosluk);
  if (ad.size() > kEnCokKarakter) {
    ad.resize(kEnCokKarakter);
    kirp(ad, common::beyaz_bosluk);
  }
  return ad.empty() ? "Kolvex" : common::utf8_yaz(ad);
}

}  // namespace kolvex::labels
