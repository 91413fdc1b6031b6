// The keys of the layout settings record, one row each: its kind, the value a new job holds, the
// stored spellings of a choice with the enum they read as, the allowed range and the message of
// the check, and the field of the typed view that reads it. A new job's record (`defaultSettings`),
// the check (`validateSettings`), the typed reader (`ayar_oku`) and the corrections of the fit
// diagnosis all work from these rows; the interface's list of key names is checked against them.
// Keys the record carries for others (marks, labels, variable data) have rows when a new job
// writes them or the check looks at them.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "imposition/ayar.h"

namespace kolvex::imposition {

enum class Tur { sayi, tamsayi, mantik, secim, metin, nesne, liste };

// How the check treats a missing key (or null, the only way a stored record leaves one out).
enum class Bulunma {
  serbest,  // not checked here (or only by the row's own check)
  zorunlu,  // must be there with an allowed value
  istege,   // may be missing; when there, its value must be allowed
};

// A stored spelling of a choice and the enum value it reads as (the enum's underlying number).
struct Secenek {
  std::string_view ad;
  int deger;
};

// The typed view's field of a row, read and written as a number: a bool as 0/1, a choice as its
// enum value.
struct Erisim {
  double (*oku)(const Ayar&) = nullptr;
  void (*yaz)(Ayar&, double) = nullptr;
};
template <auto Uye>
constexpr Erisim erisim() {
  using T = std::remove_cvref_t<decltype(std::declval<Ayar&>().*Uye)>;
  return {[](const Ayar& a) {
            if constexpr (std::is_enum_v<T>)
              return static_cast<double>(static_cast<int>(a.*Uye));
            else
              return static_cast<double>(a.*Uye);
          },
          [](Ayar& a, double v) {
            if constexpr (std::is_enum_v<T>)
              a.*Uye = static_cast<T>(static_cast<int>(v));
            else if constexpr (std::is_same_v<T, bool>)
              a.*Uye = v != 0;
            else
              a.*Uye = static_cast<T>(v);
          }};
}

// A default: a number, a bool, a stored spelling or string, or a value too big to spell here.
using Varsayilan = std::variant<std::monostate, double, bool, std::string_view, json (*)()>;

struct AyarAnahtari {
  std::string_view ad;
  Tur tur;
  Varsayilan varsayilan{};  // what the reader takes when the key is missing or of another kind
  bool yeniIste = true;     // a new job's record holds the default
  std::span<const Secenek> secenekler{};
  Erisim alan{};
  Bulunma bulunma = Bulunma::serbest;
  double enAz = -std::numeric_limits<double>::infinity();
  double enCok = std::numeric_limits<double>::infinity();
  bool enAzHaric = false;       // the lower bound itself is refused
  double kat = 0;               // a whole number must be a multiple of this (0: any)
  bool uzunluk = false;         // a length in mm: the message states the upper bound in the display unit
  std::string_view ileti{};     // the message when the value is not allowed
  std::string_view ustIleti{};  // the message above `enCok`, when it has one of its own ("{}": the bound)
  // A check of the row's own in place of the above: its message, or empty when the record passes.
  std::string_view (*denetim)(const json& ayarlar) = nullptr;
};

// Every row, the checked ones in the order of the checks (the messages come out in that order).
std::span<const AyarAnahtari> ayar_anahtarlari();
const AyarAnahtari* ayar_anahtari(std::string_view ad);

// The enum value of a choice's stored spelling.
std::optional<int> secim_degeri(const AyarAnahtari& r, std::string_view ad);
// The stored spelling of an enum value (the first one listed, never an alias).
std::string_view secim_adi(const AyarAnahtari& r, int deger);

// A key's value as the typed view reads it: the record's when it is of the row's kind (a choice
// spelt as the row allows), else the row's default; a bool as 0/1, a choice as its enum value.
std::optional<double> okunan_deger(const AyarAnahtari& r, const json& ayarlar);
// The same by key name for the readers of other views (0 when the key has neither), and a
// choice as its stored spelling.
double ayar_sayisi(const json& ayarlar, std::string_view ad);
std::string_view ayar_secimi(const json& ayarlar, std::string_view ad);

}  // namespace kolvex::imposition
