// Workbooks (.xlsx and .xls) as the import reads them: every sheet a grid of displayed cell texts
// with hidden rows left out and counted, merged ranges filled from their top-left cell. Cells go
// into the table as they are, never through delimited text, so a cell holding ";", quotes or a
// line break stays one cell.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

struct Sayfa {
  std::string ad;
  Izgara hucreler;        // the used range, hidden rows left out
  std::size_t gizli = 0;  // hidden rows within the used range
};

struct CalismaKitabi {
  std::vector<Sayfa> sayfalar;
};

inline constexpr const char* kKitapOkunamadi = "Excel dosyası okunamadı. Dosya bozuk ya da şifreli olabilir.";
inline constexpr const char* kSayfaYok = "Excel dosyasında sayfa bulunamadı.";

// An .xlsx (zip) or .xls (compound file) by its first bytes; an encrypted workbook (a compound
// file holding "EncryptionInfo") and anything else fail with `kKitapOkunamadi`.
common::Sonuc<CalismaKitabi> readWorkbook(std::string_view bayt);
common::Sonuc<CalismaKitabi> xlsx_oku(std::string_view bayt);
common::Sonuc<CalismaKitabi> xls_oku(std::string_view bayt);

// The table of one sheet: leading blank and title lines dropped (each dropped title told in the
// notes), the header guess unless the user chose, and the note on hidden rows.
struct SayfaTablosu {
  Tablo tablo;
  bool baslik = true;
  std::vector<std::string> notlar;
};
SayfaTablosu sayfa_tablosu(Sayfa s, std::optional<bool> baslik);

struct Birlesik {
  std::size_t r0, c0, r1, c1;
};

// Shared by both readers: the sheet's grid built as the reader finds its non-empty cells (from 0)
// within the limits of rows, columns and cells; then merged ranges filled and hidden rows left out.
class SayfaKurucu {
 public:
  // False past a limit; `hata()` says which.
  bool ekle(std::size_t satir, std::size_t sutun, std::string metin);
  const std::string& hata() const { return hata_; }
  common::Sonuc<Sayfa> bitir(const std::vector<Birlesik>& birlesikler, std::vector<std::size_t> gizliSatirlar);

 private:
  Izgara izgara_;
  std::size_t sutunlar_ = 0, hucreler_ = 0;
  std::string hata_;
};

}  // namespace kolvex::vdp
