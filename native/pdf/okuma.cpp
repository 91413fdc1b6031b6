// Reading bytes of the file: windows at an offset, and raw stream data in pieces. A file is read
// through one buffer of up to 64 KiB, so reading the objects of a file one after another costs one
// system call per buffer, not per object; windows are views of that buffer (or of the bytes of a
// Kaynak in memory), never copies.
#include <algorithm>

#include "pdf/kaynak_ic.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

common::Sonuc<Pencere, Hata> Kaynak::Ic::pencere(std::uint64_t ofset, std::uint64_t n) {
  const std::uint64_t bas = std::min(ofset, uzunluk);
  const std::uint64_t m = std::min(uzunluk - bas, n);
  if (!dosya) return Pencere(std::string_view(bellek).substr(bas, m), bas + m == uzunluk);

  auto icinde = [&] { return tampon && bas >= tamponBas && bas + m <= tamponBas + tampon->size(); };
  if (!icinde() && m <= sinir::kOkumaTamponu) {
    // Reading on from the buffer fills all of it; a jump elsewhere (to the end of a large stream)
    // reads only what was asked, at least a few kilobytes.
    const bool ileri = tampon && bas >= tamponBas && bas <= tamponBas + tampon->size() + sinir::kOkumaTamponu;
    const std::uint64_t doldur = ileri ? sinir::kOkumaTamponu : std::max(m, sinir::kAtlamaOkumasi);
    if (!tampon || tampon.use_count() > 1) tampon = std::make_shared<std::string>();
    tampon->resize(std::min<std::uint64_t>(doldur, uzunluk - bas));
    auto okunan = dosya->oku(bas, tampon->data(), tampon->size());
    if (!okunan) {
      tampon.reset();
      return common::Basarisiz{Hata::okuma(okunan.hata())};
    }
    tampon->resize(*okunan);
    tamponBas = bas;
  }
  if (icinde()) return Pencere(std::string_view(*tampon).substr(bas - tamponBas, m), bas + m == uzunluk, tampon);

  auto s = std::make_shared<std::string>(m, '\0');
  auto okunan = dosya->oku(bas, s->data(), s->size());
  if (!okunan) return common::Basarisiz{Hata::okuma(okunan.hata())};
  // A file that became shorter while open ends where its bytes end.
  const bool kisa = *okunan < m;
  s->resize(*okunan);
  return Pencere(std::string_view(*s), kisa || bas + m == uzunluk, s);
}

common::Sonuc<std::uint64_t, Hata> Kaynak::Ic::ham_oku(std::uint64_t ofset, std::uint64_t n, const Alici& alici) {
  std::uint64_t verilen = 0;
  while (verilen < n) {
    auto w = pencere(ofset + verilen, std::min(n - verilen, sinir::kAkisParcasi));
    if (!w) return common::Basarisiz{w.hata()};
    std::string_view b = w->bayt();
    if (b.empty()) break;
    verilen += b.size();
    auto d = alici(b);
    if (!d) return common::Basarisiz{d.hata()};
    if (*d == Devam::Dur || w->son) break;
  }
  return verilen;
}

}  // namespace kolvex::pdf
