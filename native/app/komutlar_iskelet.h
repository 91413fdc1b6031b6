// The skeleton commands that need no session: the skeleton of a stored source, one page of it as
// a small PDF of its own, and a small composed file filled in memory (previews, side files).
#pragma once

#include "app/komut.h"
#include "pdf/sinirlar.h"

namespace kolvex::app {

struct IskeletArg {
  std::string kimlik;
  std::uint32_t kaynakNo;
  static IskeletArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.u32_secimli("kaynakNo").value_or(0)}; }
};

struct SayfaArg {
  std::string kimlik;
  std::uint32_t sayfa;
  std::uint32_t enCok;
  static SayfaArg oku(const Argumanlar& a) {
    return {a.metin("kimlik"), a.u32("sayfa"), a.u32_secimli("enCok").value_or(4096)};
  }
};

KomutSonucu kaynak_iskeleti(Uygulama& u, const IskeletArg& a);
KomutSonucu sayfa_pdf(Uygulama& u, const SayfaArg& a);
KomutSonucu iskelet_doldur(Uygulama& u, const HamIstek& istek);

// A composed file sent to be filled in memory: its output may not pass 1 GiB either.
inline constexpr std::size_t kDoldurGovdeSiniri = pdf::sinir::kOnizlemeSiniri;

}  // namespace kolvex::app
