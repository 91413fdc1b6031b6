// The image recompression pass of the filler. The interface asks, in a placeholder's dictionary
// (or any stream's), for an image to be downsampled (/KVKucult [width height components]) or a
// Flate stream to be recompressed (/KVSikistir components); the pass does it on the real data
// before the filler writes anything, and keeps a change only when it makes the file smaller.
// Whether an image can be treated faithfully is decided here, whatever the request says: 16-bit
// and 1-bit images, masks, palettes, spot colours and unusual /Decode arrays are skipped, each
// counted under its reason.
//
//   auto islenmis = pdf::isle_on_gecis(bilesik, kaynaklar, gecis, rapor);  // before writing
//   if (!islenmis) return islenmis.hata();
//   // islenmis->at(no): what to write for object `no` instead of its own data
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/sonuc.h"
#include "pdf/akis.h"
#include "pdf/doldur.h"
#include "pdf/kaynak.h"
#include "pdf/resim.h"

namespace kolvex::pdf {

// Recompressing a Flate stream losslessly. `bilesen` > 0 also tries PNG prediction, which needs
// the data to be exactly bilesen × genislik × yukseklik bytes and the stream to have no
// /DecodeParms. `sinir`: inflating further than this leaves the stream as it is.
struct SikistirIsi {
  int bilesen = 0;
  std::uint64_t genislik = 0;
  std::uint64_t yukseklik = 0;
  bool ayarsiz = false;
  std::uint64_t sinir = 0;
};

using IsTuru = std::variant<resim::KucultIsi, SikistirIsi>;

// The job a stream's dictionary asks for, or none (no request, or data the pass does not read).
// `sinir` of a recompression is left at the engine's inflate limit; the pass narrows it. `bul`
// resolves sizes given as references.
std::optional<IsTuru> is_turu(const Sozluk& sozluk, const DegerBul& bul);

// For a downsampling job: why the image cannot be downsampled faithfully, or none. `bul` resolves
// references of the composed file.
std::optional<std::string> uygunsuzluk(const Sozluk& sozluk, const resim::KucultIsi& is, const DegerBul& bul);
// For a soft mask paired with its image: the mask's own reason, or none.
std::optional<std::string> maske_uygunsuzlugu(const Sozluk& sozluk, const resim::KucultIsi& is, const DegerBul& bul);
// Narrows a recompression: prediction only for an 8-bit image whose colour space has the
// requested components; inflating capped by what the image's rows can hold.
void sikistirmayi_daralt(const Sozluk& sozluk, SikistirIsi& is, const DegerBul& bul);

// A recompression that found nothing shorter has no data.
struct SikistirSonucu {
  std::string veri;
  bool png = false;
};
using IsSonucu = std::variant<common::Sonuc<resim::KucultSonucu, std::string>, std::optional<SikistirSonucu>>;

IsSonucu isi_yap(std::string_view veri, const IsTuru& is);

// What the filler writes for one object: the new data (in memory, or in a file of the temporary
// folder that the filler deletes once copied), the dictionary keys dropped and the entries added.
struct Islenmis {
  std::variant<std::string, std::filesystem::path> veri;
  std::uint64_t uzunluk = 0;
  std::vector<std::string> atilan;
  std::vector<MetinOge> eklenen;
};

// The whole pass over `bilesik`: fills report items of the image pass in `rapor` and returns the
// objects it changed. Fails with a reader error or a placeholder that does not match while the
// data is read, a temporary file that cannot be written, or "iş sonucu" when a worker failed.
common::Sonuc<std::map<std::uint32_t, Islenmis>, DolumHatasi> isle_on_gecis(Kaynak& bilesik,
                                                                            std::span<Kaynak> kaynaklar,
                                                                            const GecisAyari& gecis,
                                                                            DoldurRaporu& rapor);

// Workers for a pass: the option, or (0) the processors but one; always 1 … 4.
unsigned isci_sayisi(unsigned istenen);

}  // namespace kolvex::pdf
