// Quantities and variable-data records: how the user's page list becomes the list the engine lays
// out, and the requested and printed counts.
#include <algorithm>
#include <cmath>

#include "common/sayi.h"
#include "imposition/motor.h"

namespace kolvex::imposition {

// Only multi mode without VDP and with repeat, rows or columns puts more than one copy of an entry
// on a sheet; every other case gives 1 per entry. Example: 3 columns by 2 rows gives 6 for repeat,
// 3 for rows and 2 for columns.
std::vector<int> copiesPerSheet(const Ayar& a) {
  const int n = static_cast<int>(a.order.size());
  bool coklu = a.mode == Kip::multi && !a.vdpAcik &&
               (a.pattern == Montaj::repeat || a.pattern == Montaj::rows || a.pattern == Montaj::columns);
  if (!coklu) return std::vector<int>(n, 1);
  if (isMixedSize(a)) {
    if (a.pattern == Montaj::repeat) return karma_kopya_sayilari(a);
    return std::vector<int>(n, a.pattern == Montaj::rows ? a.cols : a.rows);
  }
  int c = a.pattern == Montaj::repeat ? a.cols * a.rows : a.pattern == Montaj::rows ? a.cols : a.rows;
  return std::vector<int>(n, c);
}

// Out-of-range or unset (NaN) entries count 1, and 0 stays 0. Any other value is floored and held
// to 1..100000, so 2.7 gives 2 and −3 gives 1.
int adet(const Ayar& a, int i) {
  if (i < 0 || i >= static_cast<int>(a.quantities.size())) return 1;
  double q = a.quantities[i];
  if (q == 0) return 0;
  if (std::isnan(q)) return 1;
  return static_cast<int>(std::min(100000.0, std::max(1.0, std::floor(q))));
}

std::optional<std::vector<int>> expandQuantities(const Ayar& a) {
  if (!a.adetVar) return std::nullopt;
  const int n = static_cast<int>(a.order.size());
  const std::vector<int> kopya = copiesPerSheet(a);
  // Rounds up to whole sheets: 10 copies at 6 per sheet repeat twice, and a quantity of 0 repeats
  // 0 times.
  auto tekrar = [&](int i) { return (adet(a, i) + kopya[i] - 1) / kopya[i]; };
  std::vector<int> liste;
  if (kartli(a)) {
    // Cards take their count from the front entry and push front and back together; a lone last
    // front gets −1 as its back.
    for (int i = 0; i < n && static_cast<int>(liste.size()) < kEnCokGirdi; i += 2)
      for (int r = tekrar(i); r > 0 && static_cast<int>(liste.size()) < kEnCokGirdi; --r) {
        liste.push_back(i);
        liste.push_back(i + 1 < n ? i + 1 : -1);
      }
  } else {
    for (int i = 0; i < n && static_cast<int>(liste.size()) < kEnCokGirdi; ++i)
      for (int r = tekrar(i); r > 0 && static_cast<int>(liste.size()) < kEnCokGirdi; --r) liste.push_back(i);
  }
  // The same list again (a lone last card's blank partner aside) is no expansion.
  std::size_t boy = liste.size();
  if (kartli(a) && boy > 0 && liste.back() == -1) --boy;
  // When the expansion reproduces 0..n−1 in order, nothing changed and no list is returned.
  if (boy == static_cast<std::size_t>(n)) {
    bool ayni = true;
    for (int i = 0; i < n && ayni; ++i) ayni = liste[i] == i;
    if (ayni) return std::nullopt;
  }
  return liste;
}

Kayitlar kayitlari_uygula(const Ayar& a, Liste& l) {
  Kayitlar k;
  if (!a.vdpAcik) return k;
  k.acik = true;
  const bool kart = kartli(a);
  // An expanded list gives one record per entry, or one per front and back pair for cards.
  long long girdiler = l.genisledi ? (kart ? (l.boy() + 1) / 2 : l.boy()) : 0;
  double istenen = std::isfinite(a.vdpCopies) ? std::floor(a.vdpCopies) : 1;
  // The request is floored and raised to the expanded count, then held to 0..kEnCokGirdi; a
  // non-finite request counts 1.
  k.sayi = static_cast<int>(std::clamp<double>(std::max<double>(istenen, girdiler), 0, kEnCokGirdi));
  if (kitapcik_kipi(a.mode)) {
    // The whole booklet once per record, within the cap every expansion keeps.
    k.kitapcik = std::max(1, std::min(k.sayi, kEnCokGirdi / std::max(1, l.boy())));
    return k;
  }
  // At most one record leaves the order untouched.
  if (k.sayi <= 1) return k;

  auto kullanici = [&](int i) { return l.kullanici_konumu(i); };
  std::vector<int> sira, kul;
  auto ekle = [&](int i) {
    sira.push_back(l.sira[i]);
    kul.push_back(kullanici(i));
  };
  const SabitYuzler sy = sabit_yuzler(a, l.sira);
  if (l.boy() == 1) {
    for (int r = 0; r < k.sayi; ++r)
      for (int t = 0; t < (kart ? 2 : 1); ++t) ekle(0);
  } else if (kart && l.boy() == 2) {
    for (int r = 0; r < k.sayi; ++r) ekle(0), ekle(1);
  } else if (sy.var()) {
    int tek = -1, akan = 0;
    for (int i = 0; i < l.boy(); ++i)
      if (l.sira[i] != sy.onSayfa && l.sira[i] != sy.arkaSayfa) tek = i, ++akan;
    if (akan != 1) return k;
    for (int i = 0; i < l.boy(); ++i) ekle(i);
    for (int r = 1; r < k.sayi; ++r) ekle(tek);
  } else {
    return k;
  }
  // The order and the user positions are cut to the same length, so they stay paired.
  if (sira.size() > static_cast<std::size_t>(kEnCokGirdi)) sira.resize(kEnCokGirdi), kul.resize(kEnCokGirdi);
  l.sira = std::move(sira);
  l.kullanici = std::move(kul);
  l.genisledi = true;
  return k;
}

// Requested counts the quantities of every non-blank page that is not a fixed face, fronts only
// for cards. Printed counts the cells on the laid-out faces under the same rules, card backs
// skipped.
Adetler adetler(const Ayar& a, const YuzListesi& yuzler) {
  Adetler s;
  const SabitYuzler sy = sabit_yuzler(a);
  const bool kart = kartli(a);
  const int n = static_cast<int>(a.order.size());
  for (int i = 0; i < n; ++i) {
    if (kart) {
      if (i % 2 == 0) s.istenen += adet(a, i);
      continue;
    }
    int sayfa = a.order[i];
    auto g = pageGeometry(a, i);
    bool bos = sayfa == 0 || (g && g->bos);
    if (!bos && sayfa != sy.onSayfa && sayfa != sy.arkaSayfa) s.istenen += adet(a, i);
  }
  for (const auto& y : yuzler.yuzler) {
    if (kart && y.back) continue;
    for (const auto& h : yuzler.hucreleri(y))
      if (h.page != 0 && h.page != sy.onSayfa && h.page != sy.arkaSayfa) ++s.basilan;
  }
  return s;
}

// Both counts are shown only when they differ, so the user sees what was requested and what will
// be printed.
std::string adet_ozeti(const Adetler& a) {
  if (a.istenen != a.basilan)
    return common::tr_tamsayi(a.istenen) + " istendi · " + common::tr_tamsayi(a.basilan) + " basılır";
  return common::tr_tamsayi(a.istenen);
}

}  // namespace kolvex::imposition
