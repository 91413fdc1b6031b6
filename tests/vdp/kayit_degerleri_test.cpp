// Record values, serial numbers, generated columns and column keys.
#include <gtest/gtest.h>

#include "vdp/kayit_degerleri.h"
#include "vdp/sutun_anahtari.h"
#include "vdp/tablo_duzenleme.h"

namespace kolvex::vdp {
namespace {

TEST(SutunAnahtari, TurkishIAndSpaces) {
  // The expectations show the key trims both ends, collapses a run of spaces and tabs into one
  // space, and folds İ, I, ı and i together, so "Adı" ends as "adi" and "ILIK" meets "ılık"; a
  // composed and a decomposed é give one key.
  EXPECT_EQ(columnKey("  İL  \t Adı "), "il adi");
  EXPECT_EQ(columnKey("ILIK"), columnKey("ılık"));
  EXPECT_EQ(columnKey("Cafe\xCC\x81"), columnKey("Caf\xC3\xA9"));  // NFD = NFC
}

// The cases read the rule's second field as the start, the third as the step, the fourth as the
// digit width, then prefix, suffix and how many copies share one number. For example, copy 3 with
// two copies per number gives 1 + 1 · (3 / 2) = 2, printed "A-0002". A start of -1 pads its digits
// to three with the sign outside the width, giving "-001".
TEST(SeriNumara, Texts) {
  struct Durum {
    Numaralama n;
    std::int64_t kopya;
    const char* metin;
  } durumlar[] = {
      {{"N", 1, 1, 4, "A-", "", 2}, 0, "A-0001"},
      {{"N", 1, 1, 4, "A-", "", 2}, 1, "A-0001"},
      {{"N", 1, 1, 4, "A-", "", 2}, 2, "A-0002"},
      {{"N", 1, 1, 4, "A-", "", 2}, 3, "A-0002"},
      {{"N", -1, 1, 3, "", "", 1}, 0, "-001"},
      {{"N", -1, 1, 3, "", "/x", 1}, 2, "001/x"},
      // 64-bit: far past 32 bits without wrapping.
      {{"N", 1, 1000000000, 0, "", "", 1}, 99999, "99999000000001"},
      {{"N", 0, 7, 15, "", "", 0}, 1, "000000000000007"},  // perCopies below 1 counts as 1
  };
  // Each case passes its own expected text as the failure message, so a failing case names itself.
  for (const auto& d : durumlar) EXPECT_EQ(serialText(d.n, d.kopya), d.metin) << d.metin;
}

// In the date patterns, gg is the padded day, g the bare day, aa the month, ay the month's name,
// and yyyy or yy the year. In the time patterns, ss is the hour, dd the minute and sn the second.
TEST(UretilenSutunlar, DatesTimesPagesAndRomans) {
  Gun g{2026, 10, 7};
  EXPECT_EQ(tarih_metni(g, "gg.aa.yyyy"), "07.10.2026");
  EXPECT_EQ(tarih_metni(g, "g ay yyyy"), "7 Ekim 2026");
  EXPECT_EQ(tarih_metni(g, "gg.aa.yy"), "07.10.26");
  EXPECT_EQ(tarih_metni(g, "yyyy-aa-gg"), "2026-10-07");
  An an{2026, 10, 7, 14, 5, 9};
  EXPECT_EQ(saat_metni(an, "ss:dd"), "14:05");
  EXPECT_EQ(saat_metni(an, "ss:dd:sn"), "14:05:09");

  // Lowercase numerals come back only for values the test shows in range; 4000 and 0 fall back to
  // plain digits.
  EXPECT_EQ(roma(4), "iv");
  EXPECT_EQ(roma(3999), "mmmcmxcix");
  EXPECT_EQ(roma(4000), "4000");
  EXPECT_EQ(roma(0), "0");

  // With atla at 1, the first page prints nothing and page 2 prints "1", so the printed number is
  // the page less the skipped pages. A true fourth argument also blanks the text.
  OzelSutun s = ozel_varsayilan("sayfa");
  s.atla = 1;
  EXPECT_EQ(sayfa_no_metni(s, 1, 24, false), "");
  EXPECT_EQ(sayfa_no_metni(s, 2, 24, false), "1");
  EXPECT_EQ(sayfa_no_metni(s, 2, 24, true), "");
  s.atla = 0;
  // Each format is applied to page 3 of 24 with nothing skipped.
  struct Bicim {
    const char* bicim;
    const char* metin;
  } bicimler[] = {{"sayi", "3"},      {"hane", "03"},    {"sayfa", "Sayfa 3"},
                  {"bolu", "3 / 24"}, {"tire", "- 3 -"}, {"roma", "iii"}};
  for (const auto& b : bicimler) {
    s.bicim = b.bicim;
    EXPECT_EQ(sayfa_no_metni(s, 3, 24, false), b.metin) << b.bicim;
  }
}

// Each rejected case breaks one rule: 29 February in a non-leap year, month 13, 31 April, an
// unpadded month, a word, and year zero. Every one gets the same message, while 29 February of a
// leap year is accepted.
TEST(UretilenSutunlar, ImpossibleFixedDateIsRefusedNeverToday) {
  for (const char* kotu : {"2026-02-29", "2025-13-01", "2025-04-31", "2025-4-1", "bugün", "0000-01-01"}) {
    auto g = sabit_tarih(kotu);
    ASSERT_FALSE(g) << kotu;
    EXPECT_NE(g.hata().find("Sabit tarih geçersiz"), std::string::npos);
  }
  EXPECT_TRUE(sabit_tarih("2024-02-29"));

  // A generated date column with an impossible fixed date gives an empty value instead of falling
  // back to the record's moment in b.an.
  Vdp v;
  v.ozel["tarih"] = ozel_varsayilan("tarih");
  v.ozel["tarih"].ad = "Tarih";
  v.ozel["tarih"].sabit = "2025-02-30";
  KayitBaglami b;
  b.an = {2026, 10, 7, 14, 5, 9};
  auto d = recordValues(v, 0, b);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].second, "");  // not "07.10.2026"
  v.ozel["tarih"].sabit = "2024-02-29";
  EXPECT_EQ(recordValues(v, 0, b)[0].second, "29.02.2024");
}

