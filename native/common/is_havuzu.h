// A pool of threads that runs submitted work. It keeps `enAz` threads and starts more, up to
// `enCok`, while every thread is busy; threads above `enAz` leave after a while without work.
// Used for the bridge's tasks and for blocking file and PDF work.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace kolvex::common {

class IsHavuzu {
 public:
  IsHavuzu(std::size_t enAz, std::size_t enCok);
  ~IsHavuzu();
  IsHavuzu(const IsHavuzu&) = delete;
  IsHavuzu& operator=(const IsHavuzu&) = delete;

  // Runs `is` on a pool thread. An exception thrown by `is` reaches the caller through the future.
  template <class F>
  auto gonder(F is) -> std::future<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    auto gorev = std::make_shared<std::packaged_task<R()>>(std::move(is));
    auto gelecek = gorev->get_future();
    ekle([gorev] { (*gorev)(); });
    return gelecek;
  }

 private:
  void ekle(std::function<void()> is);
  void calis();
  void baslat();  // with kilit_ held

  const std::size_t enAz_;
  const std::size_t enCok_;
  std::mutex kilit_;
  std::condition_variable uyan_;
  std::deque<std::function<void()>> kuyruk_;
  std::condition_variable bitis_;
  std::size_t canli_ = 0;
  std::size_t bosta_ = 0;
  bool bitti_ = false;
};

}  // namespace kolvex::common
