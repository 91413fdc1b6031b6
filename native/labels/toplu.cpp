/*
 * Converts each file by reading its bytes through the entry's reader and preparing its image PDF,
 * either on the calling thread or on a pool sized by the caller, and hands results over in input
 * order; a read failure becomes that file's result.
 */
#include "labels/toplu.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>

#include "common/is_havuzu.h"
#include "labels/sinirlar.h"

namespace kolvex::labels {

namespace {

common::Sonuc<ResimPdfi> donustur(const TopluDosya& d) {
  auto bayt = d.oku();
  if (!bayt) return common::Basarisiz{bayt.hata()};
  return resimPdfiHazirla(d.ad, *bayt);
}

}  // namespace

// With cekirdek 0 the count is taken as 2, so cores − 1 is 1 and a batch of 3 or more images gets
// exactly one worker.
std::size_t isci_sayisi(std::size_t resimAdedi, unsigned cekirdek, double bellekGb) {
  if (resimAdedi < 3) return 0;
  std::size_t m = bellekGb >= 8 ? sinir::kEnCokIsci : sinir::kEnCokIsci - 1;
  std::size_t c = cekirdek == 0 ? 2 : cekirdek;
  return std::min(resimAdedi, std::max<std::size_t>(1, std::min(m, c - 1)));
}

void toplu_donustur(const std::vector<TopluDosya>& dosyalar, std::size_t isci, const Teslim& teslim) {
  if (isci == 0) {
    for (std::size_t i = 0; i < dosyalar.size(); ++i) teslim(i, donustur(dosyalar[i]));
    return;
  }
  common::IsHavuzu havuz(isci, isci);
  std::deque<std::future<common::Sonuc<ResimPdfi>>> bekleyen;
  std::size_t baslatilan = 0;
  for (std::size_t i = 0; i < dosyalar.size(); ++i) {
    // Before file i is handed over, files up to index i + kIleriBakis − 1 are submitted, so at
    // most kIleriBakis jobs are outstanding; the jobs hold pointers into `dosyalar`, which
    // outlives the pool.
    while (baslatilan < dosyalar.size() && baslatilan < i + sinir::kIleriBakis) {
      const TopluDosya* d = &dosyalar[baslatilan++];
      bekleyen.push_back(havuz.gonder([d] { return donustur(*d); }));
    }
    // Blocks until file i is done while the later submitted files keep converting.
    auto sonuc = bekleyen.front().get();
    bekleyen.pop_front();
    teslim(i, std::move(sonuc));
  }
}

}  // namespace kolvex::labels
