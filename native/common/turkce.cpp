/*
 * Turkish-locale case mapping, search folding and sort keys, built on ICU. Each function turns the
 * UTF-8 input into an ICU UnicodeString, transforms it under the "tr" locale and turns it back
 * into UTF-8. Sort keys come from a collator that each thread creates on first use, with numeric
 * collation on; when it cannot be created, the lower-cased text serves as the key.
 */
#include "common/turkce.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kolvex::common {

namespace {

const icu::Locale& turkce() {
  static const icu::Locale tr("tr");
  return tr;
}

icu::UnicodeString unicode(std::string_view metin) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(metin.data(), static_cast<int32_t>(metin.size())));
}

// One collator per thread: a collator is not to be shared between threads.
icu::Collator* siralayici() {
  // The lambda runs once per thread. A failed creation stores a null pointer, which that thread
  // then always returns, so tr_sira_anahtari falls back to tr_kucuk there.
  thread_local std::unique_ptr<icu::Collator> c = [] {
    UErrorCode durum = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> yeni(icu::Collator::createInstance(turkce(), durum));
    if (U_FAILURE(durum)) return std::unique_ptr<icu::Collator>();
    // Numeric collation compares runs of digits by value, which puts "9" before "10".
    yeni->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, durum);
    return yeni;
  }();
  return c.get();
}

}  // namespace

std::string tr_kucuk(std::string_view metin) {
  std::string sonuc;
  unicode(metin).toLower(turkce()).toUTF8String(sonuc);
  return sonuc;
}

std::string tr_buyuk(std::string_view metin) {
  std::string sonuc;
  unicode(metin).toUpper(turkce()).toUTF8String(sonuc);
  return sonuc;
}

std::string tr_bas_harfler(std::string_view metin) {
  const icu::UnicodeString u = unicode(metin).toLower(turkce());
  icu::UnicodeString o;
  bool bas = true;
  // The loop steps by code point: U16_LENGTH is 2 for a supplementary character, so a surrogate
  // pair is never split or upper-cased by halves.
  for (int32_t i = 0; i < u.length();) {
    const UChar32 c = u.char32At(i);
    i += U16_LENGTH(c);
    if (bas && u_isalpha(c)) {
      o.append(icu::UnicodeString(c).toUpper(turkce()));
    } else {
      o.append(c);
    }
    // bas is set from the character just copied, so only a letter right after one of these
    // separators is capitalised; a letter after a digit or a full stop stays lower case.
    bas = u_isUWhiteSpace(c) || c == '-' || c == 0x2010 || c == '\'' || c == 0x2019 || c == '(' || c == '/' ||
          c == '"' || c == 0x201C;
  }
  std::string sonuc;
  o.toUTF8String(sonuc);
  return sonuc;
}

std::string arama_bicimi(std::string_view metin) {
  icu::UnicodeString u = unicode(metin);
  u.toLower(turkce());
  UErrorCode durum = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(durum);
  // If the NFD instance is unavailable, the text stays composed and keeps its accents.
  if (U_SUCCESS(durum)) u = nfd->normalize(u, durum);
  icu::UnicodeString sade;
  for (int32_t i = 0; i < u.length();) {
    UChar32 c = u.char32At(i);
    i += U16_LENGTH(c);
    // After NFD, marks such as the cedilla of "ç" stand apart in U+0300–U+036F, so skipping them
    // leaves the base letter. "ı" has no decomposition, hence the explicit mapping.
    if (c >= 0x300 && c <= 0x36F) continue;
    sade.append(c == 0x131 ? UChar32('i') : c);
  }
  std::string sonuc;
  sade.toUTF8String(sonuc);
  return sonuc;
}

std::string tr_sira_anahtari(std::string_view metin) {
  icu::Collator* c = siralayici();
  if (!c) return tr_kucuk(metin);
  icu::UnicodeString u = unicode(metin);
  // The first guess is four bytes per UTF-16 unit plus 16. getSortKey reports the length it needs,
  // counting the final zero; when the buffer is too short, it is grown and the key is written
  // again.
  std::string anahtar(static_cast<std::size_t>(u.length()) * 4 + 16, '\0');
  auto yaz = [&] {
    return c->getSortKey(u, reinterpret_cast<uint8_t*>(anahtar.data()), static_cast<int32_t>(anahtar.size()));
  };
  int32_t gereken = yaz();
  if (gereken > static_cast<int32_t>(anahtar.size())) {
    anahtar.resize(static_cast<std::size_t>(gereken));
    gereken = yaz();
  }
  // A result of 0 leaves an empty key.
  anahtar.resize(gereken > 0 ? static_cast<std::size_t>(gereken - 1) : 0);  // without the final 0
  return anahtar;
}

}  // namespace kolvex::common
