// Export splitting, the creep calculator and the spine's fold lines.
#include <gtest/gtest.h>

#include "common/sayi.h"
#include "imposition/bolme.h"
#include "imposition/duzen.h"
#include "imposition/kitapcik.h"
#include "imposition/sirt.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::is_ayarlari;
using nlohmann::json;

// Face count of each export part, so "" means the job is not split.
std::string boyler(const std::vector<DosyaParcasi>& p) {
  std::string s;
  for (const auto& x : p) s += std::to_string(x.yuzler.size()) + " ";
  return s;
}

TEST(Bolme, Araliklar) {
  // Ten faces on five sheets split every 2 sheets give 4, 4 and 2 faces. A 2.9 interval behaves as
  // 2. An interval of 5 sheets, 0 or NaN gives no parts.
  auto y = layoutFaces(is_ayarlari(10, 90, 50, {{"duplex", true}}));  // 5 sheets, front and back
  ASSERT_TRUE(y);
  EXPECT_EQ(boyler(bolme_gruplari(*y, 2)), "4 4 2 ");
  EXPECT_EQ(boyler(bolme_gruplari(*y, 2.9)), "4 4 2 ");
  EXPECT_EQ(boyler(bolme_gruplari(*y, 5)), "");
  EXPECT_EQ(boyler(bolme_gruplari(*y, 0)), "");
  EXPECT_EQ(boyler(bolme_gruplari(*y, std::nan(""))), "");
  EXPECT_EQ(bolme_ipucu(3, "kart"),
            "3 ayrı dosya olacak (kart_bolum-1.pdf…). Masaüstünde bir kez klasör sorulur, hepsi oraya yazılır.");

  // Sixteen pages in signatures of 8 make two signatures, and splitting at each one gives 4 faces
  // per part. With splitSignatures off the split kind becomes "bolum", and splitEvery 0 then
  // yields one part of all 8 faces.
  json kitap = is_ayarlari(
      16, 100, 100,
      {{"mode", "booklet"}, {"signature", 8}, {"sw", 220}, {"sh", 120}, {"splitSignatures", true}, {"splitEvery", 1}});
  auto k = layoutFaces(kitap);
  ASSERT_TRUE(k);
  Bolunme b = disa_aktarim_bolunmesi(kitap, *k);
  EXPECT_EQ(b.tur, "forma");
  EXPECT_EQ(boyler(b.parcalar), "4 4 ");
  kitap["splitSignatures"] = false;
  EXPECT_EQ(disa_aktarim_bolunmesi(kitap, *k).tur, "bolum");
  kitap["splitEvery"] = 0;
  EXPECT_EQ(boyler(disa_aktarim_bolunmesi(kitap, *k).parcalar), "8 ");
}

TEST(Kitapcik, KaymaHesabi) {
  // The 32 pages make 32 / 4 = 8 sheets, each two 0.1 mm leaves, so 0.2 mm per sheet. The
  // innermost sheet moves by the 7 sheets around it: 7 × 0.2 = 1.4 mm.
  KaymaHesabi k = kayma_hesapla(32, yaprak_kalinligi(80, "1. hamur"));
  EXPECT_EQ(k.yaprak, 0.1);
  EXPECT_EQ(k.tabaka, 8);
  EXPECT_EQ(k.tabakaBasina, 0.2);
  EXPECT_EQ(k.toplam, 1.4);
  EXPECT_EQ(k.satir, "8 tabaka · yaprak 0,1 mm · tabaka başına 0,2 mm · en içteki tabakada toplam 1,4 mm kayma.");
  EXPECT_EQ(yaprak_kalinligi(115, "Kuşe"), 0.103) << "0.1035 is stored as 0.103499…";
  // Zero pages still count as one sheet.
  EXPECT_EQ(kayma_hesapla(0, 0.1).tabaka, 1);
  EXPECT_EQ(cilt_ozeti(ayar_oku(is_ayarlari(8, 90, 50, {{"mode", "booklet"}, {"signature", 16}}))),
            "formalı (16 sayfalık forma) · sırtlı / dikişli cilt");
}

TEST(Sirt, Cizgiler) {
  // Turns the fold lines into "kind@position" words, or returns the error message when
  // sirt_cizgileri fails.
  auto yerler = [](const json& spine, double w) {
    auto c = sirt_cizgileri(spine, w);
    if (!c) return c.hata();
    std::string s;
    for (const auto& x : *c) s += x.tur + "@" + common::js_metin(x.x) + " ";
    return s;
  };
  // A centred 10 mm spine on a 310 mm cover leaves (310 − 10) / 2 = 150 each side: lines at 150
  // and 160, middle at 155. The hinges sit 6 mm further out, at 144 and 166.
  EXPECT_EQ(yerler({{"width", 10}}, 310), "sirt@150 orta@155 sirt@160 ");
  EXPECT_EQ(yerler({{"width", 10}, {"hinge", true}}, 310), "pilyaj@144 sirt@150 orta@155 sirt@160 pilyaj@166 ");
  EXPECT_EQ(yerler({{"width", 10}, {"anchor", "left"}, {"backWidth", 148}, {"shift", 1}}, 310),
            "sirt@149 orta@154 sirt@159 ");
  EXPECT_EQ(yerler({{"width", 10}, {"centered", false}, {"backWidth", 100}, {"center", false}}, 310),
            "sirt@100 sirt@110 ");
  // With the right anchor the 140 is measured from the right edge: 310 − 140 − 10 = 160.
  EXPECT_EQ(yerler({{"width", 10}, {"anchor", "right"}, {"backWidth", 140}}, 310), "sirt@160 orta@165 sirt@170 ");
  EXPECT_EQ(yerler({{"width", 12}}, 10),
            "Sırt kapağın dışına taşıyor. Arka kapak + sırt + ön kapak, net kapak enine sığmalı; konumu veya "
            "kaydırmayı düzelt.");
  EXPECT_EQ(yerler({{"width", 0}}, 310), "Sırt ölçüleri geçersiz.");
  EXPECT_EQ(yerler({{"width", 10}, {"hinge", true}, {"hingeDistance", 0}}, 310), "Pilyaj mesafesi 0’dan büyük olmalı.");
  EXPECT_EQ(yerler({{"width", 10}, {"hinge", true}, {"hingeDistance", 150}}, 310),
            "Pilyaj kapağın dışına taşıyor. Pilyaj mesafesini küçült.");

  // A new anchor keeps the spine in place.
  json sol = sirt_konumu_degistir({{"width", 10}, {"shift", 2}}, 310, "left");
  EXPECT_EQ(sol["backWidth"], 150);
  EXPECT_EQ(yerler(sol, 310), "sirt@152 orta@157 sirt@162 ");
  json sag = sirt_konumu_degistir({{"width", 10}}, 310, "right");
  EXPECT_EQ(sag["frontWidth"], 150);
  EXPECT_EQ(sirt_ipuclari({{"width", 10}, {"hinge", true}}, 310),
            (std::vector<std::string>{"Arka: 150 mm · Sırt: 10 mm · Ön: 150 mm",
                                      "Sırt ortası: soldan 155 mm · krosun ucunda T şeklinde.",
                                      "Soldan: pilyaj 144 mm · sırt 150 mm · sırt 160 mm · pilyaj 166 mm"}));
}

}  // namespace
}  // namespace kolvex::imposition
