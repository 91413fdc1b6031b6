/*
 * Turns a raw grid into a table with unique trimmed column names and no blank rows, guesses
 * whether the first row is a header, and moves tables and serial-number settings to and from the
 * job record's JSON. Names are compared only by `columnKey`, so names that differ in case, spacing
 * or i form count as taken. Reading JSON falls back to defaults instead of failing.
 */
#include "vdp/tablo.h"

#include <algorithm>
#include <unordered_set>

#include <unicode/uchar.h>

#include "common/utf8.h"
#include "vdp/sutun_anahtari.h"

namespace kolvex::vdp {

using nlohmann::json;

namespace {

bool bosluk_mu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// An optional sign, a digit, then only digits, dots, commas and spaces.
bool sayi_gibi(const std::u32string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // A digit must follow the optional sign, so "-" or ".5" alone are not numbers, while "1 234,50"
  // is.
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  for (; i < s.size(); ++i)
    if (!((s[i] >= '0' && s[i] <= '9') || s[i] == '.' || s[i] == ',' || s[i] == ' ')) return false;
  return true;
}

// One to six letters, an optional "-", "_", "/" or ".", then at least three digits.
bool kod_gibi(const std::u32string& s) {
  std::size_t i = 0;
  while (i < s.size() && u_isalpha(static_cast<UChar32>(s[i]))) ++i;
  // Examples: "ABC-1234" and "ç/001" pass; "ABCDEFG123" (seven letters) and "AB12" (two digits)
  // fail.
  if (i < 1 || i > 6) return false;
  if (i < s.size() && (s[i] == '-' || s[i] == '_' || s[i] == '/' || s[i] == '.')) ++i;
  std::size_t rakam = 0;
  for (; i < s.size(); ++i, ++rakam)
    if (s[i] < '0' || s[i] > '9') return false;
  return rakam >= 3;
}

// Other JSON values keep their serialised form, e.g. 42 gives "42" and true gives "true".
std::string metin(const json& j) {
  if (j.is_string()) return j.get<std::string>();
  if (j.is_null()) return "";
  return j.dump();
}

}  // namespace

std::string kirp(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && bosluk_mu(s[b])) ++b;
  while (e > b && bosluk_mu(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

bool baslik_gibi(const Izgara& izgara) {
  if (izgara.empty()) return true;
  for (const auto& deger : izgara.front()) {
    auto s = common::utf8_coz(common::utf8_onar(kirp(deger)));
    if (sayi_gibi(s) || kod_gibi(s)) return false;
  }
  return true;
}

std::string bos_ad(const std::vector<std::string>& adlar, const std::string& ad) {
  std::unordered_set<std::string> alinan;
  for (const auto& a : adlar) alinan.insert(columnKey(a));
  if (!alinan.count(columnKey(ad))) return ad;
  // Ends at the first free suffix: with "Ad" and "Ad 2" taken, the result is "Ad 3".
  for (int n = 2;; ++n) {
    std::string aday = ad + " " + std::to_string(n);
    if (!alinan.count(columnKey(aday))) return aday;
  }
}

Tablo tablo_kur(Izgara izgara, bool baslik) {
  Tablo t;
  std::size_t ilk = 0;
  std::vector<std::string> adlar;
  if (baslik && !izgara.empty()) {
    adlar = izgara.front();
    ilk = 1;
  } else {
    // Without a header the widest row sets the column count, so a short first row costs no values.
    std::size_t genislik = 0;
    for (const auto& s : izgara) genislik = std::max(genislik, s.size());
    adlar.resize(genislik);
  }
  std::unordered_set<std::string> alinan;
  for (std::size_t i = 0; i < adlar.size(); ++i) {
    std::string ad = kirp(adlar[i]);
    if (ad.empty()) ad = "Sütun " + std::to_string(i + 1);
    std::string aday = ad;
    // Checked by key against the names already placed, so a header "Ad, ad, Ad" becomes "Ad", "ad
    // 2", "Ad 3".
    for (int n = 2; alinan.count(columnKey(aday)); ++n) aday = ad + " " + std::to_string(n);
    alinan.insert(columnKey(aday));
    t.columns.push_back(std::move(aday));
  }
  for (std::size_t r = ilk; r < izgara.size(); ++r) {
    auto& satir = izgara[r];
    bool dolu = false;
    for (auto& h : satir) {
      // Rebuilt only when an end is blank; `dolu` records whether any value has text after
      // trimming.
      if (!h.empty() && (bosluk_mu(h.front()) || bosluk_mu(h.back()))) h = kirp(h);
      dolu = dolu || !h.empty();
    }
    // Cut or padded after the emptiness test, so every stored row is exactly as long as `columns`.
    satir.resize(t.columns.size());
    if (dolu) t.rows.push_back(std::move(satir));
  }
  return t;
}

json numaralama_json(const Numaralama& n) {
  return {{"column", n.column}, {"start", n.start},   {"step", n.step},          {"pad", n.pad},
          {"prefix", n.prefix}, {"suffix", n.suffix}, {"perCopies", n.perCopies}};
}

Numaralama numaralama_oku(const json& j) {
  Numaralama n;
  // Absent, non-numeric, NaN or out-of-range values give the default; the rest are truncated
  // toward zero, e.g. 2.9 gives 2.
  auto tam = [&](const char* k, std::int64_t v) -> std::int64_t {
    auto it = j.find(k);
    if (it == j.end() || !it->is_number()) return v;
    double d = it->get<double>();
    if (!(d > -9.2e18 && d < 9.2e18)) return v;
    return static_cast<std::int64_t>(d);
  };
  auto yazi = [&](const char* k) {
    auto it = j.find(k);
    return it == j.end() ? std::string() : metin(*it);
  };
  n.column = yazi("column");
  // Start has only a lower bound, step is 1 to 1e9, pad 0 to 15 and perCopies at least 1: the
  // bounds the serial-number arithmetic in `serialText` assumes.
  n.start = std::max<std::int64_t>(-1000000000, tam("start", 1));
  n.step = std::clamp<std::int64_t>(tam("step", 1), 1, 1000000000);
  n.pad = static_cast<int>(std::clamp<std::int64_t>(tam("pad", 0), 0, 15));
  n.prefix = yazi("prefix");
  n.suffix = yazi("suffix");
  n.perCopies = std::max<std::int64_t>(1, tam("perCopies", 1));
  return n;
}

json tablo_json(const Tablo& t) {
  json satirlar = json::array();
  for (const auto& r : t.rows) {
    json kayit = json::object();
    // Each record becomes a map keyed by the exact column name; values missing from a short row
    // are written as "".
    for (std::size_t c = 0; c < t.columns.size(); ++c) kayit[t.columns[c]] = c < r.size() ? r[c] : std::string();
    satirlar.push_back(std::move(kayit));
  }
  return {{"columns", t.columns},
          {"rows", std::move(satirlar)},
          {"numbering", t.numbering ? numaralama_json(*t.numbering) : json(nullptr)}};
}

Tablo tablo_oku(const json& data) {
  Tablo t;
  if (!data.is_object()) return t;
  if (auto it = data.find("columns"); it != data.end() && it->is_array())
    for (const auto& c : *it) t.columns.push_back(metin(c));
  if (auto it = data.find("rows"); it != data.end() && it->is_array())
    for (const auto& r : *it) {
      // Each row is sized to the columns and filled by exact name, so a non-object row or a name
      // not in `columns` leaves "" cells.
      std::vector<std::string> kayit(t.columns.size());
      if (r.is_object())
        for (std::size_t c = 0; c < t.columns.size(); ++c)
          if (auto v = r.find(t.columns[c]); v != r.end()) kayit[c] = metin(*v);
      t.rows.push_back(std::move(kayit));
    }
  if (auto it = data.find("numbering"); it != data.end() && it->is_object()) t.numbering = numaralama_oku(*it);
  return t;
}

}  // namespace kolvex::vdp
