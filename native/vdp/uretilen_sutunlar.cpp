/*
 * Lists the generated-column kinds and turns their settings into text: serial numbers, dates,
 * times and page numbers. Dates are parsed strictly as yyyy-mm-dd and written in fixed styles with
 * Turkish month names. Page numbers can skip leading pages, start from any value and take several
 * styles, Roman among them. Generated-column names are chosen by `columnKey` against table and
 * other generated names, and each kind's settings are read leniently from JSON and written back
 * with only the fields that kind uses.
 */
#include "vdp/uretilen_sutunlar.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unordered_set>

#include "common/ileti.h"
#include "vdp/sutun_anahtari.h"

namespace kolvex::vdp {

namespace {

constexpr std::array<UretilenTur, 6> kTurler{{
    {"numara", "Numara", "Numara", "Numara (sayaç)", "Her kayıtta artan numara"},
    {"tarih", "Tarih", "Tarih", "Tarih (bugün)", "Basıldığı gün ya da sabit tarih"},
    {"saat", "Saat", "Saat", "Saat (şimdi)", "Basıldığı an"},
    {"sira", "Kayıt sırası (1, 2, 3…)", "Sıra", "Sıra (kayıt)", "Kaydın sırası"},
    {"toplam", "Toplam kayıt", "Toplam", "Toplam (kayıt)", "Basılacak kayıt sayısı"},
    {"sayfa", "Sayfa no", "Sayfa", "Sayfa (no)", "İşin sayfa numarası"},
}};

constexpr std::array<const char*, 12> kAylar{"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                             "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

constexpr const char* kSabitTarihIletisi = "Sabit tarih geçersiz: “{}”. Takvimde olan bir gün yaz (yyyy-aa-gg).";

std::string iki(int n) {
  char b[8];
  // Keeps only the last two digits: 2024 gives "24" and 7 gives "07".
  std::snprintf(b, sizeof b, "%02d", n % 100);
  return b;
}

std::string sifirli(unsigned long long n, int hane) {
  std::string s = std::to_string(n);
  // Pads to `hane` digits and never cuts, so 12345 with 3 stays "12345".
  if (static_cast<int>(s.size()) < hane) s.insert(0, static_cast<std::size_t>(hane) - s.size(), '0');
  return s;
}

bool artik_yil(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int ay_gunleri(int y, int a) {
  static constexpr int g[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `a` must be 1 to 12; February has 29 days in leap years such as 2000 and 2024, but not 1900.
  return a == 2 && artik_yil(y) ? 29 : g[a - 1];
}

}  // namespace

const std::array<UretilenTur, 6>& uretilen_turler() { return kTurler; }

const UretilenTur* uretilen_tur(std::string_view id) {
  for (const auto& t : kTurler)
    if (t.id == id) return &t;
  return nullptr;
}

common::Sonuc<Gun> sabit_tarih(std::string_view m) {
  auto red = [&] { return common::Basarisiz{common::ileti(kSabitTarihIletisi, m)}; };
  // Exactly ten characters with dashes at indices 4 and 7, each field all digits, then the day
  // checked against its month: "2023-02-29" fails and "2024-02-29" passes.
  if (m.size() != 10 || m[4] != '-' || m[7] != '-') return red();
  auto sayi = [&](std::size_t b, std::size_t n, int& d) {
    d = 0;
    for (std::size_t i = b; i < b + n; ++i) {
      if (m[i] < '0' || m[i] > '9') return false;
      d = d * 10 + (m[i] - '0');
    }
    return true;
  };
  Gun g;
  if (!sayi(0, 4, g.yil) || !sayi(5, 2, g.ay) || !sayi(8, 2, g.gun)) return red();
  if (g.yil < 1 || g.ay < 1 || g.ay > 12 || g.gun < 1 || g.gun > ay_gunleri(g.yil, g.ay)) return red();
  return g;
}

std::string tarih_metni(const Gun& g, std::string_view bicim) {
  std::string yil = sifirli(static_cast<unsigned long long>(g.yil), 4);
  // Styles: "g ay yyyy" gives "5 Mart 2024", "gg.aa.yy" gives "05.03.24", then "yyyy-aa-gg";
  // anything else is gg.aa.yyyy.
  if (bicim == "g ay yyyy") return std::to_string(g.gun) + " " + kAylar[g.ay - 1] + " " + yil;
  if (bicim == "gg.aa.yy") return iki(g.gun) + "." + iki(g.ay) + "." + iki(g.yil);
  if (bicim == "yyyy-aa-gg") return yil + "-" + iki(g.ay) + "-" + iki(g.gun);
  return iki(g.gun) + "." + iki(g.ay) + "." + yil;
}

An simdiki_an() {
  const std::time_t t = std::time(nullptr);
  std::tm y{};
  // Local wall-clock time; `tm_year` counts from 1900 and `tm_mon` from 0.
  localtime_r(&t, &y);
  return {y.tm_year + 1900, y.tm_mon + 1, y.tm_mday, y.tm_hour, y.tm_min, y.tm_sec};
}

std::string saat_metni(const An& an, std::string_view bicim) {
  std::string s = iki(an.saat) + ":" + iki(an.dakika);
  return bicim == "ss:dd:sn" ? s + ":" + iki(an.saniye) : s;
}

std::string roma(long long n) {
  // Zero, negatives and values above 3999 fall back to decimal; digits are lower case, e.g. 14
  // gives "xiv".
  if (n < 1 || n > 3999) return std::to_string(n);
  static constexpr std::pair<int, const char*> kRakamlar[] = {
      {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
      {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
  std::string s;
  for (auto [d, r] : kRakamlar)
    for (; n >= d; n -= d) s += r;
  return s;
}

std::string sayfa_no_metni(const OzelSutun& a, long long s, long long t, bool sabitSayfa) {
  // Empty for pages within `atla`, and for pages marked `sabitSayfa` when `sabitAtla` is set.
  if (s < 1 || s <= a.atla || (a.sabitAtla && sabitSayfa)) return "";
  // With baslangic 1 and atla 2, page 3 is numbered 1 and the last of 10 pages 8; `son` uses at
  // least `s`, so the total is never below the current page.
  long long n = a.baslangic + (s - 1 - a.atla);
  long long son = a.baslangic + (std::max(t, s) - 1 - a.atla);
  auto duz = [](long long v) { return std::to_string(v); };
  if (a.bicim == "hane") {
    std::string m = duz(n < 0 ? -n : n);
    int hane = std::clamp(a.hane, 0, 15);
    // The sign stays outside the padding: -7 with three digits is "-007".
    if (static_cast<int>(m.size()) < hane) m.insert(0, static_cast<std::size_t>(hane) - m.size(), '0');
    return n < 0 ? "-" + m : m;
  }
  if (a.bicim == "sayfa") return "Sayfa " + duz(n);
  if (a.bicim == "bolu") return duz(n) + " / " + duz(son);
  if (a.bicim == "tire") return "- " + duz(n) + " -";
  if (a.bicim == "roma") return roma(n);
  return duz(n);
}

std::string serialText(const Numaralama& n, std::int64_t kopya) {
  std::int64_t her = std::max<std::int64_t>(1, n.perCopies);
  // Integer division groups copies: with perCopies 3, copies 0 to 2 share `start` and copy 3 gets
  // start + step.
  std::int64_t adim = kopya / her;
  // start ≥ −1e9 and step ≤ 1e9: the product stays within 64 bits for every index the program
  // reaches; past it the value saturates rather than wraps.
  __int128 deger = static_cast<__int128>(n.start) + static_cast<__int128>(adim) * n.step;
  bool eksi = deger < 0;
  unsigned __int128 mutlak = static_cast<unsigned __int128>(eksi ? -deger : deger);
  unsigned long long taban =
      mutlak > static_cast<unsigned __int128>(~0ull) ? ~0ull : static_cast<unsigned long long>(mutlak);
  return n.prefix + (eksi ? "-" : "") + sifirli(taban, std::clamp(n.pad, 0, 15)) + n.suffix;
}

std::string uretilen_ad(std::string_view tur, const std::vector<std::string>& tablo,
                        const std::vector<std::string>& diger, const std::string& simdiki) {
  const UretilenTur* t = uretilen_tur(tur);
  std::unordered_set<std::string> tabloda, kullanilan;
  for (const auto& a : tablo) tabloda.insert(columnKey(a));
  kullanilan = tabloda;
  for (const auto& a : diger) kullanilan.insert(columnKey(a));
  // A current name is kept unless a table column has taken it; names of other generated columns do
  // not displace it.
  if (!simdiki.empty() && !tabloda.count(columnKey(simdiki))) return simdiki;
  if (!t) return simdiki;
  std::string taban(t->base), yedek(t->fallback);
  // Otherwise the base name, then the fallback, then fallback " 2", " 3"… are tried against table
  // and other generated names alike.
  if (!kullanilan.count(columnKey(taban))) return taban;
  if (!kullanilan.count(columnKey(yedek))) return yedek;
  for (int n = 2;; ++n) {
    std::string aday = yedek + " " + std::to_string(n);
    if (!kullanilan.count(columnKey(aday))) return aday;
  }
}

OzelSutun ozel_varsayilan(std::string_view tur) {
  OzelSutun o;
  if (tur == "tarih") o.bicim = "gg.aa.yyyy";
  if (tur == "saat") o.bicim = "ss:dd";
  if (tur == "sayfa") o.bicim = "sayi";
  return o;
}

OzelSutun ozel_oku(std::string_view tur, const nlohmann::json& j) {
  OzelSutun o = ozel_varsayilan(tur);
  if (!j.is_object()) return o;
  auto yazi = [&](const char* k, std::string& h) {
    if (auto it = j.find(k); it != j.end() && it->is_string()) h = it->get<std::string>();
  };
  auto tam = [&](const char* k, int& h, int enAz, int enCok) {
    if (auto it = j.find(k); it != j.end() && it->is_number()) {
      double d = it->get<double>();
      // `d == d` rejects NaN; the rest are clamped before the cast so it stays in range, then
      // truncated.
      if (d == d) h = static_cast<int>(std::clamp<double>(d, enAz, enCok));
    }
  };
  yazi("ad", o.ad);
  yazi("bicim", o.bicim);
  yazi("sabit", o.sabit);
  tam("hane", o.hane, 0, 15);
  tam("baslangic", o.baslangic, -1000000000, 1000000000);
  tam("atla", o.atla, 0, 1000000);
  if (auto it = j.find("sabitAtla"); it != j.end() && it->is_boolean()) o.sabitAtla = it->get<bool>();
  return o;
}

nlohmann::json ozel_json(std::string_view tur, const OzelSutun& o) {
  nlohmann::json j = {{"ad", o.ad}};
  // Only the fields this kind uses are written; an empty fixed date is left out.
  if (tur == "tarih") {
    j["bicim"] = o.bicim;
    if (!o.sabit.empty()) j["sabit"] = o.sabit;
  } else if (tur == "saat") {
    j["bicim"] = o.bicim;
  } else if (tur == "sayfa") {
    j.update({{"bicim", o.bicim},
              {"hane", o.hane},
              {"baslangic", o.baslangic},
              {"atla", o.atla},
              {"sabitAtla", o.sabitAtla}});
  }
  return j;
}

}  // namespace kolvex::vdp
