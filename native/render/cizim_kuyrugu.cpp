/*
 * Worker threads wait on uyan_, take the request chosen by siradaki out of bekleyen_ and into
 * calisan_, and run its work outside the lock. They then remove it under the lock and run its
 * delivery only if it was not marked gecersiz in the meantime. ekle, nesil_baslat and grubu_birak
 * all withdraw or stop stale requests through gecersiz_kil under the same lock. The destructor
 * empties the waiting list, stops the running work and joins every thread.
 */
#include "render/cizim_kuyrugu.h"

#include <algorithm>
#include <tuple>

namespace kolvex::render {

CizimKuyrugu::CizimKuyrugu(std::size_t esZamanli) {
  // At least one worker, even when esZamanli is 0.
  for (std::size_t i = 0; i < std::max<std::size_t>(1, esZamanli); ++i) isciler_.emplace_back([this] { calis(); });
}

CizimKuyrugu::~CizimKuyrugu() {
  {
    std::lock_guard k(kilit_);
    bitti_ = true;
    bekleyen_.clear();
    for (auto& c : calisan_) {
      // Running work is stopped and marked, so its delivery never runs; each worker returns once
      // its current work item ends.
      c->gecersiz = true;
      c->iptal.iptal_et();
    }
  }
  uyan_.notify_all();
  for (auto& t : isciler_) t.join();
}

bool CizimKuyrugu::ekle(Istek istek) {
  {
    std::lock_guard k(kilit_);
    auto& nesil = nesiller_[istek.grup];
    // A request older than its group's generation is refused; a newer one first withdraws its
    // group's older requests.
    if (istek.nesil < nesil) return false;
    if (istek.nesil > nesil) {
      gecersiz_kil(istek.grup, istek.nesil);
      nesil = istek.nesil;
    }
    auto kayit = std::make_shared<Kayit>();
    kayit->istek = std::move(istek);
    // sira breaks ties between equal priority and face in arrival order.
    kayit->sira = sayac_++;
    bekleyen_.push_back(std::move(kayit));
  }
  uyan_.notify_one();
  return true;
}

void CizimKuyrugu::nesil_baslat(const std::string& grup, std::uint64_t nesil) {
  std::lock_guard k(kilit_);
  auto& n = nesiller_[grup];
  if (nesil <= n) return;
  n = nesil;
  gecersiz_kil(grup, nesil);
}

void CizimKuyrugu::grubu_birak(const std::string& grup) {
  std::lock_guard k(kilit_);
  // UINT64_MAX catches every generation; erasing the entry lets a later group of the same name
  // start again from generation 0.
  gecersiz_kil(grup, UINT64_MAX);
  nesiller_.erase(grup);
}

void CizimKuyrugu::gecersiz_kil(const std::string& grup, std::uint64_t nesil) {
  std::erase_if(bekleyen_, [&](const auto& k) { return k->istek.grup == grup && k->istek.nesil < nesil; });
  for (auto& c : calisan_)
    if (c->istek.grup == grup && c->istek.nesil < nesil) {
      c->gecersiz = true;
      c->iptal.iptal_et();
    }
}

std::size_t CizimKuyrugu::bekleyen() const {
  std::lock_guard k(kilit_);
  return bekleyen_.size();
}

std::list<std::shared_ptr<CizimKuyrugu::Kayit>>::iterator CizimKuyrugu::siradaki() {
  // While a priority-0 render runs, only priority-0 requests qualify, so this can return end()
  // even though requests are waiting.
  const bool onde = std::any_of(calisan_.begin(), calisan_.end(), [](const auto& c) { return c->istek.oncelik == 0; });
  auto enIyi = bekleyen_.end();
  for (auto it = bekleyen_.begin(); it != bekleyen_.end(); ++it) {
    if (onde && (*it)->istek.oncelik != 0) continue;
    if (enIyi == bekleyen_.end() || std::tie((*it)->istek.oncelik, (*it)->istek.yuz, (*it)->sira) <
                                        std::tie((*enIyi)->istek.oncelik, (*enIyi)->istek.yuz, (*enIyi)->sira))
      enIyi = it;
  }
  return enIyi;
}

void CizimKuyrugu::calis() {
  for (;;) {
    std::shared_ptr<Kayit> kayit;
    {
      std::unique_lock k(kilit_);
      // The wait uses siradaki, so held-back requests do not start a worker until the notify_all
      // after some work ends.
      uyan_.wait(k, [&] { return bitti_ || siradaki() != bekleyen_.end(); });
      if (bitti_) return;
      auto enIyi = siradaki();
      kayit = *enIyi;
      bekleyen_.erase(enIyi);
      calisan_.push_back(kayit);
    }
    Teslim teslim;
    try {
      teslim = kayit->istek.is(kayit->iptal);
    } catch (...) {
      // A failing render delivers nothing; its requester hears of it through its own answer.
    }
    {
      std::lock_guard k(kilit_);
      std::erase(calisan_, kayit);
      // The delivery runs under the lock, so a cancellation cannot fall between the gecersiz check
      // and the delivery.
      if (teslim && !kayit->gecersiz) teslim();
    }
    // A request held back behind this one may start now.
    uyan_.notify_all();
  }
}

}  // namespace kolvex::render
