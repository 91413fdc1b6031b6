// Writing through a temporary file: whatever way the writer fails, the target keeps what it held
// and nothing is left beside it.
#include "common/yerine_yaz.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ortak/gecici_klasor.h"

namespace kolvex {
namespace {

namespace fs = std::filesystem;
using deneme::dosya_oku;
using deneme::dosya_yaz;

TEST(YerineYaz, BasarisizYazimHedefeDokunmaz) {
  deneme::GeciciKlasor klasor;
  const fs::path hedef = klasor / "is.pdf";
  const fs::path gecici = klasor / ".is.pdf.kolvex-yaziliyor";
  auto yarim = [](Dosya& d) -> Sonuc<void, std::error_code> {
    (void)d.yaz("yarım");
    return Basarisiz{std::make_error_code(std::errc::io_error)};
  };
  auto atan = [](Dosya& d) -> Sonuc<void, std::error_code> {
    (void)d.yaz("yarım");
    throw std::runtime_error("yazıcı öldü");
  };
  dosya_yaz(hedef, "eski");
  EXPECT_FALSE(yerine_yaz(hedef, yarim));
  EXPECT_FALSE(yerine_yaz(hedef, gecici, yarim));
  EXPECT_THROW((void)yerine_yaz(hedef, gecici, atan), std::runtime_error);
  EXPECT_EQ(dosya_oku(hedef), "eski");
  EXPECT_EQ(std::distance(fs::directory_iterator(klasor.yol()), fs::directory_iterator()), 1);

  dosya_yaz(gecici, "bayat");  // a leftover of an earlier run is overwritten
  ASSERT_TRUE(yerine_yaz(hedef, gecici, [](Dosya& d) { return d.yaz("yeni"); }));
  EXPECT_EQ(dosya_oku(hedef), "yeni");
  EXPECT_FALSE(fs::exists(gecici));
}

}  // namespace
}  // namespace kolvex
