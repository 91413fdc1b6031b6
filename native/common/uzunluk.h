// Lengths as the user sees and types them. Records keep millimetres; the display unit (mm, cm or
// inch, chosen in the preferences) only changes what is shown and how typed text is read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kolvex::common {

enum class Birim { mm, cm, inc };

struct BirimBilgisi {
  Birim birim;
  std::string_view anahtar;  // "mm", "cm", "in": the value of the preference `birim`
  std::string_view kisa;     // "mm", "cm", "inç"
  std::string_view uzun;     // "Milimetre (mm)", …
  double mmBasina;
  int ondalik;  // decimals shown
};

const std::array<BirimBilgisi, 3>& unitTable();
const BirimBilgisi& birim_bilgisi(Birim b);
// The unit of a preference value; anything else is nothing.
std::optional<Birim> birim_oku(std::string_view anahtar);

// The number shown for a length (Turkish notation, no unit); `ince` shows two more decimals.
std::string formatLength(double mm, Birim b, bool ince = false);
// formatLength followed by a blank and the unit's short label, as messages carry lengths.
std::string uzunluk_yazisi(double mm, Birim b, bool ince = false);
// A length in the display unit with at most `enCokKesir` decimals and the label ("12,5 mm").
std::string uzunluk_kesirli(double mm, Birim b, int enCokKesir);

// The value an input box shows for a length, and the text it holds for it.
double toDisplayUnit(double mm, Birim b);
std::string girdi_metni(double mm, Birim b);
double fromDisplayUnit(double deger, Birim b);
// Typed text → millimetres, or nothing. When the text is the one the box shows for `mevcut`, the
// current value comes back unchanged, so a round trip through the display unit never drifts.
std::optional<double> parseLength(std::string_view metin, Birim b, std::optional<double> mevcut = std::nullopt);

// Millimetre input bounds shown in the display unit: the minimum rounded up and the maximum down
// at 3 decimals; the step scaled to the unit, at 3 decimals and at least 0.001.
struct GirdiSiniri {
  double enAz, enCok, adim;
};
GirdiSiniri girdi_siniri(double enAzMm, double enCokMm, double adimMm, Birim b);
// An arrow key on a length box: from the typed number when it differs from the current value,
// one step (ten with the coarse modifier) in `yon` (+1 or −1), clamped, at 4 decimals.
double ok_adimi(double mevcut, std::optional<double> yazilan, int yon, bool kaba, const GirdiSiniri& s);

}  // namespace kolvex::common
