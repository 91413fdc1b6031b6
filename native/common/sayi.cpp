#include "common/sayi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kolvex::common {

namespace {

constexpr double kOnunKuvveti[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exact decimal expansion of a ≥ 0 with at least `enAz` fraction digits. a = m · 2^(e − 53)
// with m whole, and 2^−k has k fraction digits, so 53 − e digits (at most 1074) print it without
// any rounding; asking no more keeps the printing short.
std::string tam_acilim(double a, int enAz) {
  int e = 0;
  std::frexp(a, &e);
  int basamak = std::max(enAz, std::min(1074, std::max(0, 53 - e)));
  char tampon[1200];
  int n = std::snprintf(tampon, sizeof tampon, "%.*f", basamak, a);
  return std::string(tampon, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// The digits of a ≥ 0 times 10^basamak, rounded half up, by whole arithmetic: a = m · 2^q with
// m < 2^53, so a · 10^b = m · 5^b · 2^(q + b), and m · 5^b fits 128 bits for b ≤ 19. False when
// the number or the count of decimals is beyond that (the exact expansion serves then).
bool olcekli_tam(double a, int basamak, std::string& rakamlar) {
  if (basamak > 19) return false;
  int e = 0;
  double f = std::frexp(a, &e);
  unsigned __int128 n = static_cast<std::uint64_t>(std::ldexp(f, 53));
  for (int i = 0; i < basamak; ++i) n *= 5;
  int p = e - 53 + basamak;
  if (p >= 0) {
    if (p > 20) return false;  // beyond 2^127 for the largest m · 5^b
    n <<= p;
  } else if (p <= -127) {
    n = 0;  // below 2^-29 of one unit: never half
  } else {
    unsigned __int128 yarim = static_cast<unsigned __int128>(1) << (-p - 1);
    bool yukari = (n & ((yarim << 1) - 1)) >= yarim;
    n >>= -p;
    if (yukari) ++n;
  }
  char tampon[48];
  char* son = tampon + sizeof tampon;
  char* bas = son;
  do {
    *--bas = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  } while (n != 0);
  rakamlar.assign(bas, son);
  return true;
}

}  // namespace

double js_yuvarla(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 4503599627370496.0) return x;
  double r = std::floor(x);
  if (x - r >= 0.5) r += 1;
  if (r == 0 && std::signbit(x)) return -0.0;
  return r;
}

std::string js_metin(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  if (x == 0) return "0";
  char tampon[64];
  double a = std::fabs(x);
  auto bicim = (a >= 1e-6 && a < 1e21) ? std::chars_format::fixed : std::chars_format::scientific;
  auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, x, bicim);
  std::string metin(tampon, son);
  if (bicim == std::chars_format::scientific) {
    // "1.5e-07" → "1.5e-7"
    auto e = metin.find('e');
    std::size_t ilk = e + 2;
    while (ilk + 1 < metin.size() && metin[ilk] == '0') metin.erase(ilk, 1);
  }
  return metin;
}

std::string sabit_ondalik(double x, int basamak) {
  if (!std::isfinite(x)) return js_metin(x);
  if (std::fabs(x) >= 1e21) return js_metin(x);
  basamak = basamak < 0 ? 0 : (basamak > 100 ? 100 : basamak);
  bool eksi = x < 0;
  std::string rakamlar;
  if (!olcekli_tam(std::fabs(x), basamak, rakamlar)) {
    std::string acilim = tam_acilim(std::fabs(x), basamak + 1);
    auto nokta = acilim.find('.');
    rakamlar = acilim.substr(0, nokta) + acilim.substr(nokta + 1, basamak);
    if (acilim[nokta + 1 + basamak] >= '5') {
      std::size_t i = rakamlar.size();
      while (i > 0 && rakamlar[i - 1] == '9') rakamlar[--i] = '0';
      if (i == 0)
        rakamlar.insert(rakamlar.begin(), '1');
      else
        ++rakamlar[i - 1];
    }
  }
  if (rakamlar.size() <= static_cast<std::size_t>(basamak))
    rakamlar.insert(0, static_cast<std::size_t>(basamak) + 1 - rakamlar.size(), '0');
  std::size_t tamBoy = rakamlar.size() - static_cast<std::size_t>(basamak);
  std::string sonuc = eksi ? "-" : "";
  sonuc.append(rakamlar, 0, tamBoy);
  if (basamak > 0) sonuc.append(".").append(rakamlar, tamBoy);
  return sonuc;
}

double ondalik_yuvarla(double x, int basamak) {
  if (!std::isfinite(x)) return x;
  if (basamak >= 0 && basamak <= 22) {
    double p = kOnunKuvveti[basamak];
    double s = std::fabs(x) * p;
    if (s < 1e9) {
      // Far from a half the product's rounding error cannot change the side; near one, only the
      // exact expansion can tell.
      double f = std::floor(s);
      double r = s - f;
      if (std::fabs(r - 0.5) > 1e-6) return std::copysign((r > 0.5 ? f + 1 : f) / p, x);
    }
  }
  return std::strtod(sabit_ondalik(x, basamak).c_str(), nullptr);
}

double ondalik_asagi(double x, int basamak) {
  if (!std::isfinite(x)) return x;
  double p = kOnunKuvveti[basamak < 0 ? 0 : (basamak > 22 ? 22 : basamak)];
  double s = x * p;
  double f = std::floor(s);
  if (s - f > 1 - 1e-9) f += 1;
  return f / p;
}

std::string tr_sayi(double x, int enCokKesir, int enAzKesir, bool gruplu) {
  std::string metin = sabit_ondalik(x, enCokKesir);
  if (!std::isfinite(x) || std::fabs(x) >= 1e21) return metin;
  bool eksi = !metin.empty() && metin[0] == '-';
  if (eksi) metin.erase(0, 1);
  auto nokta = metin.find('.');
  std::string tam = metin.substr(0, nokta);
  std::string kesir = nokta == std::string::npos ? "" : metin.substr(nokta + 1);
  while (kesir.size() > static_cast<std::size_t>(enAzKesir) && !kesir.empty() && kesir.back() == '0') kesir.pop_back();
  if (tam.find_first_not_of('0') == std::string::npos && kesir.find_first_not_of('0') == std::string::npos)
    eksi = false;
  std::string sonuc = eksi ? "-" : "";
  for (std::size_t i = 0; i < tam.size(); ++i) {
    if (gruplu && i > 0 && (tam.size() - i) % 3 == 0) sonuc += '.';
    sonuc += tam[i];
  }
  if (!kesir.empty()) sonuc += "," + kesir;
  return sonuc;
}

std::string tr_tamsayi(long long n) { return tr_sayi(static_cast<double>(n), 0); }

bool sayi_oku(std::string_view metin, double& deger) {
  auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!metin.empty() && bosluk(metin.front())) metin.remove_prefix(1);
  while (!metin.empty() && bosluk(metin.back())) metin.remove_suffix(1);
  bool arti = !metin.empty() && metin.front() == '+';
  if (arti) metin.remove_prefix(1);
  if (metin.empty() || (arti && metin.front() == '-')) return false;
  double d = 0;
  auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), d, std::chars_format::general);
  if (hata != std::errc{} || son != metin.data() + metin.size() || !std::isfinite(d)) return false;
  deger = d;
  return true;
}

}  // namespace kolvex::common
