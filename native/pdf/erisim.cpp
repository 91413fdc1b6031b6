// Invariants: every object is loaded at most once per walk; values are walked with an explicit
// stack, so a value nested as deep as the tokenizer allows costs no thread stack.
#include "pdf/erisim.h"

#include <utility>
#include <vector>

namespace kolvex::pdf {

namespace {

// Depth-first from `baslangic`, entering no object in `atla` and none twice; returns what it
// entered. References set aside as private are appended to `ozel`.
std::unordered_set<std::uint32_t> yuru(Kaynak& k, std::vector<Ref> izlenecek, bool hepsi,
                                       const std::unordered_set<std::uint32_t>& atla, std::vector<Ref>& ozel) {
  std::unordered_set<std::uint32_t> ulasilan;
  while (!izlenecek.empty()) {
    const std::uint32_t no = izlenecek.back().no;
    izlenecek.pop_back();
    if (atla.count(no) || !ulasilan.insert(no).second) continue;
    auto n = k.nesne(no);
    if (n) basvurular(n->deger, hepsi, izlenecek, ozel);
  }
  return ulasilan;
}

}  // namespace

void basvurular(const Deger& d, bool hepsi, std::vector<Ref>& izlenecek, std::vector<Ref>& ozel) {
  std::vector<std::pair<const Deger*, bool>> yigin{{&d, false}};
  while (!yigin.empty()) {
    auto [deger, pieceInfo] = yigin.back();
    yigin.pop_back();
    if (auto r = deger->ref()) {
      (pieceInfo ? ozel : izlenecek).push_back(*r);
    } else if (const Dizi* dz = deger->dizi()) {
      for (const Ogeli& o : *dz) yigin.emplace_back(&o.deger, pieceInfo);
    } else if (const Sozluk* sz = deger->sozluk()) {
      for (const Oge& o : *sz) yigin.emplace_back(&o.deger, pieceInfo || (!hepsi && o.anahtar == "PieceInfo"));
    }
  }
}

std::unordered_set<std::uint32_t> yalniz_ozel_nesneler(Kaynak& k) {
  std::vector<Ref> kokler;
  for (const MetinOge& t : k.trailer()) {
    if (t.anahtar != "Root" && t.anahtar != "Info") continue;
    auto d = govde_ayristir(t.metin);
    if (d && d->ref()) kokler.push_back(*d->ref());
  }
  std::vector<Ref> ozel;
  const auto genel = yuru(k, std::move(kokler), false, {}, ozel);
  std::vector<Ref> yok;
  return yuru(k, std::move(ozel), true, genel, yok);
}

}  // namespace kolvex::pdf
