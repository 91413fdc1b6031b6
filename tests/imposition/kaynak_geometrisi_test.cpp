// Page geometry read from small built PDFs: boxes of the page or inherited from the page tree,
// references, /Rotate, broken boxes and what counts as a blank page.
#include <gtest/gtest.h>

#include "imposition/kaynak_geometrisi.h"
#include "ortak/pdf_yapici.h"

namespace kolvex::imposition {
namespace {

using nlohmann::json;

// One page per dictionary text (without << >>), under a tree that gives an A4 MediaBox and
// `agac`'s entries, and the extra objects (from 20 on) the page dictionaries refer to.
struct Belge {
  // Dictionary bodies in page order, which become objects 3, 4, and so on.
  std::vector<std::string> sayfalar;
  // Extra entries appended to the page tree dictionary, for inherited keys such as /Rotate.
  std::string agac;
  std::vector<std::pair<std::uint32_t, std::string>> nesneler;
  std::vector<std::tuple<std::uint32_t, std::string, std::string>> akislar;  // no, dictionary, data
};

// The catalog is object 1 and the tree is object 2, with an A4 MediaBox in points (210 × 297 mm).
// The pages follow as 3 + i, so the extra objects must use numbers beyond the pages, hence 20 and
// up.
std::string yap(const Belge& b) {
  deneme::PdfYapici y;
  std::string kids;
  for (std::size_t i = 0; i < b.sayfalar.size(); ++i) kids += std::to_string(3 + i) + " 0 R ";
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(b.sayfalar.size()) +
                 " /MediaBox [0 0 595.2756 841.8898] " + b.agac + " >>");
  for (std::size_t i = 0; i < b.sayfalar.size(); ++i)
    y.nesne(static_cast<std::uint32_t>(3 + i), "<< /Type /Page /Parent 2 0 R " + b.sayfalar[i] + " >>");
  for (const auto& [no, govde] : b.nesneler) y.nesne(no, govde);
  for (const auto& [no, sozluk, veri] : b.akislar) y.akis(no, sozluk, veri);
  y.xref("/Root 1 0 R");
  return y.metin;
}

// Reads the built PDF from memory. On failure, it marks the test failed and returns null JSON, so
// later lookups fail instead of crashing.
json kayit(const Belge& b) {
  auto k = pdf::Kaynak::bellekten(yap(b));
  EXPECT_TRUE(k);
  auto r = kaynak_kaydi(*k, "deneme.pdf");
  EXPECT_TRUE(r);
  return r ? *r : json();
}

// Worked values: a TrimBox 22.677 pt (8 mm) in from the media with a BleedBox 14.173 pt (5 mm) in
// gives 3 mm of bleed and 8 mm media margins. Without a BleedBox, the 3 mm comes from trim against
// the crop box. An inherited /Rotate 90 gives 297 × 200 and moves the 10 mm left margin to the
// top. UserUnit 2 doubles the points: 297.6378 pt becomes 210 mm, less 10 mm a side, giving 190 ×
// 277.
TEST(KaynakGeometrisi, Kutular) {
  const char* mm10 = "28.3465";  // 10 mm in points
  struct Durum {
    const char* ad;
    std::string sayfa, agac;
    double w, h, tasma;
    json medya;
  } durumlar[] = {
      {"agactan medya", "", "", 210, 297, 0, nullptr},
      {"kesim ve tasma",
       "/MediaBox [0 0 640.63 887.24] /TrimBox [22.677 22.677 617.95 864.57] /BleedBox [14.173 14.173 626.46 873.07]",
       "",
       210,
       297,
       3,
       {{"l", 8}, {"t", 8}, {"r", 8}, {"b", 8}}},
      {"kirpmaya gore tasma",
       "/MediaBox [0 0 612.28 858.9] /CropBox [0 0 612.28 858.9] /TrimBox [8.504 8.504 603.78 850.39]",
       "",
       210,
       297,
       3,
       {{"l", 3}, {"t", 3}, {"r", 3}, {"b", 3}}},
      {"agactan donus",
       std::string("/TrimBox [") + mm10 + " 0 595.2756 841.8898]",
       "/Rotate 90",
       297,
       200,
       0,
       {{"l", 0}, {"t", 10}, {"r", 0}, {"b", 0}}},
      {"kendi donusu agactakini ezer", "/Rotate 180", "/Rotate 90", 210, 297, 0, nullptr},
      {"bozuk kesim kutusu silinir", "/TrimBox [0 0 0.5 800]", "", 210, 297, 0, nullptr},
      {"dolayli medya", "/MediaBox 20 0 R", "", 100, 50, 0, nullptr},
      {"UserUnit 2: fiziksel ebat",
       "/UserUnit 2 /MediaBox [0 0 297.6378 420.9449] /TrimBox [14.1732 14.1732 283.4646 406.7717]",
       "",
       190,
       277,
       0,
       {{"l", 10}, {"t", 10}, {"r", 10}, {"b", 10}}},
  };
  Belge b;
  for (const auto& d : durumlar) {
    b.sayfalar = {d.sayfa};
    b.agac = d.agac;
    // Object 20 is a 100 × 50 mm array that only the indirect MediaBox case uses.
    b.nesneler = {{20, "[0 0 283.4646 141.7323]"}};
    json k = kayit(b);
    json g = k["pageGeometries"][0];
    EXPECT_NEAR(g["width"].get<double>(), d.w, 1e-2) << d.ad;
    EXPECT_NEAR(g["height"].get<double>(), d.h, 1e-2) << d.ad;
    EXPECT_NEAR(g["bleed"].get<double>(), d.tasma, 1e-2) << d.ad;
    if (d.medya.is_null()) {
      EXPECT_FALSE(g.contains("medya")) << d.ad;
    } else {
      for (const char* yan : {"l", "t", "r", "b"})
        EXPECT_NEAR(g["medya"][yan].get<double>(), d.medya[yan].get<double>(), 1e-2) << d.ad << " " << yan;
    }
  }
}

// Streams that only save and restore state, even compressed or split over an array, count as
// blank; a path stroke does not. The first drawing page is page 3, A4, rather than page 6 at 100
// mm.
TEST(KaynakGeometrisi, BosSayfalar) {
  Belge b;
  b.sayfalar = {"",
                "/Contents 20 0 R",
                "/Contents [21 0 R 22 0 R]",
                "/Contents 23 0 R",
                "/Contents [21 0 R 23 0 R]",
                "/MediaBox [0 0 283.4646 141.7323] /ArtBox [10 10 100 100] /Contents 22 0 R"};
  b.akislar = {{20, "", "q\nQ \n"},
               {21, "", "q Q"},
               {22, "", "0 0 m 10 10 l S"},
               {23, "/Filter /FlateDecode", deneme::sikistir("  q\r\nQ  ")}};
  json k = kayit(b);
  std::string boslar;
  for (const auto& g : k["pageGeometries"]) boslar += g["bos"].get<bool>() ? "B" : "D";
  EXPECT_EQ(boslar, "BBDBBD");
  EXPECT_NEAR(k["firstPageMm"]["width"].get<double>(), 210, 1e-2) << "the first page that draws";
  EXPECT_EQ(k["pageCount"], 6);
  EXPECT_EQ(k["geometriSurumu"], kGeometriSurumu);
  EXPECT_EQ(k["boxesMm"]["media"], (json{{"width", 210.0}, {"height", 297.0}}));
  EXPECT_EQ(k["boxesMm"]["art"], (json{{"width", 210.0}, {"height", 297.0}})) << "no ArtBox: the crop box";
}

}  // namespace
}  // namespace kolvex::imposition
