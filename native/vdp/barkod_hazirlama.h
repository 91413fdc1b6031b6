// Many symbols at once (an export, the preview of a sheet): requests de-duplicated by key, what a
// map or the shared cache already holds taken from there, large jobs generated on a pool in
// chunks. Every result, a symbol or its message, is stored under the request's key.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "common/is_havuzu.h"
#include "vdp/barkod.h"
#include "vdp/sinirlar.h"

namespace kolvex::vdp {

struct BarkodIstegi {
  std::string symbology, text;
};
// The symbology, "|" and the trimmed text.
std::string barkod_anahtari(std::string_view symbology, std::string_view text);

using BarkodSonucu = common::Sonuc<BarcodeArt>;
using BarkodHaritasi = std::unordered_map<std::string, BarkodSonucu>;

// The results of the editor and the preview while the program runs: the last `sinir` keys, the
// least recently used out first. Safe from any thread.
class BarkodOnbellegi {
 public:
  explicit BarkodOnbellegi(std::size_t sinir = sinir::kBarkodOnbellegi) : sinir_(sinir) {}
  std::optional<BarkodSonucu> bul(const std::string& anahtar);
  void koy(const std::string& anahtar, const BarkodSonucu& sonuc);

 private:
  using Kayit = std::pair<std::string, BarkodSonucu>;
  const std::size_t sinir_;
  std::mutex kilit_;
  std::list<Kayit> sira_;  // most recently used first
  std::unordered_map<std::string, std::list<Kayit>::iterator> yerler_;
};

struct BarkodHazirlama {
  BarkodOnbellegi* onbellek = nullptr;  // the shared cache, read and filled; none for an export
  common::IsHavuzu* havuz = nullptr;    // none: everything in the caller's thread
  // Requests answered so far, of the new ones.
  std::function<void(std::size_t bitti, std::size_t toplam)> ilerleme;
};

// Fills `hedef` with a symbol or a failure for every request's key.
void prepareBarcodes(std::span<const BarkodIstegi> istekler, BarkodHaritasi& hedef, const BarkodHazirlama& h);

// The message of a prepared request that failed; nothing when it has a symbol or is not prepared.
std::optional<std::string> barcodeError(std::string_view symbology, std::string_view text, const BarkodHaritasi& h);

}  // namespace kolvex::vdp
