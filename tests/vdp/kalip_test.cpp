// The template language, letter case and the stored field record.
#include <gtest/gtest.h>

#include "vdp/alan.h"
#include "vdp/kalip.h"

namespace kolvex::vdp {
namespace {

const KayitDegerleri kDegerler = {{"Ad", "Ali"}, {"Ad Soyad", "Ali Veli"}, {"Adres", "Kadıköy"}, {"İl", "İzmir"},
                                  {"no", "7"},   {"Fiyat", "12"}};
const std::vector<std::string> kSutunlar = {"Ad", "Ad Soyad", "Adres", "İl", "no", "Fiyat"};

TEST(Kalip, Resolves) {
  struct Durum {
    const char* kalip;
    const char* metin;
  } durumlar[] = {
      {"$Ad Soyad", "Ali Veli"},  // the longest column wins
      {"{Ad} Soyad", "Ali Soyad"},
      {"{{Ad}}", "{Ad}"},
      {"{ Ad }", "Ali"},                  // trimmed
      {"{AD SOYAD}", "Ali Veli"},         // by key when no column is spelled so
      {"{ılçe}", ""},                     // unknown
      {"$Adres2", "$Adres2"},             // runs on into a word: literal
      {"$Adres, $il", "Kadıköy, İzmir"},  // "İ", "I", "ı" fold to "i"
      {"$Adı", "$Adı"},
      {"$$Ad", "$Ad"},  // "$$" prints the name literally
      {"$ 5 $", "$ 5 $"},
      {"No:$no.", "No:7."},  // a name ending in a letter stops at "."
      {"$Fiyat$", "12$"},
      {"{Ad", "{Ad"},  // an unclosed brace is literal
      {"Sabit", "Sabit"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(resolveTemplate(d.kalip, kDegerler, kSutunlar), d.metin) << d.kalip;
}

TEST(Kalip, ColumnsAndStrayWords) {
  struct Durum {
    const char* kalip;
    std::vector<std::string> sutunlar, basibos;
  } durumlar[] = {
      {"$Ad Soyad {Adres} {{x}} {Yok}", {"Ad Soyad", "Adres", "Yok"}, {}},
      {"$Adres2 ve $ad $_x $5", {"Ad"}, {"$Adres2", "$_x"}},
      {"{Ad}{Ad}$ad", {"Ad"}, {}},
      {"$$Ad", {}, {}},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(templateColumns(d.kalip, kSutunlar), d.sutunlar) << d.kalip;
    EXPECT_EQ(strayDollarWords(d.kalip, kSutunlar), d.basibos) << d.kalip;
  }
}

TEST(Kalip, InsertsAtTheCaret) {
  struct Durum {
    const char* kalip;
    std::size_t bas, son;
    const char* sutun;
    const char* yeni;
    std::size_t imlec;
  } durumlar[] = {
      {"", 0, 0, "Ad", "$Ad", 3},
      {"Sayın ", 6, 6, "Ad Soyad", "Sayın {Ad Soyad}", 16},  // not an identifier
      {"xyz", 1, 2, "Adres", "x{Adres}z", 8},                // would run on into "z"
      {"x yz", 1, 1, "Adres", "x$Adres yz", 7},
      {"{Ad} ", 2, 2, "no", "{Ad}$no ", 7},     // inside braces: after them
      {"$", 1, 1, "Ad", "${Ad}", 5},            // after "$"
      {" Soyad", 0, 0, "Ad", "{Ad} Soyad", 4},  // would read as "Ad Soyad"
  };
  for (const auto& d : durumlar) {
    const auto e = insertColumn(d.kalip, d.bas, d.son, d.sutun, kSutunlar);
    EXPECT_EQ(e.kalip, d.yeni) << d.kalip << " + " << d.sutun;
    EXPECT_EQ(e.imlec, d.imlec) << d.kalip << " + " << d.sutun;
  }
}

TEST(Kalip, TurkishLetterCase) {
  struct Durum {
    const char* metin;
    const char* harf;
    const char* sonuc;
  } durumlar[] = {
      {"ışık ve ıslak", "bas", "Işık Ve Islak"},
      {"İSTANBUL'DA (iç)-ilçe/ağaç “ilk", "bas", "İstanbul'Da (İç)-İlçe/Ağaç “İlk"},
      {"istanbul ılık", "buyuk", "İSTANBUL ILIK"},
      {"İSTANBUL ILIK", "kucuk", "istanbul ılık"},
      {"İz ı", "", "İz ı"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(harf_uygula(d.metin, d.harf), d.sonuc) << d.metin << " " << d.harf;
}

TEST(Alan, NormalisesStoredFields) {
  const auto a = alan_oku(nlohmann::json::parse(
      R"({"kind":"qr","w":0.2,"rotation":-90,"gray":0.25,"satirAraligi":9,"quiet":-1,"harf":"x","yuz":"arka"})"));
  EXPECT_EQ(a.kind, AlanTuru::code);
  EXPECT_EQ(a.symbology, "qrcode");
  EXPECT_FALSE(a.showValue);  // a square code has no caption by default
  EXPECT_EQ(a.name, "Barkod");
  EXPECT_EQ(a.w, 1);
  EXPECT_EQ(a.rotation, 270);
  EXPECT_EQ(a.color.k, 75);
  EXPECT_EQ(a.satirAraligi, 3);
  EXPECT_EQ(a.quiet, 0);
  EXPECT_EQ(a.harf, "");
  EXPECT_FALSE(yuzde_basilir(a, false));
  EXPECT_TRUE(yuzde_basilir(a, true));

  const auto b = alan_oku(nlohmann::json::parse(R"({"kind":"ean","symbology":"qrcode","color":{"c":120,"k":5}})"));
  EXPECT_EQ(b.symbology, "code128");  // any other older kind
  EXPECT_TRUE(b.showValue);
  EXPECT_EQ(b.color.c, 100);
  EXPECT_EQ(b.color.k, 5);
  EXPECT_EQ(alan_oku(nlohmann::json::parse(R"({"kind":"code","symbology":"yok"})")).symbology, "code128");
  EXPECT_EQ(alan_oku(nlohmann::json::parse(R"({"kind":"image"})")).name, "Görsel");
}

}  // namespace
}  // namespace kolvex::vdp
