/*
 * Holds paper sizes from two places: a built-in table generated once, and the user's list kept
 * under kKagitAnahtari in the library's value store. Papers coming from outside are read strictly
 * by `kagit_oku` or leniently by `kagit_girdisi` for the editor. `checkPaperSize` then decides
 * whether a paper may join the others, comparing sizes with `ayni_ebat` and names after Turkish
 * lower-casing.
 */
#include "workspace/kagitlar.h"

#include <cmath>
#include <optional>

#include "common/turkce.h"
#include "common/utf8.h"

namespace kolvex::workspace {

namespace {

std::string kirp(const std::string& m) {
  // Trims spaces, tabs, CR and LF at both ends; an all-blank text becomes empty.
  auto bas = m.find_first_not_of(" \t\r\n");
  if (bas == std::string::npos) return "";
  return m.substr(bas, m.find_last_not_of(" \t\r\n") - bas + 1);
}

std::vector<Kagit> yerlesikler() {
  struct Seri {
    const char* grup;
    std::vector<std::tuple<const char*, double, double>> ebatlar;
  };
  // ISO 216 (A, B) and ISO 217 (SRA), portrait.
  const Seri seriler[] = {
      {"A serisi",
       {{"A0", 841, 1189}, {"A1", 594, 841}, {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}}},
      {"B serisi",
       {{"B0", 1000, 1414},
        {"B1", 707, 1000},
        {"B2", 500, 707},
        {"B3", 353, 500},
        {"B4", 250, 353},
        {"B5", 176, 250},
        {"B6", 125, 176},
        {"B7", 88, 125}}},
      {"SRA (baskı fazlalıklı)",
       {{"SRA0", 900, 1280}, {"SRA1", 640, 900}, {"SRA2", 450, 640}, {"SRA3", 320, 450}, {"SRA4", 225, 320}}},
  };
  std::vector<Kagit> liste;
  // Each series size is pushed twice, so the 6 A, 8 B and 5 SRA sizes give 38 entries.
  for (const Seri& s : seriler)
    for (const auto& [ad, w, h] : s.ebatlar) {
      liste.push_back({ad, w, h, s.grup});
      // The landscape entry swaps the sides: "A4 yatay" is 297 × 210.
      liste.push_back({std::string(ad) + " yatay", h, w, s.grup});
    }
  return liste;
}

}  // namespace

const std::vector<Kagit>& builtinPaperSizes() {
  // Built on the first call and shared afterwards; C++ makes that first construction thread-safe.
  static const std::vector<Kagit> liste = yerlesikler();
  return liste;
}

std::optional<Kagit> kagit_oku(const json& j) {
  if (!j.is_object()) return std::nullopt;
  auto ad = j.find("name"), w = j.find("width"), h = j.find("height");
  if (ad == j.end() || w == j.end() || h == j.end() || !ad->is_string() || !w->is_number() || !h->is_number())
    return std::nullopt;
  // The name is repaired as UTF-8 but not trimmed; `grup` stays empty, so `kagit_json` leaves it
  // out.
  Kagit k{common::utf8_onar(ad->get<std::string>()), w->get<double>(), h->get<double>(), ""};
  // NaN, infinity, zero and negative sides are refused.
  if (!std::isfinite(k.width) || !std::isfinite(k.height) || k.width <= 0 || k.height <= 0) return std::nullopt;
  return k;
}

Kagit kagit_girdisi(const json& j) {
  auto alan = [&](const char* ad) { return j.is_object() && j.contains(ad) ? &j[ad] : nullptr; };
  auto sayi = [&](const char* ad) {
    const json* v = alan(ad);
    // A missing or non-numeric side becomes NaN, which the finiteness test in checkPaperSize then
    // rejects with its range message.
    return v && v->is_number() ? v->get<double>() : NAN;
  };
  const json* ad = alan("name");
  return {ad && ad->is_string() ? kirp(common::utf8_onar(ad->get<std::string>())) : "", sayi("width"), sayi("height"),
          ""};
}

json kagit_json(const Kagit& k) {
  json j = {{"name", k.name}, {"width", k.width}, {"height", k.height}};
  if (!k.grup.empty()) j["grup"] = k.grup;
  return j;
}

std::vector<Kagit> savedPaperSizes(Kutuphane& k) {
  std::vector<Kagit> liste;
  auto d = k.deger_oku(kKagitAnahtari);
  // A failed read, a missing key or a value that is not an array all give an empty list rather
  // than a failure.
  if (!d || !*d || !(**d).is_array()) return liste;
  for (const json& e : **d)
    if (auto kg = kagit_oku(e)) liste.push_back(std::move(*kg));
  return liste;
}

common::Sonuc<void> storePaperSizes(Kutuphane& k, const std::vector<Kagit>& kagitlar) {
  // Going over kKagitSiniri is refused with the same message as a failed write.
  if (kagitlar.size() > kKagitSiniri) return common::Basarisiz{std::string(kKagitKaydedilemedi)};
  json liste = json::array();
  // Only name and sizes are stored; `grup` belongs to built-in sizes.
  for (const Kagit& kg : kagitlar) liste.push_back({{"name", kg.name}, {"width", kg.width}, {"height", kg.height}});
  if (!k.deger_yaz(kKagitAnahtari, liste)) return common::Basarisiz{std::string(kKagitKaydedilemedi)};
  return {};
}

bool ayni_ebat(const Kagit& a, const Kagit& b) {
  // Sizes within 0.01 mm match in either orientation, so a saved 297 × 210 paper counts as the
  // same size as the built-in A4.
  auto yakin = [](double x, double y) { return std::abs(x - y) < 0.01; };
  return (yakin(a.width, b.width) && yakin(a.height, b.height)) ||
         (yakin(a.width, b.height) && yakin(a.height, b.width));
}

std::string checkPaperSize(const Kagit& kagit, const std::vector<Kagit>& digerleri, common::Birim birim) {
  const std::string ad = kirp(kagit.name);
  // Each side must lie in (0, kEnBuyukKagit], 2000 mm included.
  auto gecerli = [](double v) { return std::isfinite(v) && v > 0 && v <= kEnBuyukKagit; };
  // The name limit counts decoded code points, not bytes.
  if (ad.empty() || common::utf8_coz(ad).size() > kKagitAdiSiniri || !gecerli(kagit.width) || !gecerli(kagit.height))
    return "Bir ad ve 0–" + common::formatLength(kEnBuyukKagit, birim) + " " +
           std::string(common::birim_bilgisi(birim).kisa) + " arasında en/boy gir.";
  // The size clash is checked first, so a paper repeating both the size and the name of another
  // gets kKagitVar.
  for (const Kagit& d : digerleri)
    if (ayni_ebat(kagit, d)) return kKagitVar;
  // Names are compared trimmed and lower-cased by the Turkish rules of `tr_kucuk`.
  const std::string kucuk = common::tr_kucuk(ad);
  for (const Kagit& d : digerleri)
    if (common::tr_kucuk(kirp(d.name)) == kucuk) return kKagitAdiVar;
  return "";
}

std::string paperLabel(const Kagit& kagit, common::Birim birim) {
  return kagit.name + " (" + common::formatLength(kagit.width, birim) + " × " +
         common::formatLength(kagit.height, birim) + " " + std::string(common::birim_bilgisi(birim).kisa) + ")";
}

}  // namespace kolvex::workspace
