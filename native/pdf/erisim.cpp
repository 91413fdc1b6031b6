// Invariants: every object is loaded at most once per walk; values are walked with an explicit
// stack, so a value nested as deep as the tokenizer allows costs no thread stack.
#include "pdf/erisim.h"

#include <utility>
#include <vector>

namespace kolvex::pdf {

namespace {

// The references in `d`: those inside a /PieceInfo value go to `ozel` (unless `hepsi`, which
// follows every reference), the others to `izlenecek`.
void basvurular(const Deger& d, bool hepsi, std::vector<std::uint32_t>& izlenecek, std::vector<std::uint32_t>& ozel) {
  std::vector<std::pair<const Deger*, bool>> yigin{{&d, false}};
  while (!yigin.empty()) {
    auto [deger, pieceInfo] = yigin.back();
    yigin.pop_back();
    if (auto r = deger->ref()) {
      (pieceInfo ? ozel : izlenecek).push_back(r->no);
    } else if (const Dizi* dz = deger->dizi()) {
      for (const Ogeli& o : *dz) yigin.emplace_back(&o.deger, pieceInfo);
    } else if (const Sozluk* sz = deger->sozluk()) {
      for (const Oge& o : *sz) yigin.emplace_back(&o.deger, pieceInfo || (!hepsi && o.anahtar == "PieceInfo"));
    }
  }
}

// Depth-first from `baslangic`, entering no object in `atla` and none twice; returns what it
// entered. References set aside as private are appended to `ozel`.
std::unordered_set<std::uint32_t> yuru(Kaynak& k, std::vector<std::uint32_t> izlenecek, bool hepsi,
                                       const std::unordered_set<std::uint32_t>& atla, std::vector<std::uint32_t>& ozel) {
  std::unordered_set<std::uint32_t> ulasilan;
  while (!izlenecek.empty()) {
    std::uint32_t no = izlenecek.back();
    izlenecek.pop_back();
    if (atla.count(no) || !ulasilan.insert(no).second) continue;
    auto n = k.nesne(no);
    if (n) basvurular(n->deger, hepsi, izlenecek, ozel);
  }
  return ulasilan;
}

}  // namespace

std::unordered_set<std::uint32_t> yalniz_ozel_nesneler(Kaynak& k) {
  std::vector<std::uint32_t> kokler;
  for (const MetinOge& t : k.trailer()) {
    if (t.anahtar != "Root" && t.anahtar != "Info") continue;
    auto d = govde_ayristir(t.metin);
    if (d && d->ref()) kokler.push_back(d->ref()->no);
  }
  std::vector<std::uint32_t> ozel;
  const auto genel = yuru(k, std::move(kokler), false, {}, ozel);
  std::vector<std::uint32_t> yok;
  return yuru(k, std::move(ozel), true, genel, yok);
}

}  // namespace kolvex::pdf
