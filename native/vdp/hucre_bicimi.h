// The text a spreadsheet shows for a number under its number format: General, fixed decimals,
// thousands grouping, percent, scientific, dates and times in both date systems (the 1900 system
// with its leap-year quirk: serial 60 is the 29th of February 1900 that never was), text, and up
// to four sections with colours and conditions. Numbers are written the Turkish way (decimal
// comma, point for thousands), as the user's spreadsheet shows them.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::vdp {

// The format code of a built-in number format id (0 → "General"); empty for an unknown id.
std::string_view yerlesik_bicim(int kimlik);

// The displayed text of `deger` under `bicim`. An integer that General would show in exponent
// notation (long codes such as barcodes) is shown whole.
std::string hucre_metni(double deger, std::string_view bicim, bool tarih1904);

// Text cells under a format with a text section ("@" stands for the text).
std::string hucre_metni(std::string_view metin, std::string_view bicim);

}  // namespace kolvex::vdp
