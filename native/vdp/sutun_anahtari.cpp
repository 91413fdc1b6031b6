/*
 * Builds the key a column name is compared by: NFC when ICU's normaliser is available, white space
 * trimmed and collapsed to single spaces, every form of i folded, then root-locale lower case.
 */
#include "vdp/sutun_anahtari.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kolvex::vdp {

std::string columnKey(std::string_view ad) {
  UErrorCode durum = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(durum);
  auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(ad.data(), static_cast<int32_t>(ad.size())));
  if (U_SUCCESS(durum)) {
    icu::UnicodeString n = nfc->normalize(u, durum);
    if (U_SUCCESS(durum)) u = n;
  }
  icu::UnicodeString sade;
  bool bosluk = false;
  for (int32_t i = 0; i < u.length();) {
    UChar32 c = u.char32At(i);
    i += U16_LENGTH(c);
    if (u_isUWhiteSpace(c)) {
      bosluk = true;
      continue;
    }
    if (bosluk && !sade.isEmpty()) sade.append(UChar32(' '));
    bosluk = false;
    // Folded here because root lower case would turn "İ" into "i" plus a combining dot and would
    // leave "ı" as it is.
    if (c == 0x130 || c == 'I' || c == 0x131) c = 'i';
    sade.append(c);
  }
  std::string sonuc;
  sade.toLower(icu::Locale::getRoot()).toUTF8String(sonuc);
  return sonuc;
}

}  // namespace kolvex::vdp
