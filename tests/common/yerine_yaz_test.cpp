// Writing a file the user keeps: whatever way the writer ends — a failure, an exception, a kill —
// the target keeps what it held and nothing is left beside it. Both ways of writing are checked:
// the unnamed file, and the named temporary file with its journal where unnamed files are missing.
#include "common/yerine_yaz.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "common/yazim_gunlugu.h"
#include "ortak/gecici_klasor.h"

namespace kolvex::common {
namespace {

namespace fs = std::filesystem;
using deneme::adlar;
using deneme::dosya_oku;
using deneme::dosya_yaz;
using Yol = std::vector<std::string>;

struct Yazim {
  const char* ad;
  Sonuc<void, std::error_code> (*yaz)(const fs::path&, const DosyaYazici&);
};
const Yazim kYazimlar[] = {{"adsız dosya", yerine_yaz}, {"günlüklü ad", adli_gecici_ile_yaz}};

class YerineYaz : public ::testing::Test {
 protected:
  deneme::GeciciKlasor klasor;
  deneme::GeciciKlasor veri;
  fs::path gunluk = veri / "yazimlar";
  fs::path hedef = klasor / "is.pdf";
  void SetUp() override { yazim_gunlugu_kur(gunluk); }
};

TEST_F(YerineYaz, BasarisizYazimHedefeDokunmaz) {
  auto yarim = [](Dosya& d) -> Sonuc<void, std::error_code> {
    (void)d.yaz("yarım");
    return Basarisiz{std::make_error_code(std::errc::io_error)};
  };
  auto atan = [](Dosya& d) -> Sonuc<void, std::error_code> {
    (void)d.yaz("yarım");
    throw std::runtime_error("yazıcı öldü");
  };
  for (const auto& y : kYazimlar) {
    SCOPED_TRACE(y.ad);
    fs::remove(hedef);
    EXPECT_FALSE(y.yaz(hedef, yarim));
    EXPECT_EQ(adlar(klasor.yol()), Yol{});
    ASSERT_TRUE(y.yaz(hedef, [](Dosya& d) { return d.yaz("ilk"); }));
    EXPECT_EQ(dosya_oku(hedef), "ilk");
    EXPECT_FALSE(y.yaz(hedef, yarim));
    EXPECT_THROW((void)y.yaz(hedef, atan), std::runtime_error);
    EXPECT_EQ(dosya_oku(hedef), "ilk");
    ASSERT_TRUE(y.yaz(hedef, [](Dosya& d) { return d.yaz("yeni"); }));
    EXPECT_EQ(dosya_oku(hedef), "yeni");
    EXPECT_EQ(adlar(klasor.yol()), Yol{"is.pdf"});
    EXPECT_EQ(adlar(gunluk), Yol{}) << "every entry goes with its write";
  }
}

// A child process writes half of the file and waits there until it is killed.
void yarida_oldur(const Yazim& y, const fs::path& hedef, const std::function<void()>& yazarken = {}) {
  int boru[2];
  ASSERT_EQ(pipe(boru), 0);
  pid_t cocuk = fork();
  if (cocuk == 0) {
    (void)y.yaz(hedef, [&](Dosya& d) -> Sonuc<void, std::error_code> {
      (void)d.yaz("yarım");
      (void)!write(boru[1], "x", 1);
      for (;;) pause();
    });
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(boru[0], &c, 1), 1);
  if (yazarken) yazarken();
  kill(cocuk, SIGKILL);
  int durum = 0;
  waitpid(cocuk, &durum, 0);
  close(boru[0]);
  close(boru[1]);
  EXPECT_TRUE(WIFSIGNALED(durum));
}

TEST_F(YerineYaz, OldurulenYaziciArkasindaDosyaBirakmaz) {
  dosya_yaz(hedef, "eski");
  yarida_oldur(kYazimlar[0], hedef);
  EXPECT_EQ(adlar(klasor.yol()), Yol{"is.pdf"});
  EXPECT_EQ(dosya_oku(hedef), "eski");
}

TEST_F(YerineYaz, GunlukOlenYazicininGeciciDosyasiniSiler) {
  dosya_yaz(hedef, "eski");
  yarida_oldur(kYazimlar[1], hedef, [&] {
    yazim_gunlugunu_temizle(gunluk);
    EXPECT_EQ(adlar(klasor.yol()).size(), 2u) << "a writer at work keeps its file";
  });
  auto kalan = adlar(klasor.yol());
  ASSERT_EQ(kalan.size(), 2u);
  EXPECT_TRUE(gecici_adi_mi(kalan[0])) << kalan[0];

  // An entry that names anything but a writer's temporary file removes nothing.
  dosya_yaz(gunluk / "yazim-elle", hedef.string());
  yazim_gunlugunu_temizle(gunluk);
  EXPECT_EQ(adlar(klasor.yol()), Yol{"is.pdf"});
  EXPECT_EQ(dosya_oku(hedef), "eski");
  EXPECT_EQ(adlar(gunluk), Yol{});
}

}  // namespace
}  // namespace kolvex::common
