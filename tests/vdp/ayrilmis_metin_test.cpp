// Delimited text: encodings guessed from the bytes, the delimiter guess, the quoting rules, the
// header guess and the names the columns get.
#include <gtest/gtest.h>

#include "vdp/ayrilmis_metin.h"
#include "vdp/metin_kodlamasi.h"

namespace kolvex::vdp {
namespace {

// "Şükrü;İğne" in each encoding the dialog offers.
TEST(MetinKodlamasi, EveryEncodingReadsTheSameText) {
  // The UTF-8 text that every encoding case must convert back to; it is also the raw bytes of the
  // plain UTF-8 case, and, with the mark in front, of the marked one.
  const std::string beklenen = "Ad;Şehir\nŞükrü;İzmir\n";
  struct Durum {
    const char* ad;
    std::string bayt;
    Kodlama sezilen;
  };
  // The literal is split after the first escape because a hex escape runs on over any hex digits
  // that follow, and the next letter, 'e', is one.
  const std::string w1254 =
      "Ad;\xDE"
      "ehir\n\xDE\xFCkr\xFC;\xDDzmir\n";
  // Builds UTF-16 bytes from the u"" literal: each code unit is split into low and high byte,
  // written low-first for little endian and high-first for big endian, with the matching
  // byte-order mark only when bom is true; 'A' (0x0041) becomes "A\0" in little endian.
  auto utf16 = [&](bool le, bool bom) {
    std::u16string u = u"Ad;Şehir\nŞükrü;İzmir\n";
    std::string s = bom ? (le ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (char16_t c : u) {
      char a = static_cast<char>(c & 0xFF), b = static_cast<char>(c >> 8);
      s += le ? std::string{a, b} : std::string{b, a};
    }
    return s;
  };
  const Durum durumlar[] = {
      {"utf-8", beklenen, Kodlama::utf8},
      {"utf-8 with its mark", "\xEF\xBB\xBF" + beklenen, Kodlama::utf8},
      {"windows-1254", w1254, Kodlama::windows1254},
      {"utf-16 le with its mark", utf16(true, true), Kodlama::utf16le},
      {"utf-16 be with its mark", utf16(false, true), Kodlama::utf16be},
      {"utf-16 le without a mark", utf16(true, false), Kodlama::utf16le},
  };
  // Both steps are checked per case: the guess from the bytes alone, then conversion with that
  // guessed encoding, so the unmarked UTF-16 case shows the guess needs no byte-order mark.
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(kodlama_sez(d.bayt), d.sezilen);
    EXPECT_EQ(utf8e_cevir(d.bayt, d.sezilen), beklenen);
  }
  // ISO-8859-9 agrees with Windows-1254 on the Turkish letters; the user picks it by name.
  ASSERT_TRUE(kodlama_bul("iso-8859-9"));
  EXPECT_EQ(utf8e_cevir(w1254, *kodlama_bul("iso-8859-9")), beklenen);
  // The name kodlama_adi gives has no hyphen, unlike the "iso-8859-9" spelling kodlama_bul
  // accepts.
  EXPECT_EQ(kodlama_adi(Kodlama::utf16be), "utf16be");
}

TEST(AyrilmisMetin, DelimiterGuess) {
  struct Durum {
    const char* metin;
    char ayrac;
  } durumlar[] = {
      {"\n  \na;b,c;d\n", ';'},
      {"a,b;c,d", ','},
      {"a\tb\tc", '\t'},
      {"a|b|c;d", '|'},
      {"a;b,c", ';'},  // a tie goes to the earlier
      {"tek", ','},
      {"", ','},
  };
  // Whitespace-only lines before the data do not decide the guess: in "\n  \na;b,c;d\n" two ';'
  // beat one ','. Text with no candidate, like "tek" or "", falls back to ','.
  for (const auto& d : durumlar) EXPECT_EQ(ayrac_sez(d.metin), d.ayrac) << d.metin;
}

// Flattens a grid for comparison: rows {"a","b"} and {"c"} give "a|b/c/", and an empty grid gives
// "".
std::string satirlar(const Izgara& g) {
  std::string s;
  for (const auto& r : g) {
    for (std::size_t i = 0; i < r.size(); ++i) s += (i ? "|" : "") + r[i];
    s += "/";
  }
  return s;
}

TEST(AyrilmisMetin, QuotingRules) {
  struct Durum {
    const char* ad;
    std::string metin;
    char nitelik;
    std::string beklenen;  // fields joined by "|", rows ended by "/"
  } durumlar[] = {
      {"delimiter in quotes", "Ad;Soyad\r\nx1;y1\r\n\"x;2\";y2", '"', "Ad|Soyad/x1|y1/x;2|y2/"},
      {"doubled qualifier", "\"a \"\"b\"\" c\";d\n", '"', "a \"b\" c|d/"},
      {"line ends kept in quotes", "\"a\r\nb\";c\rd;e", '"', "a\nb|c/d|e/"},
      {"quote starts mid-field", "ab\"c;d\"e;f", '"', "abc;de|f/"},
      {"single quote qualifier", "'a;b';\"c\"", '\'', "a;b|\"c\"/"},
      {"no qualifier", "\"a;b\"", 0, "\"a|b\"/"},
      {"unclosed quote keeps the rest", "a;\"b\nc", '"', "a|b\nc/"},
      {"trailing row with only a delimiter", "a\n;", '"', "a/|/"},
      {"blank text", "", '"', ""},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Every case splits on ';' and only the qualifier changes; 0 turns quoting off, so quote
    // characters stay inside the fields.
    auto g = ayristir(d.metin, ';', d.nitelik);
    ASSERT_TRUE(g) << g.hata();
    EXPECT_EQ(satirlar(*g), d.beklenen);
  }
}

TEST(AyrilmisMetin, TableFromTheSpecExample) {
  // Called with the text alone, parseDelimited guesses both the delimiter and that the first line
  // is a header, so "Ad;Soyad" becomes the column names and two data rows remain.
  auto t = parseDelimited("Ad;Soyad\r\nx1;y1\r\n\"x;2\";y2");
  ASSERT_TRUE(t) << t.hata();
  EXPECT_EQ(t->columns, (std::vector<std::string>{"Ad", "Soyad"}));
  ASSERT_EQ(t->rows.size(), 2u);
  EXPECT_EQ(t->rows[1][0], "x;2");
  EXPECT_FALSE(t->numbering);
}

TEST(AyrilmisMetin, NamesBlankRowsAndWidths) {
  // Names are trimmed and made unique: the repeat of "Tel" becomes "Tel 2", the blank third name
  // takes its position as "Sütun 3", and "tel" becomes "tel 3". The first data row is trimmed and
  // cut to four columns, the all-blank row " ; ;" is dropped, and "6" is padded with empty fields.
  auto t = parseDelimited("Tel; Tel ;;tel\n 1 ;2;3;4;5\n ; ;\n6\n", ';');
  ASSERT_TRUE(t) << t.hata();
  EXPECT_EQ(t->columns, (std::vector<std::string>{"Tel", "Tel 2", "Sütun 3", "tel 3"}));
  ASSERT_EQ(t->rows.size(), 2u);
  EXPECT_EQ(t->rows[0], (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(t->rows[1], (std::vector<std::string>{"6", "", "", ""}));

  // With the header turned off, every line is data and the widest row, three fields, sets the
  // column count, so rows are not cut to the first row's width.
  auto basliksiz = parseDelimited("a;b\nc;d;e\n", ';', '"', false);
  ASSERT_TRUE(basliksiz);
  EXPECT_EQ(basliksiz->columns, (std::vector<std::string>{"Sütun 1", "Sütun 2", "Sütun 3"}));
  EXPECT_EQ(basliksiz->rows.size(), 2u);
}

TEST(AyrilmisMetin, HeaderGuess) {
  struct Durum {
    const char* metin;
    bool baslik;
  } durumlar[] = {
      {"12345;x1\nx;y", false}, {"Ad;Soyad", true},
      {"-1.234,5 ;x", false},   {"+1 000;x", false},
      {"ABC-123;x", false},     {"abcdef/0001;x", false},
      {"abcdefg123;x", true},   {"AB12;x", true},
      {"Şİ.999;x", false},      {"", true},
      {"\n\n12;a", false},      {"1a;x", true},
  };
  // The cases pin where a first field stops looking like data: signed, spaced or comma-grouped
  // numbers and some code-like values count as data, while "AB12", "abcdefg123" and "1a" count as
  // header. Blank text and leading blank lines are covered too.
  for (const auto& d : durumlar) EXPECT_EQ(looksLikeHeader(d.metin, ';', '"'), d.baslik) << d.metin;
}

TEST(AyrilmisMetin, LimitsNameThemselves) {
  // 20000 delimiters on one line make 20001 fields, past the limit, so ayristir fails instead of
  // building the row, and its message states the limit.
  std::string genis(20000, ';');
  auto g = ayristir(genis, ';', '"');
  ASSERT_FALSE(g);
  EXPECT_EQ(g.hata(), "Tabloda çok fazla sütun var: en çok 16384 sütun okunur.");
}

}  // namespace
}  // namespace kolvex::vdp
