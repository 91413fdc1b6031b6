// The uniform grid: which entry each cell shows for every pattern, duplex backs, fixed faces,
// rotations and the block's place on the sheet.
#include <gtest/gtest.h>

#include "imposition/duzen.h"
#include "imposition/ipuclari.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using deneme::kur;
using deneme::ozet;
using nlohmann::json;

// Each case lays out a job of `sayfa` pages through kur and compares ozet's summary, which gives
// each face as sheet index plus F or B and then the entry each cell shows, with a dash for a cell
// that shows nothing. Unique duplex turned on the side edge backs front entry n with n+1 in the
// mirrored column: front row 0 2 becomes back row 3 1. Turned on the top edge, the rows swap
// instead: back row 0 shows 5 7, which sit behind front row 1 (4 6).
TEST(Izgara, SayfaAtamasi) {
  struct Durum {
    const char* ad;
    int sayfa;
    // Merged over the job settings. "cut" stacks per cell: 12 pages on 4 cells need 3 sheets, and
    // cell k of sheet s shows 3k + s, so each cut stack reads in order. "cut-column" gives column
    // 0 pages 0–5 and column 1 pages 6–11. "cut-row" does the same by row. With 10 pages the stack
    // depth stays 3, so the last cell holds only 9.
    json yama;
    // Notes on the expected summaries. With fixedBack 2, every back shows entry 1 and entries 0,
    // 2, 3 fill the fronts in turn, so a back cell behind an empty front is empty. A fixedFront
    // past the page count falls back to plain duplex order. "mixed" yields fronts only even when
    // duplex is set. "single" ignores the pattern. In the default mode, an odd page count leaves
    // the last back empty.
    std::string beklenen;
  } durumlar[] = {
      {"benzersiz cift yuz soldan",
       8,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"duplex", true}, {"sw", 500}, {"sh", 700}},
       "0F: 0 2 4 6; 0B: 3 1 7 5"},
      {"benzersiz cift yuz ustten",
       8,
       {{"mode", "multi"},
        {"cols", 2},
        {"rows", 2},
        {"duplex", true},
        {"backFlip", "vertical"},
        {"sw", 500},
        {"sh", 700}},
       "0F: 0 2 4 6; 0B: 5 7 1 3"},
      {"tekrar",
       3,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"pattern", "repeat"}, {"sw", 500}},
       "0F: 0 0; 1F: 1 1; 2F: 2 2"},
      {"tekrar cift yuz",
       4,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"pattern", "repeat"}, {"duplex", true}, {"sw", 500}},
       "0F: 0 0; 0B: 1 1; 1F: 2 2; 1B: 3 3"},
      {"satira gore",
       3,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"pattern", "rows"}, {"sw", 500}, {"sh", 700}},
       "0F: 0 0 1 1; 1F: 2 2 - -"},
      {"sutuna gore",
       3,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"pattern", "columns"}, {"sw", 500}, {"sh", 700}},
       "0F: 0 1 0 1; 1F: 2 - 2 -"},
      {"kes ve yig",
       12,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"pattern", "cut"}, {"sw", 500}, {"sh", 700}},
       "0F: 0 3 6 9; 1F: 1 4 7 10; 2F: 2 5 8 11"},
      {"sutuna gore kes",
       12,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"pattern", "cut-column"}, {"sw", 500}, {"sh", 700}},
       "0F: 0 6 1 7; 1F: 2 8 3 9; 2F: 4 10 5 11"},
      {"satira gore kes",
       12,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"pattern", "cut-row"}, {"sw", 500}, {"sh", 700}},
       "0F: 0 1 6 7; 1F: 2 3 8 9; 2F: 4 5 10 11"},
      {"kes ve yig eksik",
       10,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"pattern", "cut"}, {"sw", 500}, {"sh", 700}},
       "0F: 0 3 6 9; 1F: 1 4 7 -; 2F: 2 5 8 -"},
      {"kes ve yig cift yuz",
       8,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"pattern", "cut"}, {"duplex", true}, {"sw", 500}},
       "0F: 0 4; 0B: 5 1; 1F: 2 6; 1B: 7 3"},
      {"sabit arka",
       4,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"duplex", true}, {"fixedBack", 2}, {"sw", 500}, {"sh", 700}},
       "0F: 0 2 3 -; 0B: 1 1 - 1"},
      {"iki yuz sabit",
       4,
       {{"mode", "multi"},
        {"cols", 2},
        {"rows", 1},
        {"duplex", true},
        {"fixedFront", 3},
        {"fixedBack", 1},
        {"sw", 500}},
       "0F: 2 2; 0B: 0 0"},
      {"sabit yuz listede yok",
       2,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"duplex", true}, {"fixedFront", 7}, {"sw", 500}},
       "0F: 0 -; 0B: - 1"},
      {"karma tekrar tek yuz",
       3,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"pattern", "mixed"}, {"duplex", true}, {"sw", 500}},
       "0F: 0 1; 1F: 2 -"},
      {"tek kipte desen yok sayilir", 2, {{"mode", "single"}, {"pattern", "repeat"}}, "0F: 0; 1F: 1"},
      {"duzensiz kip cift yuz", 3, {{"duplex", true}}, "0F: 0; 0B: 1; 1F: 2; 1B: -"},
  };
  // The 90 and 50 are the page size every case shares. The case name goes into the failure message
  // so a failing row can be told apart.
  for (const auto& d : durumlar) EXPECT_EQ(ozet(kur(is_ayarlari(d.sayfa, 90, 50, d.yama))), d.beklenen) << d.ad;
}

