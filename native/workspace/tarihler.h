// Dates as the jobs list reads and writes them: due dates typed as text ("5.3", "05/03/26",
// "2026-03-05"), their badges, and the Turkish texts of dates and edit times. Days are local
// calendar days; a difference of days is counted between local midnights.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvex::workspace {

struct Gun {
  int yil = 1970, ay = 1, gun = 1;
  bool operator==(const Gun&) const = default;
};

// Days since 1 January 1970 of a calendar day.
std::int64_t gun_sirasi(const Gun& g);
Gun sirali_gun(std::int64_t sira);
// 0 = Sunday … 6 = Saturday.
int haftanin_gunu(const Gun& g);

// The local day and clock of a time (milliseconds since the epoch).
struct YerelAn {
  Gun gun;
  int saat = 0, dakika = 0;
};
YerelAn yerel_an(std::int64_t ms);

// The due date a text names, or nothing: "yyyy-m-d" at the start (followed by the end, a "T" or
// white space), else "d.m", "d/m" or "d-m" with an optional year of four or two digits (2000 +)
// behind the same separator and an optional final full stop. Without a year the current one is
// taken, or the next when that day lies more than 182 days back.
std::optional<Gun> teslim_tarihi(std::string_view metin, const Gun& bugun);

// "05.03.2026": the form a chosen date is stored in.
std::string tarih_metni(const Gun& g);
// "Per 5 Mar", with " 2027" when the year is not the current one.
std::string tarih_etiketi(const Gun& g, const Gun& bugun);
// "Perşembe, 5 Mart".
std::string baslik_tarihi(const Gun& g);
// "5 Mar": a day for the menu's date shortcuts.
std::string gun_ay(const Gun& g);
// "Bugün 14:05", "Dün 09:30", "3 Mar 14:05", or "3 Mar 2025" in another year.
std::string duzenleme_zamani(std::int64_t ms, std::int64_t simdi);

// A job's due-date badge: the text, the second line (tables only) and its kind, one of
// "teslim" (delivered), "yok" (no text), "metin" (a text that is no date), "gecikti", "bugun",
// "yarin", "tarih".
struct Rozet {
  std::string metin, ikinci, tur;
};
Rozet teslim_rozeti(std::string_view teslim, bool teslimEdildi, const Gun& bugun);

}  // namespace kolvex::workspace
