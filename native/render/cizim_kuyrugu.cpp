#include "render/cizim_kuyrugu.h"

#include <algorithm>
#include <tuple>

namespace kolvex::render {

CizimKuyrugu::CizimKuyrugu(std::size_t esZamanli) {
  for (std::size_t i = 0; i < std::max<std::size_t>(1, esZamanli); ++i) isciler_.emplace_back([this] { calis(); });
}

CizimKuyrugu::~CizimKuyrugu() {
  {
    std::lock_guard k(kilit_);
    bitti_ = true;
    bekleyen_.clear();
    for (auto& c : calisan_) {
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
    if (istek.nesil < nesil) return false;
    if (istek.nesil > nesil) {
      gecersiz_kil(istek.grup, istek.nesil);
      nesil = istek.nesil;
    }
    auto kayit = std::make_shared<Kayit>();
    kayit->istek = std::move(istek);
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

void CizimKuyrugu::calis() {
  for (;;) {
    std::shared_ptr<Kayit> kayit;
    {
      std::unique_lock k(kilit_);
      uyan_.wait(k, [&] { return bitti_ || !bekleyen_.empty(); });
      if (bitti_) return;
      auto enIyi = std::min_element(bekleyen_.begin(), bekleyen_.end(), [](const auto& a, const auto& b) {
        return std::tie(a->istek.oncelik, a->istek.yuz, a->sira) < std::tie(b->istek.oncelik, b->istek.yuz, b->sira);
      });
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
    std::lock_guard k(kilit_);
    std::erase(calisan_, kayit);
    if (teslim && !kayit->gecersiz) teslim();
  }
}

}  // namespace kolvex::render
