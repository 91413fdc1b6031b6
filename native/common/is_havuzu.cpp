#include "is_havuzu.h"

#include <chrono>

namespace kolvex::common {

namespace {
constexpr auto kBosBekleme = std::chrono::seconds(30);
}

IsHavuzu::IsHavuzu(std::size_t enAz, std::size_t enCok) : enAz_(enAz), enCok_(enCok < enAz ? enAz : enCok) {
  std::lock_guard k(kilit_);
  for (std::size_t i = 0; i < enAz_; ++i) baslat();
}

IsHavuzu::~IsHavuzu() {
  std::unique_lock k(kilit_);
  bitti_ = true;
  uyan_.notify_all();
  bitis_.wait(k, [this] { return canli_ == 0; });
}

void IsHavuzu::baslat() {
  ++canli_;
  std::thread([this] { calis(); }).detach();
}

void IsHavuzu::ekle(std::function<void()> is) {
  {
    std::lock_guard k(kilit_);
    kuyruk_.push_back(std::move(is));
    // One more thread when nobody is free to take the new work.
    if (bosta_ < kuyruk_.size() && canli_ < enCok_) baslat();
  }
  uyan_.notify_one();
}

void IsHavuzu::calis() {
  std::unique_lock k(kilit_);
  for (;;) {
    ++bosta_;
    bool isVar = uyan_.wait_for(k, kBosBekleme, [this] { return bitti_ || !kuyruk_.empty(); });
    --bosta_;
    if (kuyruk_.empty()) {
      // Threads above the minimum leave after a quiet spell; all leave when the pool ends.
      if (bitti_ || (!isVar && canli_ > enAz_)) break;
      continue;
    }
    auto is = std::move(kuyruk_.front());
    kuyruk_.pop_front();
    k.unlock();
    is();
    k.lock();
  }
  if (--canli_ == 0) bitis_.notify_all();
}

}  // namespace kolvex::common
