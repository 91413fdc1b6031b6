// One edit of a job's settings as the page describes it, read and checked before anything runs,
// and applied. The layout commands that carry the settings in the request (`ayar_degistir`,
// `duzen_turu_sec`, `is_tipi_sec`, `is_yonu`, `sayfa_listesi_duzenle`) and the open editors'
// `duzenle` go through this one path.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/komut.h"
#include "common/uzunluk.h"
#include "imposition/yama.h"
#include "vdp/tablo_islemi.h"

namespace kolvex::app {

enum class IslemTuru { yama, kip, is_tipi, is_yonu, sayfa_listesi, adet, hepsine, adedi_ac, vdp_tablo, temiz };

struct DuzenIslemi {
  IslemTuru tur = IslemTuru::yama;
  const nlohmann::json* yama = nullptr;  // yama: the patch; kip: the card's settings (`ek`), or none
  std::string ad;          // kip: the mode; is_tipi: the type; sayfa_listesi: the operation; hepsine: the text
  std::optional<int> yon;  // is_yonu: 0 or 90; none turns the job a quarter
  int nereden = 0, nereye = 0, konum = 0, ilk = 0, adet = 0;
  bool alta = false;
  double deger = 0;  // adet: the quantity
  std::set<int> konumlar;
  vdp::TabloIslemi tablo;  // vdp_tablo: the edit of the variable-data table

  // The fields of `tur` read from `a` (throws ArgumanHatasi).
  static DuzenIslemi oku(const Argumanlar& a, IslemTuru tur);
  // {"tur": "yama" | "kip" | "is_tipi" | "is_yonu" | "sayfa_listesi" | "adet" | "hepsine" | "adedi_ac" | "vdp_tablo" |
  // "temiz",
  // …}
  static DuzenIslemi oku(const Argumanlar& a);
};

// What an edit reads besides the settings: the stored preferences, the job's source record and
// the display unit of its messages.
struct IslemOrtami {
  const nlohmann::json& tercihler;
  const nlohmann::json& kaynak;
  common::Birim birim;
};

imposition::YamaSonucu islemi_uygula(const nlohmann::json& ayarlar, const DuzenIslemi& islem, const IslemOrtami& ortam);

}  // namespace kolvex::app
