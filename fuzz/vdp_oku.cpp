#include "vdp_oku.h"

#include "vdp/ayrilmis_metin.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/metin_kodlamasi.h"

namespace kolvex::fuzz {

void vdp_oku(std::string_view bayt) {
  using namespace kolvex::vdp;
  if (auto k = readWorkbook(bayt))
    for (const auto& s : k->sayfalar) (void)sayfa_tablosu(s, std::nullopt);
  std::string metin = utf8e_cevir(bayt, kodlama_sez(bayt));
  char ayrac = ayrac_sez(metin);
  (void)looksLikeHeader(metin, ayrac, '"');
  (void)parseDelimited(metin, ayrac, '\'', false);
}

}  // namespace kolvex::fuzz
