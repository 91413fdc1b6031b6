// Turkish letter case for comparing names: "I" → "ı", "İ" → "i", and the rest of Unicode by its
// own rules; the form texts are searched in, and the order names are sorted in.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::common {

std::string tr_kucuk(std::string_view metin);
// Turkish upper case: "i" → "İ", "ı" → "I".
std::string tr_buyuk(std::string_view metin);
// Lower case, then upper case for every letter that starts the text or follows a space, "-",
// "‐", "'", "’", "(", "/", '"' or "“" ("ışık ve ıslak" → "Işık Ve Islak").
std::string tr_bas_harfler(std::string_view metin);

// The form a text is searched in: Turkish lower case, decomposed, the combining marks
// U+0300–U+036F dropped and "ı" read as "i" ("İŞLİ Çanta" → "isli canta").
std::string arama_bicimi(std::string_view metin);

// A key whose byte order is the Turkish order of the texts, numbers compared by value
// ("Broşür 9" before "Broşür 10", "çay" after "cam").
std::string tr_sira_anahtari(std::string_view metin);

}  // namespace kolvex::common
