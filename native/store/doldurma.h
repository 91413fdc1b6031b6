// The engine's work behind the skeleton commands, run on a blocking thread by the bridge: the
// skeleton of a stored source, and the three fills of a composed file (in memory, into a file the
// user keeps, into the Source store). Each opens its sources with the PDF reader, words every
// failure for the user and leaves no temporary file behind when it fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "pdf/doldur.h"
#include "pdf/kaynak.h"
#include "pdf/sinirlar.h"
#include "store/oturum.h"

namespace kolvex::iskeletli {

namespace fs = std::filesystem;

// Candidates of at least this many bytes become placeholders in the skeletons handed out.
inline constexpr std::uint64_t kIskeletEsigi = 65536;

// Every source opened with the PDF reader, in the given order.
Sonuc<std::vector<pdf::Kaynak>> kaynaklari_ac(const std::vector<fs::path>& yollar);

// The skeleton of the PDF at `kaynak`, its placeholders numbered `kaynakNo`.
Sonuc<std::string> iskelet_cikar(const fs::path& kaynak, std::uint32_t kaynakNo);

// A composed file filled in memory without the image pass; more than `sinir` bytes of output
// fail ("önizleme için çok büyük") and nothing is returned.
Sonuc<std::string> doldur_bellege(const std::vector<fs::path>& kaynaklar, std::string bilesik,
                                  std::uint64_t sinir = pdf::sinir::kOnizlemeSiniri);

// An export session's composed file filled into `hedef` with the image pass, through the
// temporary file ".{name}.kolvex-yaziliyor" beside it, flushed and renamed over the target.
Sonuc<pdf::DoldurRaporu> doldur_dosyaya(const Oturum& oturum, const fs::path& hedef);

// A session's composed file filled into the Source store under `kimlik` (the partial file, then
// the store's size check and rename); returns the stored size.
Sonuc<std::uint64_t> depoya_doldur(const Oturum& oturum, const fs::path& depoKlasoru, std::string_view kimlik);

}  // namespace kolvex::iskeletli
