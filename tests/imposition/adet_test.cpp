// Quantities and variable-data records: the list the engine lays out, the records cells carry, and
// the requested and printed counts.
#include <gtest/gtest.h>

#include "imposition/duzen.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using deneme::ozet;
using nlohmann::json;

// Renders an expanded list as space-separated page indices, or "yok" when the function returns no
// list at all, so a case that expects no expansion can be told apart from an empty list ("").
std::string liste(const std::optional<std::vector<int>>& l) {
  if (!l) return "yok";
  std::string s;
  for (int i : *l) s += (s.empty() ? "" : " ") + std::to_string(i);
  return s;
}

// Each case gives a page count, a settings patch and the expected list. Quantities of 1 everywhere
// expand to no list, the same as no quantities. A zero drops its page, so "1": 0 over three pages
// leaves "0 2". Each copy in a unique multi layout takes a cell, giving page 0 three times and
// page 1 once.
TEST(Adet, Genisletme) {
  json cok = {{"mode", "multi"}, {"cols", 5}, {"rows", 2}, {"sw", 500}, {"sh", 700}};
  // Under "repeat" the 25 copies fill 5 × 2 = 10-cell sheets, so the list holds ceil(25 / 10) = 3
  // entries. The fraction 2.7 counts as 2 and the string "x" as 1, giving "0 0 1".
  struct Durum {
    const char* ad;
    int sayfa;
    json yama;
    std::string beklenen;
  } durumlar[] = {
      {"adet yok", 3, {}, "yok"},
      {"hepsi bir", 3, {{"quantities", {{"0", 1}, {"1", 1}, {"2", 1}}}}, "yok"},
      {"sifir siler", 3, {{"quantities", {{"1", 0}}}}, "0 2"},
      {"benzersizde her adet bir goz", 2, ile(cok, {{"quantities", {{"0", 3}}}}), "0 0 0 1"},
      {"tekrarda tabaka basina", 1, ile(cok, {{"pattern", "repeat"}, {"quantities", {{"0", 25}}}}), "0 0 0"},
      {"satira gore", 1, ile(cok, {{"pattern", "rows"}, {"quantities", {{"0", 12}}}}), "0 0 0"},
      {"kesirli ve bozuk", 2, {{"quantities", {{"0", 2.7}, {"1", "x"}}}}, "0 0 1"},
      {"kart cifti on adediyle", 3, {{"duplex", true}, {"quantities", {{"0", 2}, {"2", 2}}}}, "0 1 0 1 2 -1 2 -1"},
      {"tek kart bos eşle aynı", 3, {{"duplex", true}, {"quantities", {{"2", 1}}}}, "yok"},
      {"ust sinir", 1, {{"quantities", {{"0", 250000}}}}, ""},
  };
  for (const auto& d : durumlar) {
    // The raw job record goes through ayar_oku before expansion, so these quantities are read the
    // same way a saved job's would be.
    auto g = expandQuantities(ayar_oku(is_ayarlari(d.sayfa, 90, 50, d.yama)));
    // The 250000 request is capped, so only the length is compared; the expected string would
    // otherwise be 100000 entries long.
    if (std::string(d.ad) == "ust sinir") {
      ASSERT_TRUE(g);
      EXPECT_EQ(g->size(), 100000u);
      continue;
    }
    EXPECT_EQ(liste(g), d.beklenen) << d.ad;
  }
}

// Under "repeat" 25 copies need 3 sheets of 10 cells, so 30 are printed and both numbers show.
// When request and print match, as with 4 pages on 2 × 2, one number appears. In duplex the front
// page's quantity counts for its card: 1500 + 1 = 1.501, with a dot grouping thousands.
TEST(Adet, IstenenVeBasilan) {
  struct Durum {
    const char* ad;
    int sayfa;
    json yama;
    std::string ozet;
  } durumlar[] = {
      {"tekrar 25 adet",
       1,
       {{"mode", "multi"},
        {"cols", 5},
        {"rows", 2},
        {"pattern", "repeat"},
        {"sw", 500},
        {"sh", 700},
        {"quantities", {{"0", 25}}}},
       "25 istendi · 30 basılır"},
      {"benzersiz tam", 4, {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"sw", 500}, {"sh", 700}}, "4"},
      {"kartlar on yuzden",
       4,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"duplex", true}, {"sw", 500}, {"quantities", {{"0", 1500}}}},
       "1.501"},
      {"sabit yuz sayilmaz",
       3,
       {{"mode", "multi"}, {"cols", 2}, {"rows", 1}, {"duplex", true}, {"fixedBack", 3}, {"sw", 500}},
       "2"},
  };
  for (const auto& d : durumlar) {
    Ayar a = ayar_oku(is_ayarlari(d.sayfa, 90, 50, d.yama));
    // duzen_kur must succeed before the counts can be taken. ASSERT_TRUE ends the whole test on
    // the first case that fails, not just that case.
    auto y = duzen_kur(a);
    ASSERT_TRUE(y) << d.ad;
    EXPECT_EQ(adet_ozeti(adetler(a, *y)), d.ozet) << d.ad;
  }
}

