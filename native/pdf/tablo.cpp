/*
 * Keeps the object table in two forms. While it is being filled, entries live in harita_, capped
 * at enCok_; sabitle then moves them into sirali_, sorted by number, and empties the map. bul
 * searches the map whenever it holds anything, and otherwise binary-searches the sorted vector.
 */
#include <algorithm>

#include "pdf/kaynak_ic.h"

namespace kolvex::pdf {

const Giris* Tablo::bul(std::uint32_t no) const {
  if (!harita_.empty()) {
    auto i = harita_.find(no);
    return i == harita_.end() ? nullptr : &i->second;
  }
  auto i =
      std::lower_bound(sirali_.begin(), sirali_.end(), no, [](const auto& g, std::uint32_t n) { return g.first < n; });
  return i != sirali_.end() && i->first == no ? &i->second : nullptr;
}

bool Tablo::ekle_yoksa(std::uint32_t no, const Giris& g) {
  // Returns false both when the cap is reached and when the number is already present; in the
  // second case the existing entry is kept.
  if (harita_.size() >= enCok_) return false;
  return harita_.emplace(no, g).second;
}

void Tablo::koy(std::uint32_t no, const Giris& g) {
  if (auto i = harita_.find(no); i != harita_.end()) {
    i->second = g;
  } else if (harita_.size() < enCok_) {
    harita_.emplace(no, g);
  }
}

void Tablo::serbestleri_sil() {
  std::erase_if(harita_, [](const auto& g) { return std::holds_alternative<Serbest>(g.second); });
}

void Tablo::temizle() {
  harita_.clear();
  sirali_.clear();
}

std::vector<std::uint32_t> Tablo::numaralar() const {
  std::vector<std::uint32_t> n;
  n.reserve(harita_.size());
  for (const auto& g : harita_) n.push_back(g.first);
  std::sort(n.begin(), n.end());
  return n;
}

void Tablo::sabitle() {
  sirali_.assign(harita_.begin(), harita_.end());
  std::sort(sirali_.begin(), sirali_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  harita_ = {};
}

}  // namespace kolvex::pdf
