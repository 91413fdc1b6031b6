// The job barcode of a face: the job and sheet number it carries, its box, and the notes on its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose/is_barkodu.h"

namespace kolvex::compose {
namespace {

TEST(IsBarkodu, NumberContentAndPlace) {
  EXPECT_TRUE(is_no_gecerli("2026-0042"));
  for (const char* n : {"1999-0042", "2026-042", "2026-1234567", "2026/0042", "20260042"})
    EXPECT_FALSE(is_no_gecerli(n)) << n;
  EXPECT_EQ(barkod_icerigi("2026-0042", 2), "202600420003");
  EXPECT_EQ(barkod_icerigi("2026-0042", 12344), "202600422345");
  EXPECT_EQ(barkod_icerigi("2026-0042", 9999), "202600420000");

  // Code 128 of twelve digits is 121 modules: the box is 36.3 × 11.2 mm, its bottom 5 mm above the edge.
  imposition::IsaretAyari a;
  a.mode = imposition::Kip::multi, a.bleed = 2;
  a.isBarkodu = {{"isNo", "2026-0042"}, {"x", 10}, {"y", 5}};
  auto b = is_barkodu(a, 0, false, 300, 200, {});
  ASSERT_TRUE(b && *b);
  EXPECT_NEAR((*b)->kutu.w, 36.3, 1e-9);
  EXPECT_NEAR((*b)->kutu.y, 200 - 5 - 11.2, 1e-9);
  EXPECT_TRUE((*b)->notlar.empty());
  // Backs carry none; a place on the work or off the sheet is a note.
  EXPECT_FALSE(is_barkodu(a, 0, true, 300, 200, {}));
  imposition::Hucre isinHucresi;
  isinHucresi.page = 1, isinHucresi.orderIndex = 0, isinHucresi.listIndex = 0;
  isinHucresi.x = 48, isinHucresi.y = 160, isinHucresi.w = 100, isinHucresi.h = 30;
  b = is_barkodu(a, 0, false, 300, 200, std::vector<imposition::Hucre>{isinHucresi});
  EXPECT_EQ((*b)->notlar, std::vector<std::string>{kBarkodIsinUstunde});
  b = is_barkodu(a, 0, false, 40, 200, {});
  EXPECT_EQ((*b)->notlar, std::vector<std::string>{kBarkodDisarida});
}

}  // namespace
}  // namespace kolvex::compose
