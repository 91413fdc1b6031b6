// Edits of the table: columns and rows added and removed, cells set, search and replace-all.
// Each edit returns the new table or the message that refuses it; the caller records the undo step.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

// A new column at the end: an empty name is "Sütun", a taken one gets " 2"… Returns its name.
std::string sutun_ekle(Tablo& t, std::string_view ad);
// Removes the column; removing the serial column clears the numbering.
common::Sonuc<void> sutun_sil(Tablo& t, std::string_view ad);
// An empty row at `konum` (at the end past it); a table without columns first gets "Ad".
void satir_ekle(Tablo& t, std::size_t konum);
common::Sonuc<void> satir_sil(Tablo& t, std::size_t konum);
common::Sonuc<void> hucre_yaz(Tablo& t, std::size_t satir, std::string_view sutun, std::string deger);

// Every occurrence replaced in every cell (Turkish-lower-case match; a cell whose lower-case form
// has another length is left alone). Returns how many cells changed.
std::size_t tumunu_degistir(Tablo& t, std::string_view aranan, std::string_view yerine);

}  // namespace kolvex::vdp
