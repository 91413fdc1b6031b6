/*
 * Renders cell values as a number format shows them, with Turkish month and day names, a comma for
 * decimals and dots for thousands. A format is split into ;-separated sections, and each section
 * is parsed into literal and token pieces plus flags. SayiBicimi keeps the parsed sections in b_,
 * which is left empty for General. yaz picks a section by condition, or else by sign and zero. It
 * then writes through the serial-to-calendar conversion for dates, or through the placeholder
 * writer or General for numbers. Text goes through the format's text section when there is one.
 */
#include "vdp/hucre_bicimi.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "common/sayi.h"

namespace kolvex::vdp {

namespace {

constexpr std::array<const char*, 12> kAyKisa{"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                              "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
constexpr std::array<const char*, 12> kAy{"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                          "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
// Indexed with Sunday as 0, as zamana computes the weekday.
constexpr std::array<const char*, 7> kGunKisa{"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"};
constexpr std::array<const char*, 7> kGun{"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};

char kucuk(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One section of a format code split into literal text and tokens.
struct Parca {
  enum Tur { yazi, sayi, genel, tarih, metin } tur = yazi;
  std::string s;
};

struct Bolum {
  std::vector<Parca> parcalar;
  // tarihli sends the section to the date writer, yuzde multiplies by 100 and ogleden switches
  // hours to the 12-hour clock. sayili and metinli record that a number or @ placeholder is
  // present.
  bool tarihli = false, sayili = false, metinli = false, yuzde = false, ustel = false, ogleden = false, gecen = false;
  bool kosul = false;
  // Up to two operator characters, zero-terminated so they read as a string. An empty operator
  // compares for equality.
  char kosulIsl[3] = {0, 0, 0};
  double kosulDeger = 0;
};

// Splits on any ; that is neither quoted nor escaped and keeps quotes and escapes for bolum_oku,
// so 0;-0;"zero" gives three sections. There is always at least one section.
std::vector<std::string> bolumlere_ayir(std::string_view b) {
  std::vector<std::string> v(1);
  bool tirnak = false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    char c = b[i];
    if (c == '"') tirnak = !tirnak;
    if (!tirnak && c == '\\' && i + 1 < b.size()) {
      v.back() += c;
      v.back() += b[++i];
      continue;
    }
    if (!tirnak && c == ';') {
      v.emplace_back();
      continue;
    }
    v.back() += c;
  }
  return v;
}

Bolum bolum_oku(std::string_view s) {
  Bolum b;
  auto yazi_ekle = [&](std::string_view t) {
    if (b.parcalar.empty() || b.parcalar.back().tur != Parca::yazi) b.parcalar.push_back({Parca::yazi, ""});
    b.parcalar.back().s += t;
  };
  for (std::size_t i = 0; i < s.size();) {
    char c = s[i], k = kucuk(c);
    if (c == '"') {
      std::size_t e = s.find('"', i + 1);
      if (e == std::string_view::npos) e = s.size();
      yazi_ekle(s.substr(i + 1, e - i - 1));
      i = e + 1;
    } else if (c == '\\' && i + 1 < s.size()) {
      yazi_ekle(s.substr(i + 1, 1));
      i += 2;
    } else if (c == '_') {
      yazi_ekle(" ");
      i += 2;
    } else if (c == '*') {
      i += 2;
    } else if (c == '[') {
      std::size_t e = s.find(']', i);
      if (e == std::string_view::npos) e = s.size();
      std::string_view ic = s.substr(i + 1, e - i - 1);
      // [<100] sets a condition; [h], [m] and [s] are elapsed time; [$X-...] adds X as literal
      // text. Other brackets, such as colours, print nothing.
      if (!ic.empty() && (ic[0] == '<' || ic[0] == '>' || ic[0] == '=')) {
        b.kosul = true;
        std::size_t n = 0;
        while (n < ic.size() && n < 2 && (ic[n] == '<' || ic[n] == '>' || ic[n] == '=')) b.kosulIsl[n] = ic[n], ++n;
        // atof reads the rest, so [>=1e3] gives 1000 and text that does not parse gives 0.
        b.kosulDeger = std::atof(std::string(ic.substr(n)).c_str());
      } else if (!ic.empty() && (kucuk(ic[0]) == 'h' || kucuk(ic[0]) == 'm' || kucuk(ic[0]) == 's')) {
        b.gecen = b.tarihli = true;
        b.parcalar.push_back({Parca::tarih, "[" + std::string(1, kucuk(ic[0])) + "]"});
      } else if (ic.size() > 1 && ic[0] == '$') {
        std::size_t tire = ic.find('-');
        yazi_ekle(ic.substr(1, tire == std::string_view::npos ? std::string_view::npos : tire - 1));
      }
      i = e + 1;
    } else if (c == '%') {
      b.yuzde = true;
      yazi_ekle("%");
      ++i;
    } else if (c == '0' || c == '#' || c == '?' || c == '.' || c == ',' ||
               ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-'))) {
      std::string t;
      while (i < s.size()) {
        char d = s[i];
        if (d == '0' || d == '#' || d == '?' || d == '.' || d == ',') {
          t += d, ++i;
        } else if ((d == 'E' || d == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
          t += 'E', t += s[i + 1], i += 2, b.ustel = true;
        } else {
          break;
        }
      }
      if (t.find_first_of("0#?") == std::string::npos) {
        yazi_ekle(t);  // a lone "." or "," is literal text
        continue;
      }
      b.sayili = true;
      b.parcalar.push_back({Parca::sayi, t});
    } else if (s.size() - i >= 7 && kucuk(s[i]) == 'g' && kucuk(s[i + 1]) == 'e' && kucuk(s[i + 2]) == 'n' &&
               kucuk(s[i + 3]) == 'e' && kucuk(s[i + 4]) == 'r' && kucuk(s[i + 5]) == 'a' && kucuk(s[i + 6]) == 'l') {
      b.sayili = true;
      b.parcalar.push_back({Parca::genel, ""});
      i += 7;
    } else if (c == '@') {
      b.metinli = true;
      b.parcalar.push_back({Parca::metin, "@"});
      ++i;
    } else if (k == 'y' || k == 'm' || k == 'd' || k == 'h' || k == 's' || k == 'g') {
      std::size_t e = i;
      while (e < s.size() && kucuk(s[e]) == k) ++e;
      b.tarihli = true;
      b.parcalar.push_back({Parca::tarih, std::string(e - i, k)});
      i = e;
    } else if ((s.substr(i, 5) == "AM/PM" || s.substr(i, 5) == "am/pm") || s.substr(i, 3) == "A/P" ||
               s.substr(i, 3) == "a/p") {
      std::size_t n = s[i + 1] == '/' ? 3 : 5;
      b.ogleden = b.tarihli = true;
      b.parcalar.push_back({Parca::tarih, "ampm"});
      i += n;
    } else {
      // Any other character is literal. A UTF-8 lead byte takes its continuation bytes with it, so
      // a letter is never split.
      std::size_t n = 1;
      while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
      yazi_ekle(s.substr(i, n));
      i += n;
    }
  }
  // "m" after an hour or before a second is minutes.
  for (std::size_t i = 0; i < b.parcalar.size(); ++i) {
    auto& p = b.parcalar[i];
    if (p.tur != Parca::tarih || p.s[0] != 'm' || p.s.size() > 2) continue;
    bool dakika = false;
    // Uses the nearest date token before and after: hh:mm and mm:ss turn mm into nn, while
    // dd.mm.yyyy keeps mm as the month.
    for (std::size_t j = i; j-- > 0;)
      if (b.parcalar[j].tur == Parca::tarih) {
        dakika = b.parcalar[j].s[0] == 'h' || b.parcalar[j].s == "[h]";
        break;
      }
    for (std::size_t j = i + 1; !dakika && j < b.parcalar.size(); ++j)
      if (b.parcalar[j].tur == Parca::tarih) {
        dakika = b.parcalar[j].s[0] == 's';
        break;
      }
    if (dakika) p.s = p.s.size() == 1 ? "n" : "nn";
  }
  return b;
}

// Puts a dot every three digits from the right, so 1234567 becomes 1.234.567.
std::string grupla(std::string tam) {
  std::string s;
  int n = 0;
  for (std::size_t i = tam.size(); i-- > 0;) {
    s.insert(s.begin(), tam[i]);
    if (++n % 3 == 0 && i > 0) s.insert(s.begin(), '.');
  }
  return s;
}

// A number into a placeholder pattern such as "#,##0.00" or "0.00E+00".
std::string sayi_yaz(double x, const std::string& desen) {
  // E.g. #,##0.00 with 1234567.891: tamDesen becomes ##0 with grouping on and kesirDesen becomes
  // 00, giving 1.234.567,89.
  std::string tamDesen = desen, kesirDesen, ustDesen;
  if (auto e = desen.find('E'); e != std::string::npos) {
    ustDesen = desen.substr(e + 2);
    tamDesen = desen.substr(0, e);
  }
  if (auto n = tamDesen.find('.'); n != std::string::npos) {
    kesirDesen = tamDesen.substr(n + 1);
    tamDesen = tamDesen.substr(0, n);
  }
  std::erase(kesirDesen, ',');
  // Trailing commas scale by a thousand each.
  while (!tamDesen.empty() && tamDesen.back() == ',') {
    // E.g. the format 0, shows 1500 as 2.
    x /= 1000;
    tamDesen.pop_back();
  }
  bool gruplu = tamDesen.find(',') != std::string::npos;
  std::erase(tamDesen, ',');
  int ust = 0;
  if (!ustDesen.empty() && x != 0) {
    int tamBasamak = std::max<int>(1, static_cast<int>(tamDesen.size()));
    ust = static_cast<int>(std::floor(std::log10(x)));
    // Lowers the exponent to a multiple of the integer placeholder count. ##0.0E+0 with 12345
    // gives 4, lowered to 3, so 12,3E+3; a negative exponent such as -4 goes to -6.
    ust -= ((ust % tamBasamak) + tamBasamak) % tamBasamak;
    x /= std::pow(10.0, ust);
  }
  int kesir = static_cast<int>(kesirDesen.size());
  // Halves away from zero, as spreadsheets round what they show.
  std::string t = common::sabit_ondalik(x, kesir), tam = t, kes;
  if (auto n = t.find('.'); n != std::string::npos) tam = t.substr(0, n), kes = t.substr(n + 1);
  // Optional decimals ("#") drop their trailing zeros.
  std::size_t zorunlu = kesirDesen.find_last_of('0');
  // Decimals are trimmed back to the last 0 placeholder, so 0.0# shows 2.5 as 2,5 and 2.25 as
  // 2,25.
  std::size_t enAz = zorunlu == std::string::npos ? 0 : zorunlu + 1;
  while (kes.size() > enAz && kes.back() == '0') kes.pop_back();
  std::size_t tamZorunlu = 0;
  for (char c : tamDesen) tamZorunlu += c == '0';
  // With no 0 in the integer part a zero integer is left out, so #.00 shows 0.5 as ,50.
  if (tam == "0" && tamZorunlu == 0) tam.clear();
  while (tam.size() < tamZorunlu) tam.insert(tam.begin(), '0');
  std::string s = gruplu ? grupla(tam) : tam;
  if (!kes.empty()) s += "," + kes;
  if (!ustDesen.empty()) {
    std::string u = std::to_string(std::abs(ust));
    while (u.size() < ustDesen.size()) u.insert(u.begin(), '0');
    s += std::string("E") + (ust < 0 ? "-" : "+") + u;
  }
  return s;
}

// General: up to 10 significant digits, whole integers kept whole, exponent for tiny values.
std::string genel(double x) {
  if (x == 0) return "0";
  double m = std::fabs(x);
  char t[64];
  // Whole values below 1e21 print every digit without grouping, rather than being cut to ten
  // significant digits.
  if (std::floor(x) == x && m < 1e21) {
    auto son = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 0).ptr;
    return std::string(t, son);
  }
  // Only values outside these bounds use an exponent with up to six significant digits. A
  // two-digit exponent gets a zero inserted, so 1.5e-10 shows as 1,5E-010.
  if (m < 1e-9 || m >= 1e21) {
    std::snprintf(t, sizeof t, "%.5E", x);
    std::string s = t;
    auto e = s.find('E');
    std::string man = s.substr(0, e), us = s.substr(e);
    while (man.back() == '0') man.pop_back();
    if (man.back() == '.') man.pop_back();
    for (auto& c : man)
      if (c == '.') c = ',';
    if (us.size() == 4) us.insert(2, "0");
    return man + us;
  }
  // Ten significant digits counted from the integer part: 123.456 gets 7 decimals and, after
  // trimming, shows 123,456; 1/3 shows 0,3333333333.
  int tamBas = m >= 1 ? static_cast<int>(std::floor(std::log10(m))) + 1 : 0;
  std::string s(t, std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, std::max(0, 10 - tamBas)).ptr);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  for (auto& c : s)
    if (c == '.') c = ',';
  return s;
}

struct Zaman {
  int yil, ay, gun, haftaGunu, saat, dakika, saniye;
  double toplamGun;
};

Zaman zamana(double seri, bool tarih1904) {
  // Rounded to the second as spreadsheets show times.
  double yuvarli = std::floor(seri * 86400 + 0.5) / 86400;
  long long gun = static_cast<long long>(std::floor(yuvarli));
  // Seconds of the day, so 0.75 gives 64800, which is 18:00:00.
  long long sn = static_cast<long long>(std::llround((yuvarli - gun) * 86400));
  Zaman z{};
  z.toplamGun = yuvarli;
  z.saat = static_cast<int>(sn / 3600), z.dakika = static_cast<int>(sn / 60 % 60), z.saniye = static_cast<int>(sn % 60);
  // Serial 60 in the 1900 system is 29 February 1900 and serial 0 is 0 January 1900. Both are
  // returned directly, since the day arithmetic cannot produce them.
  if (!tarih1904 && gun == 60) {
    z.yil = 1900, z.ay = 2, z.gun = 29, z.haftaGunu = 3;
    return z;
  }
  if (!tarih1904 && gun == 0) {
    z.yil = 1900, z.ay = 1, z.gun = 0, z.haftaGunu = 6;
    return z;
  }
  // Days since 1970-01-01 for the civil-from-days conversion.
  // Days since 1970-01-01, which is serial 25569 (1900 system, past the quirk) or 24107 (1904).
  long long g = tarih1904 ? gun - 24107 : gun - 25569 + (gun < 60 ? 1 : 0);
  // 1970-01-01 was a Thursday, 4 with Sunday as 0. Adding 7 keeps negative remainders in range.
  z.haftaGunu = static_cast<int>(((g % 7) + 7 + 4) % 7);
  // Counts days from 1 March of year 0 in 400-year eras of 146097 days, with months counted from
  // March. This is why the month adds 3 or subtracts 9, and why January and February add one to
  // the year.
  g += 719468;
  long long era = (g >= 0 ? g : g - 146096) / 146097;
  long long doe = g - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  z.gun = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  z.ay = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  z.yil = static_cast<int>(yoe + era * 400 + (z.ay <= 2));
  return z;
}

std::string iki(long long n) {
  char t[32];
  std::snprintf(t, sizeof t, "%02lld", n);
  return t;
}

std::string tarih_yaz(double seri, const Bolum& b, bool tarih1904) {
  Zaman z = zamana(seri, tarih1904);
  std::string s;
  for (const auto& p : b.parcalar) {
    if (p.tur != Parca::tarih) {
      s += p.s;
      continue;
    }
    const std::string& t = p.s;
    int saat = z.saat;
    // When an AM/PM token is present, hours 0 and 12 both show as 12, and 13 shows as 1.
    if (b.ogleden) saat = saat % 12 == 0 ? 12 : saat % 12;
    // [h] and [m] count from the whole serial, so [h] on 1.5 gives 36; the small epsilon keeps a
    // value just under a whole unit from losing it.
    if (t == "ampm")
      s += z.saat < 12 ? "ÖÖ" : "ÖS";
    else if (t == "[h]")
      s += std::to_string(static_cast<long long>(std::floor(z.toplamGun * 24 + 1e-9)));
    else if (t == "[m]")
      s += std::to_string(static_cast<long long>(std::floor(z.toplamGun * 1440 + 1e-9)));
    else if (t == "[s]")
      s += std::to_string(static_cast<long long>(std::floor(z.toplamGun * 86400 + 0.5)));
    else if (t[0] == 'y')
      s += t.size() <= 2 ? iki(z.yil % 100) : std::to_string(z.yil);
    else if (t == "m")
      s += std::to_string(z.ay);
    else if (t == "mm")
      s += iki(z.ay);
    else if (t == "mmm")
      s += kAyKisa[z.ay - 1];
    else if (t == "mmmmm")
      s += std::string(kAy[z.ay - 1]).substr(0, 1);
    else if (t[0] == 'm')
      s += kAy[z.ay - 1];
    else if (t == "d")
      s += std::to_string(z.gun);
    else if (t == "dd")
      s += iki(z.gun);
    else if (t == "ddd")
      s += kGunKisa[z.haftaGunu];
    else if (t[0] == 'd')
      s += kGun[z.haftaGunu];
    else if (t[0] == 'h')
      s += t.size() == 1 ? std::to_string(saat) : iki(saat);
    else if (t[0] == 'n')
      s += t.size() == 1 ? std::to_string(z.dakika) : iki(z.dakika);
    else if (t[0] == 's')
      s += t.size() == 1 ? std::to_string(z.saniye) : iki(z.saniye);
    else if (t[0] == 'g')
      continue;
  }
  return s;
}

// Only <, <=, >, >= and <> are recognised; any other text, including = and =<, compares for
// equality.
bool kosul_tutar(const Bolum& b, double x) {
  std::string_view i(b.kosulIsl);
  if (i == "<") return x < b.kosulDeger;
  if (i == "<=") return x <= b.kosulDeger;
  if (i == ">") return x > b.kosulDeger;
  if (i == ">=") return x >= b.kosulDeger;
  if (i == "<>") return x != b.kosulDeger;
  return x == b.kosulDeger;
}

}  // namespace

// Built-in format numbers. Numbers not listed give an empty format, which SayiBicimi treats as
// General.
std::string_view yerlesik_bicim(int k) {
  switch (k) {
    case 0: return "General";
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    case 12: return "# ?/?";
    // Split so that no two question marks sit together in one literal, where they could form a
    // trigraph.
    case 13:
      return "# ?"
             "?/?"
             "?";
    case 14: return "dd.mm.yyyy";
    case 15: return "d-mmm-yy";
    case 16: return "d-mmm";
    case 17: return "mmm-yy";
    case 18: return "h:mm AM/PM";
    case 19: return "h:mm:ss AM/PM";
    case 20: return "hh:mm";
    case 21: return "hh:mm:ss";
    case 22: return "dd.mm.yyyy hh:mm";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 45: return "mm:ss";
    case 46: return "[h]:mm:ss";
    case 47: return "mm:ss.0";
    case 48: return "##0.0E+0";
    case 49: return "@";
    default: return "";
  }
}

struct SayiBicimi::Bolumler {
  std::vector<Bolum> sayi;     // sections by which a number is shown
  std::optional<Bolum> metin;  // the section that shows text, when it has "@"
};

SayiBicimi::SayiBicimi(std::string_view bicim) {
  std::string kucukBicim;
  for (char c : bicim) kucukBicim += kucuk(c);
  // An empty format, or General in any case, leaves b_ empty so that yaz uses General.
  if (bicim.empty() || kucukBicim == "general") return;
  auto b = std::make_shared<Bolumler>();
  auto parcalar = bolumlere_ayir(bicim);
  for (const auto& p : parcalar) b->sayi.push_back(bolum_oku(p));
  // The text section is the fourth when there are four, otherwise the last one when @ appears
  // anywhere. It is kept only if that section holds @, so 0;@ shows text through its second
  // section.
  if (parcalar.size() >= 4 || bicim.find('@') != std::string_view::npos) {
    Bolum m = bolum_oku(parcalar.size() >= 4 ? parcalar[3] : parcalar.back());
    if (m.metinli) b->metin = std::move(m);
  }
  b_ = std::move(b);
}

std::string SayiBicimi::yaz(double x, bool tarih1904) const {
  // NaN and infinities show as empty text.
  if (!std::isfinite(x)) return "";
  if (!b_) return genel(x);
  const auto& bolumler = b_->sayi;
  // Which section: conditions when given, else positive; negative; zero.
  const Bolum* b = &bolumler[0];
  bool eksiIsaret = false;
  bool kosullu = bolumler[0].kosul || (bolumler.size() > 1 && bolumler[1].kosul);
  // E.g. [<100]0;0.00: 50 uses the first section and keeps its sign, while 150 uses the second.
  if (kosullu) {
    if (bolumler[0].kosul && kosul_tutar(bolumler[0], x))
      b = &bolumler[0];
    else if (bolumler.size() > 1 && (!bolumler[1].kosul || kosul_tutar(bolumler[1], x)))
      b = &bolumler[1];
    else if (bolumler.size() > 2)
      b = &bolumler[2];
    else
      eksiIsaret = x < 0;
    // A first section chosen by its own condition keeps the sign; every other choice shows the
    // magnitude.
    if (b != &bolumler[0] || !bolumler[0].kosul) x = std::fabs(x);
  } else if (x < 0 && bolumler.size() > 1 && !bolumler[1].metinli) {
    b = &bolumler[1];
    x = -x;
  } else if (x == 0 && bolumler.size() > 2 && !bolumler[2].metinli) {
    b = &bolumler[2];
  } else if (x < 0) {
    eksiIsaret = true;
  }
  // Date sections get the value as it stands.
  if (b->tarihli) return tarih_yaz(x, *b, tarih1904);
  double y = b->yuzde ? x * 100 : x;
  if (eksiIsaret) y = std::fabs(y);
  std::string s;
  bool sayiYazildi = false;
  for (const auto& p : b->parcalar) {
    // Only the first number token receives the value; later number tokens print nothing.
    if ((p.tur == Parca::sayi || p.tur == Parca::genel) && !sayiYazildi) {
      s += p.tur == Parca::genel ? genel(y) : sayi_yaz(y, p.s);
      sayiYazildi = true;
    } else if (p.tur == Parca::yazi) {
      s += p.s;
    } else if (p.tur == Parca::metin) {
      s += genel(y);
    }
  }
  // A section with no placeholder and no literal text shows General.
  if (!b->sayili && !b->metinli && s.empty()) s = genel(y);
  // The sign is added only when a non-zero digit shows, so -0.001 under the format 0 prints 0, not
  // -0.
  if (eksiIsaret && s.find_first_of("123456789") != std::string::npos) s = "-" + s;
  return s;
}

const SayiBicimi& stil_bicimi(const std::vector<SayiBicimi>& stiller, std::size_t i) {
  // An index out of range falls back to a default format, which writes General.
  static const SayiBicimi genel;
  return i < stiller.size() ? stiller[i] : genel;
}

std::string SayiBicimi::yaz(std::string_view metin) const {
  // Without a text section the text is unchanged. With one, @ becomes the text, literals stay and
  // any other token prints nothing.
  if (!b_ || !b_->metin) return std::string(metin);
  std::string s;
  for (const auto& p : b_->metin->parcalar)
    s += p.tur == Parca::metin ? std::string(metin) : p.tur == Parca::yazi ? p.s : "";
  return s;
}

}  // namespace kolvex::vdp
