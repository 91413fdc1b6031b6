/*
 * Writes a cut drawing as HPGL. Lines are taken in kesim_sirasi order and converted to plotter
 * units with y flipped. Each line is reached with a lifted PU move and cut with PD commands, and a
 * pen is selected only when the kind's pen differs from the current one.
 */
#include "labels/kesim_plt.h"

#include <algorithm>

#include "common/sayi.h"
#include "labels/kesim_sirasi.h"

namespace kolvex::labels {

namespace {

constexpr double kBirimMm = 40;
constexpr std::size_t kKomutBasinaNokta = 100;

struct Birim {
  long long x, y;
  bool operator==(const Birim&) const = default;
};

std::string nokta_metni(Birim b) { return std::to_string(b.x) + "," + std::to_string(b.y); }

}  // namespace

std::string plt_yaz(const CutDrawing& cizim) {
  std::string m = "IN;\nPA;\n";
  int kalem = 0;  // none yet
  for (const auto& c : kesim_sirasi(cizim)) {
    std::vector<Birim> b;
    auto ekle = [&](Nokta p) {
      Birim n{static_cast<long long>(common::js_yuvarla(p.x * kBirimMm)),
              static_cast<long long>(common::js_yuvarla((cizim.yukseklik - p.y) * kBirimMm))};
      // Consecutive points that round to the same unit merge into one; a line left with fewer than
      // two units is skipped below.
      if (b.empty() || !(b.back() == n)) b.push_back(n);
    };
    for (Nokta p : c.noktalar) ekle(p);
    // A closed line is cut back to its first point, because PD has no closing form.
    if (c.kapali) ekle(c.noktalar.front());
    if (b.size() < 2) continue;
    int k = kesim_turu_bilgisi(c.tur).kalem;
    if (k != kalem) {
      m += "SP" + std::to_string(k) + ";\n";
      kalem = k;
    }
    m += "PU" + nokta_metni(b.front()) + ";\n";
    // At most 100 points per PD, so 250 points after the start go out as PD commands of 100, 100
    // and 49.
    for (std::size_t i = 1; i < b.size(); i += kKomutBasinaNokta) {
      std::string komut = "PD";
      for (std::size_t j = i; j < std::min(b.size(), i + kKomutBasinaNokta); ++j) {
        if (j > i) komut += ",";
        komut += nokta_metni(b[j]);
      }
      m += komut + ";\n";
    }
  }
  m += "PU;\nSP0;\n";
  return m;
}

}  // namespace kolvex::labels
