// Running an independent tool (qpdf, djpeg, cjpeg) from a test and reading what it printed.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace kolvex::deneme {

// The standard output of `komut` run by the shell, or none when it does not exit with 0.
inline std::optional<std::string> arac_ciktisi(const std::string& komut) {
  FILE* p = popen(komut.c_str(), "r");
  if (!p) return std::nullopt;
  std::string cikti;
  char tampon[65536];
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, p)) > 0;) cikti.append(tampon, n);
  const int durum = pclose(p);
  if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0) return std::nullopt;
  return cikti;
}

}  // namespace kolvex::deneme
