// Numbers as the program shows and rounds them. Every rule that says "rounded" means one of
// these, so a value rounds the same everywhere (the settings, the layout, the messages):
//  - js_yuvarla: nearest integer, halves toward +∞ (Math.round: -2.5 → -2, 2.5 → 3);
//  - sabit_ondalik / ondalik_yuvarla: n decimals of the double's exact value, halves away from
//    zero (Number.prototype.toFixed: 1.005 is 1.00499… and gives "1.00", 2.5 gives "3");
//  - tr_sayi: Turkish notation, decimal comma and a point between thousands (1.234,5).
#pragma once

#include <string>
#include <string_view>

namespace kolvex::common {

double js_yuvarla(double x);

// The decimal text of x with exactly `basamak` (0..100) fraction digits; NaN and the infinities
// read "NaN", "Infinity", "-Infinity", and |x| ≥ 1e21 is written as js_metin writes it.
std::string sabit_ondalik(double x, int basamak);

// The number sabit_ondalik(x, basamak) reads as (-0.001 at two decimals gives -0).
double ondalik_yuvarla(double x, int basamak);

// x rounded down to `basamak` decimals; a value a hair below a step (2.3 stored as 2.2999…)
// counts as that step.
double ondalik_asagi(double x, int basamak);

// The shortest text that reads back as x, with "." as decimal point (String(x)).
std::string js_metin(double x);

// x in Turkish notation with at most `enCokKesir` fraction digits (trailing zeros dropped down to
// `enAzKesir`) and points between thousands unless `gruplu` is false. A value that rounds to zero
// has no minus sign.
std::string tr_sayi(double x, int enCokKesir, int enAzKesir = 0, bool gruplu = true);

// A whole number with points between thousands (100000 → "100.000").
std::string tr_tamsayi(long long n);

// A decimal number as a user types it or a stored text holds it: blanks around it are allowed,
// one leading sign, digits with at most one ".", an exponent. Anything else, and a number that is
// not finite, gives false.
bool sayi_oku(std::string_view metin, double& deger);

}  // namespace kolvex::common
