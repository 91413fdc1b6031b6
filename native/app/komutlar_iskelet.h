// The skeleton commands that need no session: the skeleton of a stored source, and a small
// composed file filled in memory (previews, side files).
#pragma once

#include "app/komut.h"
#include "pdf/sinirlar.h"

namespace kolvex::kopru {

struct IskeletArg {
  std::string kimlik;
  std::uint32_t kaynakNo;
  static IskeletArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.u32_secimli("kaynakNo").value_or(0)}; }
};

KomutSonucu kaynak_iskeleti(Uygulama& u, const IskeletArg& a);
KomutSonucu iskelet_doldur(Uygulama& u, const HamIstek& istek);

// A composed file sent to be filled in memory: its output may not pass 1 GiB either.
inline constexpr std::size_t kDoldurGovdeSiniri = pdf::sinir::kOnizlemeSiniri;

}  // namespace kolvex::kopru