// Four pages on a 2 × 2 grid. The string lists each face as F: or B: followed by the rotation of
// each of its cells in order.
TEST(Izgara, Donusler) {
  auto donusler = [](const json& yama) {
    YuzListesi y =
        kur(is_ayarlari(4, 90, 50, ile({{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"sw", 500}, {"sh", 700}}, yama)));
    std::string s;
    for (const auto& yuz : y.yuzler) {
      s += yuz.back ? "B:" : "F:";
      for (const auto& h : y.hucreleri(yuz)) s += std::to_string(h.rotation) + " ";
    }
    return s;
  };
  // Both alternations together give a checkerboard. Rows alone turn the whole second row.
  EXPECT_EQ(donusler({{"alternateRows", true}, {"alternateColumns", true}}), "F:0 180 180 0 ");
  EXPECT_EQ(donusler({{"alternateRows", true}}), "F:0 0 180 180 ");
  // The "page:2" entry replaces the sheet-wide 90 rather than adding to it. The third cell shows
  // entry 2, so the index is 0-based.
  EXPECT_EQ(donusler({{"rotation", 90}, {"rotations", {{"page:2", 270}}}}), "F:90 90 270 90 ");
  // A back turned on the top edge adds 180, except for a cell's own value; "slot:" follows the
  // front slot the back cell is printed behind.
  EXPECT_EQ(donusler({{"duplex", true}, {"backFlip", "vertical"}, {"rotations", {{"cell:0:1:3", 90}}}}),
            "F:0 0 0 0 B:180 180 180 90 ");
  // Slot 0 is front cell 0. On a side-edge turn, the back cell behind it is cell 1, so cell 1 gets
  // the 90 on the back.
  EXPECT_EQ(donusler({{"duplex", true}, {"rotations", {{"slot:0", 90}}}}), "F:90 0 0 0 B:0 90 0 0 ");
  // Each back cell takes its front partner's rotation plus nothing, so the back pattern reads
  // mirrored: 180 0 180 0.
  EXPECT_EQ(donusler({{"duplex", true}, {"alternateColumns", true}}), "F:0 180 0 180 B:180 0 180 0 ");
}

