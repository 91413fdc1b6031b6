// Page-list editing: the new order and how rotations, quantities and copy overrides follow their
// pages, single pages and front/back cards.
#include <gtest/gtest.h>

#include "imposition/sayfa_listesi.h"
#include "ortak.h"

namespace kolvex::dizgi {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using nlohmann::json;

// Page 2 (position 1) carries a rotation, a quantity and a copy override; a cell key stays put.
json isaretli(int n, const json& yama = json::object()) {
  return is_ayarlari(n, 90, 50,
                     ile({{"rotations", {{"page:1", 90}, {"cell:0:0:0", 180}}},
                          {"quantities", {{"1", 5}}},
                          {"copyOverrides", {{"1", {{"bleed", 2}}}}}},
                         yama));
}

TEST(SayfaListesi, Islemler) {
  json kart = {{"duplex", true}};
  struct Durum {
    const char* ad;
    YamaSonucu sonuc;
    json sira, donusler, adetler, kopyalar;
  } durumlar[] = {
      {"tasi", sayfa_tasi(isaretli(4), 1, 3), {1, 3, 4, 2}, {{"page:3", 90}, {"cell:0:0:0", 180}}, {{"3", 5}}, {{"3", {{"bleed", 2}}}}},
      {"bos ekle ust", bos_sayfa_ekle(isaretli(3), 1, false), {1, nullptr, 2, 3}, {{"page:2", 90}, {"cell:0:0:0", 180}}, {{"2", 5}},
       {{"2", {{"bleed", 2}}}}},
      {"cogalt", sayfa_cogalt(isaretli(3), 1), {1, 2, 2, 3}, {{"page:1", 90}, {"page:2", 90}, {"cell:0:0:0", 180}}, {{"1", 5}},
       {{"1", {{"bleed", 2}}}, {"2", {{"bleed", 2}}}}},
      {"sil", sayfalari_sil(isaretli(4), {0, 2}), {2, 4}, {{"page:0", 90}, {"cell:0:0:0", 180}}, {{"0", 5}}, {{"0", {{"bleed", 2}}}}},
      {"sil ayarli sayfa", sayfalari_sil(isaretli(3), {1}), {1, 3}, {{"cell:0:0:0", 180}}, json::object(), json::object()},
      {"kart tasi", kart_tasi(isaretli(4, kart), 0, 1), {3, 4, 1, 2}, {{"page:3", 90}, {"cell:0:0:0", 180}}, {{"3", 5}},
       {{"3", {{"bleed", 2}}}}},
      {"yalniz kart sona gelmez", kart_tasi(isaretli(3, kart), 1, 0), {3, nullptr, 1, 2}, {{"page:3", 90}, {"cell:0:0:0", 180}},
       {{"3", 5}}, {{"3", {{"bleed", 2}}}}},
      {"bos arkali kart sona", kart_tasi(ile(isaretli(4, kart), {{"order", {1, nullptr, 3, 4}}}), 0, 1), {3, 4, 1},
       {{"cell:0:0:0", 180}}, json::object(), json::object()},
      {"bos kart alta", bos_sayfa_ekle(isaretli(3, kart), 2, true), {1, 2, 3, nullptr, nullptr, nullptr},
       {{"page:1", 90}, {"cell:0:0:0", 180}}, {{"1", 5}}, {{"1", {{"bleed", 2}}}}},
      {"kart cogalt", kart_cogalt(isaretli(4, kart), 0), {1, 2, 1, 2, 3, 4},
       {{"page:1", 90}, {"page:3", 90}, {"cell:0:0:0", 180}}, {{"1", 5}}, {{"1", {{"bleed", 2}}}, {"3", {{"bleed", 2}}}}},
  };
  for (const auto& d : durumlar) {
    ASSERT_TRUE(d.sonuc.degisti) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["order"], d.sira) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["rotations"], d.donusler) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["quantities"], d.adetler) << d.ad;
    EXPECT_EQ(d.sonuc.ayarlar["copyOverrides"], d.kopyalar) << d.ad;
  }
}

TEST(SayfaListesi, BildirimlerVeSinirlar) {
  EXPECT_EQ(sayfa_cogalt(isaretli(3), 1).bildirimler,
            std::vector<std::string>{"Sayfa 2 çoğaltıldı; kopya hemen altında (sayfa 3). Ebadını sağdan ayrı ayarlayabilirsin."});
  EXPECT_EQ(kart_cogalt(isaretli(4, {{"duplex", true}}), 1).bildirimler,
            std::vector<std::string>{"Kart 2 (ön + arka) çoğaltıldı; kopya hemen altında."});
  EXPECT_FALSE(sayfalari_sil(isaretli(2), {0, 1}).degisti) << "the last page is never deleted";
  EXPECT_FALSE(sayfa_tasi(isaretli(2), 0, 5).degisti);
  json silinen = sayfalari_sil(isaretli(3, {{"frontPage", 3}}), {2}).ayarlar;
  EXPECT_EQ(silinen["frontPage"], 2);
  EXPECT_TRUE(kart_duzeni(isaretli(2, {{"duplex", true}})));
  EXPECT_FALSE(kart_duzeni(isaretli(2, {{"duplex", true}, {"mode", "multi"}, {"fixedFront", 1}})));
  EXPECT_EQ(sayfa_ekle(isaretli(3, {{"duplex", true}}), 4, 2).ayarlar["order"], (json{1, 2, 3, nullptr, 4, 5}));
  EXPECT_EQ(sayfa_ekle(isaretli(3), 4, 2).ayarlar["order"], (json{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace kolvex::dizgi
