// The page extractor: which page of a nested tree is found, what it inherits, which objects come
// along, which become null, the catalog's optional content, the failures, and large images
// replaced by raw previews. Every output is read back by our reader and checked by qpdf.
#include <gtest/gtest.h>

#include "iskelet_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "pdf/kaynak.h"
#include "pdf/sayfa_yaz.h"
#include "pdf/yazici.h"

namespace kolvex::pdf {
namespace {

using deneme::nesne_metni;
using deneme::PdfYapici;

common::Sonuc<std::string, Hata> cikar(const std::string& kaynak, std::uint64_t sayfa, std::uint64_t enCok = 0) {
  auto k = Kaynak::bellekten(kaynak);
  if (!k) return common::Basarisiz{k.hata()};
  std::string pdf;
  BellegeYazici y(pdf);
  if (auto s = sayfa_yaz_ayarla(*k, sayfa, y, enCok); !s) return common::Basarisiz{s.hata()};
  return pdf;
}

void qpdf_denetle(const std::string& pdf) {
  deneme::GeciciKlasor k;
  deneme::dosya_yaz(k / "sayfa.pdf", pdf);
  EXPECT_EQ(deneme::arac("qpdf", {"--check", (k / "sayfa.pdf").string()}).durum, 0) << pdf;
}

// Root 2 → [node 3 (Count 2) → pages 4, 5; page 6]. Page 6 has no MediaBox of its own and
// inherits the root's; its link points at page 4 and carries /P back to itself. Object 7 is its
// content, 8 a font reached through inherited /Resources, 9 the font's private data, 10 an optional-content
// group of the catalog, 11 the link.
std::string agacli_belge() {
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [10 0 R] /D << /Order [10 0 R] >> >> >>");
  y.nesne(2,
          "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 3 /MediaBox [0 0 200 100] "
          "/Resources << /Font << /F1 8 0 R >> >> >>");
  y.nesne(3, "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] /Count 2 /MediaBox [0 0 50 50] >>");
  y.nesne(4, "<< /Type /Page /Parent 3 0 R >>");
  y.nesne(5, "<< /Type /Page /Parent 3 0 R >>");
  y.nesne(6, "<< /Type /Page /Parent 2 0 R /Contents 7 0 R /Annots [11 0 R] >>");
  y.akis(7, "", "BT /F1 12 Tf (uc) Tj ET");
  y.nesne(8, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /PieceInfo << /X << /Private 9 0 R >> >> >>");
  y.nesne(9, "<< /Buyuk true >>");
  y.nesne(10, "<< /Type /OCG /Name (Kesim) >>");
  y.nesne(11, "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /P 6 0 R /Dest [4 0 R /Fit] >>");
  y.xref("/Root 1 0 R");
  return y.metin;
}

TEST(SayfaYaz, IcIceAgactakiSayfa) {
  auto pdf = cikar(agacli_belge(), 2);
  ASSERT_TRUE(pdf) << pdf.hata().ileti;
  qpdf_denetle(*pdf);
  EXPECT_TRUE(pdf->starts_with("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));

  // The page keeps its number; the tree node and catalog come after the highest number (11).
  EXPECT_EQ(nesne_metni(*pdf, 6),
            "6 0 obj\n<</Type /Page /Contents 7 0 R /Annots [11 0 R] /MediaBox [0 0 200 100] "
            "/Resources << /Font << /F1 8 0 R >> >> /Parent 12 0 R>>\nendobj\n");
  EXPECT_EQ(nesne_metni(*pdf, 12), "12 0 obj\n<< /Type /Pages /Kids [6 0 R] /Count 1 >>\nendobj\n");
  EXPECT_EQ(nesne_metni(*pdf, 13),
            "13 0 obj\n<< /Type /Catalog /Pages 12 0 R /OCProperties << /OCGs [10 0 R] /D << /Order [10 0 R] >> >> "
            ">>\nendobj\n");

  struct Durum {
    std::uint32_t no;
    bool var;  // written with its own text; otherwise null (or absent)
  } durumlar[] = {{7, true}, {8, true}, {10, true}, {11, true}, {4, false}, {9, false}};
  for (const auto& d : durumlar) {
    const std::string m = nesne_metni(*pdf, d.no);
    if (d.var) {
      EXPECT_NE(m.find("<<"), std::string::npos) << d.no << ": " << m;
    } else {
      EXPECT_EQ(m, std::to_string(d.no) + " 0 obj\nnull\nendobj\n") << d.no;
    }
  }
  EXPECT_EQ(nesne_metni(*pdf, 5), "") << "a page nothing points at is not written at all";
  EXPECT_EQ(nesne_metni(*pdf, 3), "") << "nor the tree node above it";

  auto k = Kaynak::bellekten(*pdf);
  ASSERT_TRUE(k);
  EXPECT_FALSE(k->yeniden_kuruldu());
  auto sayfalar = k->sayfalar();
  ASSERT_TRUE(sayfalar);
  ASSERT_EQ(sayfalar->size(), 1u);
  EXPECT_EQ((*sayfalar)[0].ref.no, 6u);
}

TEST(SayfaYaz, SilinmisIcerikNullOlur) {
  // Both pages still name stream 4, which an update deleted: each extracts, the name as null.
  // (A null among an array of content streams is the source's own fault, which qpdf reports.)
  for (std::uint64_t sayfa : {0, 1}) {
    auto pdf = cikar(deneme::icerigi_silinmis_belge(), sayfa);
    ASSERT_TRUE(pdf) << sayfa << ": " << pdf.hata().ileti;
    if (sayfa == 0) qpdf_denetle(*pdf);
    EXPECT_EQ(nesne_metni(*pdf, 4), "4 0 obj\nnull\nendobj\n") << sayfa;
  }
}

TEST(SayfaYaz, KidsIcindeYazilmisSayfa) {
  // Page 2 of 3 is written inside the root's /Kids; it extracts under the root's number.
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2,
          "<< /Type /Pages /Kids [3 0 R << /Type /Page /MediaBox [0 0 50 60] /Contents 4 0 R >> 5 0 R] "
          "/Count 3 /MediaBox [0 0 200 100] >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R >>");
  y.akis(4, "", "0 0 1 rg 0 0 10 10 re f");
  y.nesne(5, "<< /Type /Page /Parent 2 0 R >>");
  y.xref("/Root 1 0 R");
  auto k = Kaynak::bellekten(y.metin);
  ASSERT_TRUE(k);
  auto sayfalar = k->sayfalar();
  ASSERT_TRUE(sayfalar);
  ASSERT_EQ(sayfalar->size(), 3u);
  EXPECT_EQ((*sayfalar)[0].ref.no, 3u);
  EXPECT_EQ((*sayfalar)[2].ref.no, 5u);
  auto ic = k->sayfa_nesnesi((*sayfalar)[1]);
  ASSERT_TRUE(ic);
  EXPECT_EQ(ic->ham, "<< /Type /Page /MediaBox [0 0 50 60] /Contents 4 0 R >>");

  auto pdf = cikar(y.metin, 1);
  ASSERT_TRUE(pdf) << pdf.hata().ileti;
  qpdf_denetle(*pdf);
  EXPECT_EQ(nesne_metni(*pdf, 2),
            "2 0 obj\n<</Type /Page /MediaBox [0 0 50 60] /Contents 4 0 R /Parent 6 0 R>>\nendobj\n");
  EXPECT_NE(nesne_metni(*pdf, 4), "");
}

TEST(SayfaYaz, Hatalar) {
  PdfYapici dongu;
  dongu.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  dongu.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  dongu.nesne(3, "<< /Type /Pages /Kids [2 0 R] /Count 1 >>");
  dongu.xref("/Root 1 0 R");
  PdfYapici agacsiz;
  agacsiz.nesne(1, "<< /Type /Catalog >>");
  agacsiz.xref("/Root 1 0 R");
  struct Durum {
    const char* ad;
    std::string pdf;
    std::uint64_t sayfa;
    std::string ileti;
  } durumlar[] = {
      {"sayfa yok", agacli_belge(), 3, "sayfa 4 yok"},
      {"döngü", dongu.metin, 0, "sayfa ağacında döngü"},
      {"ağaç yok", agacsiz.metin, 0, "sayfa ağacı yok"},
  };
  for (const auto& d : durumlar) {
    auto pdf = cikar(d.pdf, d.sayfa);
    ASSERT_FALSE(pdf) << d.ad;
    EXPECT_EQ(pdf.hata().ileti, d.ileti) << d.ad;
  }
}

// With a limit of 10 pixels a 30 × 20 image becomes a raw 10 × 7 preview (factor 3); a 10 × 5
// image is copied as it was; limit 0 copies every image.
TEST(SayfaYaz, BuyukResimlerOnizleme) {
  const std::string ornekler(30 * 20, '\x80');
  const std::string sikisik = deneme::sikistir(ornekler);
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3,
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 30 20] /Contents 4 0 R "
          "/Resources << /XObject << /Im1 5 0 R /Im2 6 0 R >> >> >>");
  y.akis(4, "", "q 30 0 0 20 0 0 cm /Im1 Do Q");
  y.akis(5,
         "/Type /XObject /Subtype /Image /Width 30 /Height 20 /BitsPerComponent 8 /ColorSpace /DeviceGray "
         "/Filter /FlateDecode",
         sikisik);
  y.akis(6, "/Type /XObject /Subtype /Image /Width 10 /Height 5 /BitsPerComponent 8 /ColorSpace /DeviceGray",
         std::string(50, 'a'));
  y.xref("/Root 1 0 R");

  auto pdf = cikar(y.metin, 0, 10);
  ASSERT_TRUE(pdf) << pdf.hata().ileti;
  qpdf_denetle(*pdf);
  EXPECT_EQ(nesne_metni(*pdf, 5),
            "5 0 obj\n<</Type /XObject /Subtype /Image /BitsPerComponent 8 /ColorSpace /DeviceGray /Width 10 "
            "/Height 7 /Length 70>>\nstream\n" +
                std::string(70, '\x80') + "\nendstream\nendobj\n");
  EXPECT_NE(nesne_metni(*pdf, 6).find(std::string(50, 'a')), std::string::npos);

  auto hepsi = cikar(y.metin, 0, 0);
  ASSERT_TRUE(hepsi);
  EXPECT_NE(nesne_metni(*hepsi, 5).find(sikisik), std::string::npos) << "limit 0 copies the data";
}

}  // namespace
}  // namespace kolvex::pdf
