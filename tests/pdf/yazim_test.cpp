// The writing pieces the skeleton writer, the filler and the page extractor share, checked on
// their exact bytes: they are the file format.
#include <gtest/gtest.h>

#include "pdf/yazim.h"

namespace kolvex::pdf {
namespace {

// The expected output shows how xref_yaz lays out the table. Object 0 is written first as the free
// head. Consecutive object numbers share one subsection, so 1, 2 and 3 become "1 3", and 7 stands
// alone as "7 1". /Size is the highest number plus one, here 8. Offsets are padded to ten digits
// and generations to five, and each entry ends in CR LF.
TEST(Yazim, XrefTablosuVeTrailer) {
  std::string cikti;
  BellegeYazici y(cikti);
  Sayan s(y);
  ASSERT_TRUE(s.write_all("%PDF-1.7\n"));
  // Encrypt is passed in but does not appear in the expected trailer. startxref is 9 because the
  // 9-byte header went through the same Sayan before the table began.
  ASSERT_TRUE(xref_yaz(s, {{1, 0, 9}, {2, 0, 40}, {3, 2, 1234567890}, {7, 65535, 81}},
                       {{"Root", "1 0 R"}, {"Encrypt", "9 0 R"}, {"ID", "[<ab> <cd>]"}}));
  ASSERT_TRUE(s.bosalt());
  EXPECT_EQ(cikti,
            "%PDF-1.7\nxref\n0 1\n0000000000 65535 f\r\n1 3\n0000000009 00000 n\r\n0000000040 00000 n\r\n"
            "1234567890 00002 n\r\n7 1\n0000000081 65535 n\r\ntrailer\n<< /Size 8 /Root 1 0 R /ID [<ab> <cd>] >>\n"
            "startxref\n9\n%%EOF\n");
  // toplam counts every byte written through the Sayan, the header included, so it equals the
  // whole buffer.
  EXPECT_EQ(s.toplam(), cikti.size());

  std::string bos;
  BellegeYazici by(bos);
  Sayan bs(by);
  // With no entries only the free head is written. /Size is 1, and startxref is 0 because nothing
  // preceded the table.
  ASSERT_TRUE(xref_yaz(bs, {}, {}));
  ASSERT_TRUE(bs.bosalt());
  EXPECT_EQ(bos, "xref\n0 1\n0000000000 65535 f\r\ntrailer\n<< /Size 1 >>\nstartxref\n0\n%%EOF\n");

  // Past ten digits the table could not tell the truth: the write fails instead.
  std::string buyuk;
  BellegeYazici buy(buyuk);
  Sayan bus(buy);
  // 10'000'000'000 has eleven digits, one more than the offset field holds.
  auto tasan = xref_yaz(bus, {{1, 0, 10'000'000'000}}, {});
  ASSERT_FALSE(tasan);
  EXPECT_EQ(tasan.hata(), std::errc::file_too_large);
}

TEST(Yazim, SozlukDegistir) {
  const std::string metin = "<</Type/XObject /Length 99 /KVKucult [1 2 3] /Width 10 /KVSikistir 9 /Filter /DCTDecode>>";
  auto d = govde_ayristir(metin);
  ASSERT_TRUE(d);
  struct Durum {
    std::vector<std::string_view> atilan;
    std::vector<MetinOge> eklenen;
    const char* beklenen;
  } durumlar[] = {
      {{}, {}, "<</Type/XObject /Width 10 /Filter /DCTDecode /Length 5>>"},
      {{"Width", "Filter"},
       {{"Width", "3"}, {"Filter", "/FlateDecode"}},
       "<</Type/XObject /Width 3 /Filter /FlateDecode /Length 5>>"},
  };
  for (const auto& c : durumlar) {
    std::string cikti;
    BellegeYazici y(cikti);
    Sayan s(y);
    // In both cases the expected text drops /Length 99 and the two keys beginning with KV, and
    // appends the new Length (5) at the end. Replaced keys keep their original places with their
    // new values.
    ASSERT_TRUE(sozluk_degistir(s, metin, *d->sozluk(), 5, c.atilan, c.eklenen));
    ASSERT_TRUE(s.bosalt());
    EXPECT_EQ(cikti, c.beklenen);
  }
}

TEST(Yazim, SinirliYaziciSigmayaniAlmaz) {
  std::string cikti;
  SinirliYazici y(cikti, 10);
  // With a limit of 10, a 5-byte write after 6 bytes is refused whole, leaving nothing partial. A
  // later 4-byte write still fits exactly.
  ASSERT_TRUE(y.yaz("123456"));
  auto fazla = y.yaz("78901");
  ASSERT_FALSE(fazla);
  EXPECT_EQ(fazla.hata().message(), "önizleme için çok büyük");
  EXPECT_EQ(cikti, "123456");
  EXPECT_TRUE(y.yaz("7890"));
  EXPECT_EQ(cikti, "1234567890");
}

}  // namespace
}  // namespace kolvex::pdf
