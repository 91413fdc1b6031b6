// The mark generators on small hand-made faces: crop marks, fold marks, the CMYK strip, the slug
// and the spine marks, each checked by the segments or boxes it gives and the message it raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "imposition/isaretler/katlama.h"
#include "imposition/isaretler/kesim_isaretleri.h"
#include "imposition/isaretler/kunye.h"
#include "imposition/isaretler/kunye_yeri.h"
#include "imposition/isaretler/serit.h"
#include "imposition/isaretler/sirt_isaretleri.h"

namespace kolvex::imposition {
namespace {

Hucre hucre(double x, double y, double w, double h, int konum = 0, int donus = 0) {
  Hucre c;
  c.page = 1, c.orderIndex = konum, c.listIndex = konum;
  c.x = x, c.y = y, c.w = w, c.h = h, c.rotation = donus;
  return c;
}

bool var_mi(const std::vector<Parca>& p, Parca s) {
  return std::any_of(p.begin(), p.end(), [&](const Parca& m) {
    auto y = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    return (y(m.x1, s.x1) && y(m.y1, s.y1) && y(m.x2, s.x2) && y(m.y2, s.y2)) ||
           (y(m.x1, s.x2) && y(m.y1, s.y2) && y(m.x2, s.x1) && y(m.y2, s.y1));
  });
}

IsaretAyari kros(double w, double h, double bleed, double uzaklik, double boy) {
  IsaretAyari a;
  a.marks = true, a.mode = Kip::multi, a.w = w, a.h = h, a.bleed = bleed, a.markOffset = uzaklik, a.markLength = boy;
  return a;
}

TEST(KesimIsaretleri, TwoByTwoGridOuterAndInnerMarks) {
  // Trims 90 × 50 at the cells, bleed 3 over offset 2 (d = 3), length 5.
  struct Durum {
    double bosluk;
    bool ic;
    std::size_t adet;
    bool aradaki;  // the mark right of the first cell's top edge
  } durumlar[] = {
      {20, true, 32, true},    // inner marks stay clear of the neighbours' zones
      {10, true, 16, false},   // 10 < 2d + L: each would enter the neighbour's zone
      {20, false, 16, false},  // outer marks only
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.bosluk) + (d.ic ? " inner" : " outer"));
    IsaretAyari a = kros(90, 50, 3, 2, 5);
    a.innerMarks = d.ic;
    const double x2 = 20 + 90 + d.bosluk, y2 = 20 + 50 + d.bosluk;
    std::vector<Hucre> h = {hucre(20, 20, 90, 50, 0), hucre(x2, 20, 90, 50, 1), hucre(20, y2, 90, 50, 2),
                            hucre(x2, y2, 90, 50, 3)};
    IsaretSonucu s = kesim_isaretleri(a, 300, 200, h);
    EXPECT_EQ(s.ileti, "");
    EXPECT_EQ(s.parcalar.size(), d.adet);
    EXPECT_TRUE(var_mi(s.parcalar, {20, 12, 20, 17}));                    // above the block
    EXPECT_TRUE(var_mi(s.parcalar, {x2 + 90 + 3, 20, x2 + 90 + 8, 20}));  // right of it
    EXPECT_TRUE(var_mi(s.parcalar, {20, y2 + 50 + 3, 20, y2 + 50 + 8}));  // below it
    EXPECT_EQ(var_mi(s.parcalar, {113, 20, 118, 20}), d.aradaki);
  }
}

TEST(KesimIsaretleri, DistancesClippingAndSpine) {
  // A card 90 × 50 whose art is 96 × 56: marks stand 3 mm off the trim (half the art excess),
  // not the offset of 1.
  IsaretAyari a = kros(90, 50, 0, 1, 3);
  std::vector<Hucre> kart = {hucre(10, 10, 96, 56)};
  IsaretSonucu s = kesim_isaretleri(a, 120, 80, kart);
  EXPECT_TRUE(var_mi(s.parcalar, {13, 7, 13, 10}));
  EXPECT_EQ(s.ileti, "");

  // The same card on a face with no room: the marks are still all given, with the message.
  s = kesim_isaretleri(a, 110, 70, std::vector<Hucre>{hucre(2, 2, 96, 56)});
  EXPECT_EQ(s.ileti, kKesimIsaretiDisarida);
  EXPECT_TRUE(var_mi(s.parcalar, {5, -1, 5, 2}));

  // A booklet spread: no mark on the spine between the two pages.
  IsaretAyari k = kros(100, 150, 3, 3, 5);
  k.mode = Kip::booklet;
  s = kesim_isaretleri(k, 260, 200, std::vector<Hucre>{hucre(30, 25, 100, 150, 0), hucre(130, 25, 100, 150, 1)});
  EXPECT_FALSE(s.parcalar.empty());
  for (const auto& m : s.parcalar) EXPECT_FALSE(m.x1 == m.x2 && std::abs(m.x1 - 130) < 0.01) << m.y1;

  // Marks off, or nothing on the face: none.
  a.marks = false;
  EXPECT_TRUE(kesim_isaretleri(a, 120, 80, kart).parcalar.empty());
}

