// Booklet and cross-fold page order: explicit per sheet side instead of slot-mirrored backs, nested
// or gathered signatures, creep toward the spine, the whole booklet repeated per record.
#include <algorithm>
#include <array>

#include "imposition/motor.h"

namespace kolvex::imposition {

namespace {

// Rounds up to a multiple of 4 for a folded sheet's four pages: 5 → 8, 8 → 8, 0 → 0.
int dorde_yuvarla(int n) { return (n + 3) / 4 * 4; }

}  // namespace

void kitapcik_diz(const Ayar& a, const Liste& l, const Kayitlar& k, YuzListesi& cikti) {
  IzgaraYazici yazici(a, l, cikti, false);
  const int n = l.boy();
  // `tabaka` and `imza` keep counting across repeats, so each booklet copy gets sheet and
  // signature numbers of its own.
  const int tekrar = k.kitapcik;
  int tabaka = 0, imza = 0;
  std::vector<int> girdi(yazici.hucre_sayisi()), kopya(yazici.hucre_sayisi());
  std::vector<double> kayma(yazici.hucre_sayisi());
  cikti.hucreler.reserve(static_cast<std::size_t>(tekrar) * (n + 7) / 4 * 2 * 2);
  auto kopyalari = [&](int r) {
    // Without variable data every cell gets kKopyaYok; otherwise filled cells carry record `r` and
    // empty cells −1.
    for (std::size_t i = 0; i < girdi.size(); ++i) kopya[i] = !k.acik ? kKopyaYok : (girdi[i] >= 0 ? r : -1);
  };

  for (int r = 0; r < tekrar; ++r) {
    if (a.mode == Kip::crossfold) {
      // Offsets (1-based in the signature) of top-left, top-right, bottom-left, bottom-right.
      static constexpr std::array<int, 4> kOn = {5, 4, 8, 1}, kArka = {3, 6, 2, 7};
      for (int bas = 0; bas < n; bas += 8, ++imza, ++tabaka) {
        for (int F = 0; F < 2; ++F) {
          const auto& sira = F == 0 ? kOn : kArka;
          for (int c = 0; c < 4; ++c) {
            // Right binding swaps the two columns: c ^ 1 maps 0↔1 and 2↔3.
            int yer = a.binding == Cilt::right ? (c ^ 1) : c;
            int konum = bas + sira[yer] - 1;
            // Offsets past the list stay empty. For example, with n = 10 the second signature (bas
            // = 8) fills only offsets 1 and 2.
            girdi[c] = konum < n ? konum : -1;
          }
          kopyalari(r);
          yazici.yuz(tabaka, F == 1, girdi, kopya, {}, imza);
        }
      }
      continue;
    }
    // Without a signature size the whole list forms one nested signature, padded up to a multiple
    // of 4.
    const int S = a.signature > 0 ? a.signature : dorde_yuvarla(n);
    for (int s = 0; s < n; s += S, ++imza) {
      const int P = dorde_yuvarla(std::min(S, n - s));
      const int son = std::min(s + S, n);
      for (int g = 0; g < P / 4; ++g, ++tabaka) {
        // Sheet g's front pairs the outer pages and its back the next inner pair. With s = 0 and P
        // = 8, g = 0 gives front {7, 0} and back {1, 6}, and g = 1 gives {5, 2} and {3, 4}.
        const int yuzler[2][2] = {{s + P - 1 - 2 * g, s + 2 * g}, {s + 2 * g + 1, s + P - 2 - 2 * g}};
        for (int F = 0; F < 2; ++F) {
          int sol = yuzler[F][0], sag = yuzler[F][1];
          if (a.binding == Cilt::right) std::swap(sol, sag);
          // Padding positions at or past `son` print as empty cells.
          girdi[0] = sol < son ? sol : -1;
          girdi[1] = sag < son ? sag : -1;
          // Creep grows by one step per sheet toward the inner sheets and pushes the two cells in
          // opposite directions; the outermost sheet (g = 0) gets none.
          kayma[0] = g * a.creep;
          kayma[1] = -g * a.creep;
          kopyalari(r);
          yazici.yuz(tabaka, F == 1, girdi, kopya, kayma, imza);
        }
      }
    }
  }
}

}  // namespace kolvex::imposition
