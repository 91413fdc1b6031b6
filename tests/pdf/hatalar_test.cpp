// The reader's damage messages: one case per message, each in the smallest file that raises it.
#include <gtest/gtest.h>

#include "ortak/pdf_yapici.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {
namespace {

// A file without a catalog, so that the rebuild finds none and the cross-reference error is the
// one reported; `bolum` is what startxref points at.
std::string katalogsuz(const std::string& bolum, std::optional<std::string> startxref = std::nullopt) {
  // "%PDF-1.7\n" (9 bytes), "1 0 obj\n" (8), "<< /A 1 >>\n" (11) and "endobj\n" (7) make 35 bytes.
  // So by default startxref names offset 35, the first byte of `bolum`, which is the 35 in the
  // "çöp" case's expected message.
  std::string m = "%PDF-1.7\n1 0 obj\n<< /A 1 >>\nendobj\n";
  const std::string ofset = std::to_string(m.size());
  return m + bolum + "\nstartxref\n" + startxref.value_or(ofset) + "\n%%EOF\n";
}

std::string xref_akisi(const std::string& sozluk) {
  // The /Length 3 matches the three data bytes "abc", so the cases differ only in the keys passed
  // in `sozluk`.
  return "2 0 obj\n<< /Type /XRef " + sozluk + " /Length 3 >>\nstream\nabc\nendstream\nendobj";
}

TEST(Hatalar, CaprazBasvuru) {
  // A valid section holding only the free entry 0, 20 bytes with its CR LF, for the cases where
  // the table parses and what follows it fails.
  const std::string bas = "xref\n0 1\n0000000000 65535 f\r\n";
  struct {
    std::string dosya;
    std::string ileti;
  } durumlar[] = {
      {katalogsuz("xref\n0 1\n0000000000 65535 x\r\ntrailer\n<< >>"), "xref tablosu: xref giriş türü"},
      {katalogsuz("xref\nA 1\n"), "xref tablosu: xref bölüm başı"},
      {katalogsuz("xref\n0 B\n"), "xref tablosu: xref bölüm sayısı"},
      {katalogsuz("xref\n-1 1\n0000000000 65535 f\r\ntrailer\n<< >>"), "xref tablosu: xref bölümü"},
      {katalogsuz("xref\n0 1\n00000000x0 65535 f\r\ntrailer\n<< >>"), "xref tablosu: xref girişi"},
      {katalogsuz(bas + "trailer\n[1]"), "xref tablosu: trailer sözlük değil"},
      {katalogsuz(bas + "trailer\n<< /A >>"), "xref tablosu: beklenmeyen ayıraç"},
      {katalogsuz("2 0 obj\n<< /Type /Foo >>\nendobj"), "xref bulunamadı"},
      {katalogsuz("2 0 obj\n<< /Type /XRef >>\nendobj"), "xref akışı veri yok"},
      {katalogsuz(xref_akisi("")), "xref akışında W yok"},
      {katalogsuz(xref_akisi("/W 5")), "xref akışında W yok"},
      {katalogsuz(xref_akisi("/W [1 2]")), "xref akışında W geçersiz"},
      {katalogsuz(xref_akisi("/W [1 9 1]")), "xref akışında W geçersiz"},
      {katalogsuz(xref_akisi("/W [1 -1 1]")), "xref akışında W geçersiz"},
      {katalogsuz(xref_akisi("/W [1 2 1]")), "xref akışında Size yok"},
      {katalogsuz(xref_akisi("/W [1 2 1] /Size 3 /Filter /LZWDecode")), "desteklenmeyen süzgeç LZWDecode"},
      {katalogsuz("çöp"), "nesne 0 (35): nesne numarası"},
      {katalogsuz("", "99999"), "startxref ofseti geçersiz"},
      {katalogsuz("", "-5"), "startxref ofseti geçersiz"},
      {katalogsuz("", "abc"), "startxref ofseti geçersiz"},
      {"%PDF-1.7\n1 0 obj\n<< /A 1 >>\nendobj\n", "startxref yok"},
      // A sound chain whose /Root does not load: the rebuild keeps the trailer's /Root.
      {"%PDF-1.7\n1 0 obj\n<< /Type /Catalog >>\nendobj\n" + bas + "trailer\n<< /Root 5 0 R >>\nstartxref\n45\n%%EOF",
       "katalog (Root) yok"},
  };
  // Every file must fail to open with exactly its message, and "99999", "-5" and "abc" all give
  // the same one. In the last case startxref's 45 is the length of the header, object 1 and its
  // endobj, which is where `bas` begins.
  for (const auto& d : durumlar) {
    auto k = Kaynak::bellekten(d.dosya);
    ASSERT_FALSE(k) << d.ileti;
    EXPECT_EQ(k.hata().ileti, d.ileti);
  }
}

// The document must open although the objects listed below are damaged: each fault shows only when
// its own object is asked for.
TEST(Hatalar, Nesneler) {
  deneme::PdfYapici y = deneme::basit_belge(1);
  y.nesne(5, "55").nesne(7, "77").nesne(20, "5");
  // Stream 21 has no /First, and 22's header "x y " holds no numbers. Stream 23's header claims
  // object 12 at offset 99 in a 1-byte body, and 24 places object 13 on a lone ")".
  y.akis(21, "/Type /ObjStm /N 1", "1 0 5");
  y.akis(22, "/Type /ObjStm /N 1 /First 4", "x y 5");
  y.akis(23, "/Type /ObjStm /N 1 /First 6", "12 99 x");
  y.akis(24, "/Type /ObjStm /N 1 /First 5", "13 0 )");
  // Object 8 points into object 20, which is a plain number. Objects 11 and 12 both point into 23,
  // whose header names only 12.
  y.akista_goster(8, 20, 0).akista_goster(9, 21, 0).akista_goster(10, 22, 0);
  y.akista_goster(11, 23, 0).akista_goster(12, 23, 0).akista_goster(13, 24, 0);
  const std::uint64_t akis = y.xref_akisi(30, "/Root 1 0 R");
  // Object 14 has stream data but no endstream after it.
  y.nesne(14, "<< /Length 3 >>\nstream\nabc");
  // A classic section holding 14 whose /Prev leads to the cross-reference stream, so the chain
  // reaches that stream's entries as well.
  y.xref("/Root 1 0 R /Prev " + std::to_string(akis), {14});
  std::string m = y.metin;
  // Both replacements are 7 bytes, as long as the text they overwrite, so no other offset in the
  // file shifts.
  m.replace(y.ofset(5), 7, "6 0 obj");  // the table's offset of 5 holds object 6
  m.replace(y.ofset(7), 7, "x 0 obj");
  auto k = Kaynak::bellekten(m);
  ASSERT_TRUE(k) << k.hata().ileti;

  struct {
    std::uint32_t no;
    std::string ileti;
  } durumlar[] = {
      {5, "nesne 5 beklenirken 6 bulundu"}, {7, "nesne 7 (" + std::to_string(y.ofset(7)) + "): nesne numarası"},
      {8, "nesne akışı akış değil"},        {9, "nesne akışında N/First yok"},
      {10, "nesne akışı başlığı"},          {11, "nesne 11 akışta yok"},
      {12, "nesne akışı ofseti"},           {13, "nesne 13 (akışta)"},
      {14, "endstream bulunamadı"},
  };
  for (const auto& d : durumlar) {
    auto n = k->nesne(d.no);
    ASSERT_FALSE(n) << d.no;
    EXPECT_EQ(n.hata().tur, Hata::Tur::Bozuk);
    EXPECT_EQ(n.hata().ileti, d.ileti);
  }
  // An object that does not exist is the null object, as a reference to it reads.
  auto yok = k->nesne(99);
  ASSERT_TRUE(yok);
  EXPECT_EQ(yok->deger.tur(), Deger::Tur::Bos);
  // The warning is the last one recorded, so it belongs to the lookup of 99.
  EXPECT_EQ(k->uyarilar().back().metin, "nesne 99 yok; null okundu");
}

}  // namespace
}  // namespace kolvex::pdf
