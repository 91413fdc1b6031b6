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
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::workspace {

struct BirlestirilecekPdf {
  std::string ad;  // the file's name, for messages
  std::filesystem::path yol;
  std::uint64_t boyut = 0;
};

// Hears the 0-based index of the source being merged and the source bytes merged so far; an index
// equal to the number of sources means every page is in and the file is being finished.
using BirlestirmeDinleyici = std::function<void(std::size_t sira, std::uint64_t bitenBayt)>;

// The merged PDF of `pdfler` stored as `kimlik`; returns its size. A source that cannot be read
// fails with its own sentence ("{ad} okunamadı: …", "{ad} korumalı …", "{ad}: dosya okunamadı: …"),
// a store failure with the disk's wording.
common::Sonuc<std::uint64_t> pdfleri_birlestir(const std::filesystem::path& depo, std::string_view kimlik,
                                               const std::vector<BirlestirilecekPdf>& pdfler,
                                               const BirlestirmeDinleyici& dinleyici);

}  // namespace kolvex::workspace
