// The engine's work behind the skeleton commands, run on a blocking thread by the bridge: the
// skeleton of a stored source, one page of it as its own PDF, and the three fills of a composed file (in memory, into a
// file the user keeps, into the Source store). Each opens its sources with the PDF reader, words every failure for the
// user and leaves no temporary file behind when it fails.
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

namespace kolvex::store {

namespace fs = std::filesystem;

// Candidates of at least this many bytes become placeholders in the skeletons handed out.
inline constexpr std::uint64_t kIskeletEsigi = 65536;

// Every source opened with the PDF reader, in the given order.
common::Sonuc<std::vector<pdf::Kaynak>> kaynaklari_ac(const std::vector<fs::path>& yollar);

// The skeleton of the PDF at `kaynak`, its placeholders numbered `kaynakNo`; `sifreliydi`, when
// given, learns whether the source was encrypted.
common::Sonuc<std::string> iskelet_cikar(const fs::path& kaynak, std::uint32_t kaynakNo, bool* sifreliydi = nullptr);

// Page `sayfa` (counted from 1) of the PDF at `kaynak` as a one-page PDF, its images reduced to
// previews past `enCok` pixels as the command asks for them: 0 keeps every image, 1 … 512 count
// as 512. Fails with "Geçersiz sayfa." for page 0; the output stops at 1 GiB like a fill in
// memory.
common::Sonuc<std::string> sayfa_cikar(const fs::path& kaynak, std::uint32_t sayfa, std::uint32_t enCok);
inline constexpr const char* kGecersizSayfa = "Geçersiz sayfa.";
inline constexpr std::uint32_t kEnKucukOnizleme = 512;

// A composed file filled in memory without the image pass; more than `sinir` bytes of output
// fail ("önizleme için çok büyük") and nothing is returned.
common::Sonuc<std::string> doldur_bellege(const std::vector<fs::path>& kaynaklar, std::string bilesik,
                                          std::uint64_t sinir = pdf::sinir::kOnizlemeSiniri);

// An export session's composed file filled into `hedef` with the image pass, written whole and
// flushed before it takes the target's place (yerine_yaz.h).
common::Sonuc<pdf::DoldurRaporu> doldur_dosyaya(const Oturum& oturum, const fs::path& hedef);

// A session's composed file filled into the Source store under `kimlik` (the partial file, then
// the store's size check and rename); returns the stored size.
common::Sonuc<std::uint64_t> depoya_doldur(const Oturum& oturum, const fs::path& depoKlasoru, std::string_view kimlik);

}  // namespace kolvex::store
