// Cutting machines' hot folders: the records file, cut files dropped in complete and never over
// an earlier one, and the four commands through the real program with scripted dialog answers.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "app/kesim_klasoru.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

namespace fs = std::filesystem;
using deneme::dosya_oku;
using deneme::dosya_yaz;
using nlohmann::json;

// `kayitlar` returns an empty map when there is no records file.
TEST(KesimKlasoru, KayitlarBozukGirdileriAtlar) {
  deneme::GeciciKlasor k;
  EXPECT_TRUE(kayitlar(k.yol()).empty());
  // Entries with an uppercase key, a key starting with a digit, or an empty path are dropped, and
  // the rest are kept.
  dosya_yaz(k / "kesim-klasorleri.json", R"({"km-1": "/a", "KM-2": "/b", "km-3": "", "3km": "/c", "km-4": "/d"})");
  EXPECT_EQ(kayitlar(k.yol()), (KesimKlasorleri{{"km-1", "/a"}, {"km-4", "/d"}}));
  // One non-string value empties the whole result, not just that entry.
  dosya_yaz(k / "kesim-klasorleri.json", R"({"km-1": "/a", "km-2": 5})");
  EXPECT_TRUE(kayitlar(k.yol()).empty());
  // A file that is not valid JSON gives an empty map.
  dosya_yaz(k / "kesim-klasorleri.json", "[");
  EXPECT_TRUE(kayitlar(k.yol()).empty());

  // `kaydet` writes the keys sorted, with two-space indents and the path in raw UTF-8.
  ASSERT_TRUE(kaydet(k.yol(), {{"km-b", "/b"}, {"km-a", "/ş"}}));
  EXPECT_EQ(dosya_oku(k / "kesim-klasorleri.json"), "{\n  \"km-a\": \"/ş\",\n  \"km-b\": \"/b\"\n}");
  // The inode comparison tells whether forgetting an unknown profile replaced the file.
  struct stat once {};
  ::stat((k / "kesim-klasorleri.json").c_str(), &once);
  ASSERT_TRUE(kesim_klasorunu_unut(k.yol(), "km-yok"));
  struct stat sonra {};
  ::stat((k / "kesim-klasorleri.json").c_str(), &sonra);
  EXPECT_EQ(once.st_ino, sonra.st_ino);  // not rewritten
  // Forgetting a known profile leaves only the records file, with no other file beside it.
  ASSERT_TRUE(kesim_klasorunu_unut(k.yol(), "km-a"));
  EXPECT_EQ(kayitlar(k.yol()), (KesimKlasorleri{{"km-b", "/b"}}));
  EXPECT_EQ(deneme::adlar(k.yol()), (std::vector<std::string>{"kesim-klasorleri.json"}));
}