// Worked values: the centred block sits at x = (300 − 190) / 2 = 55 and y = (200 − 50) / 2 = 75.
// Top-left on a side-edge turn puts the back at x = 300 − 190 = 110. Margin 7 gives 7 on the front
// and 300 − 190 − 7 = 103 on the back. Bottom-right with offsets gives x = 110 − 5 = 105, y = 150
// + 2 = 152, and a back x of 5. A top-edge turn mirrors y instead, so the back y is 150. With
// mirrorBackPosition off, the back sits where the front does plus backOffsetX.
TEST(Izgara, BlokYerlesimi) {
  struct Durum {
    const char* ad;
    json yama;
    double onX, onY, arkaX, arkaY;
  } durumlar[] = {
      // A 2 × 1 block of 90 × 50 cells with a 10 mm gap on a 300 × 200 sheet: 190 × 50.
      {"ortali", {}, 55, 75, 55, 75},
      {"sol ust", {{"position", "top-left"}}, 0, 0, 110, 0},
      {"sol ust kenar payi", {{"position", "top-left"}, {"margin", 7}}, 7, 7, 103, 7},
      {"isaret payi",
       {{"position", "top-left"}, {"marks", true}, {"bleed", 3}, {"markOffset", 1}, {"markLength", 4}},
       7,
       7,
       103,
       7},
      {"sag alt kaydirma", {{"position", "bottom-right"}, {"offsetX", -5}, {"offsetY", 2}}, 105, 152, 5, 152},
      {"ustten cevrilir", {{"position", "top-left"}, {"backFlip", "vertical"}}, 0, 0, 0, 150},
      {"kendi ortasina gore",
       {{"position", "top-left"}, {"mirrorBackPosition", false}, {"backOffsetX", 2}},
       0,
       0,
       2,
       0},
  };
  for (const auto& d : durumlar) {
    // Two 90 × 50 pages on two cells with a 10 mm column gap, duplex, so each case yields exactly
    // one front and one back.
    json yama = {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"gx", 10}, {"sw", 300}, {"sh", 200}, {"duplex", true}};
    YuzListesi y = kur(is_ayarlari(2, 90, 50, ile(yama, d.yama)));
    ASSERT_EQ(y.yuzler.size(), 2u) << d.ad;
    const Hucre& on = y.hucreleri(y.yuzler[0])[0];
    const Hucre& arka = y.hucreleri(y.yuzler[1])[0];
    EXPECT_DOUBLE_EQ(on.x, d.onX) << d.ad;
    EXPECT_DOUBLE_EQ(on.y, d.onY) << d.ad;
    EXPECT_DOUBLE_EQ(arka.x, d.arkaX) << d.ad;
    EXPECT_DOUBLE_EQ(arka.y, d.arkaY) << d.ad;
    // The second cell's x is one 90 mm cell plus the 10 mm gap to the right of the first.
    EXPECT_DOUBLE_EQ(y.hucreleri(y.yuzler[0])[1].x, d.onX + 100) << d.ad;
  }
}

// Rotation 270 swaps the axes: artW 94 becomes the cell height and the 50 page height the width.
// The block is 3 × 50 + 2 × 2 = 154 wide and 2 × 94 + 4 = 192 tall.
TEST(Izgara, HucreOlcusu) {
  auto o = cellSize(ayar_oku(is_ayarlari(
      1, 90, 50,
      {{"mode", "multi"}, {"cols", 3}, {"rows", 2}, {"gx", 2}, {"gy", 4}, {"rotation", 270}, {"artW", 94}})));
  EXPECT_EQ(o.w, 50);
  EXPECT_EQ(o.h, 94);
  EXPECT_EQ(o.blockW, 154);
  EXPECT_EQ(o.blockH, 192);
  // Trim slots use the trim size when the content is not scaled.
  auto k = cellSize(ayar_oku(is_ayarlari(1, 90, 50, {{"artW", 94}, {"artH", 54}, {"trimSlots", true}})));
  EXPECT_EQ(k.w, 90);
  EXPECT_EQ(k.h, 50);
}

// Fixed-face hints are worded for duplex jobs. Single-sided, the same fixedBack gives an empty
// hint.
TEST(Izgara, SabitYuzIpuclari) {
  json cift = {{"mode", "multi"}, {"duplex", true}};
  EXPECT_EQ(sabit_yuz_ipucu(ayar_oku(deneme::is_ayarlari(4, 90, 50, deneme::ile(cift, {{"fixedBack", 2}})))),
            "Arka yüz hep 2. sayfa; kalan 3 sayfa ön yüzlerde sırayla basılır.");
  EXPECT_EQ(sabit_yuz_ipucu(
                ayar_oku(deneme::is_ayarlari(4, 90, 50, deneme::ile(cift, {{"fixedBack", 2}, {"fixedFront", 1}})))),
            "Ön hep 1. sayfa, arka hep 2. sayfa: tek tabaka basılır.");
  EXPECT_EQ(sabit_yuz_ipucu(ayar_oku(deneme::is_ayarlari(4, 90, 50, {{"fixedBack", 2}}))), "")
      << "single-sided: not in force";
  // With two pages, the option list has three entries, the first being the off choice and the next
  // page 1.
  auto s = sabit_yuz_secenekleri(ayar_oku(deneme::is_ayarlari(2, 90, 50, {{"order", {2, 1, 2, nullptr}}})));
  ASSERT_EQ(s.secenekler.size(), 3u);
  EXPECT_EQ(s.secenekler[0].second, "Kapalı · sırayla ilerler");
  EXPECT_EQ(s.secenekler[1].second, "Hep 1. sayfa");
  // With 101 pages, the kutu flag of the result is set.
  EXPECT_TRUE(sabit_yuz_secenekleri(ayar_oku(deneme::is_ayarlari(101, 90, 50))).kutu);
}

}  // namespace
}  // namespace kolvex::imposition
