// Every size, count and depth the engine limits, in one place. A limit that is reached either
// names itself in the error it causes or is documented here as stopping silently.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kolvex::pdf::sinir {

// Values may nest this many levels below the top value ("çok derin iç içe değer").
inline constexpr int kDegerDerinligi = 512;

// The first bytes searched for "%PDF-", and the last bytes searched for "startxref".
inline constexpr std::uint64_t kBaslikPenceresi = 1024;
inline constexpr std::uint64_t kSonPencere = 4096;

// Object windows start at 4 KiB and grow four-fold while the parse is incomplete.
inline constexpr std::uint64_t kNesnePenceresi = 4096;
inline constexpr std::uint64_t kXrefPenceresi = 65536;
inline constexpr std::uint64_t kEnBuyukPencere = 268435456;

// Parsing that ends in failure is budgeted: four times the file's size and 16 MiB more. Past
// that, an object is parsed only within its first kilobyte, so that no file (a run of "1 0 obj ("
// headers, a table whose every entry points into an endless string) can make opening or reading
// it cost more than a fixed multiple of its size.
inline constexpr std::uint64_t kBosaAyristirmaKati = 4;
inline constexpr std::uint64_t kBosaAyristirmaPayi = 16777216;
inline constexpr std::uint64_t kButceSonrasiPencere = 1024;

// Cross-reference sections: at most this many distinct offsets are followed (/Prev loops).
inline constexpr std::size_t kXrefBolumu = 10000;
// Bytes read at a section's offset to tell a classic table from a stream.
inline constexpr std::uint64_t kXrefYoklama = 64;

// The object table never holds more entries than the file has bytes: a compressed
// cross-reference stream cannot make the table grow beyond the file's real size.
inline constexpr std::uint64_t kBaytBasinaGiris = 1;

// Rebuild scan: 4 MiB windows overlapping by 32 bytes; a skip that lands within 64 bytes of the
// window's end starts the next window there.
inline constexpr std::uint64_t kTaramaPenceresi = 4194304;
inline constexpr std::uint64_t kTaramaOrtusmesi = 32;
inline constexpr std::uint64_t kTaramaPayi = 64;

// Looking for a misplaced object around its table offset: 8 KiB starting 4 KiB before it.
inline constexpr std::uint64_t kYakinArama = 8192;
inline constexpr std::uint64_t kYakinGeri = 4096;

// "endstream" must follow the data within this many bytes to confirm /Length.
inline constexpr std::uint64_t kEndstreamYoklama = 64;
// Searching for "endstream": 1 MiB steps, windows 16 bytes longer so the keyword is never split.
inline constexpr std::uint64_t kEndstreamAdimi = 1048576;
inline constexpr std::uint64_t kEndstreamPenceresi = 1048592;

// Object streams: at most 32 decoded streams and 256 MiB of decoded data are kept; one object
// stream decodes to at most 256 MiB (the rest of a larger one is not read). Its header's pairs
// (8 bytes each) are read only within /First and up to /N, and only as many as fit beside the
// data within those 256 MiB: the objects of later pairs are silently not found.
inline constexpr std::size_t kNesneAkisiOnbellegi = 32;
inline constexpr std::uint64_t kNesneAkisiOnbellekBayti = 268435456;
inline constexpr std::uint64_t kNesneAkisiBayti = 268435456;

// Resolving one object may need others (an indirect /Length, the object stream that holds it):
// at most this many resolutions are nested ("başvuru zinciri çok derin").
inline constexpr int kCozumDerinligi = 32;

// Flate: a 32 KiB output buffer; output stops silently after 1 GiB.
inline constexpr std::size_t kFlateTamponu = 32768;
inline constexpr std::uint64_t kFlateCiktisi = 1073741824;

// Raw stream data is read and copied in 1 MiB pieces.
inline constexpr std::uint64_t kAkisParcasi = 1048576;

// File reads go through one buffer, refilled 64 KiB at a time while reading goes on forward:
// enough for hundreds of small objects read one after another. A jump elsewhere (an object after
// a large stream, the /Length check at a stream's end) reads only 4 KiB.
inline constexpr std::size_t kOkumaTamponu = 65536;
inline constexpr std::uint64_t kAtlamaOkumasi = 4096;

// Page tree: deeper than this fails ("sayfa ağacı çok derin").
inline constexpr int kSayfaAgaciDerinligi = 255;

// Writing: output goes through a 1 MiB buffer; a fill held in memory stops at 1 GiB ("önizleme
// için çok büyük").
inline constexpr std::size_t kCiktiTamponu = 1048576;
inline constexpr std::uint64_t kOnizlemeSiniri = 1073741824;

// Skeletons: a stream reachable only through /PieceInfo becomes a placeholder from this many bytes
// (the placeholder itself is about that long); identical-looking candidates are compared in 1 MiB
// slices, once a hash of their first 64 KiB has not already told them apart (a file of a thousand
// scans of one size would otherwise compare every page with every earlier one).
inline constexpr std::uint64_t kOzelVeriEsigi = 65;
inline constexpr std::uint64_t kKarsilastirmaDilimi = 1048576;
inline constexpr std::uint64_t kOnIzBayti = 65536;

// Colour spaces are followed through at most this many levels.
inline constexpr int kRenkDerinligi = 5;

// Images are decoded whole: at most this many samples (width × height × components) at once
// ("çok büyük"). A progressive JPEG of more scans than this is refused.
inline constexpr std::uint64_t kResimOrnegi = 300000000;
inline constexpr int kJpegTaramasi = 500;

// The image pass: the working memory its jobs in flight may hold together, by their estimate
// (data read, samples decoded and resampled, encodings). A job estimated above it runs alone.
inline constexpr std::uint64_t kResimGecisiBellegi = 2147483648;

// Content streams: an operator takes at most this many operands (an inline image's dictionary at
// most this many entries); forms and tiling patterns are walked into at most this many levels deep.
// An inline image whose length its dictionary does not tell ends at the first "EI" between white
// space that is followed by this many bytes of text (binary data would not be).
inline constexpr std::size_t kIslenenSayisi = 65536;
inline constexpr int kFormDerinligi = 12;
inline constexpr std::size_t kSatirIciResimYoklama = 32;

// Repair warnings kept with a document; later ones are dropped.
inline constexpr std::size_t kUyari = 100;

}  // namespace kolvex::pdf::sinir
