/*
 * Checks, reads, issues and repairs job numbers. `yaz` formats every number this file produces,
 * and the per-year counter JSON the caller passes in is raised in place by `numara_ver`,
 * `sayaci_yukselt` and `isleri_numarala`, so the caller has to store that counter afterwards for
 * the raise to last.
 */
#include "workspace/is_no.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <set>

#include "workspace/kayit.h"

namespace kolvex::workspace {

using nlohmann::json;

bool is_no_gecerli(std::string_view no) {
  // With the hyphen at index 4, the length bounds 9 to 11 leave 4 to 6 characters after it, and
  // the loop then requires each of them to be a digit: "2026-0042" passes, while "2026-42" fails
  // on length.
  if (no.size() < 9 || no.size() > 11 || no.substr(0, 2) != "20" || no[4] != '-') return false;
  auto rakam = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < no.size(); ++i)
    if (i != 4 && !rakam(no[i])) return false;
  return true;
}

int yerel_yil(std::int64_t ms) {
  // Milliseconds are cut to whole seconds; localtime_r uses the process's time zone, so a time
  // near New Year can fall in either year depending on that zone.
  std::time_t t = static_cast<std::time_t>(ms / 1000);
  std::tm yerel{};
  localtime_r(&t, &yerel);
  return yerel.tm_year + 1900;
}

namespace {

bool rakam(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at `i`.
std::size_t rakam_dizisi(std::string_view m, std::size_t i) {
  std::size_t n = 0;
  while (i + n < m.size() && rakam(m[i + n])) ++n;
  return n;
}

// Declared here because `okunan_is_no` below uses it while its body sits with the counter helpers
// further down.
std::string yaz(int yil, std::int64_t sira);

}  // namespace

std::optional<std::string> okunan_is_no(std::string_view m) {
  auto yil_mi = [&](std::size_t i) {
    // Only years 2000 to 2099 match: "20" followed by two more digits.
    return i + 4 <= m.size() && m.substr(i, 2) == "20" && rakam(m[i + 2]) && rakam(m[i + 3]);
  };
  auto numara = [&](std::size_t yil, std::size_t sira, std::size_t uzunluk) {
    // The digits read are reformatted through `yaz`, so leading zeros are normalised: "2026-00042"
    // and "20260042" both give "2026-0042".
    return yaz(std::stoi(std::string(m.substr(yil, 4))), std::stoll(std::string(m.substr(sira, uzunluk))));
  };
  for (std::size_t i = 0; i < m.size(); ++i) {
    // A year must not follow a digit, so the "2026" inside "12026-0042" is not taken.
    if ((i > 0 && rakam(m[i - 1])) || !yil_mi(i)) continue;
    std::size_t j = i + 4;
    // One separator of any non-digit kind is skipped, so "2026/0042" and "2026 0042" read like
    // "2026-0042".
    if (j < m.size() && !rakam(m[j])) ++j;
    std::size_t n = rakam_dizisi(m, j);
    // `rakam_dizisi` consumes the whole digit run, so a run of 4 to 6 cannot be followed by a
    // further digit.
    if (n >= 4 && n <= 6) return numara(i, j, n);
  }
  // Barcode pass, used only when no job-number pattern matched: for "202600420003" the first pass
  // sees an 8-digit run and moves on; here the last 4 digits (the sheet) are dropped, giving
  // "2026-0042".
  for (std::size_t i = 0; i < m.size(); ++i) {
    if ((i > 0 && rakam(m[i - 1])) || !yil_mi(i)) continue;
    std::size_t n = rakam_dizisi(m, i + 4);
    if (n >= 8 && n <= 10) return numara(i, i + 4, n - 4);
  }
  return std::nullopt;
}

namespace {

std::int64_t sayac_degeri(const json& sayac, int yil) {
  auto it = sayac.find(std::to_string(yil));
  // A missing or non-numeric entry for the year counts as 0; a negative one is raised to 0 below,
  // and a fraction is truncated.
  if (it == sayac.end() || !it->is_number()) return 0;
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(it->get<double>()));
}

std::string yaz(int yil, std::int64_t sira) {
  char metin[32];
  // "%04lld" pads to at least four digits and prints longer sequences in full: (2026, 12345) gives
  // "2026-12345".
  std::snprintf(metin, sizeof metin, "%d-%04lld", yil, static_cast<long long>(sira));
  return metin;
}

}  // namespace

std::string numara_ver(int yil, json& sayac, const std::function<bool(const std::string&)>& kullanimda) {
  if (!sayac.is_object()) sayac = json::object();
  // The counter records the number actually issued, so taken numbers that were skipped are never
  // offered again: with counter 41 and 42 taken, 43 is issued and stored.
  std::int64_t sira = sayac_degeri(sayac, yil) + 1;
  while (kullanimda(yaz(yil, sira))) ++sira;
  sayac[std::to_string(yil)] = sira;
  return yaz(yil, sira);
}

void sayaci_yukselt(std::string_view no, json& sayac) {
  if (!is_no_gecerli(no)) return;
  if (!sayac.is_object()) sayac = json::object();
  int yil = std::stoi(std::string(no.substr(0, 4)));
  std::int64_t sira = std::stoll(std::string(no.substr(5)));
  // The counter only rises; a kept number below it leaves it as it is.
  if (sira > sayac_degeri(sayac, yil)) sayac[std::to_string(yil)] = sira;
}

std::vector<std::size_t> isleri_numarala(std::vector<json>& isler, json& sayac) {
  std::vector<std::size_t> sira(isler.size());
  std::iota(sira.begin(), sira.end(), 0);
  // Ordered by creation time and then id; a job without `created` reads as 0 and comes first, so
  // it keeps its number ahead of later jobs that repeat it.
  std::stable_sort(sira.begin(), sira.end(), [&](std::size_t a, std::size_t b) {
    std::int64_t ca = zaman(isler[a], "created"), cb = zaman(isler[b], "created");
    if (ca != cb) return ca < cb;
    return isler[a].value("id", "") < isler[b].value("id", "");
  });
  std::set<std::string> kullanilan;
  std::vector<std::size_t> eksik;
  for (std::size_t i : sira) {
    const json& no = isler[i].contains("no") ? isler[i]["no"] : json();
    // `insert(...).second` is false for a number already kept by an earlier job, so that later job
    // is renumbered.
    if (no.is_string() && is_no_gecerli(no.get<std::string>()) && kullanilan.insert(no.get<std::string>()).second) {
      sayaci_yukselt(no.get<std::string>(), sayac);
    } else {
      eksik.push_back(i);
    }
  }
  // New numbers are issued only after every kept number has raised its year's counter, so they
  // land above the highest kept sequence and never collide with a kept number.
  for (std::size_t i : eksik) {
    std::string no = numara_ver(yerel_yil(zaman(isler[i], "created")), sayac,
                                [&](const std::string& n) { return kullanilan.count(n) > 0; });
    kullanilan.insert(no);
    isler[i]["no"] = no;
  }
  return eksik;
}

}  // namespace kolvex::workspace
