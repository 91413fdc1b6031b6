// kolvex pdf-bilgi FILE: what the PDF engine reads from a file, as JSON on standard output —
// header version, whether the object table had to be rebuilt, page count, every page's boxes and
// /Rotate, how many objects read and which did not, and the repairs made. A file that cannot be
// read prints its error (kind and text) and exits with 1.
#pragma once

#include <string_view>
#include <vector>

namespace kolvex::app {

int pdf_bilgi(const std::vector<std::string_view>& argumanlar);

}  // namespace kolvex::app
