/*
 * Parses and formats the jobs list's dates using day numbers counted from 1 January 1970, so
 * comparing two dates is a subtraction of integers. gun_sirasi and sirali_gun convert between a
 * calendar day and that number, haftanin_gunu derives the weekday from it, and yerel_an turns a
 * millisecond time into the local day and clock. teslim_tarihi reads typed due dates with the
 * digit reader rakamlar. The text helpers build their labels from the Turkish name tables, which
 * are indexed by weekday 0–6 and by month minus one.
 */
#include "workspace/tarihler.h"

#include <array>
#include <cctype>
#include <ctime>

namespace kolvex::workspace {

namespace {

// Indexed by haftanin_gunu, so Sunday comes first.
constexpr std::array<const char*, 7> kKisaGunler = {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"};
constexpr std::array<const char*, 7> kUzunGunler = {"Pazar",    "Pazartesi", "Salı",     "Çarşamba",
                                                    "Perşembe", "Cuma",      "Cumartesi"};
constexpr std::array<const char*, 12> kKisaAylar = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                                    "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
constexpr std::array<const char*, 12> kUzunAylar = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                                    "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Gregorian rule: 2024 and 2000 are leap years, 2100 is not.
bool artik(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int ayin_gunleri(int y, int a) {
  constexpr std::array<int, 12> g = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return a == 2 && artik(y) ? 29 : g[static_cast<std::size_t>(a - 1)];
}

// A Gun only when the month is 1–12 and the day exists in it, so 31.4 or 29.2.2027 give nothing.
// The month test runs first, which keeps ayin_gunleri's index in range.
std::optional<Gun> gercek(int y, int a, int g) {
  if (a < 1 || a > 12 || g < 1 || g > ayin_gunleri(y, a)) return std::nullopt;
  return Gun{y, a, g};
}

bool bosluk(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool rakam(char c) { return c >= '0' && c <= '9'; }

// Reads `en_az`..`en_cok` digits at `i`; the number, or -1 when there are fewer or more.
int rakamlar(std::string_view m, std::size_t& i, std::size_t enAz, std::size_t enCok) {
  // Reading stops after `enCok` digits, and a digit right after that makes the whole run invalid,
  // so "12345" read for up to 4 digits gives -1, not 1234. `i` stays advanced on failure, so
  // callers reset it themselves.
  std::size_t bas = i;
  int n = 0;
  while (i < m.size() && rakam(m[i]) && i - bas < enCok) n = n * 10 + (m[i++] - '0');
  if (i - bas < enAz || (i < m.size() && rakam(m[i]))) return -1;
  return n;
}

std::string iki(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// The year is shifted to begin in March, so a leap day is the last day of its year. Each 400-year
// era holds 146097 days, and the final constant moves the count so that 1 January 1970 is day 0.
std::int64_t gun_sirasi(const Gun& d) {
  std::int64_t y = d.yil - (d.ay <= 2 ? 1 : 0);
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (d.ay + (d.ay > 2 ? -3 : 9)) + 2) / 5 + d.gun - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of gun_sirasi: the same March-based eras are unpicked, and January and February are
// moved back into the following calendar year.
Gun sirali_gun(std::int64_t z) {
  z += 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  int g = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int a = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Gun{static_cast<int>(yoe + era * 400 + (a <= 2 ? 1 : 0)), a, g};
}

int haftanin_gunu(const Gun& g) {
  std::int64_t s = gun_sirasi(g);  // 1 January 1970 was a Thursday
  // C++ `%` keeps the sign of a negative count, so 7 is added; 4 places day 0 on Thursday.
  // Example: 4 January 1970 is day 3, and (3 + 7 + 4) % 7 = 0, Sunday.
  return static_cast<int>(((s % 7) + 7 + 4) % 7);
}

YerelAn yerel_an(std::int64_t ms) {
  // Floors rather than truncates for times before the epoch: ms = -1 gives second -1, not 0.
  std::time_t t = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
  std::tm yerel{};
  localtime_r(&t, &yerel);
  return {{yerel.tm_year + 1900, yerel.tm_mon + 1, yerel.tm_mday}, yerel.tm_hour, yerel.tm_min};
}

std::optional<Gun> teslim_tarihi(std::string_view metin, const Gun& bugun) {
  while (!metin.empty() && bosluk(metin.front())) metin.remove_prefix(1);
  while (!metin.empty() && bosluk(metin.back())) metin.remove_suffix(1);
  std::size_t i = 0;
  // yyyy-m-d
  {
    // The ISO form needs four digits and a '-'. Anything after the day other than the end, a 'T'
    // or white space sends the text on to the day-first forms.
    int y = rakamlar(metin, i, 4, 4);
    if (y >= 0 && i < metin.size() && metin[i] == '-') {
      ++i;
      int a = rakamlar(metin, i, 1, 2);
      if (a >= 0 && i < metin.size() && metin[i] == '-') {
        ++i;
        int g = rakamlar(metin, i, 1, 2);
        if (g >= 0 && (i == metin.size() || metin[i] == 'T' || bosluk(metin[i]))) return gercek(y, a, g);
      }
    }
  }
  // A text such as "2026-03-05x" fails both forms, because read from the start as a day its four
  // digits are too many.
  i = 0;
  int g = rakamlar(metin, i, 1, 2);
  if (g < 0 || i >= metin.size()) return std::nullopt;
  char ayrac = metin[i];
  if (ayrac != '.' && ayrac != '/' && ayrac != '-') return std::nullopt;
  ++i;
  int a = rakamlar(metin, i, 1, 2);
  if (a < 0) return std::nullopt;
  int y = -1;
  // A year is read only when the same separator follows and a digit comes after it, so "5.3." ends
  // at the final full stop instead.
  if (i + 1 < metin.size() && metin[i] == ayrac && rakam(metin[i + 1])) {
    ++i;
    std::size_t bas = i;
    y = rakamlar(metin, i, 2, 4);
    // Three digits are refused and two are taken as 2000 plus them, so "05/03/26" is 5 March 2026.
    if (y < 0 || i - bas == 3) return std::nullopt;
    if (i - bas == 2) y += 2000;
  }
  if (i < metin.size() && metin[i] == '.') ++i;
  if (i < metin.size() && !bosluk(metin[i])) return std::nullopt;
  if (y >= 0) return gercek(y, a, g);
  auto bu = gercek(bugun.yil, a, g);
  // Example: "5.3" read on 1 October 2026 gives 5 March 2026, which lies 210 days back, past -182,
  // so 5 March 2027 is answered.
  if (bu && gun_sirasi(*bu) - gun_sirasi(bugun) < -182) return gercek(bugun.yil + 1, a, g);
  // 29 February of a year without it: the next leap day within reach is not looked for.
  return bu;
}

std::string tarih_metni(const Gun& g) { return iki(g.gun) + "." + iki(g.ay) + "." + std::to_string(g.yil); }

std::string gun_ay(const Gun& g) {
  return std::to_string(g.gun) + " " + kKisaAylar[static_cast<std::size_t>(g.ay - 1)];
}

std::string tarih_etiketi(const Gun& g, const Gun& bugun) {
  // The weekday and month indexes assume `g` is a real day.
  std::string e = std::string(kKisaGunler[static_cast<std::size_t>(haftanin_gunu(g))]) + " " + gun_ay(g);
  if (g.yil != bugun.yil) e += " " + std::to_string(g.yil);
  return e;
}

std::string baslik_tarihi(const Gun& g) {
  return std::string(kUzunGunler[static_cast<std::size_t>(haftanin_gunu(g))]) + ", " + std::to_string(g.gun) + " " +
         kUzunAylar[static_cast<std::size_t>(g.ay - 1)];
}

std::string duzenleme_zamani(std::int64_t ms, std::int64_t simdi) {
  YerelAn an = yerel_an(ms);
  Gun bugun = yerel_an(simdi).gun;
  std::string saat = iki(an.saat) + ":" + iki(an.dakika);
  // Both times are turned into local days first, so a time at 23:59 yesterday shows as "Dün".
  std::int64_t fark = gun_sirasi(bugun) - gun_sirasi(an.gun);
  if (fark == 0) return "Bugün " + saat;
  if (fark == 1) return "Dün " + saat;
  // In another year the clock is replaced by the year; a day in the future also falls through to
  // these last lines.
  if (an.gun.yil != bugun.yil) return gun_ay(an.gun) + " " + std::to_string(an.gun.yil);
  return gun_ay(an.gun) + " " + saat;
}

Rozet teslim_rozeti(std::string_view teslim, bool teslimEdildi, const Gun& bugun) {
  auto tarih = teslim_tarihi(teslim, bugun);
  std::string metin(teslim);
  while (!metin.empty() && bosluk(metin.back())) metin.pop_back();
  while (!metin.empty() && bosluk(metin.front())) metin.erase(0, 1);
  // A delivered job shows its date label when the text parses, else the trimmed text itself.
  if (teslimEdildi) return {"Teslim edildi", tarih ? tarih_etiketi(*tarih, bugun) : metin, "teslim"};
  if (metin.empty()) return {"Tarih yok", "", "yok"};
  if (!tarih) return {metin, "", "metin"};
  std::int64_t d = gun_sirasi(*tarih) - gun_sirasi(bugun);
  std::string etiket = tarih_etiketi(*tarih, bugun);
  // Example: a due day 3 days back gives "3 gün gecikti" with the date label as the second line.
  if (d < 0) return {std::to_string(-d) + " gün gecikti", etiket, "gecikti"};
  if (d == 0) return {"Bugün", "", "bugun"};
  if (d == 1) return {"Yarın", "", "yarin"};
  return {etiket, "", "tarih"};
}

}  // namespace kolvex::workspace
