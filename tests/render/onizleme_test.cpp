// The preview machinery below the bridge: the render queue's order, generations and
// cancellation, and the cache bounded by bytes.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "ortak/pdf_yapici.h"
#include "render/cizim_kuyrugu.h"
#include "render/lru_onbellek.h"

namespace kolvex::render {
namespace {

// A gate that holds work items until the test opens it.
class Kapi {
 public:
  void bekle() {
    std::unique_lock k(m_);
    c_.wait(k, [&] { return acik_; });
  }
  void ac() {
    {
      std::lock_guard k(m_);
      acik_ = true;
    }
    c_.notify_all();
  }

 private:
  std::mutex m_;
  std::condition_variable c_;
  bool acik_ = false;
};

// Records what was delivered, in order, and lets the test wait for a count.
class Teslimler {
 public:
  void ekle(const std::string& s) {
    {
      std::lock_guard k(m_);
      liste_.push_back(s);
    }
    c_.notify_all();
  }
  std::vector<std::string> bekle(std::size_t adet) {
    std::unique_lock k(m_);
    c_.wait(k, [&] { return liste_.size() >= adet; });
    return liste_;
  }

 private:
  std::mutex m_;
  std::condition_variable c_;
  std::vector<std::string> liste_;
};

CizimKuyrugu::Istek istek(const std::string& grup, std::uint64_t nesil, std::uint64_t oncelik, std::uint64_t yuz,
                          Teslimler& t, Kapi* kapi = nullptr) {
  const std::string ad = grup + ":" + std::to_string(nesil) + ":" + std::to_string(yuz);
  return {grup, nesil, oncelik, yuz, [ad, &t, kapi](Iptal&) -> CizimKuyrugu::Teslim {
            if (kapi) kapi->bekle();
            return [ad, &t] { t.ekle(ad); };
          }};
}

// One worker held busy by a gate: the rest wait and then run visible first, then by face index.
TEST(CizimKuyrugu, OncelikSirasi) {
  Teslimler t;
  Kapi kapi;
  CizimKuyrugu k(1);
  k.ekle(istek("a", 1, 0, 99, t, &kapi));
  while (k.bekleyen() != 0) std::this_thread::yield();
  k.ekle(istek("a", 1, 1000000, 0, t));
  k.ekle(istek("a", 1, 0, 5, t));
  k.ekle(istek("a", 1, 0, 2, t));
  kapi.ac();
  EXPECT_EQ(t.bekle(4), (std::vector<std::string>{"a:1:99", "a:1:2", "a:1:5", "a:1:0"}));
}

// A main view's picture (priority 0) does not share the workers: while one is drawn, another
// main view's request starts beside it, a column face waits until no main view is drawn.
TEST(CizimKuyrugu, AnaGorunumYalnizCizilir) {
  Teslimler t;
  Kapi kapi;
  CizimKuyrugu k(2);
  k.ekle(istek("a", 1, 0, 0, t, &kapi));
  while (k.bekleyen() != 0) std::this_thread::yield();
  k.ekle(istek("a", 1, 1, 1, t));
  k.ekle(istek("b", 1, 0, 0, t));
  EXPECT_EQ(t.bekle(1), (std::vector<std::string>{"b:1:0"}));
  EXPECT_EQ(k.bekleyen(), 1u);
  kapi.ac();
  EXPECT_EQ(t.bekle(3), (std::vector<std::string>{"b:1:0", "a:1:0", "a:1:1"}));
}

// A newer generation withdraws the waiting requests of the older one and stops the running one
// (its picture is never delivered); other groups are untouched; a late request of an old
// generation is refused.
TEST(CizimKuyrugu, YeniNesilEskileriIptalEder) {
  Teslimler t;
  Kapi kapi;
  CizimKuyrugu k(1);
  std::atomic<bool> durduruldu = false;
  k.ekle({"a", 1, 0, 0, [&](Iptal& iptal) -> CizimKuyrugu::Teslim {
            kapi.bekle();
            // The stop reached the rasteriser's token: a drawing with it ends at once.
            auto belge = Belge::bellekten(deneme::saglam_belge());
            auto r = belge->ciz(0, {.iptal = &iptal});
            durduruldu = !r && r.hata() == kIptal;
            return [&] { t.ekle("a:1:0 (çalışan)"); };
          }});
  while (k.bekleyen() != 0) std::this_thread::yield();
  k.ekle(istek("a", 1, 0, 1, t));
  k.ekle(istek("b", 1, 0, 1, t));
  k.nesil_baslat("a", 2);
  EXPECT_FALSE(k.ekle(istek("a", 1, 0, 2, t)));
  EXPECT_TRUE(k.ekle(istek("a", 2, 0, 3, t)));
  kapi.ac();
  EXPECT_EQ(t.bekle(2), (std::vector<std::string>{"b:1:1", "a:2:3"}));
  EXPECT_TRUE(durduruldu);
}

TEST(CizimKuyrugu, GrubuBirakmak) {
  Teslimler t;
  Kapi kapi;
  CizimKuyrugu k(1);
  k.ekle(istek("a", 1, 0, 0, t, &kapi));
  while (k.bekleyen() != 0) std::this_thread::yield();
  k.ekle(istek("a", 1, 0, 1, t));
  k.grubu_birak("a");
  EXPECT_EQ(k.bekleyen(), 0u);
  k.ekle(istek("a", 1, 0, 2, t));  // a job opened again starts over
  kapi.ac();
  EXPECT_EQ(t.bekle(1), (std::vector<std::string>{"a:1:2"}));
}

TEST(LruOnbellek, BaytlaSinirli) {
  std::vector<std::string> atilan;
  LruOnbellek<std::string, std::string> o(100, [&](const std::string& a) { atilan.push_back(a); });
  auto deger = [](char c, int n) { return std::make_shared<const std::string>(n, c); };
  o.koy("a", deger('a', 40), 40);
  o.koy("b", deger('b', 40), 40);
  ASSERT_TRUE(o.al("a"));  // a is now the most recent
  o.koy("c", deger('c', 40), 40);
  EXPECT_EQ(atilan, (std::vector<std::string>{"b"}));
  EXPECT_EQ(o.toplam_bayt(), 80u);
  EXPECT_FALSE(o.al("b"));

  o.koy("a", deger('A', 10), 10);  // replacing counts the new size only
  EXPECT_EQ(o.toplam_bayt(), 50u);
  EXPECT_EQ(*o.al("a"), std::string(10, 'A'));

  o.koy("dev", deger('d', 500), 500);  // larger than the budget: kept alone
  EXPECT_EQ(o.adet(), 1u);
  EXPECT_TRUE(o.al("dev"));
  o.koy("e", deger('e', 1), 1);
  EXPECT_FALSE(o.al("dev"));
}

}  // namespace
}  // namespace kolvex::render
