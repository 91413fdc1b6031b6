// A temporary file or folder that goes on every way out of a scope, exceptions included, unless
// it was handed on (`birak`). Removal errors are ignored: what cannot be removed now is removed by
// the start-up clean-up.
#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace kolvex::common {

class Silici {
 public:
  explicit Silici(std::filesystem::path yol) : yol_(std::move(yol)) {}
  Silici(const Silici&) = delete;
  Silici& operator=(const Silici&) = delete;
  ~Silici() {
    std::error_code yok;
    if (!birakildi_) std::filesystem::remove_all(yol_, yok);
  }
  void birak() { birakildi_ = true; }

 private:
  std::filesystem::path yol_;
  bool birakildi_ = false;
};

}  // namespace kolvex::common
