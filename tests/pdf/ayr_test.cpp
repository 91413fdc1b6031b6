/*
 * Tests the PDF value parser Ayr and the helpers around it. A table of cases feeds each input to
 * Ayr::deger at offset 0. Each result becomes a summary from ozet, the marker "eksik" when the
 * error asks for more input, or the error text. When `son` is false the input may continue, so a
 * truncated value gives "eksik" where a finished input gives "beklenmeyen dosya sonu". Further
 * tests cover source spans of dictionary entries, object headers with the start of their stream
 * data, the number and name helpers, and baslik_basi.
 */
#include "pdf/ayr.h"

#include <gtest/gtest.h>

#include "ozet.h"

namespace kolvex::pdf {
namespace {

// One parser case: `son` says whether the input ends here, and `beklenen` is compared with what
// ayristir returns.
struct Durum {
  std::string girdi;
  bool son;
  std::string beklenen;  // the value's summary, "eksik", or the error text
  // Left at npos when a case does not check where parsing stopped.
  std::size_t bitis = std::string::npos;
};

// Parses one value from offset 0 and flattens the result to a string. On failure `*bitis` is never
// written, so the caller's npos survives.
std::string ayristir(const Durum& d, std::size_t* bitis) {
  Ayr a{d.girdi, 0, d.son};
  auto r = a.deger(0);
  if (!r) return r.hata().eksik() ? "eksik" : r.hata().metin;
  *bitis = r->son;
  return ozet(r->deger);
}

TEST(Ayr, Degerler) {
  // 513 brackets each way nest 513 arrays and still parse; the expected summary is 512 brackets
  // around "[]". derin513 adds one more level and must fail with "çok derin iç içe değer".
  const std::string derin512 = std::string(513, '[') + std::string(513, ']');
  const std::string derin513 = std::string(514, '[') + std::string(514, ']');
  // Strings are summarised as "()", and reals as "r" plus the value. A reference needs a delimited
  // R, an object number that fits 32 bits and a generation of at most 65535; otherwise only the
  // first number is taken, ending at 2 or 10. "1.5.2" and a lone "-" both read as real 0.
  const Durum durumlar[] = {
      {"12 0 R", true, "12 0 R", 6},
      {"12 0 Rx", true, "12", 2},
      {"-3 0 R", true, "-3", 2},
      {"4294967296 0 R", true, "4294967296", 10},
      {"4294967295 65535 R", true, "4294967295 65535 R"},
      {"12 65536 R", true, "12", 2},
      {"[1 2 R]", true, "[1 2 R]"},
      {"[1 2]", true, "[1 2]"},
      {"/A#20B", true, "/A B"},
      {"/A#2", true, "/A#2"},
      {"/A#zz", true, "/A#zz"},
      {"/", true, "/"},
      {"(a(b)c) x", true, "()", 7},
      {"(a\\)b)", true, "()", 6},
      {"(abc", true, "beklenmeyen dosya sonu"},
      {"(abc", false, "eksik"},
      {"<48 6Z>", true, "()", 7},
      {"<48", true, "beklenmeyen dosya sonu"},
      {"<< /A 1 /B >>", true, "beklenmeyen ayıraç"},
      {"<< 1 2 >>", true, "sözlük anahtarı ad değil"},
      {"<< /A [1 (x) <00> true null] /B << >> >>", true, "<</A [1 () () true null] /B <<>>>>"},
      {"<< /A 1", true, "beklenmeyen dosya sonu"},
      {"<< /A 1", false, "eksik"},
      {"<", false, "eksik"},
      {"1.5.2", true, "r0"},
      {".5", true, "r0.5"},
      {"-.5", true, "r-0.5"},
      {"+7", true, "7"},
      {"-", true, "r0"},
      {"99999999999999999999", true, "r1e+20"},
      {"abc", true, "bilinmeyen kelime"},
      {"1e5", true, "bilinmeyen kelime"},
      {")", true, "beklenmeyen ayıraç"},
      {"}", true, "beklenmeyen ayıraç"},
      {"", true, "beklenmeyen dosya sonu"},
      {"  % yorum\r\n 5", true, "5"},
      {"12", false, "eksik"},
      {"12 0", false, "eksik"},
      {"[1 2", false, "eksik"},
      {"[1 2", true, "beklenmeyen dosya sonu"},
      {derin512, true, std::string(512, '[') + "[]" + std::string(512, ']')},
      {derin513, true, "çok derin iç içe değer"},
  };
  for (const Durum& d : durumlar) {
    std::size_t bitis = std::string::npos;
    // The input is cut to 40 characters because the deep-nesting inputs are over a thousand.
    EXPECT_EQ(ayristir(d, &bitis), d.beklenen) << d.girdi.substr(0, 40) << " son=" << d.son;
    // Only cases that set an end offset check it.
    if (d.bitis != std::string::npos) {
      EXPECT_EQ(bitis, d.bitis) << d.girdi;
    }
  }
}

// Each entry keeps its place in the source text. oge_metni covers key plus value, deger_metni only
// the value, and the raw "#20" spelling stays in the span while the key is decoded.
TEST(Ayr, SozlukGirisleriKaynakMetniniBilir) {
  const std::string m = "<< /Length 5 /Filter [ /FlateDecode ] /Ad#20X (a b) >>";
  auto d = govde_ayristir(m);
  ASSERT_TRUE(d);
  const Sozluk& s = *d->sozluk();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(oge_metni(m, s[0]), "/Length 5");
  EXPECT_EQ(oge_metni(m, s[1]), "/Filter [ /FlateDecode ]");
  EXPECT_EQ(deger_metni(m, s[1]), "[ /FlateDecode ]");
  // "/Ad#20X" decodes to "Ad X".
  EXPECT_EQ(s[2].anahtar, "Ad X");
  EXPECT_EQ(deger_metni(m, s[2]), "(a b)");
  // Elements of a nested array carry spans into the same source string.
  EXPECT_EQ(deger_metni(m, (*s[1].deger.dizi())[0]), "/FlateDecode");
}

// Each case becomes "akis@" plus veri_bas, the start of stream data. Trace: "1 0 obj\n" is 8
// bytes, "<< >>\n" takes it to 14, and "stream" ends at 20. So LF gives 21, CRLF 22 and a lone CR
// 21. Spaces or tabs count only when an EOL follows, so "stream  abc" stays at 20. A bare CR with
// son=false is "eksik" because an LF may still come.
TEST(Ayr, NesneBasi) {
  struct NB {
    std::string girdi;
    bool son;
    std::string beklenen;  // "akis@N", "deger", "eksik" or the error text
  } durumlar[] = {
      {"1 0 obj\n<< >>\nstream\nabc", true, "akis@21"},
      {"1 0 obj\n<< >>\nstream\r\nabc", true, "akis@22"},
      {"1 0 obj\n<< >>\nstream\rabc", true, "akis@21"},
      {"1 0 obj\n<< >>\nstream \t \nabc", true, "akis@24"},
      {"1 0 obj\n<< >>\nstream  \r\nabc", true, "akis@24"},
      {"1 0 obj\n<< >>\nstream  abc", true, "akis@20"},
      {"1 0 obj\n<< >>\nstreamabc", true, "akis@20"},
      {"1 0 obj\n<< >>\nstream\r", false, "eksik"},
      {"1 0 obj\n<< >>\nstream\r", true, "akis@21"},
      {"1 0 obj\n<< >>\nstream", false, "eksik"},
      {"1 0 obj\n<< >>\nstre", false, "eksik"},
      {"1 0 obj\n<< >>\nendobj", true, "deger"},
      {"1 0 obj 5 stream", true, "deger"},
      {"x 0 obj 5", true, "nesne numarası"},
      {"-1 0 obj 5", true, "nesne numarası"},
      {"4294967296 0 obj 5", true, "nesne numarası"},
      {"1 x obj 5", true, "nesne kuşağı"},
      {"1 65536 obj 5", true, "nesne kuşağı"},
      {"1 0 obx 5", true, "obj yok"},
      {"1 0 obj", true, "beklenmeyen dosya sonu"},
  };
  for (const NB& d : durumlar) {
    auto r = nesne_basi_ayristir(d.girdi, d.son);
    // Errors map as in the first test; a success is "deger" when no stream follows the value.
    std::string s = !r ? (r.hata().eksik() ? "eksik" : r.hata().metin)
                       : (r->akis ? "akis@" + std::to_string(r->veri_bas) : "deger");
    EXPECT_EQ(s, d.beklenen) << d.girdi << " son=" << d.son;
  }
  // The value "<< /A 1 >>" starts at 12 after two spaces, "7 3 obj" and two more spaces. Its 10
  // bytes end at 22.
  auto r = nesne_basi_ayristir("  7 3 obj\n  << /A 1 >> endobj", true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->no, 7u);
  EXPECT_EQ(r->kusak, 3);
  EXPECT_EQ(r->bas, 12u);
  EXPECT_EQ(r->son, 22u);
  // The entry's 6 is the position of "1" counted from the value's first "<"; counted from the file
  // it would be 18.
  EXPECT_EQ(r->deger.sozluk()->at(0).bas, 6u) << "value offsets are relative to the value";
}

// tam accepts exactly the int64 range, so one past INT64_MAX is nullopt. gercek takes "--5" as 0
// and "5." as 5 but rejects trailing letters. ad_coz reads lowercase hex and keeps a trailing lone
// "#".
TEST(Ayr, SayilarVeAdlar) {
  EXPECT_EQ(tam("9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(tam("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(tam("9223372036854775808"), std::nullopt);
  EXPECT_EQ(tam("+-5"), std::nullopt);
  EXPECT_EQ(tam("+"), std::nullopt);
  EXPECT_EQ(gercek("--5"), 0.0);
  EXPECT_EQ(gercek("5."), 5.0);
  EXPECT_EQ(gercek("5a"), std::nullopt);
  EXPECT_EQ(ad_coz("a#41#4a#"), "aAJ#");
}

// baslik_basi is given the offset of "obj" and returns where the object number starts. That number
// must follow the start of text, whitespace or a delimiter such as ">>". Six-digit generations and
// eleven-digit object numbers are refused, while a zero-padded five-digit generation is accepted.
TEST(Ayr, BaslikBasi) {
  struct BB {
    std::string metin;
    std::optional<std::size_t> bas;
  } durumlar[] = {
      {"12 0 obj", 0},
      {"x\n12 0 obj", 2},
      {">>12 0 obj", 2},
      {"a12 0 obj", std::nullopt},
      {"12 0obj", std::nullopt},
      {"12 123456 obj", std::nullopt},
      {"12345678901 0 obj", std::nullopt},
      {"12  00001  obj", 0},
      {" 0 obj", std::nullopt},
  };
  // Every text ends in "obj", so size() - 3 is its offset.
  for (const BB& d : durumlar) EXPECT_EQ(baslik_basi(d.metin, d.metin.size() - 3), d.bas) << d.metin;
}

}  // namespace
}  // namespace kolvex::pdf
