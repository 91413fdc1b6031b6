// The cut content of a PDF — what is painted in a selected spot colour or inside a selected
// layer — measured, kept alone, or removed. Pages, forms and tiling patterns are filtered through
// the content-stream walker; only pages whose content changed are written again, as an
// incremental update of the source, so everything else stays byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/icerik.h"
#include "pdf/kaynak.h"

namespace kolvex::labels {

struct KesimSecimi {
  std::vector<std::string> spot, katman;
  bool bos() const { return spot.empty() && katman.empty(); }
};

enum class SuzgecKipi { olc, yalniz, cikar };

// One segment of a measured path in page space: a move or line to p[0..1], a cubic curve with
// controls p[0..3] to p[4..5], or a close.
struct YolParcasi {
  enum class Tur : std::uint8_t { Git, Cizgi, Egri, Kapat };
  Tur tur = Tur::Git;
  double p[6] = {0, 0, 0, 0, 0, 0};
};

// A painted cut path and the spot or layer name that made it one.
struct OlculenYol {
  std::vector<YolParcasi> parcalar;
  pdf::Dikdortgen kutu;
  std::string ad;
};

struct KesimSuzmesi {
  std::string bytes;  // empty for "olc"
  int kesim = 0;      // cut objects met
  int diger = 0;      // other painted objects
  std::vector<int> sayfalar;
  int okunamayan = 0;                           // content streams that could not be read
  std::vector<std::vector<OlculenYol>> yollar;  // "olc": per page
};

// Fails only when the document or its page list cannot be read.
common::Sonuc<KesimSuzmesi, pdf::Hata> filterCutContent(std::string_view pdf, const KesimSecimi& secim, SuzgecKipi kip);

// The measurement of one page of an open source.
struct SayfaOlcumu {
  std::vector<OlculenYol> yollar;
  int kesim = 0, diger = 0, okunamayan = 0;
};
SayfaOlcumu sayfa_olc(pdf::Kaynak& k, const pdf::Sayfa& s, const KesimSecimi& secim);

}  // namespace kolvex::labels
