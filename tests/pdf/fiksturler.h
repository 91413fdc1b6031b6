// One small file per fault, built with PdfYapici. The reader tests, the comparison with the
// independent engine and the fuzz seeds all use this one list.
#pragma once

#include <string>
#include <vector>

namespace kolvex::deneme {

struct Fikstur {
  std::string ad;
  std::string bayt;
};

const std::vector<Fikstur>& fiksturler();
const std::string& fikstur(const std::string& ad);

}  // namespace kolvex::deneme
