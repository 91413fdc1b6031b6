#include "common/turkce.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kolvex::common {

std::string tr_kucuk(std::string_view metin) {
  static const icu::Locale tr("tr");
  auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(metin.data(), static_cast<int32_t>(metin.size())));
  std::string sonuc;
  u.toLower(tr).toUTF8String(sonuc);
  return sonuc;
}

}  // namespace kolvex::common
