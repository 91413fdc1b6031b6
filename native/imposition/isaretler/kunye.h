// The job information slug: one line of text from a template with placeholders, normalised so
// that empty values leave no stray separators, in a box at a set place on the face, turned in
// quarter turns; its checks are notes only (the slug is always drawn).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imposition/isaretler/isaret_geometrisi.h"

namespace kolvex::imposition {

inline constexpr const char* kKunyeDisarida = "Künye tabakanın dışında kalıyor. Yerini ya da punto ölçüsünü düzelt.";
inline constexpr const char* kKunyeSeritte =
    "Künye CMYK ölçüm şeridinin üstüne geliyor; ikisi de okunmaz basılır. Künyeyi ya da şeridi kaydır.";
inline constexpr const char* kKunyeIsinUstunde =
    "Künye işin üzerine geliyor; kesimden sonra kartın üstünde kalır. Künyeyi boş bir kenara taşı ya da kapat.";

// The placeholders of the template, in the order of their insert buttons, with each button's hint.
struct KunyeAnahtari {
  std::string_view ad, ipucu;
};
inline constexpr KunyeAnahtari kKunyeAnahtarlari[] = {
    {"Müşteri", "İş bilgilerindeki müşteri adı"},
    {"Referans", "İş / sipariş referansı"},
    {"Not", "İş özellikleri ve notlar"},
    {"Dosya", "Açık işin adı"},
    {"Tabaka", "Kaçıncı tabaka"},
    {"Toplam", "Toplam tabaka sayısı"},
    {"Yüz", "Ön yüz / Arka yüz"},
    {"Adet", "İş adedi"},
    {"Tarih", "Bugünün tarihi (gg.aa.yyyy)"},
    {"Saat", "Üretim saati (ss:dd)"},
    {"Firma", "Hesap → Firma bilgilerindeki matbaa adı"},
    {"Telefon", "Hesap → Firma bilgilerindeki telefon"},
    {"Web", "Hesap → Firma bilgilerindeki web sitesi"},
    {"İş no", "İşin numarası (iş emrindeki barkodla aynı)"},
    {"Kâğıt", "İş emrine yazılan kâğıt"},
    {"Makine", "İş emrine yazılan makine (sonraki istasyon)"},
    {"Teslim", "İş emrine yazılan teslim tarihi"},
    {"Renk profili", "PDF’e gömülen CMYK renk profili"},
};

// The `slug` record normalised: defaults for missing keys, size 3–72 in steps of 0.5, a quarter
// turn, a known face choice, the corner within ±2000 mm.
json kunye_ayari(const json& slug);

struct KunyeBaglami {
  int tabaka = 0;  // from 0
  int toplam = 1;  // front faces of the job
  bool arka = false;
  std::int64_t an = 0;  // milliseconds; local date and time
};
// The template filled in and normalised; empty prints nothing.
std::string kunye_metni(const IsaretAyari& a, const KunyeBaglami& b);
// The template's text with the placeholders filled by `deger` (exposed for its rules' tests).
std::string kunye_doldur(std::string_view kalip,
                         const std::function<std::optional<std::string>(std::string_view)>& deger);

// The box's width and height for a text `metinGen` mm long at `punto`, turned by `donus`.
std::pair<double, double> kunye_kutusu(double punto, int donus, double metinGen);

struct Kunye {
  std::string metin;
  Alan kutu;
  double x = 0, y = 0;  // the baseline origin on the face
  int donus = 0;        // clockwise
  double punto = 8;
  std::vector<std::string> notlar;
};
// Nothing when the slug is off, not on this face, or empty. `olc` measures text in mm at a size.
std::optional<Kunye> kunye(const IsaretAyari& a, const KunyeBaglami& b, double gen, double yuk,
                           std::span<const Hucre> hucreler, const std::optional<Alan>& serit,
                           const std::function<double(std::string_view, double)>& olc);

}  // namespace kolvex::imposition
