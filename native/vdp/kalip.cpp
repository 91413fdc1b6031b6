/*
 * Splits a field template into literal and column pieces and fills it from one record. cozumle
 * walks the template one code point at a time. It turns "{…}" and matched "$" references into
 * column pieces and collects "$word" tokens that match no column. cozumleme keeps that parse per
 * thread, keyed by the template and the column names. resolveTemplate, templateColumns and
 * strayDollarWords all read that one parse, so they agree on what counts as a reference.
 * insertColumn writes a reference at a selection and picks the short "$" form only when parsing
 * would read it back as that same column.
 */
#include "vdp/kalip.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include <unicode/uchar.h>

#include "common/turkce.h"
#include "common/utf8.h"
#include "vdp/sutun_anahtari.h"
#include "vdp/tablo.h"

namespace kolvex::vdp {

namespace {

struct Parca {
  bool sutun = false;  // a reference (the column's name) or literal text
  // For a column piece this is the name to look up; for a literal it is the text with doubled
  // braces already reduced to one.
  std::string metin;
};

struct Cozumleme {
  std::vector<Parca> parcalar;
  std::vector<std::string> basibos;  // "$word" tokens that are no column
};

// Compared as column names are after a "$": "İ", "I" and "ı" as "i", then lower case.
char32_t katla(char32_t c) {
  // u_tolower leaves "ı" as itself, so this explicit case lets "$ISIM", "$ısım" and "$İsim" all
  // match a column "Isim".
  if (c == 0x130 || c == 'I' || c == 0x131) return 'i';
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

// Letters and digits of any script, plus underscore; a "$" match may not stop where such a
// character continues.
bool kelime_harfi(char32_t c) { return c == '_' || u_isalnum(static_cast<UChar32>(c)); }

struct Eslesme {
  std::size_t sutun = 0, uzunluk = 0;
};

// The column a "$" reference starting at `i` names: the longest match, not running on into a
// word; among equally long ones the one spelled exactly as written.
std::optional<Eslesme> dolar_eslesmesi(const std::u32string& s, std::size_t i,
                                       const std::vector<std::u32string>& adlar) {
  std::optional<Eslesme> en;
  bool enTam = false;
  for (std::size_t a = 0; a < adlar.size(); ++a) {
    const std::u32string& ad = adlar[a];
    // Empty names are skipped so they can never match at every position; a name longer than the
    // rest of the text cannot fit.
    if (ad.empty() || i + ad.size() > s.size()) continue;
    bool tam = true, esit = true;
    for (std::size_t k = 0; k < ad.size() && esit; ++k) {
      esit = katla(s[i + k]) == katla(ad[k]);
      tam = tam && s[i + k] == ad[k];
    }
    if (!esit) continue;
    const std::size_t son = i + ad.size();
    // With columns "Ad" and "Adres", "$Adresi" matches neither, because both are followed by a
    // word letter. A name ending in a non-word character, such as "Tutar (TL)", may be followed by
    // anything.
    if (kelime_harfi(ad.back()) && son < s.size() && kelime_harfi(s[son])) continue;
    // The longer name wins. At equal length an exact spelling replaces a folded one, so with
    // columns "ad" and "AD", "$AD" picks "AD" whatever their order; otherwise the first listed
    // stays.
    if (!en || ad.size() > en->uzunluk || (ad.size() == en->uzunluk && tam && !enTam)) {
      en = Eslesme{a, ad.size()};
      enTam = tam;
    }
  }
  return en;
}

std::vector<std::u32string> cozulmus(const std::vector<std::string>& sutunlar) {
  std::vector<std::u32string> o;
  o.reserve(sutunlar.size());
  for (const auto& s : sutunlar) o.push_back(common::utf8_coz(s));
  return o;
}

Cozumleme cozumle(std::string_view kalip, const std::vector<std::string>& sutunlar) {
  const std::u32string s = common::utf8_coz(kalip);
  const std::vector<std::u32string> adlar = cozulmus(sutunlar);
  Cozumleme c;
  // Literal text is buffered here until a column piece or the end flushes it.
  std::u32string harf;
  auto duz = [&] {
    if (harf.empty()) return;
    c.parcalar.push_back({false, common::utf8_yaz(harf)});
    harf.clear();
  };
  auto sutun = [&](std::string ad) {
    duz();
    c.parcalar.push_back({true, std::move(ad)});
  };
  for (std::size_t i = 0; i < s.size();) {
    const char32_t ch = s[i];
    const char32_t sonraki = i + 1 < s.size() ? s[i + 1] : 0;
    // A doubled brace is one literal brace; it is tested first so "{{" never opens a reference.
    if ((ch == '{' || ch == '}') && sonraki == ch) {
      harf += ch;
      i += 2;
    } else if (ch == '{' && s.find('}', i + 1) != std::u32string::npos) {
      const std::size_t j = s.find('}', i + 1);
      sutun(kirp(common::utf8_yaz(s.substr(i + 1, j - i - 1))));
      i = j + 1;
    } else if (ch == '$' && sonraki == '$' && dolar_eslesmesi(s, i + 2, adlar)) {
      const std::size_t n = dolar_eslesmesi(s, i + 2, adlar)->uzunluk;
      harf += s.substr(i + 1, n + 1);
      i += 2 + n;
    } else if (ch == '$' && sonraki != '$' && dolar_eslesmesi(s, i + 1, adlar)) {
      const Eslesme e = *dolar_eslesmesi(s, i + 1, adlar);
      sutun(sutunlar[e.sutun]);
      i += 1 + e.uzunluk;
    } else {
      // A "$" before a word that names no column records the whole word as stray, once. Only the
      // "$" is copied here; the word's letters follow as ordinary characters.
      if (ch == '$' && (sonraki == '_' || u_isalpha(static_cast<UChar32>(sonraki)))) {
        std::size_t j = i + 1;
        while (j < s.size() && kelime_harfi(s[j])) ++j;
        std::string kelime = common::utf8_yaz(s.substr(i, j - i));
        if (std::find(c.basibos.begin(), c.basibos.end(), kelime) == c.basibos.end())
          c.basibos.push_back(std::move(kelime));
      }
      harf += ch;
      ++i;
    }
  }
  duz();
  return c;
}

// Templates with a "$" are read once per set of column names: at most 200 kept, all dropped
// when full. One cache per thread, so records resolved on a pool never wait for each other.
const Cozumleme& cozumleme(std::string_view kalip, const std::vector<std::string>& sutunlar) {
  // Results are returned by reference. The clear at 200 entries and the overwrite of sade make a
  // returned reference good only until the next cozumleme call on the same thread.
  thread_local std::unordered_map<std::string, Cozumleme> onbellek;
  thread_local Cozumleme sade;
  // Without any "$" the column names cannot change the parse, so nothing is cached.
  if (kalip.find('$') == std::string_view::npos) {
    sade = cozumle(kalip, {});
    return sade;
  }
  std::string anahtar(kalip);
  // Each name is preceded by a 0x1F separator, so the same characters split differently give
  // different keys, as long as no name holds 0x1F.
  for (const auto& s : sutunlar) (anahtar += '\x1f') += s;
  if (auto it = onbellek.find(anahtar); it != onbellek.end()) return it->second;
  if (onbellek.size() >= 200) onbellek.clear();
  return onbellek.emplace(std::move(anahtar), cozumle(kalip, sutunlar)).first->second;
}

// An exact name is tried first, so when two columns share a key the one spelled as referenced
// wins; otherwise the first column with an equal columnKey is used.
const std::string* deger_bul(const KayitDegerleri& degerler, const std::string& ad) {
  for (const auto& [sutun, deger] : degerler)
    if (sutun == ad) return &deger;
  const std::string anahtar = columnKey(ad);
  for (const auto& [sutun, deger] : degerler)
    if (columnKey(sutun) == anahtar) return &deger;
  return nullptr;
}

}  // namespace

std::string resolveTemplate(std::string_view kalip, const KayitDegerleri& degerler,
                            const std::vector<std::string>& sutunlar) {
  std::string o;
  // A column piece with no value adds nothing. The parse is read by reference, so nothing in this
  // loop may call cozumleme again.
  for (const Parca& p : cozumleme(kalip, sutunlar).parcalar) {
    if (!p.sutun) {
      o += p.metin;
    } else if (const std::string* d = deger_bul(degerler, p.metin)) {
      o += *d;
    }
  }
  return o;
}

std::vector<std::string> templateColumns(std::string_view kalip, const std::vector<std::string>& sutunlar) {
  std::vector<std::string> o;
  for (const Parca& p : cozumleme(kalip, sutunlar).parcalar)
    if (p.sutun && !p.metin.empty() && std::find(o.begin(), o.end(), p.metin) == o.end()) o.push_back(p.metin);
  return o;
}

std::vector<std::string> strayDollarWords(std::string_view kalip, const std::vector<std::string>& sutunlar) {
  return cozumleme(kalip, sutunlar).basibos;
}

SutunEklemesi insertColumn(std::string_view kalip, std::size_t bas, std::size_t son, std::string_view sutun,
                           const std::vector<std::string>& sutunlar) {
  std::u32string s = common::utf8_coz(kalip);
  // Positions are clamped to the text and son is kept at least bas, so an inverted or oversized
  // selection becomes an empty one.
  bas = std::min(bas, s.size());
  son = std::clamp(son, bas, s.size());
  // Inside an open "{…}" the column goes after its closing brace.
  for (std::size_t i = 0; i < bas;) {
    if ((s[i] == '{' || s[i] == '}') && i + 1 < s.size() && s[i + 1] == s[i]) {
      i += 2;
    } else if (s[i] == '{' && s.find('}', i + 1) != std::u32string::npos) {
      const std::size_t j = s.find('}', i + 1);
      if (bas <= j) bas = son = j + 1;
      i = j + 1;
    } else {
      ++i;
    }
  }
  const std::u32string ad = common::utf8_coz(sutun);
  // The short "$" form is considered only for a name that starts with a letter or underscore and
  // holds only word characters.
  bool tanimlayici = !ad.empty() && (ad[0] == '_' || u_isalpha(static_cast<UChar32>(ad[0])));
  for (char32_t c : ad) tanimlayici = tanimlayici && kelime_harfi(c);
  auto yaz = [&](const std::u32string& ref) { return s.substr(0, bas) + ref + s.substr(son); };
  std::u32string ref = U"{" + ad + U"}";
  // Right after a "$" the short form would make "$$Name", which prints literally, so braces are
  // used instead.
  if (tanimlayici && !(bas > 0 && s[bas - 1] == '$')) {
    const std::u32string dolar = U"$" + ad;
    const std::u32string yeni = yaz(dolar);
    // The short form is kept only if parsing the new text gives back this exact column at full
    // length. With a column "Ad", inserting before "_x" would read "$Ad_x" as no match, so "{Ad}"
    // is written.
    const auto e = dolar_eslesmesi(yeni, bas + 1, cozulmus(sutunlar));
    if (e && e->uzunluk == ad.size() && sutunlar[e->sutun] == sutun) ref = dolar;
  }
  // The caret goes just after the inserted reference, counted in scalar values.
  return {common::utf8_yaz(yaz(ref)), bas + ref.size()};
}

std::string harf_uygula(std::string_view metin, std::string_view harf) {
  if (harf == "buyuk") return common::tr_buyuk(metin);
  if (harf == "kucuk") return common::tr_kucuk(metin);
  if (harf == "bas") return common::tr_bas_harfler(metin);
  // Any other value of harf leaves the text unchanged.
  return std::string(metin);
}

}  // namespace kolvex::vdp
