/*
 * Input rules for the barcode catalogue. Each rule takes the trimmed text and a request preset
 * from its catalogue entry. It returns the first reason the text cannot be encoded, or an empty
 * string, and may rewrite the request's data, mode, ECI or symbology. All checks run before zint
 * sees the text, so zint is never left to pad or alter it. metin asks zint about ECI support for
 * z.sembol, so that field must already be set when it is called.
 */
#include "vdp/barkod_uyarlama.h"

#include <zint.h>

#include <algorithm>
#include <initializer_list>

namespace kolvex::vdp::uyarla {

namespace {

const std::string kKarakter = "invalid character", kRakam = "digits only", kUzunluk = "wrong length";

bool rakam_mi(char c) { return c >= '0' && c <= '9'; }
bool buyuk_mu(char c) { return c >= 'A' && c <= 'Z'; }

// An empty text passes, so rules built on this alone accept empty input; only a length check
// through boyu rejects it.
bool hepsi(std::string_view m, bool (*uygun)(char)) { return std::all_of(m.begin(), m.end(), uygun); }
bool kumede(std::string_view m, std::string_view kume) {
  return std::all_of(m.begin(), m.end(), [&](char c) { return kume.find(c) != std::string_view::npos; });
}
// True when the byte count is one of the listed counts, e.g. 12 digits against {12, 13}.
bool boyu(std::string_view m, std::initializer_list<std::size_t> boylar) {
  return std::find(boylar.begin(), boylar.end(), m.size()) != boylar.end();
}

// Digits in one of `boylar`: the reason, or empty.
std::string rakamlar(std::string_view m, std::initializer_list<std::size_t> boylar) {
  // The character test comes first, so "12a" is reported as digits only, not as a wrong length.
  if (!hepsi(m, rakam_mi)) return kRakam;
  return boyu(m, boylar) ? std::string() : kUzunluk;
}

// Drops hyphens only, so 978-3-16-148410-0 becomes 9783161484100; spaces stay and then fail the
// digit test.
std::string tiresiz(std::string_view m) {
  std::string o;
  for (char c : m)
    if (c != '-') o += c;
  return o;
}

// Code 39's 43 characters, space included; lower case is refused here rather than upper-cased.
constexpr std::string_view kCode39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

}  // namespace

// Any byte outside 0x20 to 0x7E refuses the text, so tabs, line breaks and UTF-8 letters all fail.
std::string ascii(std::string_view m, ZintIstegi&) {
  for (unsigned char c : m)
    if (c < 0x20 || c > 0x7e) return kKarakter;
  return {};
}

std::string code39(std::string_view m, ZintIstegi&) { return kumede(m, kCode39) ? std::string() : kKarakter; }

std::string code11(std::string_view m, ZintIstegi&) { return kumede(m, "0123456789-") ? std::string() : kKarakter; }

std::string codabar(std::string_view m, ZintIstegi&) {
  auto uc = [](char c) { return c >= 'A' && c <= 'D'; };
  // The first and last characters must be A to D with at least one allowed character between them,
  // e.g. A123B.
  if (m.size() < 3 || !uc(m.front()) || !uc(m.back()) || !kumede(m.substr(1, m.size() - 2), "0123456789-$:/.+"))
    return kKarakter;
  return {};
}

std::string rakam(std::string_view m, ZintIstegi&) { return hepsi(m, rakam_mi) ? std::string() : kRakam; }

std::string itf(std::string_view m, ZintIstegi&) {
  if (!hepsi(m, rakam_mi)) return kRakam;
  // An odd count such as 12345 is refused rather than given a leading zero.
  return m.size() % 2 == 0 ? std::string() : kUzunluk;
}

std::string plessey(std::string_view m, ZintIstegi&) {
  return kumede(m, "0123456789ABCDEF") ? std::string() : kKarakter;
}

// Product codes are accepted with or without their check digit: EAN-13 takes 12 or 13 digits,
// EAN-8 takes 7 or 8, and so on.
std::string ean13(std::string_view m, ZintIstegi&) { return rakamlar(m, {12, 13}); }
std::string ean8(std::string_view m, ZintIstegi&) { return rakamlar(m, {7, 8}); }
std::string upca(std::string_view m, ZintIstegi&) { return rakamlar(m, {11, 12}); }
std::string upce(std::string_view m, ZintIstegi&) { return rakamlar(m, {7, 8}); }
std::string itf14(std::string_view m, ZintIstegi&) { return rakamlar(m, {13, 14}); }
std::string code32(std::string_view m, ZintIstegi&) { return rakamlar(m, {8, 9}); }

std::string isbn(std::string_view m, ZintIstegi& z) {
  // veri is overwritten before any check, so it holds the hyphen-free text even when a reason is
  // returned. Only the last character may be X, e.g. 030640615X.
  z.veri = tiresiz(m);
  const std::string_view v = z.veri;
  if (v.empty() || !hepsi(v.substr(0, v.size() - 1), rakam_mi) || !(rakam_mi(v.back()) || v.back() == 'X'))
    return kRakam;
  return boyu(v, {10, 13}) ? std::string() : kUzunluk;
}

std::string issn(std::string_view m, ZintIstegi& z) {
  const std::string v = tiresiz(m);
  if (v.size() != 8) return kUzunluk;
  if (!hepsi(std::string_view(v).substr(0, 7), rakam_mi) || !(rakam_mi(v[7]) || v[7] == 'X')) return kRakam;
  int toplam = 0;
  // The first seven digits are weighted 8 down to 2. For 0311-175X the sum is 67, 67 % 11 = 1, and
  // 11 - 1 = 10, which is written as X and matches.
  for (int i = 0; i < 7; ++i) toplam += (v[i] - '0') * (8 - i);
  const int kontrol = (11 - toplam % 11) % 11;
  if ((kontrol == 10 ? 'X' : static_cast<char>('0' + kontrol)) != v[7]) return "invalid check digit";
  // Twelve digits: 977, the seven ISSN digits, then 00. The ISSN check digit is not carried over.
  z.veri = "977" + v.substr(0, 7) + "00";
  return {};
}

std::string ismn(std::string_view m, ZintIstegi& z) {
  std::string v = tiresiz(m);
  // A leading M stands for 9790, so M-2600-0043-8 becomes 9790260000438.
  if (!v.empty() && v[0] == 'M') v = "9790" + v.substr(1);
  if (auto neden = rakamlar(v, {13}); !neden.empty()) return neden;
  // A 13-digit number that does not start with 9790 is refused as a wrong character, not a wrong
  // length.
  if (v.rfind("9790", 0) != 0) return kKarakter;
  z.veri = v;
  return {};
}

std::string gtin(std::string_view m, ZintIstegi& z) {
  // The (01) prefix is required and is not kept in veri; (01)09501101530003 leaves 14 digits.
  if (m.rfind("(01)", 0) != 0) return "missing AI (01)";
  z.veri = std::string(m.substr(4));
  return rakamlar(z.veri, {13, 14});
}

std::string gs1(std::string_view, ZintIstegi& z) {
  // Nothing is checked here; zint receives the AIs as written, in GS1 mode with parentheses.
  z.kip = GS1_MODE | GS1PARENS_MODE;
  return {};
}

std::string metin(std::string_view m, ZintIstegi& z) {
  z.kip = UNICODE_MODE;
  // Pure ASCII keeps the default ECI. Only a byte of 0x80 or above needs ECI support from the
  // symbology.
  if (std::all_of(m.begin(), m.end(), [](unsigned char c) { return c < 0x80; })) return {};
  if (!(ZBarcode_Cap(z.sembol, ZINT_CAP_ECI) & ZINT_CAP_ECI)) return kKarakter;
  z.eci = 26;  // UTF-8, so a reader shows the letters that were written
  return {};
}

std::string postnet(std::string_view m, ZintIstegi&) { return rakamlar(m, {5, 9, 11}); }
std::string planet(std::string_view m, ZintIstegi&) { return rakamlar(m, {11, 13}); }

std::string imail(std::string_view m, ZintIstegi& z) {
  // 31 digits become 20, a hyphen and 11; the shorter lengths split the same way after the 20th
  // digit.
  if (auto neden = rakamlar(m, {20, 25, 29, 31}); !neden.empty()) return neden;
  z.veri = std::string(m.substr(0, 20));
  if (m.size() > 20) z.veri += "-" + std::string(m.substr(20));
  return {};
}

std::string posta(std::string_view m, ZintIstegi&) {
  return hepsi(m, [](char c) { return rakam_mi(c) || buyuk_mu(c); }) ? std::string() : kKarakter;
}

std::string japonya(std::string_view m, ZintIstegi&) {
  return hepsi(m, [](char c) { return rakam_mi(c) || buyuk_mu(c) || c == '-'; }) ? std::string() : kKarakter;
}

std::string auspost(std::string_view m, ZintIstegi& z) {
  // The first two characters are the format control code; veri is everything after them.
  if (m.size() < 2 || !rakam_mi(m[0]) || !rakam_mi(m[1])) return kRakam;
  const std::string_view fcc = m.substr(0, 2), veri = m.substr(2);
  // Up to eight leading characters must be digits. A shorter veri passes here and then fails the
  // length test.
  if (!hepsi(veri.substr(0, std::min<std::size_t>(8, veri.size())), rakam_mi)) return kRakam;
  struct Tur {
    std::string_view fcc;
    int sembol;
    std::initializer_list<std::size_t> boylar;
  };
  static const Tur turler[] = {{"11", BARCODE_AUSPOST, {8}},      {"59", BARCODE_AUSPOST, {13, 16}},
                               {"62", BARCODE_AUSPOST, {18, 23}}, {"45", BARCODE_AUSREPLY, {8}},
                               {"87", BARCODE_AUSROUTE, {8}},     {"92", BARCODE_AUSREDIRECT, {8}}};
  for (const auto& t : turler) {
    if (t.fcc != fcc) continue;
    if (!boyu(veri, t.boylar)) return kUzunluk;
    // At total lengths 16 and 23 the data after the first eight must be digits. At 13 and 18 it
    // may hold letters, space and #, e.g. 59 12345678 AB12C.
    const bool sayisal = veri.size() == 16 || veri.size() == 23;
    for (char c : veri.substr(8))
      if (sayisal ? !rakam_mi(c) : !(rakam_mi(c) || buyuk_mu(c) || (c >= 'a' && c <= 'z') || c == ' ' || c == '#'))
        return kKarakter;
    // The control code picks the symbology, and veri is stored without the code.
    z.sembol = t.sembol;
    z.veri = std::string(veri);
    return {};
  }
  // Reached when the code is not in the table, e.g. 99.
  return "invalid format control code";
}

}  // namespace kolvex::vdp::uyarla
