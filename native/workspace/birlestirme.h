// Several PDFs merged into one, written straight into the source store: every page of each
// source in the given order, copied with the objects it needs (stream data raw, each object once
// per source). The output goes to the store's partial file in 1 MiB pieces as it is made and is
// renamed into place only when complete, so memory stays small however large the sources are and
// a failure leaves nothing behind.
//
// Optional content: a group that is off in its source's default configuration (listed in /OFF,
// or not in /ON under /BaseState /OFF) is marked /KolvexKapali true in the copy; the merged
// file's /OCProperties lists every group that was copied, the marked ones in /OFF. A group that
// already carries the mark (an earlier merge or export) stays off as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "pdf/belge.h"

namespace kolvex::workspace {

struct BirlestirilecekPdf {
  std::string ad;  // the file's name, for messages
  std::filesystem::path yol;
  std::uint64_t boyut = 0;
};

// Hears the 0-based index of the source being merged and the source bytes merged so far; an index
// equal to the number of sources means every page is in and the file is being finished.
using BirlestirmeDinleyici = std::function<void(std::size_t sira, std::uint64_t bitenBayt)>;

// The merge as it goes: opened sources added one after another, each with all its pages, written
// into the store's partial file of `kimlik` as they come; `bitir` renames it into place. Dropped
// unfinished, it leaves nothing behind. A source may go once it has been added.
class Birlestirici {
 public:
  // `toplam`: the bytes expected, for the store's space check; `surum`: the header's version.
  Birlestirici(const std::filesystem::path& depo, std::string_view kimlik, std::uint64_t toplam,
               std::string_view surum = "1.7");
  Birlestirici(const Birlestirici&) = delete;
  Birlestirici& operator=(const Birlestirici&) = delete;
  ~Birlestirici();

  // Every page of `k` (its `sayfalar`) behind those already in. `sayfaBitti` hears the 0-based
  // index of each page copied. A source that fails part way leaves none of its pages in the tree.
  // `bilgiAl`: the merged file keeps this source's document information.
  // A failure names the source `ad`, or is the store's wording.
  // `yerine`, when given, may make page j anew: it answers the new page's dictionary (without
  // /Parent), drawn with the builder and the source's number in it, or nothing to copy the page.
  using SayfaYerine =
      std::function<common::Sonuc<std::optional<std::string>, pdf::Hata>(std::size_t j, pdf::Belge& b, int kaynakNo)>;
  common::Sonuc<void> ekle(pdf::Kaynak& k, const std::vector<pdf::Sayfa>& sayfalar, std::string_view ad,
                           const std::function<void(std::size_t)>& sayfaBitti = nullptr, bool bilgiAl = false,
                           const SayfaYerine& yerine = nullptr);
  std::size_t sayfa_sayisi() const { return kidler_.size(); }
  // The store's failure, after which nothing more can be added.
  const std::optional<std::string>& yazma_hatasi() const { return yazmaHatasi_; }
  // The page tree, the catalog with the optional content of all sources, and the trailer; `bilgi`
  // is the document information written when no source gave one (e.g. the producer).
  common::Sonuc<std::uint64_t> bitir(std::string_view bilgi = {});

 private:
  common::Sonuc<void, pdf::Hata> yaz(std::string_view parca);

  std::filesystem::path depo_;
  std::string kimlik_;
  std::uint64_t toplam_;
  std::uint64_t yazilan_ = 0;
  std::optional<std::string> yazmaHatasi_;
  pdf::Belge b_;
  pdf::Ref agac_;
  std::vector<pdf::Ref> kidler_, gruplar_, kapalilar_;
  std::optional<pdf::Ref> bilgi_;
  bool bitti_ = false;
};

// The merged PDF of `pdfler` stored as `kimlik`; returns its size. A source that cannot be read
// fails with its own sentence ("{ad} okunamadı: …", "{ad} korumalı …", "{ad}: dosya okunamadı: …"),
// a store failure with the disk's wording.
common::Sonuc<std::uint64_t> pdfleri_birlestir(const std::filesystem::path& depo, std::string_view kimlik,
                                               const std::vector<BirlestirilecekPdf>& pdfler,
                                               const BirlestirmeDinleyici& dinleyici);

}  // namespace kolvex::workspace
