/*
 * Tests sessions that gather a composed output file in parts. oturum_kur checks the purpose, the
 * source list and that each source exists in the store, then creates an empty session file under
 * "iskeletli". parca_ekle accepts a part only at the file's current size. oturumlari_temizle
 * removes old session files and work folders at startup. SetUp stores a finished 5-byte source
 * "kaynak" for the sessions to name.
 */
#include "store/oturum.h"

#include <gtest/gtest.h>

#include <regex>

#include "ortak/gecici_klasor.h"
#include "store/kaynak_depo.h"

namespace kolvex::store {
namespace {

using deneme::dosya_oku;
using deneme::dosya_yaz;

class Oturumlar : public ::testing::Test {
 protected:
  deneme::GeciciKlasor veri;
  void SetUp() override {
    auto k = *klasor(veri.yol());
    ASSERT_TRUE(parca_yaz(k, "kaynak", 0, "%PDF-", std::nullopt, std::nullopt));
    ASSERT_TRUE(bitir(k, "kaynak", 5));
  }
};

TEST_F(Oturumlar, KimlikOnaltilikVeBiricik) {
  // Two ids in a row differ and use only lower-case hex digits, the form that cleanup matches.
  std::string a = oturum_kimligi(), b = oturum_kimligi();
  EXPECT_NE(a, b);
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]+"))) << a;
}

TEST_F(Oturumlar, KurmaKurallari) {
  struct Durum {
    std::vector<std::string> kaynaklar;
    std::string amac, hata;
  } durumlar[] = {
      {{"kaynak"}, "yaz", "Geçersiz kayıt türü."},
      {{}, "disa", "Geçersiz kaynak listesi."},
      {std::vector<std::string>(65, "kaynak"), "disa", "Geçersiz kaynak listesi."},
      {{"kaynak", "yok"}, "depo", "Bu işin PDF'i diskte bulunamadı. İşi silip PDF'i yeniden ekle."},
      {{"Kaynak"}, "disa", "Geçersiz iş kimliği."},
  };
  for (const auto& d : durumlar) {
    // The cases in order: an unknown purpose "yaz", an empty list, 65 sources, a missing source
    // key "yok", and an upper-case key.
    auto o = oturum_kur(veri.yol(), d.kaynaklar, d.amac);
    ASSERT_FALSE(o) << d.amac;
    EXPECT_EQ(o.hata(), d.hata);
  }
  // 64 sources, all the same key, are accepted, so repeats are allowed and 64 is the largest list.
  auto o = oturum_kur(veri.yol(), std::vector<std::string>(64, "kaynak"), "depo");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->amac, Oturum::Amac::Depo);
  // The session file is named by the id with ".cikti" and starts empty. The work folder has the
  // same id with ".isle".
  EXPECT_EQ(o->dosya, veri.yol() / "iskeletli" / (o->kimlik + ".cikti"));
  EXPECT_EQ(dosya_oku(o->dosya), "");
  EXPECT_EQ(o->is_klasoru(), veri.yol() / "iskeletli" / (o->kimlik + ".isle"));
}

TEST_F(Oturumlar, ParcalarSiraylaVeBirKez) {
  auto o = *oturum_kur(veri.yol(), {"kaynak"}, "disa");
  EXPECT_EQ(*parca_ekle(o, 0, "abc"), 3u);
  // Repeating offset 0 after 3 bytes is refused. The file is unchanged, and the session still
  // takes the next part at 3.
  auto tekrar = parca_ekle(o, 0, "abc");
  ASSERT_FALSE(tekrar);
  EXPECT_EQ(tekrar.hata(), "PDF hazırlanırken sıra bozuldu; yeniden dışa aktar.");
  EXPECT_EQ(*parca_ekle(o, 3, "de"), 5u) << "the session stays usable at the right offset";
  EXPECT_EQ(dosya_oku(o.dosya), "abcde");
}

TEST_F(Oturumlar, AcilisTemizligi) {
  auto k = *oturum_klasoru(veri.yol());
  // Twenty-five hours puts the entries past the one-day cut.
  auto eski = fs::file_time_type::clock::now() - std::chrono::hours(25);
  struct Durum {
    std::string ad;
    bool klasorMu, eskiMi, kalmali;
  } durumlar[] = {
      {"17f3a9c0b21e4.cikti", false, true, false},
      {"17F3A9C0B21E4.isle", true, true, false},
      {"17f3a9c0b21e5.cikti", false, false, true},
      {"oturum-1.cikti", false, true, true},  // not hexadecimal
      {"abc.isle", false, true, true},        // a file, not a work folder
      {"abc.cikti", true, true, true},        // a folder, not a session file
  };
  for (const auto& d : durumlar) {
    if (d.klasorMu) {
      fs::create_directories(k / d.ad / "ic");
      dosya_yaz(k / d.ad / "ic" / "x", "x");
    } else {
      dosya_yaz(k / d.ad, "x");
    }
    if (d.eskiMi) fs::last_write_time(k / d.ad, eski);
  }
  oturumlari_temizle(veri.yol());
  for (const auto& d : durumlar) EXPECT_EQ(fs::exists(k / d.ad), d.kalmali) << d.ad;
}

}  // namespace
}  // namespace kolvex::store
