// Kaynak: the random-access reader of one PDF file, on disk or in memory. Opening finds the
// cross-reference information (or rebuilds it by scanning the file when it is damaged); after
// that, objects are read one at a time by number and stream data is read, copied or decoded in
// pieces, so nothing is ever loaded whole. A Kaynak is used by one thread at a time.
//
//   auto k = pdf::Kaynak::dosyadan("is.pdf");             // or Kaynak::bellekten(bytes)
//   if (!k) return k.hata();                              // pdf::Hata: Io, Sifreli, … or Bozuk
//   for (const pdf::Sayfa& s : *k->sayfalar()) { auto sayfa = k->sayfa_nesnesi(s); ... }
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/hata.h"

namespace kolvex::pdf {

// One entry of the object table: in the file at an offset, or compressed in an object stream.
// (`Serbest`, a free entry, exists only while cross-reference sections are merged.)
struct Dosyada {
  std::uint64_t ofset = 0;
  std::uint16_t kusak = 0;
};
struct Akista {
  std::uint32_t akis = 0;  // the object stream's number
  std::uint32_t sira = 0;  // index within it
};
struct Serbest {};
using Giris = std::variant<Dosyada, Akista, Serbest>;

// A key with the exact source text of its value: trailer keys (Root, Info, ID, Encrypt),
// inherited page attributes.
struct MetinOge {
  std::string anahtar;
  std::string metin;
};

// Damage that the reader repaired, with where it was met; kept with the document.
struct Uyari {
  std::optional<std::uint64_t> konum;
  std::string metin;
};

// Bytes read at an offset; `son` tells whether they reach the end of the file. The bytes stay
// valid as long as the window and its Kaynak live, whatever is read afterwards.
class Pencere {
 public:
  Pencere(std::string_view bayt, bool son, std::shared_ptr<const std::string> depo = nullptr)
      : son(son), depo_(std::move(depo)), bayt_(bayt) {}
  std::string_view bayt() const { return bayt_; }
  bool son = false;

 private:
  std::shared_ptr<const std::string> depo_;  // the buffer the bytes lie in, when it is not the Kaynak's own
  std::string_view bayt_;
};

// Receives stream data piece by piece; answers whether it wants more.
enum class Devam : std::uint8_t { Evet, Dur };
using Alici = std::function<common::Sonuc<Devam, Hata>(std::string_view parca)>;

// A page of the page tree, in document order, with the attributes it inherits from its
// ancestors (/MediaBox, /CropBox, /Resources, /Rotate) and does not set itself: key and the
// source text of the nearest ancestor's value.
// A page dictionary written directly inside its parent's /Kids has no number of its own: `ref` is
// then the parent's, and `icerde` holds the dictionary as an object of that number.
struct Sayfa {
  Ref ref;
  std::vector<MetinOge> miras;
  std::shared_ptr<const Nesne> icerde;
};

inline constexpr const char* kKatalogYok = "katalog (Root) yok";

class Kaynak {
 public:
  static common::Sonuc<Kaynak, Hata> dosyadan(const std::filesystem::path& yol);
  static common::Sonuc<Kaynak, Hata> bellekten(std::string bayt);

  Kaynak(Kaynak&&) noexcept;
  Kaynak& operator=(Kaynak&&) noexcept;
  ~Kaynak();

  std::uint64_t uzunluk() const;
  const std::string& surum() const;  // "1.7"
  bool yeniden_kuruldu() const;      // the object table came from scanning the file
  const std::vector<MetinOge>& trailer() const;
  // The object table in ascending object number.
  const std::vector<std::pair<std::uint32_t, Giris>>& tablo() const;
  const Giris* giris(std::uint32_t no) const;
  const std::vector<Uyari>& uyarilar() const;
  // The document was encrypted (with permission flags only) and is read decrypted; the object
  // that holds its encryption dictionary, which no output carries on.
  bool sifreliydi() const;
  std::optional<std::uint32_t> sifre_nesnesi() const;

  // One object by number. A number the table lacks names the null object (with a warning), as
  // a reference to an object that does not exist does; an object that exists but cannot be read
  // is an error.
  common::Sonuc<Nesne, Hata> nesne(std::uint32_t no);
  // The catalog's object number (the trailer's /Root).
  common::Sonuc<std::uint32_t, Hata> kok();
  common::Sonuc<std::vector<Sayfa>, Hata> sayfalar();
  // The page's dictionary object, wherever it is written.
  common::Sonuc<Nesne, Hata> sayfa_nesnesi(const Sayfa& s);

  // Reads min(length − offset, n) bytes at the offset.
  common::Sonuc<Pencere, Hata> pencere(std::uint64_t ofset, std::uint64_t n);
  common::Sonuc<std::string, Hata> veri_oku(std::uint64_t ofset, std::uint64_t n);
  // Hands a stream's data as the file holds it (decrypted when the document is encrypted, not
  // decoded) to `alici`, exactly `yer.uzunluk` bytes in pieces of at most 1 MiB; or all of it.
  common::Sonuc<void, Hata> kopyala(const Alici& alici, const AkisYeri& yer);
  common::Sonuc<std::string, Hata> ham_veri(const AkisYeri& yer);
  // A stream's data decoded by its /Filter and /DecodeParms: whole, or piece by piece.
  common::Sonuc<std::string, Hata> akis_coz(const Sozluk& sozluk, AkisYeri yer);
  common::Sonuc<void, Hata> akis_coz(const Sozluk& sozluk, AkisYeri yer, const Alici& alici);

  struct Ic;

 private:
  explicit Kaynak(std::unique_ptr<Ic> ic);
  std::unique_ptr<Ic> ic_;
};

// The page count a page-tree node contributes: 1 for a page (or anything that is not a
// dictionary with /Type /Pages or /Kids), else its /Count clamped at 0 (0 when missing).
std::int64_t sayfa_adedi(const Nesne& n);

}  // namespace kolvex::pdf