// The job has seven copies over three rows, a numbering written to column "no" starting at 5 with
// width 2, and three generated columns, one of which shares the key of the table's "Sıra".
TEST(KayitDegerleri, RowsRepeatSerialWinsTableHidesGenerated) {
  auto v = vdp_oku(nlohmann::json::parse(R"({
    "enabled": true, "copies": 7,
    "data": {"columns": ["Ad", "Sıra", "No"], "rows": [{"Ad": "a", "Sıra": "s0", "No": "x"}, {"Ad": "b"}, {"Ad": "c"}],
             "numbering": {"column": "no", "start": 5, "pad": 2}},
    "ozel": {"sira": {"ad": "SIRA"}, "toplam": {"ad": "Toplam"}, "saat": {"ad": "Saat", "bicim": "ss:dd"}}
  })"));
  KayitBaglami b;
  b.an = {2026, 1, 2, 3, 4, 5};
  // Turns one copy's name/value pairs into a map so columns can be looked up by name.
  auto harita = [&](std::int64_t kopya) {
    auto d = recordValues(v, kopya, b);
    return std::map<std::string, std::string>(d.begin(), d.end());
  };
  auto m = harita(6);
  EXPECT_EQ(m["Ad"], "a");     // copy 6 of 3 rows prints row 0
  EXPECT_EQ(m["Sıra"], "s0");  // the table column hides the generated "SIRA"
  EXPECT_FALSE(m.count("SIRA"));
  // Copy 6 maps to row 6 mod 3 = 0 and to serial 5 + 6 = 11, so the unset step and
  // copies-per-number both act as 1.
  EXPECT_EQ(m["no"], "11");  // the serial number wins over the table's "No"
  EXPECT_FALSE(m.count("No"));
  // Toplam follows the copy count of 7 until toplamKayit is set.
  EXPECT_EQ(m["Toplam"], "7");
  EXPECT_EQ(m["Saat"], "03:04");
  b.toplamKayit = 500;
  EXPECT_EQ(harita(0)["Toplam"], "500");
  // A default Vdp yields no pairs at all.
  EXPECT_EQ(recordValues(Vdp{}, 0, b).size(), 0u);
}

