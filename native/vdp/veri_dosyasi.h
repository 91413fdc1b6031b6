// A data file read for the import dialog: a workbook (one of its sheets) or delimited text, with
// the choices the person made in the dialog and the guesses taken where they made none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "vdp/metin_kodlamasi.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

// What the dialog chose; nothing chosen is guessed from the file.
struct VeriSecimi {
  std::optional<Kodlama> kodlama;
  std::optional<char> ayrac;
  char nitelik = '"';  // 0: no qualifier
  std::optional<bool> baslik;
  std::optional<std::string> sayfa;  // a sheet by name; the first when absent or unknown
};

// The table with what was used to read it, so the dialog shows its choices as they stand.
struct VeriOkumasi {
  bool kitap = false;
  std::vector<std::string> sayfalar;  // workbook: every sheet, in order
  std::string sayfa;                  // workbook: the sheet read
  Kodlama kodlama = Kodlama::utf8;    // text
  char ayrac = ',';                   // text
  char nitelik = '"';                 // text
  bool baslik = true;
  Tablo tablo;
  std::vector<std::string> notlar;
};

// ".xlsx" and ".xls" by name, or a file that starts as a workbook does, is read as a workbook;
// anything else as text. Fails with the reader's message (the limits' included).
common::Sonuc<VeriOkumasi> veri_dosyasi_oku(std::string_view bayt, std::string_view ad, const VeriSecimi& secim);

}  // namespace kolvex::vdp