// Page 0 with quantity 2 and page 1 once fill the 3 × 1 grid. orderIndex counts positions 0, 1, 2,
// while listIndex keeps the user's list position 0, 0, 1. The "page:1" rotation of 90 follows page
// 1 onto the third cell.
TEST(Adet, ListeKonumuVeKayit) {
  // The expanded list keeps the user's positions; page rotations follow their page.
  auto y = layoutFaces(is_ayarlari(2, 90, 50,
                                   {{"mode", "multi"},
                                    {"cols", 3},
                                    {"rows", 1},
                                    {"sw", 500},
                                    {"quantities", {{"0", 2}}},
                                    {"rotations", {{"page:1", 90}}}}));
  ASSERT_TRUE(y);
  EXPECT_TRUE(y->listeIndeksli);
  std::string s;
  for (const auto& h : y->hucreleri(y->yuzler[0]))
    s += std::to_string(h.orderIndex) + "/" + std::to_string(h.listIndex) + "/" + std::to_string(h.rotation) + " ";
  EXPECT_EQ(s, "0/0/0 1/0/0 2/1/90 ");

  // Each case lists each face's record numbers, with faces split by " | ". Three copies on four
  // cells leave the last cell without a record. In duplex the back face lists its records 1 0, the
  // reverse of the front's 0 1.
  struct Durum {
    const char* ad;
    int sayfa;
    json yama;
    std::string kopyalar;
  } durumlar[] = {
      {"tek tasarim kayit basina",
       1,
       {{"mode", "multi"},
        {"cols", 2},
        {"rows", 2},
        {"sw", 500},
        {"sh", 700},
        {"vdp", {{"enabled", true}, {"copies", 3}}}},
       "0 1 2 -"},
      {"tek kart iki yuz",
       2,
       {{"mode", "multi"},
        {"cols", 2},
        {"rows", 1},
        {"duplex", true},
        {"sw", 500},
        {"vdp", {{"enabled", true}, {"copies", 2}}}},
       "0 1 | 1 0"},
      {"kayittan fazla sayfa",
       3,
       {{"mode", "multi"}, {"cols", 3}, {"rows", 1}, {"sw", 500}, {"vdp", {{"enabled", true}, {"copies", 2}}}},
       "0 1 -"},
      {"sabit yuz karsisinin kaydini alir",
       2,
       {{"mode", "multi"},
        {"cols", 2},
        {"rows", 1},
        {"duplex", true},
        {"fixedBack", 2},
        {"sw", 500},
        {"vdp", {{"enabled", true}, {"copies", 3}}}},
       "0 1 | 1 0 | 2 - | - 2"},
  };
  for (const auto& d : durumlar) {
    auto k = layoutFaces(is_ayarlari(d.sayfa, 90, 50, d.yama));
    ASSERT_TRUE(k) << d.ad;
    std::string kopyalar;
    for (const auto& yuz : k->yuzler) {
      if (!kopyalar.empty()) kopyalar += " | ";
      std::string parca;
      // A negative copy marks a cell that gets no record and prints as "-".
      for (const auto& h : k->hucreleri(yuz))
        parca += (parca.empty() ? "" : " ") + (h.copy < 0 ? std::string("-") : std::to_string(h.copy));
      kopyalar += parca;
    }
    EXPECT_EQ(kopyalar, d.kopyalar) << d.ad;
  }
}

}  // namespace
}  // namespace kolvex::imposition
