// The text a spreadsheet shows for a number under its number format: General, fixed decimals,
// thousands grouping, percent, scientific, dates and times in both date systems (the 1900 system
// with its leap-year quirk: serial 60 is the 29th of February 1900 that never was), text, and up
// to four sections with colours and conditions. Numbers are written the Turkish way (decimal
// comma, point for thousands), as the user's spreadsheet shows them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kolvex::vdp {

// The format code of a built-in number format id (0 → "General"); empty for an unknown id.
std::string_view yerlesik_bicim(int kimlik);

// A number format code read once (a workbook keeps one per cell style), then applied to cells.
// The default is General.
class SayiBicimi {
 public:
  SayiBicimi() = default;
  explicit SayiBicimi(std::string_view bicim);

  // The displayed text of a number. An integer that General would show in exponent notation
  // (long codes such as barcodes) is shown whole.
  std::string yaz(double deger, bool tarih1904) const;
  // A text cell: as it is, unless the format has a text section ("@" stands for the text).
  std::string yaz(std::string_view metin) const;

 private:
  struct Bolumler;
  std::shared_ptr<const Bolumler> b_;  // empty for General
};

// The format of a cell style by its index; General for a style the workbook does not list.
const SayiBicimi& stil_bicimi(const std::vector<SayiBicimi>& stiller, std::size_t i);

}  // namespace kolvex::vdp
