// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kolvex::deneme {

class GeciciKlasor {
 public:
  GeciciKlasor();
  ~GeciciKlasor();
  GeciciKlasor(const GeciciKlasor&) = delete;
  GeciciKlasor& operator=(const GeciciKlasor&) = delete;

  const std::filesystem::path& yol() const { return yol_; }
  std::filesystem::path operator/(std::string_view ad) const { return yol_ / ad; }

 private:
  std::filesystem::path yol_;
};

void dosya_yaz(const std::filesystem::path& yol, std::string_view icerik);
std::string dosya_oku(const std::filesystem::path& yol);
// The names in `klasor`, sorted.
std::vector<std::string> adlar(const std::filesystem::path& klasor);

}  // namespace kolvex::deneme