TEST(Katlama, PanelWidthsAndFoldsOfEveryType) {
  struct Durum {
    const char* tur;
    double L, kisa;
    std::vector<double> paneller, katlar;
  } durumlar[] = {
      {"ikili", 300, 2, {150, 150}, {150}},
      // The folds of a letter fold come from the exact widths: 197.333, not 97.667 + 99.667.
      {"sargi", 297, 2, {97.667, 99.667, 99.667}, {97.667, 197.333}},
      {"z", 300, 2, {100, 100, 100}, {100, 200}},
      {"kapi", 300, 2, {74, 152, 74}, {74, 226}},
      {"akordeon4", 400, 2, {100, 100, 100, 100}, {100, 200, 300}},
      {"pencere", 400, 2, {99, 101, 101, 99}, {99, 200, 301}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.tur);
    auto p = katlama_panelleri({{"tur", d.tur}, {"kisa", d.kisa}}, d.L);
    ASSERT_TRUE(p) << p.hata();
    EXPECT_EQ(p->genislikler, d.paneller);
    EXPECT_EQ(p->katlar, d.katlar);
  }
  // The back of the letter fold mirrors; with `ters` the front does.
  json sargi = {{"tur", "sargi"}, {"kisa", 2}};
  auto p = katlama_panelleri(sargi, 297);
  EXPECT_EQ(katlama_konumlari(sargi, *p, 297, 1), (std::vector<double>{99.667, 199.333}));
  sargi["ters"] = true;
  EXPECT_EQ(katlama_konumlari(sargi, *p, 297, 0), (std::vector<double>{99.667, 199.333}));
  // A short allowance that leaves a panel of 1 mm or less.
  auto dar = katlama_panelleri({{"tur", "sargi"}, {"kisa", 20}}, 25);
  ASSERT_FALSE(dar);
  EXPECT_EQ(dar.hata(), kPanellerSigmiyor);

  // The panel hint: widths in the display unit, the letter fold's inside too; the message instead.
  const std::string son = ". Ekrandaki pembe kesikli çizgiler tasarımdaki panel sınırlarına oturmalı.";
  EXPECT_EQ(katlama_ipucu({{"tur", "sargi"}}, 297, 210),
            "Paneller (mm) · dış yüz: 97,7 · 99,7 · 99,7 · iç yüz: 99,7 · 99,7 · 97,7" + son);
  EXPECT_EQ(katlama_ipucu({{"tur", "ikili"}, {"yon", "yatay"}}, 297, 210, common::Birim::cm),
            "Paneller (cm) · dış yüz: 10,5 · 10,5" + son);
  EXPECT_EQ(katlama_ipucu({{"tur", "sargi"}, {"kisa", 20}}, 25, 210), kPanellerSigmiyor);
}

TEST(Katlama, MarksOutsideTheTrimTurnWithTheCellAndSkipNeighbours) {
  IsaretAyari a = kros(200, 100, 3, 2, 4);
  a.mode = Kip::single;
  a.brosur = {{"tur", "ikili"}};
  // Upright: the fold at x = 100 of the page, 3 mm off the trim, 4 long.
  auto p = katlama_isaretleri(a, 300, 200, std::vector<Hucre>{hucre(50, 50, 200, 100)});
  ASSERT_TRUE(p) << p.hata();
  EXPECT_EQ(p->size(), 2u);
  EXPECT_TRUE(var_mi(*p, {150, 43, 150, 47}));
  EXPECT_TRUE(var_mi(*p, {150, 153, 150, 157}));
  // Turned 90°: the fold runs across the turned cell, marks left and right of it.
  p = katlama_isaretleri(a, 300, 300, std::vector<Hucre>{hucre(100, 50, 100, 200, 0, 90)});
  ASSERT_TRUE(p);
  EXPECT_TRUE(var_mi(*p, {93, 150, 97, 150}));
  EXPECT_TRUE(var_mi(*p, {203, 150, 207, 150}));
  // Two cells one above the other, touching: the marks between them are not printed.
  p = katlama_isaretleri(a, 300, 300, std::vector<Hucre>{hucre(50, 50, 200, 100, 0), hucre(50, 150, 200, 100, 1)});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->size(), 2u);
  // The preview's guide runs across the whole page at the fold, turned with the cell.
  EXPECT_EQ(katlama_kilavuzlari(a, std::vector<Hucre>{hucre(100, 50, 100, 200, 0, 90)}).size(), 1u);
  EXPECT_TRUE(
      var_mi(katlama_kilavuzlari(a, std::vector<Hucre>{hucre(100, 50, 100, 200, 0, 90)}), {100, 150, 200, 150}));
  // Off in mode "multi" without the record, and in the booklet modes.
  a.mode = Kip::booklet;
  EXPECT_TRUE(katlama_kilavuzlari(a, std::vector<Hucre>{hucre(50, 50, 200, 100)}).empty());
  EXPECT_TRUE(katlama_isaretleri(a, 300, 200, std::vector<Hucre>{hucre(50, 50, 200, 100)})->empty());
}

