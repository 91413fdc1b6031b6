// JSON from outside: nesting past the limit is refused before it is parsed, whatever sits in
// strings; every fuzz seed of the bridge bodies reads, writes and reads back to the same value.
#include "common/json_okuma.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "json_govde.h"
#include "ortak/gecici_klasor.h"

namespace kolvex::common {
namespace {

namespace fs = std::filesystem;

std::string ic_ice(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }

TEST(JsonOkuma, DerinlikSiniri) {
  struct Durum {
    const char* ad;
    std::string metin;
    std::optional<JsonHatasi> hata;
  } const durumlar[] = {
      {"sınırda", ic_ice(512), std::nullopt},
      {"sınırın bir ötesi", ic_ice(513), JsonHatasi::CokDerin},
      {"nesneler de sayılır", "{\"a\":" + ic_ice(512) + "}", JsonHatasi::CokDerin},
      {"50 000 düzey", ic_ice(50000), JsonHatasi::CokDerin},
      {"dizgideki ayraçlar sayılmaz", "[\"\\\"" + std::string(600, '[') + "\"]", std::nullopt},
      {"kapanmamış derinlik de", std::string(600, '['), JsonHatasi::CokDerin},
      {"JSON değil", "{x}", JsonHatasi::Bozuk},
  };
  for (const auto& d : durumlar) {
    auto j = json_coz(d.metin);
    EXPECT_EQ(j ? std::nullopt : std::optional(j.hata()), d.hata) << d.ad;
  }

  nlohmann::json deger = nlohmann::json::array();
  for (int i = 1; i < 512; ++i) deger = nlohmann::json::object({{"a", deger}});
  EXPECT_FALSE(json_cok_derin(deger));
  EXPECT_TRUE(json_cok_derin(nlohmann::json::array({deger})));
}

TEST(JsonOkuma, FuzzTohumlariVeBulunanlar) {
  const fs::path kok = fs::path(KOLVEX_KAYNAK_DIZINI) / "fuzz";
  std::size_t sayi = 0;
  for (const char* klasor : {"korpus/json", "cokmeler/json"}) {
    if (!fs::exists(kok / klasor)) continue;
    for (const auto& e : fs::directory_iterator(kok / klasor)) {
      EXPECT_TRUE(fuzz::json_govdesi_tutarli(deneme::dosya_oku(e.path()))) << e.path();
      ++sayi;
    }
  }
  EXPECT_GE(sayi, 5u);
}

}  // namespace
}  // namespace kolvex::common
