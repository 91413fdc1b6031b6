// SHA-256 digests, written as text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;  // OpenSSL's digest context

namespace kolvex::common {

// SHA-256 over data handed over piece by piece.
class Sha256 {
 public:
  Sha256();
  void ekle(std::string_view parca);
  // The digest of everything handed over, as 64 upper-case hexadecimal digits.
  std::string onaltilik();

 private:
  struct Sil {
    void operator()(evp_md_ctx_st* c) const;
  };
  std::unique_ptr<evp_md_ctx_st, Sil> c_;
};

// SHA-256 over `metin` as 64 upper-case hexadecimal digits.
std::string sha256_onaltilik(std::string_view metin);

}  // namespace kolvex::common