TEST(Serit, SideAlignmentAndChecks) {
  struct Durum {
    double gen, yuk;
    json ayar;
    Alan kutu;
  } durumlar[] = {
      {320, 450, json::object(), {310, 167.5, 5, 115}},  // portrait, long edge: vertical at the right
      {450, 320, json::object(), {167.5, 310, 115, 5}},  // landscape: horizontal at the bottom
      {450, 320, {{"stripEdge", "top"}, {"stripAlign", "start"}}, {5, 5, 115, 5}},
      {450, 320, {{"stripLength", "short"}, {"stripEdge", "left"}, {"stripAlign", "end"}}, {5, 200, 5, 115}},
      {450, 320, {{"stripMargin", 8}, {"stripX", 2}, {"stripY", -1}}, {169.5, 306, 115, 5}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ayar.dump());
    json j = {{"strip", true}};
    j.update(d.ayar);
    IsaretAyari a = isaret_ayari_oku(j);
    auto s = cmyk_seridi(a, d.gen, d.yuk, {}, {});
    ASSERT_TRUE(s) << s.hata();
    EXPECT_NEAR(s->kutu.x, d.kutu.x, 1e-9);
    EXPECT_NEAR(s->kutu.y, d.kutu.y, 1e-9);
    EXPECT_NEAR(s->kutu.w, d.kutu.w, 1e-9);
    EXPECT_NEAR(s->kutu.h, d.kutu.h, 1e-9);
    EXPECT_EQ(s->alanlar.size(), 22u + 5 + 10);
  }
  IsaretAyari a = isaret_ayari_oku({{"strip", true}, {"bleed", 3}});
  // Off the face, over the work (grown by the bleed), across a crop mark.
  EXPECT_EQ(cmyk_seridi(a, 100, 100, {}, {}).hata(), kSeritSigmiyor);
  EXPECT_EQ(cmyk_seridi(a, 450, 320, std::vector<Hucre>{hucre(100, 100, 250, 208)}, {}).hata(), kSeritIsinUstunde);
  EXPECT_EQ(cmyk_seridi(a, 450, 320, {}, std::vector<Parca>{{200, 300, 200, 309.95}}).hata(), kSeritIsaretlerle);
  // The first patch is cyan 100 %, the grey balance C 50 M 40 Y 40.
  auto s = cmyk_seridi(a, 450, 320, {}, {});
  EXPECT_EQ(s->alanlar[0].renk.v[0], 1);
  EXPECT_EQ(s->alanlar[20].renk.v[1], 0.4);
}

TEST(Kunye, TemplateKeysAndNormalisation) {
  auto d = [](std::string_view k) -> std::optional<std::string> {
    if (k == "Müşteri") return "";
    if (k == "Tarih") return "15.12.2026";
    if (k == "Dosya") return "kart";
    return std::nullopt;
  };
  struct Durum {
    const char* kalip;
    const char* beklenen;
  } durumlar[] = {
      {"{Müşteri} · · {Tarih}", "15.12.2026"},
      {"  {Dosya}   ·{Bilinmeyen}·  {Tarih} ·", "kart · 15.12.2026"},
      {"Tabaka\t\t{Dosya}", "Tabaka kart"},
      {"{{Dosya}}", "{kart}"},
      {"· · ·", ""},
  };
  for (const auto& c : durumlar) EXPECT_EQ(kunye_doldur(c.kalip, d), c.beklenen) << c.kalip;

  // Keys match exactly, else loosely (case, dotted and dotless i, letters without marks, blanks).
  IsaretAyari a;
  a.copies = 500;
  a.ciktiProfili = "ISO Coated v2|abc";
  a.slug = {{"template", "{müşteri} · {MUSTERI} · {iş  NO} · {adet} · {Renk profili} · {Yüz} {Tabaka}/{Toplam}"},
            {"info", {{"customer", "Ak Matbaa"}, {"isNo", "2026-0042"}}}};
  EXPECT_EQ(kunye_metni(a, {2, 7, true, 0}), "Ak Matbaa · Ak Matbaa · 2026-0042 · 500 · ISO Coated v2 · Arka yüz 3/7");
}

