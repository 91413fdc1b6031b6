// Every fuzz seed and every input the fuzzer once crashed on goes through the fuzz target's work
// here too, so the ordinary tests catch a crash coming back. Under the test build's own checks a
// crash, a hang (the test's timeout) or an allocation beyond memory fails the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "ortak/gecici_klasor.h"
#include "pdf_hepsi.h"

namespace kolvex::pdf {
namespace {

namespace fs = std::filesystem;

TEST(Korpus, TohumlarVeBulunanCokmeler) {
  const fs::path kok = fs::path(KOLVEX_KAYNAK_DIZINI);
  std::size_t sayi = 0;
  for (const char* klasor : {"fuzz/korpus/pdf", "fuzz/cokmeler/pdf", "tests/pdf/dosyalar"}) {
    for (const auto& e : fs::directory_iterator(kok / klasor)) {
      SCOPED_TRACE(e.path().string());
      fuzz::pdf_hepsini_oku(deneme::dosya_oku(e.path()));
      ++sayi;
    }
  }
  EXPECT_GT(sayi, 25u);
}

}  // namespace
}  // namespace kolvex::pdf
