// Limits on images from outside: what a decoder may allocate and how many pages one file may give.
#pragma once

#include <cstdint>

namespace kolvex::labels::sinir {

// The most pixels of one TIFF image (the user is told "en çok 40 megapiksel").
inline constexpr std::uint64_t kTiffPikseli = 40'000'000;
// The most pixels of one PNG decoded for its alpha or palette (a header can claim any size).
inline constexpr std::uint64_t kPngPikseli = 100'000'000;
// JPEG kinds PDF readers cannot show are decoded and written again; the engine's decoder has its
// own limit of samples, this one is the pixels.
inline constexpr std::uint64_t kJpegPikseli = 100'000'000;
// The most directories read from one TIFF, and the largest single allocation libtiff may make.
inline constexpr int kTiffDizini = 1000;
inline constexpr std::int64_t kTiffBellek = std::int64_t{256} << 20;
// The most strips or tiles of one TIFF image.
inline constexpr std::uint64_t kTiffParca = 1'000'000;
// How many files a batch converts ahead of the one being added, and the most image workers.
inline constexpr std::size_t kIleriBakis = 8;
inline constexpr std::size_t kEnCokIsci = 4;

}  // namespace kolvex::labels::sinir
