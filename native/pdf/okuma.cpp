// Reading bytes of the file: windows at an offset, and raw stream data in pieces. A file is read
// through one 256 KiB buffer, so reading the objects of a file one after another costs one system
// call per buffer, not per object; a buffer in memory is handed out as views without copying.
#include <algorithm>

#include "pdf/kaynak_ic.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

Sonuc<Pencere, Hata> Kaynak::Ic::pencere(std::uint64_t ofset, std::uint64_t n) {
  const std::uint64_t bas = std::min(ofset, uzunluk);
  const std::uint64_t m = std::min(uzunluk - bas, n);
  if (!dosya) return Pencere(std::string_view(bellek).substr(bas, m), bas + m == uzunluk);

  const bool icinde = bas >= tamponBas && bas + m <= tamponBas + tampon.size();
  if (!icinde && m <= sinir::kOkumaTamponu) {
    tampon.resize(std::min<std::uint64_t>(sinir::kOkumaTamponu, uzunluk - bas));
    auto okunan = dosya->oku(bas, tampon.data(), tampon.size());
    if (!okunan) {
      tampon.clear();
      return Basarisiz{Hata::okuma(okunan.hata())};
    }
    tampon.resize(*okunan);
    tamponBas = bas;
  }
  if (bas >= tamponBas && bas + m <= tamponBas + tampon.size())
    return Pencere(tampon.substr(bas - tamponBas, m), bas + m == uzunluk);

  std::string s(m, '\0');
  auto okunan = dosya->oku(bas, s.data(), s.size());
  if (!okunan) return Basarisiz{Hata::okuma(okunan.hata())};
  // A file that became shorter while open ends where its bytes end.
  const bool kisa = *okunan < m;
  s.resize(*okunan);
  return Pencere(std::move(s), kisa || bas + m == uzunluk);
}

Sonuc<std::uint64_t, Hata> Kaynak::Ic::ham_oku(std::uint64_t ofset, std::uint64_t n, const Alici& alici) {
  std::uint64_t verilen = 0;
  while (verilen < n) {
    auto w = pencere(ofset + verilen, std::min(n - verilen, sinir::kAkisParcasi));
    if (!w) return Basarisiz{w.hata()};
    std::string_view b = w->bayt();
    if (b.empty()) break;
    verilen += b.size();
    auto d = alici(b);
    if (!d) return Basarisiz{d.hata()};
    if (*d == Devam::Dur || w->son) break;
  }
  return verilen;
}

}  // namespace kolvex::pdf
