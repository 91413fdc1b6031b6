// The tokenizer. It works on a window of the file and is told whether the window ends at the real
// end of the file (`son`). Running out of bytes in a window that is not final is *incomplete*: a
// result without a text, after which the caller reads a larger window and starts again. Running
// out of bytes in a final window is a syntax error like any other. Callers rely on the two never
// being confused, and on incomplete being cheap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/sonuc.h"
#include "pdf/deger.h"

namespace kolvex::pdf {

// A syntax error's text, or none for incomplete.
struct SozHata {
  const char* metin = nullptr;
  bool eksik() const { return metin == nullptr; }
};
template <class T>
using AyrSonuc = common::Sonuc<T, SozHata>;

inline common::Basarisiz<SozHata> eksik() { return {SozHata{}}; }
inline common::Basarisiz<SozHata> soz_hatasi(const char* metin) { return {SozHata{metin}}; }

inline constexpr const char* kDosyaSonu = "beklenmeyen dosya sonu";

// White space is NUL, TAB, LF, FF, CR and SPACE; delimiters are % ( ) / < > [ ] { }.
bool bosluk_mu(unsigned char c);
bool ayirac_mi(unsigned char c);
// A hex digit's value, or -1.
int onaltilik(unsigned char c);

struct Ayr {
  std::string_view bayt;
  std::size_t konum = 0;
  bool son = true;

  // Skips white space and comments.
  common::Sonuc<void, SozHata> atla();
  // The longest run of bytes that are neither white space nor delimiters (possibly empty).
  AyrSonuc<std::string_view> kelime();
  // Whether `metin` follows at the position.
  AyrSonuc<bool> baslar(std::string_view metin);
  // Right after the integer `no`: reads "G R" and returns the reference, or restores the position.
  AyrSonuc<std::optional<Ref>> ref_dene(std::uint32_t no);
  // One value at nesting depth `derinlik`, with its offsets.
  AyrSonuc<Ogeli> deger(int derinlik);

 private:
  // A value that is not an array or dictionary, starting at `bas`; none when one opens there.
  AyrSonuc<std::optional<Deger>> tekil(std::size_t bas);
};

// `N G obj value` and, after a dictionary, an optional `stream` keyword.
struct NesneBasi {
  std::uint32_t no = 0;
  std::uint16_t kusak = 0;
  std::size_t bas = 0;  // the value's span in the parsed bytes
  std::size_t son = 0;
  Deger deger;  // offsets relative to `bas`
  bool akis = false;
  std::size_t veri_bas = 0;  // first stream data byte
};
AyrSonuc<NesneBasi> nesne_basi_ayristir(std::string_view bayt, bool son);

// A word as a signed 64-bit integer: an optional sign, then decimal digits only.
std::optional<std::int64_t> tam(std::string_view kelime);
// A word made only of digits, signs and dots is a real: its decimal value, or 0.0 if it has none.
std::optional<double> gercek(std::string_view kelime);
// A name's bytes with `#xx` escapes resolved; any other `#` stays.
std::string ad_coz(std::string_view bayt);
// Given the position of an `obj` keyword, the start of the `N G ` header in front of it.
std::optional<std::size_t> baslik_basi(std::string_view bayt, std::size_t obj);

}  // namespace kolvex::pdf