TEST(Kunye, BoxBaselineAndNotes) {
  auto olc = [](std::string_view, double) { return 40.0; };
  IsaretAyari a;
  a.bleed = 2;
  struct Durum {
    int donus;
    Alan kutu;
    double x, y;
  } durumlar[] = {
      {0, {5, 100, 40, 3.527778}, 5, 102.822222},
      {90, {5, 100, 3.527778, 40}, 5.705556, 100},
      {180, {5, 100, 40, 3.527778}, 45, 100.705556},
      {270, {5, 100, 3.527778, 40}, 7.822222, 140},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.donus);
    a.slug = {{"enabled", true}, {"x", 5}, {"y", 100}, {"size", 8}, {"rotation", d.donus}, {"template", "abc"}};
    auto k = kunye(a, {}, 300, 300, {}, std::nullopt, olc);
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->kutu.w, d.kutu.w, 1e-6);
    EXPECT_NEAR(k->kutu.h, d.kutu.h, 1e-6);
    EXPECT_NEAR(k->x, d.x, 1e-6);
    EXPECT_NEAR(k->y, d.y, 1e-6);
    EXPECT_TRUE(k->notlar.empty());
  }
  // Off the face, on the strip, on the work: notes, the slug still given.
  a.slug = {{"enabled", true}, {"x", 280}, {"y", 100}, {"template", "abc"}};
  EXPECT_EQ(kunye(a, {}, 300, 300, {}, Alan{290, 90, 5, 115}, olc)->notlar,
            (std::vector<std::string>{kKunyeDisarida, kKunyeSeritte}));
  a.slug["x"] = 5;
  EXPECT_EQ(kunye(a, {}, 300, 300, std::vector<Hucre>{hucre(46, 50, 100, 100)}, std::nullopt, olc)->notlar,
            (std::vector<std::string>{kKunyeIsinUstunde}));
  // Only on the faces chosen.
  a.slug["faces"] = "front";
  EXPECT_FALSE(kunye(a, {0, 1, true, 0}, 300, 300, {}, std::nullopt, olc));
}

TEST(Kunye, PlacementAids) {
  // A 40 mm text at 8 pt on a 320 × 240 face; the box is 3.53 mm high.
  const json s = {{"enabled", true}, {"size", 8}};
  auto yer = [](const json& j) {
    return std::to_string(j["x"].get<double>()) + " " + std::to_string(j["y"].get<double>()) + " " +
           std::to_string(j["rotation"].get<int>());
  };
  EXPECT_EQ(yer(kunye_koseye(s, "Sağ alt", 320, 240, 40)), "275.000000 231.500000 0");
  EXPECT_EQ(yer(kunye_koseye(s, "Sol üst", 320, 240, 40)), "5.000000 5.000000 0");
  struct Durum {
    const char* kenar;
    std::optional<Alan> serit;
    std::string yer;
  } durumlar[] = {
      {"long", std::nullopt, "140.000000 231.472222 0"},
      {"long", Alan{102.5, 230, 115, 5}, "59.500000 231.472222 0"},  // left of the strip
      {"long", Alan{20, 230, 280, 5}, "140.000000 223.472222 0"},    // no room beside it: above
      {"short", std::nullopt, "5.000000 100.000000 270"},
      {"short", Alan{5, 62.5, 5, 115}, "5.000000 19.500000 270"},  // above the strip
  };
  for (const auto& d : durumlar) EXPECT_EQ(yer(kunye_kenara(s, d.kenar, 320, 240, 40, d.serit)), d.yer) << d.kenar;
  EXPECT_EQ(kunye_ters({{"rotation", 270}})["rotation"], 90);
  EXPECT_EQ(yer(kunye_ac({{"y", 0}}, 320, 240, 40)), "5.000000 231.500000 0");
  EXPECT_EQ(yer(kunye_ac({{"x", 7}, {"y", 10}}, 320, 240, 40)), "7.000000 10.000000 0");
  EXPECT_EQ(kunye_kenari({{"rotation", 0}}, 320, 240), "long");
  EXPECT_EQ(kunye_kenari({{"rotation", 90}}, 320, 240), "short");
  EXPECT_EQ(kunye_kenari({{"rotation", 180}}, 240, 320), "short");
}

