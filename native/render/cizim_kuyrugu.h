// The queue of preview renders. Requests wait in priority order — the lowest `oncelik` first
// (visible faces before the others), then the lower face index, then the earlier request — and
// at most `esZamanli` run at once on the queue's own threads. Priority 0 is a job's main view:
// while one of those runs, only others of priority 0 start, so the picture the user waits for
// does not share the processor with column and thumbnail faces.
//
// Every request carries the generation (`nesil`) of the settings it was made for, within its
// group (a job). Starting a newer generation of a group withdraws that group's waiting requests
// of older generations and stops its running ones; their results are never delivered. A work
// item returns its delivery as a closure, and the queue runs that closure only while the request
// still stands, under the same lock that cancellation takes, so a cancelled render cannot slip a
// late picture through.
//
//   CizimKuyrugu k(3);
//   k.ekle({.grup = "is-1", .nesil = 7, .oncelik = 0, .yuz = 2,
//           .is = [](Iptal& iptal) -> CizimKuyrugu::Teslim { auto r = ciz(iptal); return [r] { goster(r); }; }});
//   k.nesil_baslat("is-1", 8);  // settings changed: generation 7 is gone
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "render/cizici.h"

namespace kolvex::render {

class CizimKuyrugu {
 public:
  // What a finished work item hands back: run once if the request still stands; empty for nothing.
  using Teslim = std::function<void()>;

  struct Istek {
    std::string grup;
    std::uint64_t nesil = 0;
    std::uint64_t oncelik = 0;
    std::uint64_t yuz = 0;
    std::function<Teslim(Iptal&)> is;
  };

  explicit CizimKuyrugu(std::size_t esZamanli);
  ~CizimKuyrugu();
  CizimKuyrugu(const CizimKuyrugu&) = delete;
  CizimKuyrugu& operator=(const CizimKuyrugu&) = delete;

  // Queues the request unless its group has already moved past its generation. Returns whether
  // it was queued.
  bool ekle(Istek istek);
  // The group's generation is now `nesil`: older requests of it are withdrawn or stopped.
  void nesil_baslat(const std::string& grup, std::uint64_t nesil);
  // Withdraws and stops every request of the group (a job closed).
  void grubu_birak(const std::string& grup);

  std::size_t bekleyen() const;

 private:
  struct Kayit {
    Istek istek;
    std::uint64_t sira = 0;
    Iptal iptal;
    bool gecersiz = false;
  };

  void calis();
  // The waiting request to start next, or end() when none may start now; with kilit_ held.
  std::list<std::shared_ptr<Kayit>>::iterator siradaki();
  void gecersiz_kil(const std::string& grup, std::uint64_t nesil);  // with kilit_ held

  mutable std::mutex kilit_;
  std::condition_variable uyan_;
  std::list<std::shared_ptr<Kayit>> bekleyen_;
  std::vector<std::shared_ptr<Kayit>> calisan_;
  std::unordered_map<std::string, std::uint64_t> nesiller_;
  std::uint64_t sayac_ = 0;
  bool bitti_ = false;
  std::vector<std::thread> isciler_;
};

}  // namespace kolvex::render
