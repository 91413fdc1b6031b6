// Delimited text (CSV, TSV, text copied from a spreadsheet): the delimiter guess, the parse with
// a text qualifier, and the header guess. Delimiters and qualifiers are ASCII, so the text is
// walked byte by byte and UTF-8 passes through untouched.
#pragma once

#include <optional>
#include <string_view>

#include "common/sonuc.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

// On the first non-blank line the most frequent of ";", ",", tab and "|" (the earlier on a tie);
// none at all → ",".
char ayrac_sez(std::string_view metin);

// Rows of fields. CR LF and CR end lines like LF; a qualifier starts a quoted stretch anywhere in
// a field, where a doubled qualifier is one qualifier character and delimiters and line ends are
// kept. `nitelik` 0 is no qualifier. Fails past the row, cell or column limits.
common::Sonuc<Izgara> ayristir(std::string_view metin, char ayrac, char nitelik);

// The table of a text: the delimiter guessed when none is given.
common::Sonuc<Tablo> parseDelimited(std::string_view metin, std::optional<char> ayrac = std::nullopt,
                                    char nitelik = '"', bool baslik = true);

// Whether the first row of the text, parsed without a header, is taken for column names.
bool looksLikeHeader(std::string_view metin, char ayrac, char nitelik);

}  // namespace kolvex::vdp