TEST(KesimKlasoru, YazmaKurallari) {
  deneme::GeciciKlasor k;
  // Each case is refused before anything is written, so the folder is still empty after the loop.
  const struct {
    std::string ad, ek, uzanti, bytes, hata;
  } durumlar[] = {
      {"Broşür..son", "kesim", "dxf", "0\n", "Geçersiz iş adı."},
      {"a/b", "kesim", "dxf", "0\n", "Geçersiz iş adı."},
      {"a\tb", "kesim", "dxf", "0\n", "Geçersiz iş adı."},
      {"fatura\u202Efdp", "kesim", "dxf", "0\n", "Geçersiz iş adı."},
      {"", "kesim", "dxf", "0\n", "Geçersiz iş adı."},
      {std::string(201, 'a'), "kesim", "dxf", "0\n", "Geçersiz iş adı."},
      {"is", "Kesim", "dxf", "0\n", "Geçersiz dosya eki."},
      {"is", "kesim", "svg", "0\n", "Geçersiz dosya eki."},
      {"is", "kesim", "dxf", "%PDF-1.7\n", "Kesim dosyası düz metin olmalı."},
      {"is", "kesim", "plt", std::string("IN;\0", 4), "Kesim dosyası düz metin olmalı."},
      {"is", "kesim", "pdf", "\xEF\xBB\xBF%PDF-1.7", "Kesim dosyası PDF değil."},
      {"is", "kesim", "pdf", "%PDF", "Kesim dosyası PDF değil."},
  };
  for (const auto& d : durumlar) {
    auto y = kesime_yaz(k.yol(), d.ad, d.ek, d.uzanti, d.bytes);
    ASSERT_FALSE(y) << d.ad;
    EXPECT_EQ(y.hata(), d.hata) << d.ad;
  }
  EXPECT_TRUE(deneme::adlar(k.yol()).empty());

  // Surrounding spaces are trimmed from the job name, and the dots inside it are kept.
  EXPECT_EQ(*kesime_yaz(k.yol(), " İş.1 ", "kesim", "plt", "IN;\n"), "İş.1_kesim.plt");
  auto yok = kesime_yaz(k / "yok", "is", "kesim", "plt", "IN;\n");
  ASSERT_FALSE(yok);
  EXPECT_EQ(yok.hata(), "Kesim klasörü bulunamadı: " + (k / "yok").string() +
                            ". Ayarlar → Kesim makineleri'nden klasörü yeniden seç.");

  fs::create_directories(k / "dolu");
  dosya_yaz(k / "dolu" / "is_kesim.dxf", "eski");
  // `is_kesim.dxf` and `-2` through `-999` fill every allowed name.
  for (int n = 2; n <= 999; ++n) dosya_yaz(k / "dolu" / ("is_kesim-" + std::to_string(n) + ".dxf"), "eski");
  auto dolu = kesime_yaz(k / "dolu", "is", "kesim", "dxf", "0\n");
  ASSERT_FALSE(dolu);
  EXPECT_EQ(dolu.hata(), "Kesim klasöründe bu adla çok fazla dosya var; klasörü boşalt.");
  // The refused write adds no file.
  EXPECT_EQ(deneme::adlar(k / "dolu").size(), 999u);
}

// A thread watches the hot folder as a cutter's software does: every name that appears there must
// already hold the whole file, and no file is ever replaced.
TEST(KesimKlasoru, IzleyenHicYarimDosyaGormez) {
  deneme::GeciciKlasor k;
  // More than 8 MiB (`8u << 20` is 8,388,608), so that a write in place would be slow enough for
  // the watcher to catch half-written content.
  const std::string govde = [] {
    std::string s;
    while (s.size() < (8u << 20)) s += "PD400,3600,800,3600,800,3200,400,3200;\n";
    return s;
  }();
  // A blocking inotify descriptor, so the thread waits in `read` until events arrive.
  int fd = inotify_init1(0);
  ASSERT_GE(fd, 0);
  ASSERT_GE(inotify_add_watch(fd, k.yol().c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY), 0);
  std::vector<std::string> gorulen, yarim;
  std::thread izleyen([&] {
    // Aligned so that the buffer can be read as `inotify_event` records.
    alignas(inotify_event) char tampon[64 * 1024];
    for (bool bitti = false; !bitti;) {
      ssize_t n = ::read(fd, tampon, sizeof tampon);
      // A failed or empty read ends the thread without waiting for the sentinel.
      if (n <= 0) return;
      for (char* p = tampon; p < tampon + n;) {
        auto* o = reinterpret_cast<inotify_event*>(p);
        // Each record is the fixed header followed by `len` bytes of name.
        p += sizeof(inotify_event) + o->len;
        std::string ad = o->len ? o->name : "";
        // `bitti` is written only after all three writes return, so every earlier event has
        // already been read when it arrives.
        if (ad == "bitti") {
          bitti = true;
        } else if (!ad.empty() && ad[0] != '.' && fs::exists(k / ad)) {
          // (An unnamed file's creation is announced under a name the folder never holds.)
          gorulen.push_back(ad);
          // Any visible name whose content differs from the full body is recorded together with
          // the size seen.
          std::string icerik = dosya_oku(k / ad);
          if (icerik != govde) yarim.push_back(ad + " " + std::to_string(icerik.size()));
        }
      }
    }
  });
  std::vector<std::string> adlar;
  // Three writes under the same name: the first gets the plain name, and the later ones get `-2`
  // and `-3`.
  for (int i = 0; i < 3; ++i) adlar.push_back(*kesime_yaz(k.yol(), "is", "kesim", "plt", govde));
  dosya_yaz(k / "bitti", "");
  // The thread returns only at the sentinel or on a read failure.
  izleyen.join();
  ::close(fd);
  EXPECT_EQ(adlar, (std::vector<std::string>{"is_kesim.plt", "is_kesim-2.plt", "is_kesim-3.plt"}));
  EXPECT_TRUE(yarim.empty()) << yarim.front();
  // Ensures the watcher really saw the files, so an empty `yarim` means something.
  EXPECT_FALSE(gorulen.empty());
  // Only the three files and the sentinel remain, with no temporary names left over.
  EXPECT_EQ(deneme::adlar(k.yol()),
            (std::vector<std::string>{"bitti", "is_kesim-2.plt", "is_kesim-3.plt", "is_kesim.plt"}));
}

