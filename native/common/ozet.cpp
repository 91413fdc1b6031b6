/*
 * Computes SHA-256 over pieces added in turn through OpenSSL's digest context and gives it as
 * upper-case hexadecimal. The context is freed by its own deleter. Finishing ends the digest, so
 * every piece must be added before `onaltilik` is called.
 */
#include "common/ozet.h"

#include <openssl/evp.h>

namespace kolvex::common {

void Sha256::Sil::operator()(evp_md_ctx_st* c) const { EVP_MD_CTX_free(c); }

Sha256::Sha256() : c_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(c_.get(), EVP_sha256(), nullptr); }

void Sha256::ekle(std::string_view parca) { EVP_DigestUpdate(c_.get(), parca.data(), parca.size()); }

std::string Sha256::onaltilik() {
  unsigned char o[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(c_.get(), o, &n);
  // 32 digest bytes give 64 upper-case hex digits, high nibble first.
  static const char hex[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(2 * n);
  for (unsigned int i = 0; i < n; ++i) {
    s += hex[o[i] >> 4];
    s += hex[o[i] & 15];
  }
  return s;
}

std::string sha256_onaltilik(std::string_view metin) {
  Sha256 s;
  s.ekle(metin);
  return s.onaltilik();
}

}  // namespace kolvex::common
