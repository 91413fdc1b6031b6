/*
 * Keeps a hub of subscribers, each with its own bounded event queue. `yayinla` copies an event
 * into every queue and wakes its waiter, and `kapat` marks the hub and every subscriber closed.
 * Both take the hub lock first and then each subscriber's own lock.
 */
#include "app/olaylar.h"

#include <algorithm>

namespace kolvex::app {

std::optional<Olay> Olaylar::Abone::bekle(std::chrono::milliseconds sure) {
  std::unique_lock k(kilit_);
  // Queued events are still handed out after closing; nullopt comes only once the queue is empty.
  uyan_.wait_for(k, sure, [this] { return kapali_ || !kuyruk_.empty(); });
  if (kuyruk_.empty()) return std::nullopt;
  Olay o = std::move(kuyruk_.front());
  kuyruk_.pop_front();
  return o;
}

bool Olaylar::Abone::kapali() {
  std::lock_guard k(kilit_);
  return kapali_;
}

std::shared_ptr<Olaylar::Abone> Olaylar::abone_ol() {
  auto abone = std::make_shared<Abone>();
  std::lock_guard k(kilit_);
  // A subscriber that joins after `kapat` starts closed, so its first wait does not block.
  abone->kapali_ = kapali_;
  aboneler_.push_back(abone);
  return abone;
}

void Olaylar::birak(const std::shared_ptr<Abone>& abone) {
  std::lock_guard k(kilit_);
  std::erase(aboneler_, abone);
}

void Olaylar::yayinla(std::string ad, nlohmann::json veri) {
  std::lock_guard k(kilit_);
  for (auto& abone : aboneler_) {
    {
      std::lock_guard ak(abone->kilit_);
      // At 1024 queued events the oldest is dropped to make room.
      if (abone->kuyruk_.size() >= kKuyrukSiniri) abone->kuyruk_.pop_front();
      abone->kuyruk_.push_back(Olay{ad, veri});
    }
    abone->uyan_.notify_one();
  }
}

std::size_t Olaylar::abone_sayisi() {
  std::lock_guard k(kilit_);
  return aboneler_.size();
}

void Olaylar::kapat() {
  std::lock_guard k(kilit_);
  kapali_ = true;
  for (auto& abone : aboneler_) {
    {
      std::lock_guard ak(abone->kilit_);
      abone->kapali_ = true;
    }
    abone->uyan_.notify_all();
  }
}

}  // namespace kolvex::app