class KesimKomutlari : public deneme::ProgramTesti {
 protected:
  // A folder name with non-ASCII characters.
  fs::path sicak = klasor / "sıcak";
  void SetUp() override { fs::create_directories(sicak); }
};

TEST_F(KesimKomutlari, KlasorSecilirGonderilirUnutulur) {
  // The folder dialog answers in order: cancel, a path that is a file, then `sicak`.
  auto p = baslat(json::array({{{"tur", "klasor"}, {"iptal", true}},
                               {{"tur", "klasor"}, {"yol", (klasor / "dosya.txt").string()}},
                               {{"tur", "klasor"}, {"yol", sicak.string()}}}));
  auto gonder = [&](std::string_view govde, std::string profil, std::string ad) {
    return p.ham_komut("kesime_gonder", govde,
                       "x-profil: " + profil + "\r\nx-ad: " + ad + "\r\nx-ek: kesim\r\nx-uzanti: dxf\r\n");
  };
  // The uppercase profile is refused before the dialog, so the cancel answer is still the next
  // one.
  EXPECT_EQ(hata(p.komut("kesim_klasoru_sec", {{"profil", "KM-1"}})), "Geçersiz kesim makinesi.");
  // Makes the second answer point to an existing file rather than a folder.
  dosya_yaz(klasor / "dosya.txt", "");
  EXPECT_EQ(p.komut("kesim_klasoru_sec", {{"profil", "km-1"}}).json(), nullptr);
  EXPECT_EQ(hata(p.komut("kesim_klasoru_sec", {{"profil", "km-1"}})), "Seçilen yer bir klasör değil.");
  // Neither the cancel nor the refused file recorded anything.
  EXPECT_EQ(p.komut("kesim_klasorleri", nullptr).json(), json::object());
  EXPECT_EQ(hata(gonder("0\n", "km-1", "is")),
            "Bu kesim makinesi için klasör seçilmemiş. Ayarlar → Kesim makineleri'nden klasör seç.");
  EXPECT_EQ(p.komut("kesim_klasoru_sec", {{"profil", "km-1"}}).json(), sicak.string());
  EXPECT_EQ(p.komut("kesim_klasorleri", nullptr).json(), (json{{"km-1", sicak.string()}}));

  // The percent-encoded job name is decoded, then `_kesim.dxf` is appended.
  EXPECT_EQ(gonder("0\r\nEOF\r\n", "km-1", "%C4%B0%C5%9F").json(), (json{{"saved", true}, {"ad", "İş_kesim.dxf"}}));
  EXPECT_EQ(gonder("0\r\nEOF\r\n", "km-1", "%C4%B0%C5%9F").json()["ad"], "İş_kesim-2.dxf");
  EXPECT_EQ(dosya_oku(sicak / "İş_kesim-2.dxf"), "0\r\nEOF\r\n");
  // A space in the profile is refused, as is an empty body below.
  EXPECT_EQ(hata(gonder("0\n", "km 1", "is")), "Geçersiz kesim makinesi.");
  EXPECT_EQ(hata(gonder("", "km-1", "is")), "Gönderilecek veri alınamadı.");

  // With the recorded folder gone, sending reports the missing folder; forgetting the profile
  // still succeeds and empties the records.
  fs::remove_all(sicak);
  EXPECT_EQ(hata(gonder("0\n", "km-1", "is")),
            "Kesim klasörü bulunamadı: " + sicak.string() + ". Ayarlar → Kesim makineleri'nden klasörü yeniden seç.");
  EXPECT_EQ(p.komut("kesim_klasorunu_unut", {{"profil", "km-1"}}).json(), nullptr);
  EXPECT_EQ(p.komut("kesim_klasorleri", nullptr).json(), json::object());
}

}  // namespace
}  // namespace kolvex::app