TEST(SirtIsaretleri, LinesMarksColoursAndChecks) {
  IsaretAyari a;
  a.mode = Kip::single, a.w = 310, a.h = 200, a.bleed = 3;
  a.spine = {{"enabled", true}, {"width", 10}, {"hinge", true}, {"offset", 2}, {"length", 4}, {"edges", "top"}};
  // The cover at (20, 20): spine at 150 and 160, centre 155 (with its T), hinges at 144 and 166;
  // o = max(offset 2, bleed 3).
  SirtIsaretleri s = sirt_isaretleri(a, 400, 300, std::vector<Hucre>{hucre(20, 20, 310, 200)});
  EXPECT_EQ(s.ileti, "");
  std::vector<Parca> p;
  for (const auto& m : s.parcalar) p.push_back(m.parca);
  EXPECT_EQ(p.size(), 6u);
  for (double x : {164.0, 170.0, 175.0, 180.0, 186.0}) EXPECT_TRUE(var_mi(p, {20 + x - 20, 17, 20 + x - 20, 13})) << x;
  EXPECT_TRUE(var_mi(p, {173.5, 13, 176.5, 13}));  // the T: min(3, 0.8 · 10) wide
  EXPECT_EQ(s.parcalar.front().renk.v[0], 1);      // hinge in cyan
  EXPECT_EQ(s.parcalar[1].renk.v[1], 1);           // spine in red (M + Y)
  // The preview's guides cross the whole cover at the same five lines, each with its kind and colour.
  const auto k = sirt_kilavuzlari(a, std::vector<Hucre>{hucre(20, 20, 310, 200)});
  ASSERT_EQ(k.size(), 5u);
  const std::pair<double, const char*> beklenen[] = {
      {164, "pilyaj"}, {170, "sirt"}, {175, "orta"}, {180, "sirt"}, {186, "pilyaj"}};
  for (const auto& [x, tur] : beklenen) {
    auto bu =
        std::find_if(k.begin(), k.end(), [&, x = x](const SirtKilavuzu& g) { return std::abs(g.parca.x1 - x) < 1e-6; });
    ASSERT_NE(bu, k.end()) << x;
    EXPECT_EQ(bu->tur, tur);
    EXPECT_EQ(bu->renk, bu->tur == "pilyaj" ? "cyan" : "red");
    EXPECT_TRUE(var_mi({bu->parca}, {x, 20, x, 220})) << x;
  }

  // Turned 90° on the sheet: the fold lines run across, the marks left and right of the cover.
  a.spine = {{"enabled", true}, {"width", 10}, {"center", false}};
  s = sirt_isaretleri(a, 400, 400, std::vector<Hucre>{hucre(50, 20, 200, 310, 0, 90)});
  p.clear();
  for (const auto& m : s.parcalar) p.push_back(m.parca);
  EXPECT_TRUE(var_mi(p, {47, 170, 44, 170}));
  EXPECT_TRUE(var_mi(p, {253, 180, 256, 180}));

  // Messages: a spine wider than the page leaves the marks out; marks off the sheet or into the
  // next cover are given with the message.
  a.w = 10;
  a.spine = {{"enabled", true}, {"width", 12}};
  s = sirt_isaretleri(a, 400, 400, std::vector<Hucre>{hucre(20, 20, 10, 200)});
  EXPECT_TRUE(s.olcuHatasi);
  EXPECT_TRUE(s.parcalar.empty());
  EXPECT_TRUE(sirt_kilavuzlari(a, std::vector<Hucre>{hucre(20, 20, 10, 200)}).empty());
  a.w = 310;
  a.spine = {{"enabled", true}, {"width", 10}};
  s = sirt_isaretleri(a, 400, 300, std::vector<Hucre>{hucre(20, 2, 310, 200)});
  EXPECT_EQ(s.ileti, kSirtTabakaDisinda);
  s = sirt_isaretleri(a, 400, 500, std::vector<Hucre>{hucre(20, 20, 310, 200), hucre(20, 222, 310, 200)});
  EXPECT_EQ(s.ileti, kSirtKomsuda);
  EXPECT_FALSE(s.parcalar.empty());
}

}  // namespace
}  // namespace kolvex::imposition
