// Builds small PDF files for tests from text pieces: objects are appended as text, and the
// cross-reference tables, streams' /Length values and startxref are computed from where the
// pieces landed. A fixture is a correct file with one fault put in by hand.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvex::deneme {

std::string sikistir(std::string_view veri);  // zlib format

class PdfYapici {
 public:
  explicit PdfYapici(std::string_view surum = "1.7");

  // "N G obj\n{govde}\nendobj\n"
  PdfYapici& nesne(std::uint32_t no, std::string_view govde, std::uint16_t kusak = 0);
  // A stream with dictionary entries `sozluk` (without << >>) and a computed /Length, unless
  // `uzunluk` gives the text to write instead.
  PdfYapici& akis(std::uint32_t no, std::string_view sozluk, std::string_view veri,
                  std::optional<std::string> uzunluk = std::nullopt);
  // An object stream holding `nesneler` (number, value text), Flate-compressed.
  PdfYapici& nesne_akisi(std::uint32_t no, const std::vector<std::pair<std::uint32_t, std::string>>& nesneler);
  PdfYapici& ham(std::string_view metin);

  // A classic table for `nolar` (every object defined so far when empty), the trailer with
  // /Size and `trailer` entries, startxref and %%EOF. Offsets are moved by `kayma`. Returns the
  // table's offset.
  std::uint64_t xref(std::string_view trailer, std::vector<std::uint32_t> nolar = {}, std::int64_t kayma = 0);
  // A cross-reference stream object `no` with entries for `nolar` (every object when empty):
  // type 1 for objects in the file, type 2 for objects put into an object stream; then
  // startxref. Returns its offset.
  std::uint64_t xref_akisi(std::uint32_t no, std::string_view sozluk, std::vector<std::uint32_t> nolar = {},
                           bool startxref = true);
  // Lists object `no` as compressed in stream `akis` at `sira`, wherever it really is.
  PdfYapici& akista_goster(std::uint32_t no, std::uint32_t akis, std::uint32_t sira);

  std::uint64_t ofset(std::uint32_t no) const { return ofsetler_.at(no); }
  std::uint64_t boy() const { return metin.size(); }

  std::string metin;

 private:
  std::map<std::uint32_t, std::uint64_t> ofsetler_;                          // latest definition
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> akista_;  // (stream, index)
};

// Catalog 1, page tree 2 and `sayfa` pages from object 3 on, each with its MediaBox.
PdfYapici basit_belge(int sayfa = 1);
// The same with a classic table and trailer: a sound file.
std::string saglam_belge(int sayfa = 1);
// Catalog 1, page tree 2 (MediaBox 200 × 100), page 3 drawing stream 4, page 5 drawing streams
// 6 and 4; an incremental update then deletes object 4, which both pages still name.
std::string icerigi_silinmis_belge();

}  // namespace kolvex::deneme
