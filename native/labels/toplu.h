// Many image files converted side by side and handed over strictly in file order: conversions
// run up to sinir::kIleriBakis files ahead of the one being handed over, on a pool of workers
// that lives for one batch. A file that fails is handed over with its message; the rest go on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "labels/resim_pdfi.h"

namespace kolvex::labels {

struct TopluDosya {
  std::string ad;
  std::function<common::Sonuc<std::string>()> oku;  // the file's bytes
};

// Workers for `resimAdedi` images: none under 3 images, else the smaller of the count and
// max(1, min(M, cores − 1)), M being 4 with at least 8 GB of memory and 3 otherwise.
std::size_t isci_sayisi(std::size_t resimAdedi, unsigned cekirdek, double bellekGb);

using Teslim = std::function<void(std::size_t sira, common::Sonuc<ResimPdfi> sonuc)>;

// Each file through `resimPdfiHazirla`, handed to `teslim` in order on the calling thread. With
// no workers everything runs on the calling thread.
void toplu_donustur(const std::vector<TopluDosya>& dosyalar, std::size_t isci, const Teslim& teslim);

}  // namespace kolvex::labels
