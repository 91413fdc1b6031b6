// The pieces every PDF writer of the engine shares (the skeleton writer, the filler, the page
// extractor): the header lines, a stream dictionary written again with a new /Length, raw stream
// data copied from a source, the placeholder line and the cross-reference table with its trailer.
// Each writes through a `Sayan`, whose running total gives the offsets.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"
#include "pdf/sayan.h"

namespace kolvex::pdf {

// One line of the cross-reference table, in the order objects were written.
struct XrefGirdisi {
  std::uint32_t no = 0;
  std::uint16_t kusak = 0;
  std::uint64_t ofset = 0;
};

// "%PDF-{surum}\n" and the comment line of four bytes above 127 that marks the file as binary.
common::Sonuc<void, std::error_code> baslik_yaz(Sayan& s, std::string_view surum);

// Cross-reference streams and object streams: never written, since every object is written
// directly and the table is classic.
bool yapi_akisi_mi(const Nesne& n);

// The source text of every entry, each followed by one space, except /Length, the skeleton keys
// (/KVKucult, /KVIskelet, /KVSikistir) and the keys in `atilan`. `metin` is the text the entries'
// offsets refer to.
common::Sonuc<void, std::error_code> ogeleri_yaz(Sayan& s, std::string_view metin, const Sozluk& ogeler,
                                                 std::span<const std::string_view> atilan = {});

// "<<", the entries as `ogeleri_yaz` writes them, each added pair as "/Key value ", then
// "/Length {uzunluk}>>".
common::Sonuc<void, std::error_code> sozluk_degistir(Sayan& s, std::string_view metin, const Sozluk& ogeler,
                                                     std::uint64_t uzunluk,
                                                     std::span<const std::string_view> atilan = {},
                                                     std::span<const MetinOge> eklenen = {});

// The content of a placeholder stream: "%KVISKELET {kaynak} {nesne}\n".
std::string yer_tutucu(std::int64_t kaynakNo, std::int64_t nesneNo);

// Why copying stream data failed: the output refused it (a system error), or the source could not
// give it (a reader error, or "akış dosya sonunda kesik" when the file ends first). Writers word
// the two differently, so they are kept apart.
using AktarimHatasi = std::variant<std::error_code, Hata>;

// Copies `yer` of `k`'s bytes to the output in 1 MiB pieces, never holding more.
common::Sonuc<void, AktarimHatasi> veri_aktar(Kaynak& k, AkisYeri yer, Sayan& s);

// For the writers that fail with the engine's error (the skeleton writer, the page extractor): an
// output's refusal is an Io error, a source's failure stays what it is.
Hata hataya(const AktarimHatasi& h);
common::Sonuc<void, Hata> hataya(const common::Sonuc<void, std::error_code>& y);

// "xref", the subsection of object 0, one subsection per run of consecutive numbers, then the
// trailer with /Size and every pair of `trailer` except Encrypt, startxref and %%EOF.
common::Sonuc<void, std::error_code> xref_yaz(Sayan& s, const std::vector<XrefGirdisi>& girdiler,
                                              const std::vector<MetinOge>& trailer);

}  // namespace kolvex::pdf
