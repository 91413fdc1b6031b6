// A sticker job traced and nested: each page of the job's order rendered through the rasteriser
// on a transparent background, traced on a pool of workers, and the job turned into the nester's
// input (items from the page order and per-image counts, the job's sheet, margin, gap and the
// forbidden areas the caller names). Renders, traces and nesting results are cached, so a changed
// setting redoes only what it changes: a new gap re-nests with the traces kept.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/is_havuzu.h"
#include "common/sonuc.h"
#include "labels/dizim.h"
#include "labels/sticker_izi.h"
#include "render/cizici.h"
#include "render/lru_onbellek.h"

namespace kolvex::labels {

// A rectangle no sticker may touch, with the name the sheet previews show.
struct YasakAlan {
  std::string ad;
  Kutu kutu;
};

struct StickerIsi {
  std::string id;                // the job; every cache entry is kept under it
  std::filesystem::path kaynak;  // the job's source PDF
  nlohmann::json ayarlar;        // the job's settings in force
  std::vector<YasakAlan> yasaklar;
};

struct StickerSayfasi {
  int sayfa = 0;  // from 1
  StickerIzi iz;
  std::string izAnahtari;
  int pikselW = 0, pikselH = 0;  // the picture the trace was made from
};

// The nester's id of a label page's item: "s" and the page number.
std::string oge_kimligi(int sayfa);

struct StickerHesabi {
  std::vector<StickerSayfasi> sayfalar;  // the distinct pages of the order, in order
  std::vector<YasakAlan> yasaklar;
  DizimGirdisi girdi;
  std::shared_ptr<const Dizim> dizim;
  std::vector<std::string> uyarilar;  // pages that gave no cut line

  // The traces that gave a cut line, by their items' ids.
  std::map<std::string, const StickerIzi*> izler() const;
};

// How much work was really done (not taken from a cache) since the engine was made.
struct StickerSayaclari {
  std::size_t cizim = 0;
  std::size_t iz = 0;
  std::size_t dizim = 0;
};

// Called with the share done (0 … 1, or negative while unknown) and the status text.
using StickerIlerlemesi = std::function<void(double oran, const std::string& metin)>;

inline constexpr const char* kStickerIptal = kDizimIptal;

class StickerMotoru {
 public:
  // `isciSayisi` traces and strategies run side by side (at least 1).
  explicit StickerMotoru(std::size_t isciSayisi);
  // Fails with the run's error ("Dizilecek resim yok.", the white-margin problem, a fit failure,
  // a rendering failure) or kStickerIptal once `iptal` is set.
  common::Sonuc<StickerHesabi> hesapla(const StickerIsi& is, const StickerIlerlemesi& ilerleme,
                                       const std::atomic<bool>* iptal = nullptr);
  // Drops the job's entries (its image pages were re-sized, or it was deleted).
  void birak(const std::string& id);
  StickerSayaclari sayaclar() const;

 private:
  std::size_t isci_;
  common::IsHavuzu havuz_;
  render::LruOnbellek<std::string, std::pair<double, double>> dogalOlculer_;
  render::LruOnbellek<std::string, render::Goruntu> pikseller_;
  render::LruOnbellek<std::string, StickerSayfasi> izler_;
  render::LruOnbellek<std::string, Dizim> dizimler_;
  mutable std::mutex sayacKilidi_;
  StickerSayaclari sayac_;
};

// The job's nesting input from its traced pages (the rules of the sticker settings and the
// per-image records), with the 200-sheet limit.
DizimGirdisi dizim_girdisi(const nlohmann::json& ayarlar, const std::vector<StickerSayfasi>& sayfalar,
                           const std::vector<YasakAlan>& yasaklar);

// The answer the interface gets: {izler {page: iz}, yasakAlanlar, sonuc, denetim, uyarilar}.
nlohmann::json hesap_json(const StickerHesabi& h);

}  // namespace kolvex::labels
