// Generated columns: the serial number and the kinds kept in `vdp.ozel` (date, time, record
// order, record total, page number), their names, settings and texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

struct UretilenTur {
  std::string_view id, label, base, fallback, hint;
};
// numara, tarih, saat, sira, toplam, sayfa, in that order.
const std::array<UretilenTur, 6>& uretilen_turler();
const UretilenTur* uretilen_tur(std::string_view id);

// The settings of one kind in `ozel` (the fields a kind does not use keep their defaults).
struct OzelSutun {
  std::string ad;
  std::string bicim;
  std::string sabit;  // tarih: a fixed day as "yyyy-mm-dd", or empty for the printing day
  int hane = 2, baslangic = 1, atla = 0;
  bool sabitAtla = true;
};

// The moment of printing, local time.
struct An {
  int yil = 1970, ay = 1, gun = 1, saat = 0, dakika = 0, saniye = 0;
};
// This moment on the computer's clock, local time.
An simdiki_an();

struct Gun {
  int yil = 0, ay = 0, gun = 0;
};

// A fixed date as the settings box takes it: "yyyy-mm-dd" naming a day of the calendar, or the
// message that refuses it.
common::Sonuc<Gun> sabit_tarih(std::string_view metin);

std::string tarih_metni(const Gun& g, std::string_view bicim);
std::string saat_metni(const An& an, std::string_view bicim);

// Lower-case Roman numerals for 1..3999, the plain number otherwise.
std::string roma(long long n);

// The page-number text for position `s` (from 1) of `t` pages; empty where nothing is printed.
std::string sayfa_no_metni(const OzelSutun& ayar, long long s, long long t, bool sabitSayfa);

// Serial-number text of a copy (64-bit throughout).
std::string serialText(const Numaralama& n, std::int64_t kopya);

// The name a new generated column of the kind gets: its current name when no table column hides
// it, else the base name, the fallback name, then the fallback with " 2", " 3"… — the first whose
// key no table column and no other generated column uses.
std::string uretilen_ad(std::string_view tur, const std::vector<std::string>& tabloSutunlari,
                        const std::vector<std::string>& digerUretilenler, const std::string& simdiki);

// A kind's settings with their defaults, and the settings of `ozel` by kind.
OzelSutun ozel_varsayilan(std::string_view tur);
OzelSutun ozel_oku(std::string_view tur, const nlohmann::json& j);
nlohmann::json ozel_json(std::string_view tur, const OzelSutun& o);

}  // namespace kolvex::vdp
