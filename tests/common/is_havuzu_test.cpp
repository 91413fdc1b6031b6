#include "common/is_havuzu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace kolvex::common {
namespace {

TEST(IsHavuzu, MesgulkenYeniIplikAcar) {
  // With one resident thread busy, a second piece of work must still run: a pool that waited for
  // the first would deadlock here.
  IsHavuzu havuz(1, 4);
  std::promise<void> ikinciBitti;
  auto birinci = havuz.gonder([&] {
    ikinciBitti.get_future().wait();
    return 1;
  });
  auto ikinci = havuz.gonder([&] {
    ikinciBitti.set_value();
    return 2;
  });
  EXPECT_EQ(ikinci.get(), 2);
  EXPECT_EQ(birinci.get(), 1);
}

TEST(IsHavuzu, IstisnaCagiranaUlasir) {
  IsHavuzu havuz(0, 2);
  auto f = havuz.gonder([]() -> int { throw std::runtime_error("bozuk"); });
  EXPECT_THROW(f.get(), std::runtime_error);
}

}  // namespace
}  // namespace kolvex::common
