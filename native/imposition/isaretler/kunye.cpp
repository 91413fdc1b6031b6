/*
 * Builds the job information slug for one face. `kunye_ayari` normalises the settings.
 * `kunye_metni` fills the template through `kunye_doldur`, whose placeholders are matched exactly
 * or loosely against `kKunyeAnahtarlari` and resolved from job info, sheet context and the local
 * clock. `duzenle` tidies separators after substitution, so empty values leave no dangling " · ".
 * `kunye` then sizes the box with `kunye_kutusu`, sets the baseline origin for the rotation, and
 * adds notes for a box off the sheet, on the strip, or over the art.
 */
#include "imposition/isaretler/kunye.h"

#include <cmath>
#include <ctime>

#include "common/sayi.h"
#include "common/turkce.h"
#include "common/utf8.h"
#include "imposition/hucre_yerlesimi.h"

namespace kolvex::imposition {

namespace {

constexpr double kTolerans = 0.01;

// Keys compared loosely: İ and I as i, Turkish lower case, letters without their marks, one blank.
std::string anahtar(std::string_view s) {
  std::u32string u;
  for (char32_t c : common::utf8_coz(s)) u += (c == U'İ' || c == U'I') ? U'i' : c;
  std::u32string k = common::utf8_coz(common::tr_kucuk(common::utf8_yaz(u))), o;
  for (char32_t c : k) {
    switch (c) {
      case U'ç': c = U'c'; break;
      case U'ğ': c = U'g'; break;
      case U'ı': c = U'i'; break;
      case U'ö': c = U'o'; break;
      case U'ş': c = U's'; break;
      case U'ü': c = U'u'; break;
      case U'â': c = U'a'; break;
      case U'î': c = U'i'; break;
      case U'û': c = U'u'; break;
      default: break;
    }
    // Any run of spaces, tabs or line breaks becomes one space, so "İş  no" and "is no" yield the
    // same key.
    const bool bosluk = c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
    if (bosluk && !o.empty() && o.back() == U' ') continue;
    o += bosluk ? U' ' : c;
  }
  return common::utf8_yaz(o);
}

bool bosluk(char32_t c) { return c == U' ' || c == U'\t'; }

// Separators with the blanks around them become one " · "; none at either end; one blank at most.
std::string duzenle(const std::string& s) {
  const std::u32string u = common::utf8_coz(s);
  std::u32string o;
  for (std::size_t i = 0; i < u.size();) {
    std::size_t j = i;
    bool ayrac = false;
    while (j < u.size() && (bosluk(u[j]) || u[j] == U'·')) ayrac |= u[j++] == U'·';
    if (j == i) {
      o += u[i++];
    } else {
      o += ayrac ? std::u32string(U" · ") : std::u32string(U" ");
      i = j;
    }
  }
  std::size_t bas = 0, son = o.size();
  while (bas < son && (bosluk(o[bas]) || o[bas] == U'·')) ++bas;
  while (son > bas && (bosluk(o[son - 1]) || o[son - 1] == U'·')) --son;
  return common::utf8_yaz(o.substr(bas, son - bas));
}

// Zero-pads to two digits for the date and time fields.
std::string iki(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

json kunye_ayari(const json& slug) {
  json s = varsayilan_kunye();
  if (slug.is_object())
    for (auto it = slug.begin(); it != slug.end(); ++it) s[it.key()] = it.value();
  auto sayi = [&](const char* k, double yoksa) { return s[k].is_number() ? s[k].get<double>() : yoksa; };
  // Rounds to the nearest half point by doubling, rounding and halving, then clamps to 3–72. For
  // example, 8.3 becomes 16.6, then 17, then 8.5.
  s["size"] = std::clamp(common::js_yuvarla(sayi("size", 8) * 2) / 2, 3.0, 72.0);
  const double d = sayi("rotation", 0);
  // Any rotation other than exactly 90, 180 or 270 becomes 0.
  s["rotation"] = (d == 90 || d == 180 || d == 270) ? static_cast<int>(d) : 0;
  if (s["faces"] != "front" && s["faces"] != "back") s["faces"] = "all";
  s["x"] = std::clamp(sayi("x", 5), -2000.0, 2000.0);
  s["y"] = std::clamp(sayi("y", 0), -2000.0, 2000.0);
  if (!s["template"].is_string()) s["template"] = std::string(kVarsayilanKunyeKalibi);
  if (!s["info"].is_object()) s["info"] = varsayilan_kunye()["info"];
  // Only a literal `true` enables the slug.
  s["enabled"] = s["enabled"] == json(true);
  return s;
}

std::string kunye_doldur(std::string_view kalip,
                         const std::function<std::optional<std::string>(std::string_view)>& deger) {
  std::string o;
  for (std::size_t i = 0; i < kalip.size();) {
    // A placeholder runs from '{' to the next '}' with no other '{' in between. Otherwise the '{'
    // is copied literally, so in "{a{b}" only "{b}" is replaced.
    std::size_t son = kalip[i] == '{' ? kalip.find_first_of("{}", i + 1) : std::string_view::npos;
    if (son == std::string_view::npos || kalip[son] != '}') {
      o += kalip[i++];
      continue;
    }
    // Unknown keys (nullopt) insert nothing; `duzenle` then removes any separators left stranded.
    o += deger(kalip.substr(i + 1, son - i - 1)).value_or("");
    i = son + 1;
  }
  return duzenle(o);
}

std::string kunye_metni(const IsaretAyari& a, const KunyeBaglami& b) {
  const json s = kunye_ayari(a.slug);
  const json& bilgi = s["info"];
  auto bilgi_metni = [&](const char* k) {
    return bilgi.contains(k) && bilgi[k].is_string() ? bilgi[k].get<std::string>() : std::string();
  };
  // `an` is in milliseconds; the date and time fields use local time.
  const std::time_t t = static_cast<std::time_t>(b.an / 1000);
  std::tm yerel{};
  localtime_r(&t, &yerel);
  // The profile shown is the text before the first '|', or the whole string when there is none.
  const std::string profil = a.ciktiProfili.substr(0, a.ciktiProfili.find('|'));
  // In the order of kKunyeAnahtarlari.
  const std::string degerler[] = {
      bilgi_metni("customer"),
      bilgi_metni("reference"),
      bilgi_metni("notes"),
      bilgi_metni("name"),
      std::to_string(b.tabaka + 1),
      std::to_string(std::max(1, b.toplam)),
      b.arka ? "Arka yüz" : "Ön yüz",
      common::js_metin(a.copies),
      iki(yerel.tm_mday) + "." + iki(yerel.tm_mon + 1) + "." + std::to_string(yerel.tm_year + 1900),
      iki(yerel.tm_hour) + ":" + iki(yerel.tm_min),
      bilgi_metni("firma"),
      bilgi_metni("telefon"),
      bilgi_metni("web"),
      bilgi_metni("isNo"),
      bilgi_metni("kagit"),
      bilgi_metni("makine"),
      bilgi_metni("teslim"),
      profil,
  };
  // Keeps the value list and `kKunyeAnahtarlari` the same length, so index i always names the same
  // field.
  static_assert(sizeof degerler / sizeof degerler[0] == std::size(kKunyeAnahtarlari));

  return kunye_doldur(s["template"].get<std::string>(), [&](std::string_view k) -> std::optional<std::string> {
    // An exact name match wins; only if none exists are names compared through `anahtar`, so "is
    // no" still finds "İş no".
    for (std::size_t i = 0; i < std::size(degerler); ++i)
      if (kKunyeAnahtarlari[i].ad == k) return degerler[i];
    const std::string gevsek = anahtar(k);
    for (std::size_t i = 0; i < std::size(degerler); ++i)
      if (anahtar(kKunyeAnahtarlari[i].ad) == gevsek) return degerler[i];
    return std::nullopt;
  });
}

std::pair<double, double> kunye_kutusu(double punto, int donus, double metinGen) {
  // Line height is the size converted from pt by `kMmPt`, times 1.25.
  const double satir = punto / kMmPt * 1.25;
  // A quarter turn swaps the box's width and height.
  return donus == 90 || donus == 270 ? std::pair{satir, metinGen} : std::pair{metinGen, satir};
}

std::optional<Kunye> kunye(const IsaretAyari& a, const KunyeBaglami& b, double gen, double yuk,
                           std::span<const Hucre> hucreler, const std::optional<Alan>& serit,
                           const std::function<double(std::string_view, double)>& olc) {
  const json s = kunye_ayari(a.slug);
  if (s["enabled"] != json(true)) return std::nullopt;
  if ((s["faces"] == "front" && b.arka) || (s["faces"] == "back" && !b.arka)) return std::nullopt;
  Kunye k;
  k.metin = kunye_metni(a, b);
  // A template that fills to empty text draws no slug.
  if (k.metin.empty()) return std::nullopt;
  k.punto = s["size"].get<double>();
  k.donus = s["rotation"].get<int>();
  // The baseline sits 0.8 of the line height from the box's leading edge in the reading direction.
  const double taban = k.punto / kMmPt * 1.25 * 0.8;
  const double x = s["x"].get<double>(), y = s["y"].get<double>();
  const auto [bw, bh] = kunye_kutusu(k.punto, k.donus, olc(k.metin, k.punto));
  k.kutu = {x, y, bw, bh};
  // The origin moves to the corner where the turned text starts; at 90, for instance, it is on the
  // right side, `taban` in from the box's right edge.
  switch (k.donus) {
    case 90: k.x = x + k.kutu.w - taban, k.y = y; break;
    case 180: k.x = x + k.kutu.w, k.y = y + k.kutu.h - taban; break;
    case 270: k.x = x + taban, k.y = y + k.kutu.h; break;
    default: k.x = x, k.y = y + taban; break;
  }
  // These checks only add notes; the slug is still returned and drawn.
  if (k.kutu.disarida(gen, yuk, kTolerans)) k.notlar.push_back(kKunyeDisarida);
  if (serit && k.kutu.kesisir(*serit)) k.notlar.push_back(kKunyeSeritte);
  for (const auto& h : hucreler)
    if (!h.bos() && k.kutu.kesisir(hucre_alani(h).buyut(a.bleed))) {
      k.notlar.push_back(kKunyeIsinUstunde);
      break;
    }
  return k;
}

}  // namespace kolvex::imposition
