// The independent check of a written PDF: qpdf's structural check of a file.
#pragma once

#include <string>

namespace kolvex::deneme {

// qpdf --check's output followed by "\nrc=" and its exit status.
std::string qpdf_denetle(const std::string& pdf);
// Whether that output reports a clean file: no errors, no warnings.
bool qpdf_temiz_mi(const std::string& cikti);

}  // namespace kolvex::deneme
