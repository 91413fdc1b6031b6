// PDF values as the engine passes them around. Every array element and dictionary entry keeps the
// byte offsets of its source text in the buffer it was parsed from, so writers copy the source
// bytes of an entry instead of printing the value back out. Strings are never decoded: only
// where they start and end is known. Values own their names and lists; nothing points back into
// the parsed buffer except those offsets, which are plain numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/sonuc.h"
#include "pdf/hata.h"

namespace kolvex::pdf {

struct Ref {
  std::uint32_t no = 0;
  std::uint16_t kusak = 0;
  friend bool operator==(const Ref&, const Ref&) = default;
};

struct Ogeli;
struct Oge;
using Dizi = std::vector<Ogeli>;
using Sozluk = std::vector<Oge>;  // entries in source order; duplicate keys kept

// One value. The kind's number is its tag: 0 null … 8 reference.
class Deger {
 public:
  enum class Tur : std::uint8_t { Bos, Mantik, Tam, Gercek, Ad, Metin, Dizi, Sozluk, Ref };
  struct MetinYeri {};  // a string: recognised, neither decoded nor stored

  Deger() = default;
  static Deger mantik(bool b);
  static Deger tamsayi(std::int64_t n);
  static Deger gercek(double d);
  static Deger ad(std::string a);
  static Deger metin();
  static Deger dizi(Dizi d);
  static Deger sozluk(Sozluk s);
  static Deger ref(Ref r);

  Tur tur() const { return static_cast<Tur>(v_.index()); }
  std::optional<bool> mantik() const;
  std::optional<std::int64_t> tam() const;
  std::optional<double> sayi() const;  // an integer or a real
  const std::string* ad() const;
  const Dizi* dizi() const;
  const Sozluk* sozluk() const;
  std::string* ad();
  Dizi* dizi();
  Sozluk* sozluk();
  std::optional<Ref> ref() const;

 private:
  struct Kur {};
  template <class T>
  Deger(Kur, T&& t) : v_(std::forward<T>(t)) {}
  std::variant<std::monostate, bool, std::int64_t, double, std::string, MetinYeri, Dizi, Sozluk, Ref> v_;
};

// One array element: the value and its text's offsets (end exclusive).
struct Ogeli {
  Deger deger;
  std::size_t bas = 0;
  std::size_t son = 0;
};

// One dictionary entry. Its whole source text `/Key value` is [anahtar_bas, son).
struct Oge {
  std::string anahtar;  // decoded, without the slash
  Deger deger;
  std::size_t bas = 0;          // value start
  std::size_t son = 0;          // value end
  std::size_t anahtar_bas = 0;  // the key's slash
};

// Defined once the element types are complete.
inline Deger Deger::mantik(bool b) { return Deger(Kur{}, b); }
inline Deger Deger::tamsayi(std::int64_t n) { return Deger(Kur{}, n); }
inline Deger Deger::gercek(double d) { return Deger(Kur{}, d); }
inline Deger Deger::ad(std::string a) { return Deger(Kur{}, std::move(a)); }
inline Deger Deger::metin() { return Deger(Kur{}, MetinYeri{}); }
inline Deger Deger::dizi(Dizi d) { return Deger(Kur{}, std::move(d)); }
inline Deger Deger::sozluk(Sozluk s) { return Deger(Kur{}, std::move(s)); }
inline Deger Deger::ref(Ref r) { return Deger(Kur{}, r); }

// The stream data of an encrypted document: `uzunluk` bytes in the file, decrypted with the key
// of object `no` generation `kusak`.
struct SifreliVeri {
  std::uint64_t uzunluk = 0;
  std::uint32_t no = 0;
  std::uint16_t kusak = 0;
};

// Where a stream's data lies in the file. `uzunluk` is the length the reader hands out: for
// encrypted data (`sifre`), the length once decrypted.
struct AkisYeri {
  std::uint64_t ofset = 0;
  std::uint64_t uzunluk = 0;
  std::optional<SifreliVeri> sifre;
};

// One indirect object as read from a file. `deger`'s offsets are relative to `ham`, the raw text
// of the value (for a stream, of its dictionary), so the window it was read from can be dropped.
struct Nesne {
  std::optional<AkisYeri> akis;
  std::string ham;
  Deger deger;
  std::uint32_t no = 0;
  std::uint16_t kusak = 0;

  const Sozluk* sozluk() const { return deger.sozluk(); }
};

// The source text of an entry, of its value, of an element; `metin` is the parsed buffer.
inline std::string_view oge_metni(std::string_view metin, const Oge& o) {
  return metin.substr(o.anahtar_bas, o.son - o.anahtar_bas);
}
inline std::string_view deger_metni(std::string_view metin, const Oge& o) { return metin.substr(o.bas, o.son - o.bas); }
inline std::string_view deger_metni(std::string_view metin, const Ogeli& o) {
  return metin.substr(o.bas, o.son - o.bas);
}

// Parses one value from a complete buffer (a copied raw text).
common::Sonuc<Deger, Hata> govde_ayristir(std::string_view bayt);

// The value of the first entry whose key equals `anahtar`, or none.
const Deger* al(const Sozluk& s, std::string_view anahtar);
// True if `d` is the name `ad`.
bool ad_mi(const Deger* d, std::string_view ad);
// The key's value as an integer: integers as they are, reals truncated toward zero with
// saturation (NaN gives 0); anything else, or no such key, gives `varsayilan`.
std::int64_t sayi(const Sozluk& s, std::string_view anahtar, std::int64_t varsayilan);
// Equality for filter lists and similar small values: names by bytes, integers by value, arrays
// pairwise, and a one-element array equals its element. Reals and strings are never equal; two
// absent values are.
bool ayni_deger(const Deger* a, const Deger* b);
// A stream dictionary's identity: the source text of every entry but /Length, each followed by a
// space. Equal identities and equal data make two streams the same stream.
std::string sozluk_anahtari(std::string_view metin, const Sozluk& s);

// The skeleton placeholder mark /KVIskelet [source object …]: the first two numbers when the
// first entry with that key is well formed.
struct Isaret {
  std::int64_t kaynak = 0;  // ≥ 0
  std::int64_t nesne = 0;   // > 0
};
std::optional<Isaret> isaret(const Sozluk& s);

}  // namespace kolvex::pdf
