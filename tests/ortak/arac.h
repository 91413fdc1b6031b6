// Running an outside program (qpdf, mutool, cjpeg, …) from a test and reading what it printed.
// Only the programs that scripts/dis-programlar.txt lists for the tests run: any other, or one
// that is not installed, throws with the package to list or install, so a program whose package
// the set-up does not install fails on every machine, not only on a fresh one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kolvex::deneme {

struct AracSonucu {
  int durum = -1;  // the exit status; -1 when a signal ended the program
  std::string cikti;
};

// `program` run with `argumanlar` (no shell between): its standard output, and its error output
// too when `hatalarDahil` is set (otherwise that is thrown away).
AracSonucu arac(const std::string& program, const std::vector<std::string>& argumanlar, bool hatalarDahil = false);

// The standard output of `program`, or none when it does not exit with 0.
std::optional<std::string> arac_ciktisi(const std::string& program, const std::vector<std::string>& argumanlar);

}  // namespace kolvex::deneme