// A new generated column gets its kind's default name, or the next alternative when a table column
// (third argument included) takes its key. A fourth argument keeps that name unless the table
// hides it.
TEST(UretilenSutunlar, NamesOfANewGeneratedColumn) {
  std::vector<std::string> tablo{"tarih", "Tarih (bugün)"};
  EXPECT_EQ(uretilen_ad("tarih", tablo, {}, ""), "Tarih (bugün) 2");
  EXPECT_EQ(uretilen_ad("saat", tablo, {}, ""), "Saat");
  EXPECT_EQ(uretilen_ad("saat", tablo, {"SAAT"}, ""), "Saat (şimdi)");
  EXPECT_EQ(uretilen_ad("tarih", tablo, {}, "Gün"), "Gün");      // its own name, not hidden
  EXPECT_EQ(uretilen_ad("tarih", {"Gün"}, {}, "gün"), "Tarih");  // hidden by the table: a new one
}

TEST(TabloDuzenleme, EditsSearchAndReplace) {
  Tablo t;
  // Adding a row to a table with no columns also creates an "Ad" column.
  satir_ekle(t, 0);
  EXPECT_EQ(t.columns, std::vector<std::string>{"Ad"});
  // Names clash by key, so " ad " becomes "ad 2", and an empty name becomes "Sütun".
  EXPECT_EQ(sutun_ekle(t, " ad "), "ad 2");
  EXPECT_EQ(sutun_ekle(t, ""), "Sütun");
  t.numbering = Numaralama{};
  t.numbering->column = "Sütun";
  // Columns are found by key ("AD" finds "Ad"). A row index past the end or an unknown column
  // returns false.
  ASSERT_TRUE(hucre_yaz(t, 0, "AD", "IŞIK istanbul"));
  satir_ekle(t, 9);
  ASSERT_TRUE(hucre_yaz(t, 1, "ad 2", "İstanbul ıi"));
  EXPECT_FALSE(hucre_yaz(t, 2, "Ad", "x"));
  EXPECT_FALSE(hucre_yaz(t, 0, "Yok", "x"));

  // Matching folds case the Turkish way, so "İstanbul" counts. The result is the number of cells
  // changed, and other text such as "ıi" is left as it is.
  EXPECT_EQ(tumunu_degistir(t, "istanbul", "Ankara"), 2u);
  EXPECT_EQ(t.rows[0][0], "IŞIK Ankara");
  EXPECT_EQ(t.rows[1][1], "Ankara ıi");
  EXPECT_EQ(tumunu_degistir(t, "yok", "x"), 0u);

  // Deleting the column the numbering writes to also drops the numbering.
  ASSERT_TRUE(sutun_sil(t, "sütun"));
  EXPECT_FALSE(t.numbering);
  EXPECT_EQ(t.rows[0].size(), 2u);
  // Only one row remains after the first delete, so index 1 is out of range.
  ASSERT_TRUE(satir_sil(t, 0));
  EXPECT_FALSE(satir_sil(t, 1));

  // Writing the table to JSON and reading it back keeps its columns and rows unchanged.
  Tablo geri = tablo_oku(tablo_json(t));
  EXPECT_EQ(geri.columns, t.columns);
  EXPECT_EQ(geri.rows, t.rows);
}

}  // namespace
}  // namespace kolvex::vdp
