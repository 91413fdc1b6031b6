// PNG predictors: every row is one filter-type byte and `satir` bytes, reconstructed from the row
// before it (zeros before the first). Only complete rows are decoded.
#include <cstdlib>
#include <limits>
#include <string>

#include "pdf/akis.h"
#include "pdf/asama.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

constexpr const char* kTurHatasi = "PNG öngörücü türü";

// Reconstructs one row in place; `onceki` is empty for the first row.
bool satir_coz(std::string& x, std::size_t bas, const std::string& onceki, std::uint64_t bpp, unsigned tur) {
  // Only filter types 0 to 4 exist; any other byte fails the row, which yaz reports as kTurHatasi.
  // Type 0 takes the default branch and adds nothing.
  if (tur > 4) return false;
  auto* p = reinterpret_cast<unsigned char*>(x.data() + bas);
  const auto* u = reinterpret_cast<const unsigned char*>(onceki.data());
  // Png calls this with bas 1 on a full row, so n is the row without its type byte and matches
  // onceki_'s length.
  const std::size_t n = x.size() - bas;
  const bool ustVar = !onceki.empty();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned a = i >= bpp ? p[i - bpp] : 0;
    const unsigned b = ustVar ? u[i] : 0;
    const unsigned c = ustVar && i >= bpp ? u[i - bpp] : 0;
    unsigned ek = 0;
    switch (tur) {
      case 1: ek = a; break;
      case 2: ek = b; break;
      // Summed in unsigned before halving, so there is no 8-bit wrap: a 200, b 100 gives 150.
      case 3: ek = (a + b) / 2; break;
      case 4: {
        const int t = static_cast<int>(a + b) - static_cast<int>(c);
        const int pa = std::abs(t - static_cast<int>(a));
        const int pb = std::abs(t - static_cast<int>(b));
        const int pc = std::abs(t - static_cast<int>(c));
        // Paeth keeps whichever of a, b, c is nearest a+b−c, ties going to a, then b. For a 10, b
        // 20, c 15: t 15, pa 5, pb 5, pc 0, so c.
        ek = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        break;
      }
      default: break;
    }
    // The sum wraps modulo 256 through the cast.
    p[i] = static_cast<unsigned char>(p[i] + ek);
  }
  return true;
}

class Png final : public Asama {
 public:
  Png(Asama& sonraki, std::uint64_t bpp, std::uint64_t satir)
      : sonraki_(sonraki), bpp_(bpp), tamBoy_(satir == std::numeric_limits<std::uint64_t>::max() ? satir : satir + 1) {}

  common::Sonuc<Devam, Hata> yaz(std::string_view parca) override {
    while (!parca.empty()) {
      // Takes only what the current row still lacks, so one piece can complete several rows.
      const std::size_t al = static_cast<std::size_t>(std::min<std::uint64_t>(tamBoy_ - satir_.size(), parca.size()));
      satir_.append(parca.substr(0, al));
      parca.remove_prefix(al);
      // A partial row waits for the next piece.
      if (satir_.size() < tamBoy_) break;
      if (!satir_coz(satir_, 1, onceki_, bpp_, static_cast<unsigned char>(satir_[0])))
        return common::Basarisiz{Hata::bozuk(kTurHatasi)};
      cikti_.append(satir_, 1);
      // The decoded row becomes onceki_, minus its type byte; satir_ gets the old previous row,
      // which is cleared.
      std::swap(satir_, onceki_);
      onceki_.erase(0, 1);
      satir_.clear();
      // Decoded bytes are passed on in batches of at least kFlateTamponu; a stop from the next
      // step ends at once.
      if (cikti_.size() >= sinir::kFlateTamponu) {
        auto d = bosalt();
        if (!d || *d == Devam::Dur) return d;
      }
    }
    return bosalt();
  }

  // A trailing incomplete row is dropped without error.
  common::Sonuc<void, Hata> bitir() override { return sonraki_.bitir(); }

 private:
  common::Sonuc<Devam, Hata> bosalt() {
    if (cikti_.empty()) return Devam::Evet;
    auto d = sonraki_.yaz(cikti_);
    cikti_.clear();
    return d;
  }

  Asama& sonraki_;
  const std::uint64_t bpp_;
  const std::uint64_t tamBoy_;  // type byte and row
  std::string satir_;
  std::string onceki_;  // the previous row without its type byte
  std::string cikti_;
};

}  // namespace

std::unique_ptr<Asama> png_asamasi(Asama& sonraki, std::uint64_t bpp, std::uint64_t satir) {
  return std::make_unique<Png>(sonraki, bpp, satir);
}

common::Sonuc<std::string, Hata> png_geri(std::string_view veri, std::uint64_t bpp, std::uint64_t satir) {
  // Collects everything the predictor passes on into one string.
  struct Topla final : Asama {
    std::string s;
    common::Sonuc<Devam, Hata> yaz(std::string_view p) override {
      s.append(p);
      return Devam::Evet;
    }
    common::Sonuc<void, Hata> bitir() override { return {}; }
  } topla;
  auto png = png_asamasi(topla, bpp, satir);
  // Bitir is not called; the result holds only complete rows.
  if (auto y = png->yaz(veri); !y) return common::Basarisiz{y.hata()};
  return std::move(topla.s);
}

}  // namespace kolvex::pdf
