/*
 * Creates a uniquely named folder under the system temporary folder with mkdtemp and removes it,
 * with its contents, when the object is destroyed. The free functions write, read and list files
 * by path.
 */
#include "ortak/gecici_klasor.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kolvex::deneme {

GeciciKlasor::GeciciKlasor() {
  // mkdtemp replaces the XXXXXX in place, so the string must be writable and is passed through
  // data().
  std::string sablon = (std::filesystem::temp_directory_path() / "kolvex-deneme-XXXXXX").string();
  if (!mkdtemp(sablon.data())) throw std::runtime_error("geçici klasör açılamadı");
  yol_ = sablon;
}

GeciciKlasor::~GeciciKlasor() {
  std::error_code hata;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(yol_, hata);
}

void dosya_yaz(const std::filesystem::path& yol, std::string_view icerik) {
  // Binary mode with trunc writes the bytes exactly as given over any earlier content.
  std::ofstream f(yol, std::ios::binary | std::ios::trunc);
  f.write(icerik.data(), static_cast<std::streamsize>(icerik.size()));
}

std::string dosya_oku(const std::filesystem::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> adlar(const std::filesystem::path& klasor) {
  std::vector<std::string> s;
  for (const auto& g : std::filesystem::directory_iterator(klasor)) s.push_back(g.path().filename().string());
  // directory_iterator gives no fixed order; sorting makes lists comparable between runs.
  std::sort(s.begin(), s.end());
  return s;
}

}  // namespace kolvex::deneme
