// Cut files as the cutting software reads them: the path order, the DXF and PLT bytes, the
// grouping of sheets into files and the names the files are sent under. The DXF is checked by
// ezdxf's audit and the PLT drawn by hp2xx, so the files are read by other programs than ours.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "labels/kesim_adi.h"
#include "labels/kesim_dosyalari.h"
#include "labels/kesim_dxf.h"
#include "labels/kesim_plt.h"
#include "labels/kesim_sirasi.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"

namespace kolvex::labels {
namespace {

using T = KesimTuru;

// A closed square with corners (x, y), (x+a, y), (x+a, y+a), (x, y+a), in that order.
KesimCizgisi kare(double x, double y, double a, T tur = T::CutContour) {
  return {tur, {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}}, true};
}

// A 100 × 100 mm drawing; the y flips in the DXF and PLT expectations below use this height.
CutDrawing sayfa(std::vector<KesimCizgisi> cizgiler, std::vector<Cokgen> isaretler = {}) {
  return {100, 100, std::move(cizgiler), std::move(isaretler)};
}

// The expected text is written with '\n', while the DXF writer ends lines with CRLF.
std::string crlf(std::string_view s) {
  std::string m;
  for (char c : s) m += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return m;
}

// PLT uses 40 units per mm and flips y over the 100 mm height. The square's first corner after
// ordering, (10, 20), becomes (400, (100 − 20) × 40 = 3200), and the closed line returns there.
// Pen 1 draws CutContour and SP0 ends.
TEST(KesimDosyalari, KareninPltsiBaytiBaytina) {
  EXPECT_EQ(plt_yaz(sayfa({kare(10, 10, 10)})),
            "IN;\nPA;\nSP1;\nPU400,3200;\nPD400,3600,800,3600,800,3200,400,3200;\nPU;\nSP0;\n");
}

TEST(KesimDosyalari, KareninDxfiBaytiBaytina) {
  // The DXF keeps mm and flips y too, so (10, 20) becomes (10, 80). The layer count 2 is layer 0
  // plus the one layer in use.
  const std::string beklenen = crlf(R"(  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  9
$INSBASE
 10
0.0
 20
0.0
 30
0.0
  9
$EXTMIN
 10
0.0
 20
0.0
 30
0.0
  9
$EXTMAX
 10
100.0
 20
100.0
 30
0.0
  9
$LIMMIN
 10
0.0
 20
0.0
  9
$LIMMAX
 10
100.0
 20
100.0
  9
$INSUNITS
 70
4
  9
$MEASUREMENT
 70
1
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LTYPE
 70
1
  0
LTYPE
  2
CONTINUOUS
 70
0
  3
Solid line
 72
65
 73
0
 40
0.0
  0
ENDTAB
  0
TABLE
  2
LAYER
 70
2
  0
LAYER
  2
0
 70
0
 62
7
  6
CONTINUOUS
  0
LAYER
  2
CUTCONTOUR
 70
0
 62
6
  6
CONTINUOUS
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
POLYLINE
  8
CUTCONTOUR
 66
1
 10
0.0
 20
0.0
 30
0.0
 70
1
  0
VERTEX
  8
CUTCONTOUR
 10
10.0
 20
80.0
 30
0.0
  0
VERTEX
  8
CUTCONTOUR
 10
10.0
 20
90.0
 30
0.0
  0
VERTEX
  8
CUTCONTOUR
 10
20.0
 20
90.0
 30
0.0
  0
VERTEX
  8
CUTCONTOUR
 10
20.0
 20
80.0
 30
0.0
  0
SEQEND
  8
CUTCONTOUR
  0
ENDSEC
  0
EOF
)");
  EXPECT_EQ(dxf_yaz(sayfa({kare(10, 10, 10)})), beklenen);
}

TEST(KesimDosyalari, DxfSayilariYuvarlanirVeKatmanlarSiradadir) {
  // Marks go to REGMARK, giving 4 layers with crease and thru-cut. 1.23456 is written as 1.2346.
  // Layers appear as REGMARK, CREASE, THRUCUT both in the table (group 2) and among entities
  // (group 8), and the unused KISSCUT gets none.
  CutDrawing c = sayfa({{T::ThruCut, {{1.23456, 2}, {3, 4}}, false}, kare(50, 50, 5, T::Crease)},
                       {{{0, 0}, {5, 0}, {5, 5}, {0, 5}}});
  std::string d = dxf_yaz(c);
  EXPECT_NE(d.find(" 10\r\n1.2346\r\n"), std::string::npos);
  EXPECT_NE(d.find(" 70\r\n4\r\n  0\r\nLAYER\r\n  2\r\n0\r\n"), std::string::npos);
  auto yer = [&](std::string_view s) { return d.find(s); };
  EXPECT_LT(yer("2\r\nREGMARK"), yer("2\r\nCREASE"));
  EXPECT_LT(yer("2\r\nCREASE"), yer("2\r\nTHRUCUT"));
  EXPECT_LT(yer("8\r\nREGMARK"), yer("8\r\nCREASE"));
  EXPECT_LT(yer("8\r\nCREASE"), yer("8\r\nTHRUCUT"));
  EXPECT_EQ(d.find("KISSCUT"), std::string::npos);
  EXPECT_TRUE(d.ends_with("  0\r\nEOF\r\n"));
}

struct SiraDurumu {
  const char* ad;
  std::vector<KesimCizgisi> girdi;
  std::vector<KesimCizgisi> beklenen;
};

// The pen starts at (0, 100), the lower left after the flip. Crease comes before CutContour, and
// ThruCut comes last, whatever the distance. Within a type the nearest line comes next. For the
// three squares, (0, 90) is 10 mm from the start; from there (30, 80) is about 31.6 mm away
// against 63 for (60, 70). After (0, 100)–(0, 50), the end (0, 40) is 10 mm away, so that line is
// reversed. A tie keeps the earlier line.
TEST(KesimDosyalari, YolSirasi) {
  const SiraDurumu durumlar[] = {
      {"kapali kare sol alta en yakin koseden baslar",
       {kare(10, 10, 10)},
       {{T::CutContour, {{10, 20}, {10, 10}, {20, 10}, {20, 20}}, true}}},
      {"acik cizginin uzak ucu yakinsa ters cevrilir",
       {{T::CutContour, {{50, 10}, {5, 95}}, false}},
       {{T::CutContour, {{5, 95}, {50, 10}}, false}}},
      {"turler sirayla, tam kesim en sonda",
       {{T::ThruCut, {{1, 99}, {2, 99}}, false},
        {T::CutContour, {{90, 10}, {91, 10}}, false},
        {T::Crease, {{80, 10}, {81, 10}}, false}},
       {{T::Crease, {{80, 10}, {81, 10}}, false},
        {T::CutContour, {{90, 10}, {91, 10}}, false},
        {T::ThruCut, {{2, 99}, {1, 99}}, false}}},
      {"hep en yakin sonraki; kapali cizgiden sonra kalem baslangic kosesinde",
       {kare(60, 60, 10), kare(0, 80, 10), kare(30, 70, 10)},
       {{T::CutContour, {{0, 90}, {0, 80}, {10, 80}, {10, 90}}, true},
        {T::CutContour, {{30, 80}, {30, 70}, {40, 70}, {40, 80}}, true},
        {T::CutContour, {{60, 70}, {60, 60}, {70, 60}, {70, 70}}, true}}},
      {"acik cizgiden sonra kalem son noktasinda",
       {{T::CutContour, {{90, 0}, {91, 0}}, false},
        {T::CutContour, {{0, 100}, {0, 50}}, false},
        {T::CutContour, {{50, 0}, {0, 40}}, false}},
       {{T::CutContour, {{0, 100}, {0, 50}}, false},
        {T::CutContour, {{0, 40}, {50, 0}}, false},
        {T::CutContour, {{90, 0}, {91, 0}}, false}}},
      {"esitlikte onceki cizgi kalir",
       {{T::CutContour, {{10, 100}, {20, 100}}, false}, {T::CutContour, {{0, 90}, {0, 80}}, false}},
       {{T::CutContour, {{10, 100}, {20, 100}}, false}, {T::CutContour, {{0, 90}, {0, 80}}, false}}},
      {"ikiden az noktali cizgi dusurulur", {{T::CutContour, {{5, 5}}, false}}, {}},
  };
  for (const auto& d : durumlar) {
    auto sirali = kesim_sirasi(sayfa(d.girdi));
    // Points are compared exactly, so ordering may rotate or reverse a line's points but not
    // recompute them.
    ASSERT_EQ(sirali.size(), d.beklenen.size()) << d.ad;
    for (std::size_t i = 0; i < sirali.size(); ++i) {
      EXPECT_EQ(sirali[i].tur, d.beklenen[i].tur) << d.ad << " " << i;
      EXPECT_EQ(sirali[i].kapali, d.beklenen[i].kapali) << d.ad << " " << i;
      ASSERT_EQ(sirali[i].noktalar.size(), d.beklenen[i].noktalar.size()) << d.ad << " " << i;
      for (std::size_t k = 0; k < sirali[i].noktalar.size(); ++k) {
        EXPECT_EQ(sirali[i].noktalar[k].x, d.beklenen[i].noktalar[k].x) << d.ad << " " << i << "/" << k;
        EXPECT_EQ(sirali[i].noktalar[k].y, d.beklenen[i].noktalar[k].y) << d.ad << " " << i << "/" << k;
      }
    }
  }
}

TEST(KesimDosyalari, PltKalemleriVeUzunCizgiler) {
  Cokgen uzun;
  // 251 points 0.1 mm apart along x, zig-zagging between y 50 and 51.
  for (int i = 0; i <= 250; ++i) uzun.push_back({i * 0.1, 50.0 + (i % 2)});
  uzun.push_back(uzun.back());  // a repeated point is written once
  std::string p = plt_yaz(sayfa({{T::KissCut, uzun, false},
                                 {T::KissCut, {{90, 90}, {90.001, 90.001}}, false},
                                 {T::KissCut, {{99, 1}, {98, 1}}, false}}));
  std::vector<std::string> satirlar;
  std::istringstream s(p);
  for (std::string l; std::getline(s, l);) satirlar.push_back(l);
  // One pen change; the line of 251 points goes out as 100 + 100 + 50 after its first point; the
  // line that rounds to one point is skipped (the knife still moved there, so the last line is
  // reversed).
  ASSERT_EQ(satirlar.size(), 11u) << p;
  EXPECT_EQ(satirlar[2], "SP2;");
  // (0, 50) maps to (0, (100 − 50) × 40 = 2000); KissCut uses pen 2.
  EXPECT_EQ(satirlar[3], "PU0,2000;");
  // 100 points are 200 numbers with 199 commas; the third PD carries the last 50 points.
  EXPECT_EQ(std::count(satirlar[4].begin(), satirlar[4].end(), ','), 199);
  EXPECT_EQ(std::count(satirlar[6].begin(), satirlar[6].end(), ','), 99);
  // (98, 1) maps to (98 × 40, 99 × 40) = (3920, 3960).
  EXPECT_EQ(satirlar[7], "PU3920,3960;");
  EXPECT_EQ(satirlar[8], "PD3960,3960;");
}

// Sheets with the same lines share a file even in another order and 0.01 mm apart. Sheets 1–4
// share one file, holding `a`'s bytes, and sheet 5 gets its own; names are numbered when there are
// several files.
TEST(KesimDosyalari, AyniTabakalarBirDosyayiPaylasir) {
  const CutDrawing a = sayfa({kare(10, 10, 10), kare(40, 10, 10)});
  CutDrawing a2 = sayfa({kare(40, 10, 10), kare(10.001, 10, 10)});  // other order, within 0.01 mm
  const CutDrawing b = sayfa({kare(10, 10, 10)});
  auto dosyalar = writeCutFiles({a, a2, a, a, b}, CizimBicimi::dxf);
  ASSERT_TRUE(dosyalar) << dosyalar.hata();
  ASSERT_EQ(dosyalar->size(), 2u);
  EXPECT_EQ((*dosyalar)[0].ek, "kesim-1");
  EXPECT_EQ((*dosyalar)[0].tabakalar, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ((*dosyalar)[0].cizgi, 2);
  EXPECT_EQ((*dosyalar)[0].bytes, dxf_yaz(a));
  EXPECT_EQ((*dosyalar)[1].ek, "kesim-2");
  EXPECT_EQ((*dosyalar)[1].tabakalar, (std::vector<int>{5}));
  EXPECT_EQ(kesim_raporu(*dosyalar, {"is_kesim-1.dxf", "is_kesim-2.dxf"}),
            "Tabakaların kesim düzeni farklı, 2 kesim dosyası (DXF) kaydedildi: is_kesim-1.dxf (tabaka 1–4), "
            "is_kesim-2.dxf (tabaka 5)");

  CutDrawing isaretli = a;
  isaretli.isaretler.push_back({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
  // When every sheet matches, one file gets the plain suffix "kesim". A registration mark alone
  // still makes a sheet differ, giving 2 files.
  auto tek = writeCutFiles({a, a, a, a, a, a}, CizimBicimi::plt);
  ASSERT_TRUE(tek);
  ASSERT_EQ(tek->size(), 1u);
  EXPECT_EQ((*tek)[0].ek, "kesim");
  EXPECT_EQ((*tek)[0].uzanti, "plt");
  EXPECT_EQ(kesim_raporu(*tek, {"is_kesim.plt"}), "Kesim dosyası (PLT) de kaydedildi: is_kesim.plt");
  EXPECT_EQ(writeCutFiles({a, isaretli}, CizimBicimi::plt)->size(), 2u);

  EXPECT_EQ(kesim_raporu({kesim_pdf_dosyasi("%PDF-1.7", 3, 2)}, {"is_kesim.pdf"}),
            "Kesim PDF'i de kaydedildi: is_kesim.pdf");
  // Consecutive sheet numbers collapse into dash ranges, a pair such as 7–8 included.
  EXPECT_EQ(tabaka_araliklari({1, 2, 3, 5, 7, 8}), "1–3, 5, 7–8");

  // The single-point line is dropped like any line under two points, so neither sheet has a line
  // and no file is written.
  auto bos = writeCutFiles({sayfa({}), sayfa({{T::CutContour, {{1, 1}}, false}})}, CizimBicimi::plt);
  ASSERT_FALSE(bos);
  EXPECT_EQ(bos.hata(), "Kesim PDF'inde kesim çizgisi okunamadı; PLT kesim dosyası yazılmadı.");
}

// For the base name, the .PDF extension is dropped. Path and reserved characters, controls and DEL
// become "-". Bidirectional controls go, and no-break or repeated spaces become one. Dot runs
// shrink to one and end dots go; an empty result gets a fixed default. The limit is 120: 119
// letters, a space and "b" cut to a trailing space, which is trimmed.
TEST(KesimDosyalari, GonderimAdi) {
  const std::string uzun(130, 'a');
  std::string cokBaytli;
  for (int i = 0; i < 130; ++i) cokBaytli += "ş";
  const struct {
    std::string girdi, beklenen;
  } durumlar[] = {
      {"Broşür son.PDF", "Broşür son"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j"},
      {"satır\nsonu\x7f", "satır-sonu-"},
      {"fatura\u202Efdp.exe", "faturafdp.exe"},
      {"\u2067ad\u2069\u00A0 ve   soyad", "ad ve soyad"},
      {"..gizli...ad..", "gizli.ad"},
      {" . ", "Kolvex"},
      {uzun, std::string(120, 'a')},
      {std::string(119, 'a') + " b", std::string(119, 'a')},
  };
  for (const auto& d : durumlar) EXPECT_EQ(kesim_taban_adi(d.girdi), d.beklenen) << d.girdi;
  // 130 two-byte characters cut to 120 give 240 bytes, so the limit counts characters and never
  // splits one.
  std::string kesilmis = kesim_taban_adi(cokBaytli);
  EXPECT_EQ(kesilmis.size(), 240u);  // 120 characters of two bytes, none cut in half
  EXPECT_EQ(kesilmis.substr(238), "ş");
}

// The DXF passes ezdxf's audit with its layers and polylines as written.
TEST(KesimDosyalari, DxfDenetimdenGecer) {
  // The DXF goes to a temporary folder; ezdxf audit must exit with 0 and report no errors.
  deneme::GeciciKlasor k;
  CutDrawing c = sayfa({kare(10, 10, 10), {T::Perf, {{5, 5}, {95, 5}}, false}, kare(30, 30, 20, T::ThruCut)},
                       {{{0, 0}, {5, 0}, {5, 5}, {0, 5}}, {{95, 95}, {100, 95}, {100, 100}, {95, 100}}});
  deneme::dosya_yaz(k / "k.dxf", dxf_yaz(c));
  auto sonuc = deneme::arac("ezdxf", {"audit", (k / "k.dxf").string()}, true);
  EXPECT_EQ(sonuc.durum, 0) << sonuc.cikti;
  EXPECT_NE(sonuc.cikti.find("No errors found"), std::string::npos) << sonuc.cikti;
}

// hp2xx draws the PLT at 5 pixels per mm over the sheet: every inked pixel lies on one of the
// drawing's lines and every line is inked along its length.
TEST(KesimDosyalari, PltCizildigindeSekilAynidir) {
  deneme::GeciciKlasor k;
  CutDrawing c = sayfa({kare(10, 10, 10), {T::KissCut, {{30, 60}, {80, 90}}, false}, kare(50, 20, 30, T::ThruCut)});
  deneme::dosya_yaz(k / "k.plt", plt_yaz(c));
  // The window of 0–4000 plotter units is the 100 mm sheet at 40 units per mm. 127 dots per inch
  // is exactly 5 per mm.
  auto sonuc = deneme::arac("hp2xx",
                            {"-q",
                             "-m",
                             "pbm",
                             "-x",
                             "0",
                             "-X",
                             "4000",
                             "-y",
                             "0",
                             "-Y",
                             "4000",
                             "-w",
                             "100",
                             "-h",
                             "100",
                             "-d",
                             "127",
                             "-f",
                             (k / "k.pbm").string(),
                             (k / "k.plt").string()},
                            true);
  ASSERT_EQ(sonuc.durum, 0) << sonuc.cikti;
  std::istringstream pbm(deneme::dosya_oku(k / "k.pbm"));
  std::string tur;
  int w = 0, h = 0;
  pbm >> tur >> w >> h;
  // Skips the single whitespace byte between the header and the binary rows.
  pbm.get();
  ASSERT_EQ(tur, "P4");
  const std::string bitler((std::istreambuf_iterator<char>(pbm)), {});
  // Rows are padded to whole bytes; the leftmost pixel is the high bit, and 1 is ink.
  const int satir = (w + 7) / 8;
  ASSERT_GE(bitler.size(), static_cast<std::size_t>(satir) * h);
  // Pixels outside the picture count as blank.
  auto murekkep = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h &&
           ((static_cast<unsigned char>(bitler[static_cast<std::size_t>(y) * satir + x / 8]) >> (7 - x % 8)) & 1);
  };
  // Distance in mm from a point to the drawing's lines.
  auto uzaklik = [&](Nokta p) {
    double enAz = 1e9;
    for (const auto& l : c.cizgiler) {
      // A closed line gets one more segment, from its last point back to the first through the
      // modulo.
      for (std::size_t i = 0; i + 1 < l.noktalar.size() + (l.kapali ? 1 : 0); ++i) {
        Nokta a = l.noktalar[i], b = l.noktalar[(i + 1) % l.noktalar.size()];
        double dx = b.x - a.x, dy = b.y - a.y;
        // The projection is clamped to the segment's ends, so the distance is to the segment, not
        // to its whole line.
        double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        enAz = std::min(enAz, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
      }
    }
    return enAz;
  };
  int murekkepli = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!murekkep(x, y)) continue;
      ++murekkepli;
      // Pixel (x, y) is taken as (x/5, y/5) mm with no flip; an inked pixel more than 1 mm (5
      // pixels) from every line fails.
      EXPECT_LT(uzaklik({x / 5.0, y / 5.0}), 1.0) << x << "," << y;
    }
  }
  // Over 500 inked pixels, so a blank picture cannot pass the check above vacuously.
  EXPECT_GT(murekkepli, 500);
  auto yakinda_murekkep = [&](Nokta p) {
    // An 11 × 11 window, up to 5 pixels (1 mm) from the point each way.
    for (int dy = -5; dy <= 5; ++dy)
      for (int dx = -5; dx <= 5; ++dx)
        if (murekkep(static_cast<int>(p.x * 5) + dx, static_cast<int>(p.y * 5) + dy)) return true;
    return false;
  };
  for (const auto& l : c.cizgiler) {
    for (std::size_t i = 0; i + 1 < l.noktalar.size() + (l.kapali ? 1 : 0); ++i) {
      Nokta a = l.noktalar[i], b = l.noktalar[(i + 1) % l.noktalar.size()];
      // Samples 11 points along each segment, from its start to about its end.
      for (double t = 0; t <= 1; t += 0.1) {
        EXPECT_TRUE(yakinda_murekkep({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)})) << i << " " << t;
      }
    }
  }
}

}  // namespace
}  // namespace kolvex::labels
