// Every limit on the files variable data is read from, in one place. A table from outside never
// costs more than these, whatever its file claims; past one, reading fails with the limit's
// message (never a silently shortened table).
#pragma once

#include <cstddef>
#include <cstdint>

namespace kolvex::vdp::sinir {

// A data file as it arrives (text or workbook).
inline constexpr std::uint64_t kDosyaBaytlari = 256ull << 20;

// All parts of a workbook decompressed together: a zip bomb stops here.
inline constexpr std::uint64_t kAcilmisBaytlar = 1ull << 30;

// Rows and cells of one table or sheet. Copies are at most 100000; the table may hold more
// records than are printed, but not without end.
inline constexpr std::size_t kSatirlar = 1000000;
inline constexpr std::size_t kHucreler = 20000000;

// Columns of one row; a sheet's column letters go no further (XFD).
inline constexpr std::size_t kSutunlar = 16384;

// Shared strings of one workbook, and sheets of one workbook.
inline constexpr std::size_t kOrtakMetinler = 4000000;
inline constexpr std::size_t kSayfalar = 1024;

// Barcodes: the shared cache keeps the last results; a job of at least kBarkodIsciEsigi new
// symbols is generated in up to kBarkodIscileri workers over chunks of kBarkodParcasi (also how
// often progress is told in one thread).
inline constexpr std::size_t kBarkodOnbellegi = 3000;
inline constexpr std::size_t kBarkodIsciEsigi = 300;
inline constexpr std::size_t kBarkodParcasi = 200;
inline constexpr std::size_t kBarkodIscileri = 8;

// The messages of the limits above, with the limit in the hole.
inline constexpr const char* kDosyaIletisi = "Veri dosyası çok büyük: en çok {} MB okunur.";
inline constexpr const char* kAcilmisIletisi = "Excel dosyası açıldığında çok büyük: en çok {} MB okunur.";
inline constexpr const char* kSatirIletisi = "Tabloda çok fazla satır var: en çok {} satır okunur.";
inline constexpr const char* kHucreIletisi = "Tabloda çok fazla hücre var: en çok {} hücre okunur.";
inline constexpr const char* kSutunIletisi = "Tabloda çok fazla sütun var: en çok {} sütun okunur.";

}  // namespace kolvex::vdp::sinir
