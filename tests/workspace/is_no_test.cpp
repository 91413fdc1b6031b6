// Job numbers: validity, the numbering rule over stored jobs, and numbers never reused.
#include <gtest/gtest.h>

#include "workspace/is_akisi.h"
#include "workspace/is_no.h"
#include "workspace/ortak.h"

namespace kolvex::workspace {
namespace {

TEST(IsNo, Gecerlilik) {
  // A valid number is a year from 2000 on, a dash, and four to six digits.
  for (const char* iyi : {"2026-0001", "2099-123456", "2000-0000"}) EXPECT_TRUE(is_no_gecerli(iyi)) << iyi;
  for (const char* kotu : {"2026-001", "2026-1234567", "1999-0001", "2026_0001", "2026-00a1", "", "20260001"})
    EXPECT_FALSE(is_no_gecerli(kotu)) << kotu;
}

TEST(IsNo, EksikVeTekrarlananNumaralarOlusmaSirasiylaVerilir) {
  // Jobs are numbered in creation order, with ties broken by id: d, a, b, c, f, e. The earlier
  // holder of a repeated number, "a", keeps it. "d" replaces its invalid number with 2025's
  // counter plus one, which is 0013. Then "b" and the later holder "c" continue from 2026's 7, and
  // "f" follows. The indices returned are those of the jobs that received a number, in that order.
  std::vector<json> isler = {
      {{"id", "c"}, {"created", temmuz(2026)}, {"no", "2026-0007"}},  // the later holder of a repeated number
      {{"id", "a"}, {"created", mart(2026)}, {"no", "2026-0007"}},
      {{"id", "b"}, {"created", mart(2026)}},  // same time as "a": by id
      {{"id", "d"}, {"created", mart(2025)}, {"no", "kayıp"}},
      {{"id", "e"}, {"created", mart(2027)}, {"no", "2027-0002"}},
      {{"id", "f"}, {"created", temmuz(2026)}},
  };
  json sayac = {{"2026", 7}, {"2025", 12}};
  auto numaralanan = isleri_numarala(isler, sayac);
  EXPECT_EQ(numaralanan, (std::vector<std::size_t>{3, 2, 0, 5}));
  EXPECT_EQ(isler[1]["no"], "2026-0007");
  EXPECT_EQ(isler[3]["no"], "2025-0013");
  EXPECT_EQ(isler[2]["no"], "2026-0008");
  EXPECT_EQ(isler[0]["no"], "2026-0009");
  EXPECT_EQ(isler[5]["no"], "2026-0010");
  EXPECT_EQ(isler[4]["no"], "2027-0002");
  // A kept number also raises its year's counter, as 2027 goes to 2.
  EXPECT_EQ(sayac, (json{{"2025", 13}, {"2026", 10}, {"2027", 2}}));

  // A number in use is skipped even when the counter lags behind it.
  json geri = {{"2026", 1}};
  std::vector<json> iki = {{{"id", "x"}, {"created", mart(2026)}, {"no", "2026-0002"}},
                           {{"id", "y"}, {"created", temmuz(2026)}}};
  // A year with no counter starts at 0001.
  json bos = json::object();
  std::vector<json> tek = {{{"id", "z"}, {"created", mart(2026)}}};
  isleri_numarala(tek, bos);
  EXPECT_EQ(tek[0]["no"], "2026-0001");
  isleri_numarala(iki, geri);
  EXPECT_EQ(iki[1]["no"], "2026-0003");
}

TEST_F(KutuphaneTesti, SilinenIsinNumarasiYenidenVerilmez) {
  is_koy("a", "A.pdf", mart(2026));
  is_koy("b", "B.pdf", temmuz(2026));
  // Removing "b" does not lower the counter. The counter stays at 2, so "c" gets 2026-0003, while
  // 2027 starts its own count.
  ASSERT_TRUE(k.removeJob("b"));
  EXPECT_EQ(is_koy("c", "C.pdf", temmuz(2026))["no"], "2026-0003");
  EXPECT_EQ(is_koy("d", "D.pdf", mart(2027))["no"], "2027-0001");
  EXPECT_EQ(**k.deger_oku(kIsNoSayaci), (json{{"2026", 3}, {"2027", 1}}));
}

TEST_F(KutuphaneTesti, AcilistaNumarasizIslerNumaralanirGuncellemeZamaniDegismez) {
  is_koy("a", "A.pdf", mart(2026));
  is_koy("b", "B.pdf", temmuz(2026));
  // A record written by something else with a's number, and no light record.
  ASSERT_TRUE(k.vt().islem(Veritabani::Tur::Yazma, [&](sqlite3* db) {
    Ifade(db, "UPDATE jobs SET no = '2026-0001', kayit = json_set(kayit, '$.no', '2026-0001') WHERE id = 'b'")
        .calistir();
    Ifade(db, "DELETE FROM meta WHERE id = 'b'").calistir();
  }));
  auto isler = isleri_yukle(k);
  ASSERT_TRUE(isler) << isler.hata();
  // Loading renumbers "b", the later holder, from counter 2 to 2026-0003. It stores the new number
  // again and leaves b's change time as it was.
  EXPECT_EQ((*isler)[0]["id"], "b");
  EXPECT_EQ((*isler)[0]["no"], "2026-0003");
  auto yeniden = k.listJobs();
  EXPECT_EQ((*yeniden)[0]["no"], "2026-0003") << "stored again";
  EXPECT_EQ((*yeniden)[0]["updated"], temmuz(2026)) << "with its time of change kept";
  EXPECT_EQ((*yeniden)[1]["no"], "2026-0001");
}

TEST(KopyaAdi, IlkBosAd) {
  struct Durum {
    const char* ad;
    std::vector<std::string> adlar;
    const char* beklenen;
  } durumlar[] = {
      {"Broşür.pdf", {"Broşür.pdf", "Broşür (kopya).pdf"}, "Broşür (kopya 2).pdf"},
      {"Broşür (kopya 2).pdf", {"Broşür (kopya).pdf", "Broşür (kopya 2).pdf"}, "Broşür (kopya 3).pdf"},
      {"Kart.PDF", {}, "Kart (kopya).PDF"},
      {"IŞIK.pdf", {"ışık (kopya).pdf"}, "IŞIK (kopya 2).pdf"},  // compared in Turkish lower case
      {"Afiş  (kopya)", {}, "Afiş (kopya)"},
      {"Not (kopyala).pdf", {}, "Not (kopyala) (kopya).pdf"},
  };
  // The copy tag goes before the extension, whose case is kept, and the first free number after
  // "(kopya)" is 2. An existing "(kopya N)" tag counts on, and names are compared in Turkish lower
  // case. Doubled spaces before a tag collapse to one, and "(kopyala)" is not taken for a tag.
  for (const auto& d : durumlar) EXPECT_EQ(kopya_adi(d.ad, d.adlar), d.beklenen) << d.ad;
}

}  // namespace
}  // namespace kolvex::workspace
