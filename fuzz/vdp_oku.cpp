/*
 * Feeds bytes through every variable-data reader: first as a workbook, whose sheets are turned
 * into tables, then as delimited text in its guessed encoding. That text is then used as a field
 * template against the parsed columns, or against two fixed names when parsing fails.
 */
#include "vdp_oku.h"

#include "vdp/ayrilmis_metin.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/kalip.h"
#include "vdp/metin_kodlamasi.h"

namespace kolvex::fuzz {

void vdp_oku(std::string_view bayt) {
  using namespace kolvex::vdp;
  if (auto k = readWorkbook(bayt))
    for (const auto& s : k->sayfalar) (void)sayfa_tablosu(s, std::nullopt);
  // The encoding is guessed on the raw bytes; the delimiter is guessed only on the UTF-8 text.
  std::string metin = utf8e_cevir(bayt, kodlama_sez(bayt));
  char ayrac = ayrac_sez(metin);
  (void)looksLikeHeader(metin, ayrac, '"');
  auto tablo = parseDelimited(metin, ayrac, '\'', false);
  // The text as a field's template over the table's columns, each holding its own name.
  const std::vector<std::string> adlar = tablo ? tablo->columns : std::vector<std::string>{"Ad", "Ad Soyad"};
  KayitDegerleri degerler;
  for (const auto& a : adlar) degerler.emplace_back(a, a);
  (void)resolveTemplate(metin, degerler, adlar);
  (void)templateColumns(metin, adlar);
  (void)strayDollarWords(metin, adlar);
  // Example: a 30-byte text gives positions 10 and 15.
  if (!adlar.empty()) (void)insertColumn(metin, metin.size() / 3, metin.size() / 2, adlar.front(), adlar);
}

}  // namespace kolvex::fuzz
