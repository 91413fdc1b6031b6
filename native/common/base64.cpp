/*
 * Base64 through OpenSSL's block functions, which work on whole input at once.
 */
#include "common/base64.h"

#include <openssl/evp.h>

namespace kolvex::common {

std::string base64_yaz(std::string_view v) {
  // Four characters per started group of three bytes, plus one for the terminating zero the
  // encoder writes: 5 bytes reserve 9 and end up as 8.
  std::string s((v.size() + 2) / 3 * 4 + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(s.data()), reinterpret_cast<const unsigned char*>(v.data()),
                          static_cast<int>(v.size()));
  s.resize(static_cast<std::size_t>(n));
  return s;
}

std::optional<std::string> base64_coz(std::string_view m) {
  if (m.size() % 4) return std::nullopt;
  std::string b(m.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(b.data()), reinterpret_cast<const unsigned char*>(m.data()),
                          static_cast<int>(m.size()));
  if (n < 0) return std::nullopt;
  // The decoder counts padding as zero bytes, so "TWE=" decodes to 3 and is trimmed to 2.
  std::size_t dolgu = m.ends_with("==") ? 2 : m.ends_with("=") ? 1 : 0;
  b.resize(static_cast<std::size_t>(n) - dolgu);
  return b;
}

}  // namespace kolvex::common
