#include "app/dosya_adi.h"

#include <gtest/gtest.h>

#include "common/utf8.h"

namespace kolvex::app {
namespace {

TEST(GuvenliAd, Kurallar) {
  struct Durum {
    std::string girdi, beklenen;
  } durumlar[] = {
      {"  ..rapor: 2024/05.pdf.. ", "rapor- 2024-05.pdf"},
      {"", "Kolvex"},
      {"....", "Kolvex"},
      {"   ", "Kolvex"},
      {"a*b?c\"d<e>f|g\\h", "a-b-c-d-e-f-g-h"},
      {"sekme\tve\x01kontrol", "sekme-ve-kontrol"},
      {"\xE3\x80\x80"
       "Broşür\xC2\xA0",
       "Broşür"},                // Unicode white space trimmed
      {". gizli .", " gizli "},  // dots go, the spaces next to them stay
  };
  for (const auto& d : durumlar) EXPECT_EQ(safe_name(d.girdi), d.beklenen) << d.girdi;
}

TEST(GuvenliAd, UzunAdOrtadanKisalir) {
  std::string uzun = std::string(106, 'a') + "_tabaka-12.pdf";  // 120 characters
  std::string sonuc = safe_name(uzun);
  EXPECT_EQ(common::utf8_coz(sonuc).size(), 80u);
  EXPECT_TRUE(sonuc.ends_with("\u2026_tabaka-12.pdf")) << sonuc;

  // A last "_" part of 25 or more characters is no tail: head + "…" + extension.
  std::string kuyruksuz = std::string(60, 'b') + "_" + std::string(40, 'c') + ".pdf";
  std::string k = safe_name(kuyruksuz);
  EXPECT_EQ(common::utf8_coz(k).size(), 80u);
  EXPECT_EQ(k, std::string(60, 'b') + "_" + std::string(14, 'c') + "\u2026.pdf");

  // Characters, not bytes, are counted; an extension of more than 6 bytes is no extension.
  std::string turkce;
  for (int i = 0; i < 90; ++i) turkce += "ş";
  std::string t = safe_name(turkce + ".uzantisi");
  EXPECT_EQ(common::utf8_coz(t).size(), 80u);
  EXPECT_TRUE(t.ends_with("ş\u2026")) << t;
}

}  // namespace
}  // namespace kolvex::app
