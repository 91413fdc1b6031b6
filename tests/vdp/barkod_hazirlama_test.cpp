// Many symbols at once: every key answered once, on the pool for a large job, the shared cache
// kept to its last keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vdp/barkod_hazirlama.h"

namespace kolvex::vdp {
namespace {

TEST(BarkodHazirlama, EveryKeyOnceOnThePoolAndInOneThread) {
  std::vector<BarkodIstegi> istekler;
  for (int i = 0; i < 450; ++i) istekler.push_back({"ean13", " " + std::to_string(100000000000 + i)});
  istekler.push_back({"ean13", "100000000000"});  // a repeat of the first key
  istekler.push_back({"code39", "abc"});          // a failure is stored as its message
  common::IsHavuzu havuz(0, 4);
  for (common::IsHavuzu* h : {&havuz, static_cast<common::IsHavuzu*>(nullptr)}) {
    BarkodHaritasi hedef;
    std::size_t son = 0;
    prepareBarcodes(istekler, hedef, {nullptr, h, [&](std::size_t bitti, std::size_t toplam) {
                                        EXPECT_EQ(toplam, 451u);
                                        son = std::max(son, bitti);
                                      }});
    EXPECT_EQ(hedef.size(), 451u);
    EXPECT_GE(son, 400u);
    ASSERT_TRUE(hedef.at("ean13|100000000449"));
    EXPECT_EQ(hedef.at("ean13|100000000449")->yazi, makeBarcode("ean13", "100000000449")->yazi);
    EXPECT_EQ(barcodeError("code39", "abc", hedef), makeBarcode("code39", "abc").hata());
    EXPECT_FALSE(barcodeError("ean13", "100000000000", hedef));
  }
}

TEST(BarkodHazirlama, SharedCacheKeepsTheLastKeys) {
  BarkodOnbellegi onbellek(2);
  BarkodHaritasi ilk;
  const std::vector<BarkodIstegi> istekler = {{"code128", "A"}, {"code128", "B"}, {"code128", "C"}};
  prepareBarcodes(istekler, ilk, {&onbellek, nullptr, {}});
  EXPECT_FALSE(onbellek.bul("code128|A"));
  ASSERT_TRUE(onbellek.bul("code128|B"));
  BarkodHaritasi ikinci;
  prepareBarcodes(std::vector<BarkodIstegi>{{"code128", "C "}}, ikinci, {&onbellek, nullptr, {}});
  EXPECT_EQ(ikinci.at("code128|C")->yazi, "C");
}

}  // namespace
}  // namespace kolvex::vdp
