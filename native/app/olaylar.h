// Events from the native side to the page: progress, notices, finished background work, a close
// request. Every open `GET /olaylar` stream is one subscriber with its own bounded queue; a
// subscriber that falls too far behind loses its oldest events rather than holding memory.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolvex::app {

struct Olay {
  std::string ad;
  nlohmann::json veri;
};

class Olaylar {
 public:
  class Abone {
   public:
    // The next event, or nothing when `sure` passed first or the hub closed.
    std::optional<Olay> bekle(std::chrono::milliseconds sure);
    bool kapali();

   private:
    friend class Olaylar;
    std::mutex kilit_;
    std::condition_variable uyan_;
    std::deque<Olay> kuyruk_;
    bool kapali_ = false;
  };

  std::shared_ptr<Abone> abone_ol();
  void birak(const std::shared_ptr<Abone>& abone);
  void yayinla(std::string ad, nlohmann::json veri);
  std::size_t abone_sayisi();
  // Wakes and ends every stream; used when the server stops.
  void kapat();

 private:
  static constexpr std::size_t kKuyrukSiniri = 1024;
  std::mutex kilit_;
  std::vector<std::shared_ptr<Abone>> aboneler_;
  bool kapali_ = false;
};

}  // namespace kolvex::app
