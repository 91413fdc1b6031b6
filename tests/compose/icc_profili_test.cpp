#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "compose/cikti_amaci.h"
#include "compose/icc_profili.h"

namespace kolvex::compose {
namespace {

std::string dosya(const std::string& yol) {
  std::ifstream f(yol, std::ios::binary);
  EXPECT_TRUE(f) << yol;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Debian's profiles (colord-data, libgs-common) and the program's own: one of each kind of name
// tag and colour space the list shows.
TEST(IccProfili, DebianProfilleriOkunur) {
  struct Durum {
    std::string yol, ad, uzay, sinif, surum;
  };
  const Durum durumlar[] = {
      {"/usr/share/color/icc/colord/sRGB.icc", "sRGB", "RGB", "ekran", "4.4"},
      {"/usr/share/color/icc/colord/Crayons.icc", "Crayon Colors", "Lab", "nmcl", "4.4"},
      {"/usr/share/color/icc/ghostscript/default_cmyk.icc", "Artifex CMYK SWOP Profile", "CMYK", "baskı", "2.1"},
      {"/usr/share/color/icc/ghostscript/default_gray.icc", "Artifex Software sGray ICC Profile", "Gri", "ekran",
       "2.1"},
  };
  for (const Durum& d : durumlar) {
    auto p = readIccProfile(dosya(d.yol));
    ASSERT_TRUE(p) << d.yol << ": " << p.hata();
    EXPECT_EQ(p->ad, d.ad) << d.yol;
    EXPECT_EQ(p->renkUzayi, d.uzay) << d.yol;
    EXPECT_EQ(p->sinif, d.sinif) << d.yol;
    EXPECT_EQ(p->surum, d.surum) << d.yol;
  }
  auto yerlesik = readIccProfile(yerlesik_profil());
  ASSERT_TRUE(yerlesik);
  EXPECT_EQ(yerlesik->renkUzayi, "CMYK");
}

TEST(IccProfili, KisaYaDaEksikDosyaReddedilir) {
  const std::string tam = dosya("/usr/share/color/icc/ghostscript/default_gray.icc");
  EXPECT_EQ(readIccProfile(tam.substr(0, 131)).hata(), kIccDegil);
  EXPECT_EQ(readIccProfile(tam.substr(0, 1000)).hata(), kIccEksik) << "declared size beyond the file";
  std::string imzasiz = tam;
  imzasiz[36] = 'x';
  EXPECT_EQ(readIccProfile(imzasiz).hata(), kIccDegil);
}

// A tag table that points outside the file, and a name tag whose count runs past the end, read
// as far as the file goes and never beyond.
TEST(IccProfili, TasanEtiketlerDosyadaKalir) {
  std::string b(200, '\0');
  b[3] = static_cast<char>(200);
  b.replace(36, 4, "acsp");
  b.replace(16, 4, "CMYK");
  b.replace(12, 4, "prtr");
  b[131] = 2;  // two tags, the second beyond the file
  b.replace(132, 4, "desc");
  b[132 + 7] = static_cast<char>(160);  // offset 160
  b.replace(160, 4, "desc");
  b[160 + 11] = static_cast<char>(0xFF);  // count 255: past the end
  b.replace(172, 4, "Ad\xE7 ");           // Latin-1 "ç"
  auto p = readIccProfile(b);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ad, "Adç");

  b[132 + 7] = static_cast<char>(250);  // offset past the end
  EXPECT_EQ(readIccProfile(b)->ad, "Adsız profil");
}

// The fuzzer's seeds and the crashes it found run here too.
TEST(IccProfili, FuzzTohumlari) {
  for (const char* klasor : {"fuzz/korpus/icc", "fuzz/cokmeler/icc"}) {
    std::filesystem::path yol = std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / klasor;
    if (!std::filesystem::exists(yol)) continue;
    for (const auto& d : std::filesystem::directory_iterator(yol)) (void)readIccProfile(dosya(d.path()));
  }
}

}  // namespace
}  // namespace kolvex::compose
