// Page thumbnails. A page is extracted alone with its images reduced past kKucukResimSiniri
// pixels (so a page of large photographs decodes little more than the thumbnail needs) and drawn
// with its longer side at kKucukKenar pixels; small pages are enlarged. A job keeps the PNG of
// its first page in its source record (`thumbnails`, as a data address), so the jobs list shows
// it without opening the PDF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "render/cizici.h"

namespace kolvex::workspace {

inline constexpr double kKucukKenar = 220;
inline constexpr std::uint64_t kKucukResimSiniri = 512;
inline constexpr const char* kOnizlemeOlusturulamadi = "Önizleme oluşturulamadı.";

// Page `sayfa` (from 1) of the PDF at `kaynak`, drawn as a thumbnail. Failures are worded for the
// user.
common::Sonuc<render::Goruntu> kucuk_cizim(const std::filesystem::path& kaynak, int sayfa);

// Whether a source of `boyut` bytes and `sayfa` pages is previewed through a light copy made of
// page pictures: more than 12 MiB in all and more than 3 MiB a page.
bool needsPreviewProxy(std::uint64_t boyut, std::uint64_t sayfa);

// The `thumbnails` of a job whose PDF is at `kaynak` with `sayfa` pages: the first page's PNG as
// a "data:image/png;base64,…" address, or none for a source previewed through a light copy. A
// page that cannot be drawn leaves the list empty; the job is added all the same.
nlohmann::json eklemeKucukResmi(const std::filesystem::path& kaynak, std::uint64_t sayfa);

}  // namespace kolvex::workspace
