// A cache bounded by bytes that drops the least recently used entry first. Entries are shared
// pointers, so a value handed out stays valid after it is dropped. Safe to use from several
// threads. An entry larger than the whole budget is kept alone until the next one arrives: the
// picture just made is always there for the one who asked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kolvex::render {

template <class Anahtar, class Deger>
class LruOnbellek {
 public:
  using Atilinca = std::function<void(const Anahtar&)>;

  explicit LruOnbellek(std::uint64_t butce, Atilinca atilinca = {}) : butce_(butce), atilinca_(std::move(atilinca)) {}

  // Stores (or replaces) `a`, then drops the least recently used others while over budget.
  void koy(const Anahtar& a, std::shared_ptr<const Deger> d, std::uint64_t bayt) {
    std::vector<Anahtar> atilan;
    {
      std::lock_guard k(kilit_);
      if (auto i = yer_.find(a); i != yer_.end()) sil(i);
      sira_.push_front(Kayit{a, std::move(d), bayt});
      yer_.emplace(a, sira_.begin());
      toplam_ += bayt;
      while (toplam_ > butce_ && sira_.size() > 1) {
        atilan.push_back(sira_.back().anahtar);
        sil(yer_.find(sira_.back().anahtar));
      }
    }
    if (atilinca_)
      for (const auto& x : atilan) atilinca_(x);
  }

  // The value of `a`, now the most recently used; null when absent.
  std::shared_ptr<const Deger> al(const Anahtar& a) {
    std::lock_guard k(kilit_);
    auto i = yer_.find(a);
    if (i == yer_.end()) return nullptr;
    sira_.splice(sira_.begin(), sira_, i->second);
    return i->second->deger;
  }

  void cikar(const Anahtar& a) {
    std::lock_guard k(kilit_);
    if (auto i = yer_.find(a); i != yer_.end()) sil(i);
  }

  // Drops every entry for which `secilen` holds (a job closed or deleted).
  void cikar_eger(const std::function<bool(const Anahtar&)>& secilen) {
    std::lock_guard k(kilit_);
    for (auto i = sira_.begin(); i != sira_.end();) {
      auto sonraki = std::next(i);
      if (secilen(i->anahtar)) sil(yer_.find(i->anahtar));
      i = sonraki;
    }
  }

  std::uint64_t toplam_bayt() const {
    std::lock_guard k(kilit_);
    return toplam_;
  }
  std::size_t adet() const {
    std::lock_guard k(kilit_);
    return sira_.size();
  }

 private:
  struct Kayit {
    Anahtar anahtar;
    std::shared_ptr<const Deger> deger;
    std::uint64_t bayt;
  };
  using Yer = typename std::list<Kayit>::iterator;

  void sil(typename std::unordered_map<Anahtar, Yer>::iterator i) {
    toplam_ -= i->second->bayt;
    sira_.erase(i->second);
    yer_.erase(i);
  }

  const std::uint64_t butce_;
  const Atilinca atilinca_;
  mutable std::mutex kilit_;
  std::list<Kayit> sira_;  // most recent first
  std::unordered_map<Anahtar, Yer> yer_;
  std::uint64_t toplam_ = 0;
};

}  // namespace kolvex::render
