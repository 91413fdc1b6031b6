#include "common/ozet.h"

#include <openssl/sha.h>

namespace kolvex::common {

std::string sha256_onaltilik(std::string_view metin) {
  unsigned char o[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(metin.data()), metin.size(), o);
  static const char hex[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(2 * SHA256_DIGEST_LENGTH);
  for (unsigned char b : o) {
    s += hex[b >> 4];
    s += hex[b & 15];
  }
  return s;
}

}  // namespace kolvex::common
