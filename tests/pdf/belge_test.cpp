// The document builder: copies made once per source object, cut at the page tree, stream data kept
// encoded; both cross-reference forms read back by qpdf; text that could break the syntax escaped.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ortak/pdf_yapici.h"
#include "ortak/qpdf.h"
#include "pdf/belge.h"
#include "pdf/icerik.h"

namespace kolvex::pdf {
namespace {

using deneme::qpdf_denetle;

// The search resumes at k + 1, so overlapping matches are counted too.
int say(const std::string& s, std::string_view alt) {
  int n = 0;
  for (auto k = s.find(alt); k != std::string::npos; k = s.find(alt, k + 1)) ++n;
  return n;
}

// A font reached from two places, an image stream stored compressed, and an annotation whose /P
// points back at its page.
std::string kaynak_belgesi() {
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources 4 0 R /Annots [7 0 R] >>");
  y.nesne(4, "<< /Font << /F1 5 0 R /F2 5 0 R >> /XObject << /Im 6 0 R >> >>");
  y.nesne(5, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  y.akis(6,
         "/Type /XObject /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray /Filter "
         "/FlateDecode",
         deneme::sikistir(std::string("\x10\x20", 2)));
  y.nesne(7, "<< /Type /Annot /Subtype /Text /P 3 0 R /Rect [0 0 1 1] >>");
  y.xref("/Root 1 0 R");
  return y.metin;
}

TEST(Belge, CopiesEachSourceObjectOnceAndCutsThePageTree) {
  // The whole build runs once per cross-reference form.
  for (XrefBicimi bicim : {XrefBicimi::Tablo, XrefBicimi::Akis}) {
    auto k = Kaynak::bellekten(kaynak_belgesi());
    ASSERT_TRUE(k);
    Belge b;
    // The returned number names this source in later kopyala calls.
    int kn = b.kaynak_ekle(*k);
    auto kaynaklar = b.kopyala(kn, 4);
    // Copying object 4 again must return the number given the first time.
    auto yine = b.kopyala(kn, 4);
    // The annotation's /P points at page 3; the test expects it written as "/P null", so the copy
    // stops at the page tree.
    auto not_ = b.kopyala(kn, 7);
    ASSERT_TRUE(kaynaklar && yine && not_);
    EXPECT_EQ(kaynaklar->no, yine->no);
    // ayir reserves numbers before any content is written, so the page and the tree can name each
    // other; yaz fills them in later.
    Ref sayfa = b.ayir(), agac = b.ayir();
    b.yaz(sayfa, "<< /Type /Page /Parent " + std::to_string(agac.no) + " 0 R /MediaBox [0 0 100 100] /Resources " +
                     std::to_string(kaynaklar->no) + " 0 R /Annots [" + std::to_string(not_->no) + " 0 R] >>");
    b.yaz(agac, "<< /Type /Pages /Kids [" + std::to_string(sayfa.no) + " 0 R] /Count 1 >>");
    Ref kok = b.nesne("<< /Type /Catalog /Pages " + std::to_string(agac.no) + " 0 R >>");
    std::string pdf = std::move(b).bitir({.kok = kok, .kimlik = "00112233445566778899AABBCCDDEEFF", .bicim = bicim});

    // Font 5 is reached through /F1 and /F2 but must be written once.
    EXPECT_EQ(say(pdf, "/BaseFont /Helvetica"), 1) << "font copied twice";
    EXPECT_NE(pdf.find("/P null"), std::string::npos) << "the annotation's page was copied along";
    EXPECT_NE(pdf.find(deneme::sikistir(std::string("\x10\x20", 2))), std::string::npos) << "image data re-encoded";
    EXPECT_NE(pdf.find("/ID [<00112233445566778899AABBCCDDEEFF> <00112233445566778899AABBCCDDEEFF>]"),
              std::string::npos);
    // qpdf's report must say the file is clean and carry no WARNING.
    std::string q = qpdf_denetle(pdf);
    EXPECT_NE(q.find("No syntax or stream encoding errors"), std::string::npos) << q;
    EXPECT_EQ(q.find("WARNING"), std::string::npos) << q;
  }
}

// deger_kopyala copies page 3's value with the keys in `atilan` left out; other entries such as
// /MediaBox remain.
TEST(Belge, CopiesEntriesWithoutTheDroppedKeys) {
  auto k = Kaynak::bellekten(kaynak_belgesi());
  ASSERT_TRUE(k);
  auto n = k->nesne(3);
  ASSERT_TRUE(n);
  Belge b;
  int kn = b.kaynak_ekle(*k);
  static constexpr std::string_view atilan[] = {"Parent", "Annots"};
  auto metin = b.kopyala(kn, 5);
  auto sayfa = b.deger_kopyala(kn, n->ham, n->deger, atilan);
  ASSERT_TRUE(sayfa && metin);
  EXPECT_EQ(sayfa->find("Parent"), std::string::npos);
  EXPECT_EQ(sayfa->find("Annots"), std::string::npos);
  EXPECT_NE(sayfa->find("/MediaBox [0 0 100 100]"), std::string::npos);
}

// A builder with a sink writes the same bytes as one that keeps everything, whatever was handed
// over before an offset was taken; a failing sink stops it with the sink's error.
TEST(Belge, ASinkReceivesTheSameFileInPieces) {
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Contents 4 0 R >>");
  // 3u << 20 is 3145728 bytes, more than one piece of the sink.
  y.akis(4, "", std::string(3u << 20, 'x'));  // spans several of the sink's pieces
  y.xref("/Root 1 0 R");
  // Builds the same objects on whatever builder it is given, so the in-memory and the sink build
  // produce comparable files.
  auto yap = [&](Belge b) -> std::pair<Belge, Ref> {
    auto k = Kaynak::bellekten(y.metin);
    EXPECT_TRUE(k);
    int kn = b.kaynak_ekle(*k);
    auto icerik = b.kopyala(kn, 4);
    EXPECT_TRUE(icerik);
    // A freshly written 2 MiB stream, besides the copied 3 MiB one.
    b.akis_yaz(b.ayir(), "", std::string(2u << 20, 'y'));
    Ref agac = b.ayir();
    Ref sayfa = b.nesne("<< /Type /Page /Parent " + std::to_string(agac.no) + " 0 R /MediaBox [0 0 10 10] /Contents " +
                        std::to_string(icerik->no) + " 0 R >>");
    b.yaz(agac, "<< /Type /Pages /Kids [" + std::to_string(sayfa.no) + " 0 R] /Count 1 >>");
    Ref kok = b.nesne("<< /Type /Catalog /Pages " + std::to_string(agac.no) + " 0 R >>");
    return {std::move(b), kok};
  };
  for (XrefBicimi bicim : {XrefBicimi::Tablo, XrefBicimi::Akis}) {
    auto [bellekte, kok1] = yap(Belge("1.7"));
    std::string beklenen = std::move(bellekte).bitir({.kok = kok1, .bicim = bicim});
    std::string alinan;
    std::size_t parca = 0;
    // The sink appends each piece and counts the calls.
    auto [akan, kok2] = yap(Belge("1.7", [&](std::string_view p) -> common::Sonuc<void, Hata> {
      alinan += p;
      ++parca;
      return {};
    }));
    ASSERT_TRUE(std::move(akan).bitir_aktar({.kok = kok2, .bicim = bicim}));
    EXPECT_EQ(alinan, beklenen);
    // About 5 MiB of stream data must arrive split over at least five calls.
    EXPECT_GE(parca, 5u);
    std::string q = qpdf_denetle(alinan);
    EXPECT_NE(q.find("No syntax or stream encoding errors"), std::string::npos) << q;
  }
  int cagri = 0;
  // This sink fails on its second call.
  Belge dolu("1.7", [&](std::string_view) -> common::Sonuc<void, Hata> {
    if (++cagri == 2) return common::Basarisiz{Hata::bozuk("disk dolu")};
    return {};
  });
  // Three 2 MiB streams make the builder hand data over more than once before bitir_aktar.
  for (int i = 0; i < 3; ++i) dolu.akis_yaz(dolu.ayir(), "", std::string(2u << 20, 'y'));
  Ref kok = dolu.nesne("<< /Type /Catalog >>");
  auto son = std::move(dolu).bitir_aktar({.kok = kok});
  ASSERT_FALSE(son);
  EXPECT_EQ(son.hata().ileti, "disk dolu");
  // The failure must come back from bitir_aktar with the sink's message, and no third call may
  // follow.
  EXPECT_EQ(cagri, 2) << "the sink was called again after it failed";
}

// ASCII text goes in parentheses with "(", ")" and "\" escaped, so "x) /Evil true (" stays one
// string. Text with a newline or non-ASCII byte becomes UTF-16BE hex behind FEFF: "ı" gives 0131
// and an invalid 0xFF byte gives FFFD.
TEST(Icerik, TextThatCouldBreakTheSyntaxIsEscaped) {
  struct Durum {
    std::string girdi, beklenen;
  } durumlar[] = {
      {"Kolvex", "(Kolvex)"},
      {"a(b)c\\", "(a\\(b\\)c\\\\)"},
      {"x) /Evil true (", "(x\\) /Evil true \\()"},
      {"satır\n", "<FEFF00730061007401310072000A>"},
      {std::string("\xFF", 1), "<FEFFFFFD>"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(metin_dizesi(d.girdi), d.beklenen) << d.girdi;
  // Space, "/" and "#" in a name become #20, #2F and #23.
  EXPECT_EQ(ad_metni("A B/#"), "/A#20B#2F#23");
  // A tiny negative value prints as "0", and whole numbers have no decimals.
  EXPECT_EQ(sayi_metni(-0.0000001), "0");
  EXPECT_EQ(sayi_metni(12.5), "12.5");
  EXPECT_EQ(sayi_metni(-3), "-3");
}

}  // namespace
}  // namespace kolvex::pdf
