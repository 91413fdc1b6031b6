#include "ortak/qpdf.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kolvex::deneme {

std::string qpdf_denetle(const std::string& pdf) {
  static std::atomic<int> sayac = 0;
  auto yol = std::filesystem::temp_directory_path() /
             ("qpdf_denetle_" + std::to_string(::getpid()) + "_" + std::to_string(sayac++) + ".pdf");
  std::ofstream(yol, std::ios::binary) << pdf;
  std::string komut = "qpdf --check '" + yol.string() + "' 2>&1";
  std::string cikti;
  if (FILE* p = popen(komut.c_str(), "r")) {
    char t[512];
    while (std::fgets(t, sizeof t, p)) cikti += t;
    cikti += "\nrc=" + std::to_string(pclose(p));
  }
  std::filesystem::remove(yol);
  return cikti;
}

bool qpdf_temiz_mi(const std::string& cikti) {
  return cikti.find("No syntax or stream encoding errors") != std::string::npos &&
         cikti.find("WARNING") == std::string::npos && cikti.ends_with("\nrc=0");
}

}  // namespace kolvex::deneme
