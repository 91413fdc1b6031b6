/*
 * Edits a table in place. Columns are found by `columnKey`, so a name matches whatever its case,
 * spacing or i form; an edit naming a missing column or row fails with a message and changes
 * nothing.
 */
#include "vdp/tablo_duzenleme.h"

#include <algorithm>

#include "common/turkce.h"
#include "common/utf8.h"
#include "vdp/sutun_anahtari.h"

namespace kolvex::vdp {

namespace {

constexpr const char* kSutunYok = "Bu adda bir sütun yok.";
constexpr const char* kSatirYok = "Bu numarada bir kayıt yok.";

// -1 when no key matches; the first matching column wins.
std::ptrdiff_t sutun_no(const Tablo& t, std::string_view ad) {
  std::string k = columnKey(ad);
  for (std::size_t i = 0; i < t.columns.size(); ++i)
    if (columnKey(t.columns[i]) == k) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

}  // namespace

std::string sutun_ekle(Tablo& t, std::string_view ad) {
  std::string a = kirp(ad);
  // A blank name becomes "Sütun", and `bos_ad` appends " 2", " 3"… until its key is free.
  std::string yeni = bos_ad(t.columns, a.empty() ? "Sütun" : a);
  t.columns.push_back(yeni);
  for (auto& r : t.rows) r.resize(t.columns.size());
  return yeni;
}

common::Sonuc<void> sutun_sil(Tablo& t, std::string_view ad) {
  auto i = sutun_no(t, ad);
  if (i < 0) return common::Basarisiz{kSutunYok};
  // Compared before the erase, while `t.columns[i]` still names the removed column.
  if (t.numbering && columnKey(t.numbering->column) == columnKey(t.columns[i])) t.numbering.reset();
  t.columns.erase(t.columns.begin() + i);
  for (auto& r : t.rows)
    if (static_cast<std::size_t>(i) < r.size()) r.erase(r.begin() + i);
  return {};
}

void satir_ekle(Tablo& t, std::size_t konum) {
  // Without a column the new row would have no cell, so an empty table first gets one.
  if (t.columns.empty()) sutun_ekle(t, "Ad");
  konum = std::min(konum, t.rows.size());
  t.rows.insert(t.rows.begin() + static_cast<std::ptrdiff_t>(konum), std::vector<std::string>(t.columns.size()));
}

common::Sonuc<void> satir_sil(Tablo& t, std::size_t konum) {
  if (konum >= t.rows.size()) return common::Basarisiz{kSatirYok};
  t.rows.erase(t.rows.begin() + static_cast<std::ptrdiff_t>(konum));
  return {};
}

common::Sonuc<void> hucre_yaz(Tablo& t, std::size_t satir, std::string_view sutun, std::string deger) {
  if (satir >= t.rows.size()) return common::Basarisiz{kSatirYok};
  auto i = sutun_no(t, sutun);
  if (i < 0) return common::Basarisiz{kSutunYok};
  t.rows[satir].resize(t.columns.size());
  t.rows[satir][i] = std::move(deger);
  return {};
}

std::size_t tumunu_degistir(Tablo& t, std::string_view aranan, std::string_view yerine) {
  if (aranan.empty()) return 0;
  // Both search text and cells are matched in Turkish lower case, so "İST" finds "İst" in
  // "İstanbul"; the replacement is inserted with its own case.
  const std::string igneMetin = common::tr_kucuk(aranan);
  const std::u32string igne = common::utf8_coz(igneMetin);
  const std::u32string yeni = common::utf8_coz(yerine);
  std::size_t degisen = 0;
  for (auto& r : t.rows)
    for (auto& h : r) {
      std::string kucuk = common::tr_kucuk(h);
      if (kucuk.find(igneMetin) == std::string::npos) continue;
      std::u32string asil = common::utf8_coz(h), k = common::utf8_coz(kucuk);
      // Positions found in the lower-case text are used to cut the original, so both must have the
      // same number of code points; otherwise the cell is skipped.
      if (asil.size() != k.size()) continue;
      std::u32string sonuc;
      std::size_t b = 0;
      // Matches are taken left to right without overlap: replacing "aa" in "aaa" changes only the
      // first two letters.
      for (std::size_t p; (p = k.find(igne, b)) != std::u32string::npos; b = p + igne.size())
        sonuc += asil.substr(b, p - b) + yeni;
      sonuc += asil.substr(b);
      h = common::utf8_yaz(sonuc);
      ++degisen;
    }
  return degisen;
}

}  // namespace kolvex::vdp
