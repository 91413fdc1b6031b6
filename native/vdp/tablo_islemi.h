// An edit of the table in a job's settings (`vdp.data`), made as one change of the settings so
// the editor records it as one undo step: an import, clearing, columns and rows, a cell, and
// replace-all.
#pragma once

#include <cstddef>
#include <string>

#include "common/uzunluk.h"
#include "imposition/yama.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

enum class TabloIslemTuru { ice_aktar, temizle, sutun_ekle, sutun_sil, satir_ekle, satir_sil, hucre, degistir };

struct TabloIslemi {
  TabloIslemTuru tur = TabloIslemTuru::temizle;
  std::string ad;         // sutun_ekle, sutun_sil, hucre: the column; degistir: the text searched for
  std::string deger;      // hucre: the value; degistir: the replacement
  std::size_t satir = 0;  // satir_ekle (at the end past the rows), satir_sil, hucre
  Tablo tablo;            // ice_aktar: the table read; its serial-number settings are not taken
};

inline constexpr const char* kDegisecekYok = "Değiştirilecek bir şey bulunamadı.";
inline constexpr const char* kDegistirildi = "{} hücrede değiştirildi.";

// Importing replaces the columns and rows, keeps the serial-number settings and switches
// variable data on; clearing empties the table and keeps the serial number. A refused edit leaves
// the settings with its message as the notice.
imposition::YamaSonucu tablo_islemi(const nlohmann::json& ayarlar, const TabloIslemi& islem,
                                    common::Birim birim = common::Birim::mm);

}  // namespace kolvex::vdp
