/*
 * Splits delimited text into a grid of strings and hands it to tablo_kur, guessing the delimiter
 * first when none is given. ayristir is a single pass with a quoted/unquoted state. The column,
 * row and cell limits are checked as each field and row closes, so oversized input fails as soon
 * as a limit is passed.
 */
#include "vdp/ayrilmis_metin.h"

#include <array>

#include "common/ileti.h"
#include "vdp/sinirlar.h"

namespace kolvex::vdp {

// Lines holding only spaces and tabs are skipped. Candidates are counted on the raw line with
// quotes included, so a;b,c;d gives ';'.
char ayrac_sez(std::string_view metin) {
  std::size_t b = 0;
  while (b < metin.size()) {
    std::size_t e = metin.find_first_of("\r\n", b);
    if (e == std::string_view::npos) e = metin.size();
    std::string_view satir = metin.substr(b, e - b);
    if (satir.find_first_not_of(" \t") != std::string_view::npos) {
      constexpr std::array<char, 4> adaylar{';', ',', '\t', '|'};
      char en = ',';
      std::size_t enSayi = 0;
      for (char c : adaylar) {
        std::size_t n = 0;
        for (char s : satir) n += s == c;
        if (n > enSayi) en = c, enSayi = n;
      }
      return en;
    }
    b = e + 1;
  }
  return ',';
}

common::Sonuc<Izgara> ayristir(std::string_view metin, char ayrac, char nitelik) {
  Izgara izgara;
  std::vector<std::string> satir;
  std::string alan;
  // izVar records that the current row has seen a character, delimiter or qualifier. The end of
  // the text then closes a last row that has no line break, but adds no empty row after a final
  // newline.
  bool tirnakta = false, izVar = false;
  std::size_t hucreler = 0;
  auto alan_bitir = [&]() -> bool {
    if (satir.size() >= sinir::kSutunlar) return false;
    satir.push_back(std::move(alan));
    alan.clear();
    ++hucreler;
    return true;
  };
  auto satir_bitir = [&]() -> std::optional<std::string> {
    if (!alan_bitir()) return common::ileti(sinir::kSutunIletisi, sinir::kSutunlar);
    if (izgara.size() >= sinir::kSatirlar) return common::ileti(sinir::kSatirIletisi, sinir::kSatirlar);
    if (hucreler > sinir::kHucreler) return common::ileti(sinir::kHucreIletisi, sinir::kHucreler);
    izgara.push_back(std::move(satir));
    satir.clear();
    izVar = false;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < metin.size(); ++i) {
    char c = metin[i];
    // This also applies inside quotes, so a quoted CR LF is stored as LF.
    if (c == '\r') {
      if (i + 1 < metin.size() && metin[i + 1] == '\n') ++i;
      c = '\n';
    }
    if (tirnakta) {
      if (c == nitelik) {
        if (i + 1 < metin.size() && metin[i + 1] == nitelik) {
          alan += nitelik;
          ++i;
        } else {
          tirnakta = false;
        }
      } else {
        alan += c;
      }
      continue;
    }
    // A qualifier in mid-field opens quoting there: ab"c,d"e is the single field abc,de, and
    // "a""b" gives a"b.
    if (nitelik != 0 && c == nitelik) {
      tirnakta = izVar = true;
    } else if (c == ayrac) {
      izVar = true;
      if (!alan_bitir()) return common::Basarisiz{common::ileti(sinir::kSutunIletisi, sinir::kSutunlar)};
    } else if (c == '\n') {
      // An empty line becomes a row with one empty field; looksLikeHeader skips such rows.
      if (auto h = satir_bitir()) return common::Basarisiz{*h};
    } else {
      izVar = true;
      alan += c;
    }
  }
  if (izVar || !satir.empty() || !alan.empty())
    if (auto h = satir_bitir()) return common::Basarisiz{*h};
  return izgara;
}

common::Sonuc<Tablo> parseDelimited(std::string_view metin, std::optional<char> ayrac, char nitelik, bool baslik) {
  auto izgara = ayristir(metin, ayrac ? *ayrac : ayrac_sez(metin), nitelik);
  if (!izgara) return common::Basarisiz{izgara.hata()};
  return tablo_kur(std::move(*izgara), baslik);
}

bool looksLikeHeader(std::string_view metin, char ayrac, char nitelik) {
  // The first row that is not blank, as the table would see it.
  auto izgara = ayristir(metin, ayrac, nitelik);
  // A text that fails to parse counts as having a header, and so does one with no non-blank row.
  if (!izgara) return true;
  for (auto& satir : *izgara) {
    bool bos = true;
    for (const auto& d : satir) bos = bos && kirp(d).empty();
    if (!bos) return baslik_gibi(Izgara{std::move(satir)});
  }
  return true;
}

}  // namespace kolvex::vdp
