// The database file in bad states: damaged, unusable, written by a newer program.
#include <gtest/gtest.h>

#include "workspace/ortak.h"

namespace kolvex::workspace {
namespace {

using deneme::dosya_oku;
using deneme::dosya_yaz;

// Lists data-folder files whose names start with "kolvex.db.bozuk-", the names given to set-aside
// databases.
std::vector<std::filesystem::path> kenardakiler(const std::filesystem::path& veri) {
  std::vector<std::filesystem::path> s;
  for (const auto& g : std::filesystem::directory_iterator(veri))
    if (g.path().filename().string().starts_with("kolvex.db.bozuk-")) s.push_back(g.path());
  return s;
}

TEST(Veritabani, BozukDosyaKenaraAlinirUzerineYazilmaz) {
  deneme::GeciciKlasor veri;
  // The SQLite header text followed by 4096 unreadable bytes: it looks like a database but cannot
  // be read.
  std::string bozuk = "SQLite format 3" + std::string(4096, '\x7f');
  dosya_yaz(veri / "kolvex.db", bozuk);
  Kutuphane k(veri.yol());
  auto liste = k.listJobs();
  ASSERT_TRUE(liste) << liste.hata();
  EXPECT_TRUE(liste->empty());
  auto kenar = kenardakiler(veri.yol());
  ASSERT_EQ(kenar.size(), 1u);
  // The set-aside file is byte for byte the damaged one.
  EXPECT_EQ(dosya_oku(kenar[0]), bozuk);
  auto uyari = k.vt().acilis_uyarisi();
  ASSERT_TRUE(uyari);
  EXPECT_EQ(*uyari, "Kayıtlı işlerin veritabanı bozuk çıktı; dosya “" + kenar[0].filename().string() +
                        "” adıyla veri klasöründe saklandı ve yeni bir veritabanı açıldı. Eski işler listede görünmez; "
                        "dosyayı silmeden Geri bildirim ile bize yaz.");
  // The warning is returned once, then cleared.
  EXPECT_FALSE(k.vt().acilis_uyarisi()) << "told once";
  ASSERT_TRUE(k.deger_yaz("kolvex-a", 1)) << "the fresh database works";
}

TEST(Veritabani, AcilamayanVeritabaniHerKayittaNedeniniSoylerSonraDuzelir) {
  deneme::GeciciKlasor veri;
  // A folder at the database path blocks opening without being damage. Every use reports why,
  // nothing is set aside, and once the folder is removed the next use opens.
  std::filesystem::create_directory(veri / "kolvex.db");  // in the way of the file
  Kutuphane k(veri.yol());
  EXPECT_EQ(k.deger_yaz("kolvex-a", 1).hata(),
            "İş veritabanına yazılamadı: programın veri klasörüne yazma izni yok. Virüs programı klasörü engelliyor "
            "olabilir; "
            "programı kapatıp yeniden aç.");
  EXPECT_EQ(k.listJobs().hata().rfind("Kayıtlı işler okunamadı: ", 0), 0u);
  EXPECT_TRUE(kenardakiler(veri.yol()).empty()) << "nothing is set aside that is not a damaged database";
  std::filesystem::remove(veri / "kolvex.db");
  EXPECT_TRUE(k.deger_yaz("kolvex-a", 1)) << "opened at the next use";
}

TEST(Veritabani, YeniSurumunVeritabaniAcilmazDokunulmaz) {
  deneme::GeciciKlasor veri;
  {
    Kutuphane k(veri.yol());
    // Sets user_version above what this program writes. On reopening, reads are refused and the
    // file is neither set aside nor changed.
    ASSERT_TRUE(
        k.vt().islem(Veritabani::Tur::Yazma, [](sqlite3* db) { sql_calistir(db, "PRAGMA user_version = 99"); }));
  }
  Kutuphane k(veri.yol());
  EXPECT_EQ(k.listJobs().hata(),
            "Kayıtlı işler okunamadı: veritabanı bu programdan yeni bir Kolvex sürümüyle yazılmış. Programı güncelle.");
  EXPECT_TRUE(kenardakiler(veri.yol()).empty());
}

}  // namespace
}  // namespace kolvex::workspace
