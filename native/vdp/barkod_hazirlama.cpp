/*
 * Resolves a batch of barcode requests into a map keyed by barkod_anahtari. It skips keys already
 * present, takes cache hits, and generates the rest on a worker pool in chunks or in the caller's
 * thread. The serial pass always runs after the pool and fills any key a worker left out. Every
 * new result then goes into the cache.
 */
#include "vdp/barkod_hazirlama.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <unordered_set>
#include <vector>

namespace kolvex::vdp {

// Trimming here means " 123" and "123" share one key and one symbol.
std::string barkod_anahtari(std::string_view symbology, std::string_view text) {
  return std::string(symbology) + "|" + barkod_metni(text);
}

std::optional<BarkodSonucu> BarkodOnbellegi::bul(const std::string& anahtar) {
  std::lock_guard k(kilit_);
  auto y = yerler_.find(anahtar);
  if (y == yerler_.end()) return std::nullopt;
  // A hit moves its entry to the front of the list; splice keeps the iterators stored in yerler_
  // valid.
  sira_.splice(sira_.begin(), sira_, y->second);
  return y->second->second;
}

void BarkodOnbellegi::koy(const std::string& anahtar, const BarkodSonucu& sonuc) {
  std::lock_guard k(kilit_);
  if (auto y = yerler_.find(anahtar); y != yerler_.end()) {
    y->second->second = sonuc;
    sira_.splice(sira_.begin(), sira_, y->second);
    return;
  }
  sira_.emplace_front(anahtar, sonuc);
  yerler_[anahtar] = sira_.begin();
  // An insert can put at most one entry over the limit, so dropping the back entry brings the size
  // back to sinir_.
  if (sira_.size() > sinir_) {
    yerler_.erase(sira_.back().first);
    sira_.pop_back();
  }
}

namespace {

struct Yeni {
  std::string anahtar;
  const BarkodIstegi* istek;
};

// Chunks taken in turn by the workers; each result stored by key under the lock.
void havuzda(std::span<const Yeni> yeniler, BarkodHaritasi& hedef, const BarkodHazirlama& h) {
  const std::size_t parcalar = (yeniler.size() + sinir::kBarkodParcasi - 1) / sinir::kBarkodParcasi;
  const std::size_t cekirdek = std::thread::hardware_concurrency() ? std::thread::hardware_concurrency() : 4;
  // Uses one worker fewer than the cores, leaving one for the caller, never more workers than
  // chunks, and at least one. When the core count is unknown, 4 cores are assumed.
  const std::size_t n = std::max<std::size_t>(1, std::min({sinir::kBarkodIscileri, cekirdek - 1, parcalar}));
  std::atomic<std::size_t> sonraki{0};
  std::mutex kilit;
  std::size_t bitti = 0;
  std::vector<std::future<void>> isciler;
  for (std::size_t i = 0; i < n; ++i)
    isciler.push_back(h.havuz->gonder([&] {
      for (std::size_t p; (p = sonraki++) < parcalar;) {
        const auto parca = yeniler.subspan(p * sinir::kBarkodParcasi,
                                           std::min(sinir::kBarkodParcasi, yeniler.size() - p * sinir::kBarkodParcasi));
        std::vector<BarkodSonucu> sonuclar;
        // Symbols are made outside the lock; only the map inserts and the progress call are
        // serialised.
        for (const auto& y : parca) sonuclar.push_back(makeBarcode(y.istek->symbology, y.istek->text));
        std::lock_guard k(kilit);
        for (std::size_t j = 0; j < parca.size(); ++j) hedef.insert_or_assign(parca[j].anahtar, std::move(sonuclar[j]));
        bitti += parca.size();
        if (h.ilerleme) h.ilerleme(bitti, yeniler.size());
      }
    }));
  // A worker that fails leaves its chunk to the caller's thread, which generates what is missing.
  for (auto& f : isciler) try {
      f.get();
    } catch (...) {
      // Stops further chunks from being taken. Every future is still waited on, so the locals the
      // workers reference outlive them.
      sonraki = parcalar;
    }
}

}  // namespace

void prepareBarcodes(std::span<const BarkodIstegi> istekler, BarkodHaritasi& hedef, const BarkodHazirlama& h) {
  std::vector<Yeni> yeniler;
  std::unordered_set<std::string> gorulen;
  for (const auto& i : istekler) {
    std::string a = barkod_anahtari(i.symbology, i.text);
    if (hedef.contains(a) || !gorulen.insert(a).second) continue;
    if (h.onbellek)
      if (auto s = h.onbellek->bul(a)) {
        hedef.emplace(a, std::move(*s));
        continue;
      }
    // The pointer into `istekler` is used only while this call runs.
    yeniler.push_back({std::move(a), &i});
  }
  if (yeniler.size() >= sinir::kBarkodIsciEsigi && h.havuz) havuzda(yeniler, hedef, h);
  std::size_t bitti = 0;
  for (const auto& y : yeniler) {
    if (!hedef.contains(y.anahtar)) hedef.emplace(y.anahtar, makeBarcode(y.istek->symbology, y.istek->text));
    if (++bitti % sinir::kBarkodParcasi == 0 && h.ilerleme) h.ilerleme(bitti, yeniler.size());
  }
  if (h.onbellek)
    for (const auto& y : yeniler) h.onbellek->koy(y.anahtar, hedef.at(y.anahtar));
}

std::optional<std::string> barcodeError(std::string_view symbology, std::string_view text, const BarkodHaritasi& h) {
  auto y = h.find(barkod_anahtari(symbology, text));
  if (y == h.end() || y->second) return std::nullopt;
  return y->second.hata();
}

}  // namespace kolvex::vdp
