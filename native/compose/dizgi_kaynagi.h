// The source as composition reads it. Pages are looked at only when a face shows them, once each:
// their boxes with degenerate ones dropped, /Rotate, whether they draw anything, the widgets whose
// appearance is flattened into the page, the comments the output will not contain. The document's
// optional-content groups and which of them are off (hidden on screen or in print) are read once.
// Nothing in the source is changed; what loading would change is applied while copying.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/sonuc.h"
#include "imposition/geometri.h"
#include "pdf/icerik.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {

// A value with the text its offsets refer to (an entry's value taken out of its object).
struct Metinli {
  std::string metin;
  pdf::Deger deger;
};

// A printable, visible widget whose normal appearance is drawn into the page content.
struct DuzWidget {
  std::uint32_t form = 0;  // the appearance stream
  pdf::Matris matris;      // maps the appearance onto the annotation's rectangle
};

struct SayfaBilgisi {
  imposition::SayfaKutulari kutular;       // degenerate boxes dropped
  int donus = 0;                           // /Rotate as 0, 90, 180 or 270
  bool bos = false;                        // the content draws nothing
  std::optional<Metinli> kaynaklar, grup;  // /Resources and /Group, own or inherited
  std::vector<std::uint32_t> icerik;       // the content streams
  std::vector<DuzWidget> widgetlar;
  int yorum = 0;       // printable comments and stamps (not widgets, links or pop-ups)
  int gorunumsuz = 0;  // printable widgets without a normal appearance
};

class DizgiKaynagi {
 public:
  static common::Sonuc<DizgiKaynagi, pdf::Hata> ac(pdf::Kaynak& k);

  pdf::Kaynak& kaynak() { return *k_; }
  int sayfa_sayisi() const { return static_cast<int>(sayfalar_.size()); }
  // Page `no` from 1, read on first use.
  common::Sonuc<const SayfaBilgisi*, pdf::Hata> sayfa(int no);
  // The document's optional-content groups, and those that are off.
  const std::vector<std::uint32_t>& ocgler() const { return ocgler_; }
  bool kapali(std::uint32_t ocg) const { return kapali_.contains(ocg); }

 private:
  pdf::Kaynak* k_ = nullptr;
  std::vector<pdf::Sayfa> sayfalar_;
  std::unordered_map<int, std::unique_ptr<SayfaBilgisi>> okunan_;
  std::vector<std::uint32_t> ocgler_;
  std::unordered_set<std::uint32_t> kapali_;
};

}  // namespace kolvex::compose
