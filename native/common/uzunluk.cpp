/*
 * Conversions between stored millimetres and the display unit. The three-row table is indexed by
 * the enum value, so its row order must follow Birim: mm, cm, inc. Shown values go through the
 * rounding of sayi.h. Typed text is read with a comma allowed as the decimal point, then converted
 * back and rounded to 4 decimals of a millimetre. Input bounds and arrow-key steps are derived in
 * the display unit.
 */
#include "common/uzunluk.h"

#include <algorithm>
#include <cmath>

#include "common/sayi.h"

namespace kolvex::common {

const std::array<BirimBilgisi, 3>& unitTable() {
  static const std::array<BirimBilgisi, 3> tablo = {{
      {Birim::mm, "mm", "mm", "Milimetre (mm)", 1, 1},
      {Birim::cm, "cm", "cm", "Santimetre (cm)", 10, 2},
      {Birim::inc, "in", "inç", "İnç", 25.4, 3},
  }};
  return tablo;
}

const BirimBilgisi& birim_bilgisi(Birim b) { return unitTable()[static_cast<std::size_t>(b)]; }

std::optional<Birim> birim_oku(std::string_view anahtar) {
  for (const auto& b : unitTable())
    if (b.anahtar == anahtar) return b.birim;
  return std::nullopt;
}

std::string formatLength(double mm, Birim b, bool ince) {
  const auto& bb = birim_bilgisi(b);
  // For 123.456 mm in cm, ince gives 4 decimals and "12,3456"; without it, 2 decimals give 12.35
  // and "12,35".
  int ondalik = bb.ondalik + (ince ? 2 : 0);
  return tr_sayi(ondalik_yuvarla(mm / bb.mmBasina, ondalik), ondalik);
}

std::string uzunluk_yazisi(double mm, Birim b, bool ince) {
  return formatLength(mm, b, ince) + " " + std::string(birim_bilgisi(b).kisa);
}

std::string uzunluk_kesirli(double mm, Birim b, int enCokKesir) {
  const auto& bb = birim_bilgisi(b);
  return tr_sayi(mm / bb.mmBasina, enCokKesir) + " " + std::string(bb.kisa);
}

double toDisplayUnit(double mm, Birim b) {
  switch (b) {
    case Birim::mm: return mm;
    case Birim::inc: return ondalik_yuvarla(mm / 25.4, 3);
    case Birim::cm: {
      // cm shows 2 decimals when the millimetres carry at most one: 12.3 mm gives 1230, a multiple
      // of 10, so 1.23 cm. 12.34 mm gives 1234, so 3 decimals and 1.234 cm.
      bool tekOndalik = std::fmod(std::fabs(js_yuvarla(mm * 100)), 10) == 0;
      return ondalik_yuvarla(mm / 10, tekOndalik ? 2 : 3);
    }
  }
  return mm;
}

std::string girdi_metni(double mm, Birim b) {
  std::string metin = js_metin(toDisplayUnit(mm, b));
  std::replace(metin.begin(), metin.end(), '.', ',');
  return metin;
}

double fromDisplayUnit(double deger, Birim b) { return ondalik_yuvarla(deger * birim_bilgisi(b).mmBasina, 4); }

std::optional<double> parseLength(std::string_view metin, Birim b, std::optional<double> mevcut) {
  auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!metin.empty() && bosluk(metin.front())) metin.remove_prefix(1);
  while (!metin.empty() && bosluk(metin.back())) metin.remove_suffix(1);
  // This runs before the emptiness check. For 10 mm in inch, the box shows "0,394"; reading that
  // text back would give 10.0076 mm, but here it returns 10 unchanged.
  if (mevcut && metin == girdi_metni(*mevcut, b)) return *mevcut;
  if (metin.empty()) return std::nullopt;
  std::string noktali(metin);
  // Only the first comma is replaced. A second comma leaves text that sayi_oku rejects, and a
  // point is accepted as typed.
  if (auto virgul = noktali.find(','); virgul != std::string::npos) noktali[virgul] = '.';
  double deger = 0;
  if (!sayi_oku(noktali, deger)) return std::nullopt;
  return fromDisplayUnit(deger, b);
}

GirdiSiniri girdi_siniri(double enAzMm, double enCokMm, double adimMm, Birim b) {
  if (b == Birim::mm) return {enAzMm, enCokMm, adimMm};
  double f = birim_bilgisi(b).mmBasina;
  // The minimum is rounded up by negating a round-down. For 10 mm in inch, −0.3937… floors to
  // −0.394, so the minimum is 0.394.
  double enAz = -ondalik_asagi(-enAzMm / f, 3);
  double enCok = ondalik_asagi(enCokMm / f, 3);
  // The floor of 0.001 keeps a tiny step from rounding to zero, which would make the arrow keys do
  // nothing.
  double adim = std::max(0.001, ondalik_yuvarla(adimMm / f, 3));
  return {enAz, enCok, adim};
}

double ok_adimi(double mevcut, std::optional<double> yazilan, int yon, bool kaba, const GirdiSiniri& s) {
  double baslangic = (yazilan && *yazilan != mevcut) ? *yazilan : mevcut;
  double yeni = baslangic + yon * s.adim * (kaba ? 10 : 1);
  // The result is clamped before rounding, so a value typed outside the bounds comes back inside
  // them.
  return ondalik_yuvarla(std::clamp(yeni, s.enAz, s.enCok), 4);
}

}  // namespace kolvex::common
