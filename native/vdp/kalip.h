// The template language of a field's content: "{Name}" and "$Name" name a column, "{{" and "}}"
// are literal braces, "$$Name" prints "$Name" as written, and any other "$" is literal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vdp/kayit_degerleri.h"

namespace kolvex::vdp {

// The text of a template for one record; `sutunlar` are the names a "$" reference can take
// (the table's columns and the generated ones). A "{Name}" is looked up by exact name, then by
// key; an unknown one gives "".
std::string resolveTemplate(std::string_view kalip, const KayitDegerleri& degerler,
                            const std::vector<std::string>& sutunlar);

// The columns the template refers to, each once, in order: every "{name}" (trimmed) and every
// "$" reference (as the column is spelled).
std::vector<std::string> templateColumns(std::string_view kalip, const std::vector<std::string>& sutunlar);

// Literal "$word" tokens that name no column ("$Adres2" with only a column "Adres"), each once.
std::vector<std::string> strayDollarWords(std::string_view kalip, const std::vector<std::string>& sutunlar);

// A column written at the caret over the selection [bas, son), positions in Unicode scalar values.
struct SutunEklemesi {
  std::string kalip;
  std::size_t imlec = 0;
};
SutunEklemesi insertColumn(std::string_view kalip, std::size_t bas, std::size_t son, std::string_view sutun,
                           const std::vector<std::string>& sutunlar);

// The letter case of a text field applied: "" as is, "buyuk", "kucuk" or "bas" (Turkish rules).
std::string harf_uygula(std::string_view metin, std::string_view harf);

}  // namespace kolvex::vdp
