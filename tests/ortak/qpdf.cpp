/*
 * Writes PDF bytes to a temporary file, runs qpdf --check on it with its error output included,
 * deletes the file and returns the text with the exit status appended. qpdf_temiz_mi judges that
 * combined text.
 */
#include "ortak/qpdf.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "ortak/arac.h"

namespace kolvex::deneme {

std::string qpdf_denetle(const std::string& pdf) {
  static std::atomic<int> sayac = 0;
  // The process id and an atomic counter give each call its own file name across threads and
  // parallel test processes.
  auto yol = std::filesystem::temp_directory_path() /
             ("qpdf_denetle_" + std::to_string(::getpid()) + "_" + std::to_string(sayac++) + ".pdf");
  std::ofstream(yol, std::ios::binary) << pdf;
  auto s = arac("qpdf", {"--check", yol.string()}, true);
  std::filesystem::remove(yol);
  return s.cikti + "\nrc=" + std::to_string(s.durum);
}

bool qpdf_temiz_mi(const std::string& cikti) {
  // All three must hold: qpdf's success sentence, no WARNING anywhere, and the appended status
  // being exactly 0 at the end.
  return cikti.find("No syntax or stream encoding errors") != std::string::npos &&
         cikti.find("WARNING") == std::string::npos && cikti.ends_with("\nrc=0");
}

}  // namespace kolvex::deneme
