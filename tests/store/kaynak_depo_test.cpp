/*
 * Tests the store that keeps each job's PDF under a key in a data folder. Uploads arrive as parts
 * written in order into a partial file. bitir checks the total size and turns the partial file
 * into the finished one. Reads, copies, deletion and startup cleanup work on finished files and
 * leftover partials. The disk messages and the size text used in errors are checked too.
 */
#include "store/kaynak_depo.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ortak/gecici_klasor.h"

namespace kolvex::store {
namespace {

using deneme::dosya_oku;
using deneme::dosya_yaz;

class Depo : public ::testing::Test {
 protected:
  deneme::GeciciKlasor veri;
  // The store folder is taken inside the temporary data folder, and its result is dereferenced
  // without a check.
  fs::path k = *klasor(veri.yol());

  void yukle(std::string_view kimlik, std::string_view icerik) {
    // The last two arguments are the PDF's total size and the free disk space, as
    // BosAlanOnKontrolu shows. Both are left empty here.
    ASSERT_TRUE(parca_yaz(k, kimlik, 0, icerik, std::nullopt, std::nullopt));
    ASSERT_TRUE(bitir(k, kimlik, icerik.size()));
  }
};

TEST_F(Depo, KimlikKurali) {
  struct Durum {
    std::string kimlik;
    bool gecerli;
  } durumlar[] = {
      {"a", true},
      {"0-9", true},
      {std::string(64, 'a'), true},
      {std::string(65, 'a'), false},
      {"", false},
      {"Abc", false},
      {"-ab", false},
      {"a_b", false},
      {"a/b", false},
      {"ab\xC3\xA7", false},
  };
  // The cases accept 1 to 64 characters of lower-case ASCII letters, digits and hyphens, not
  // starting with a hyphen. Every refused key fails in parca_yaz with the same message, and the
  // empty folder afterwards shows that nothing was written.
  for (const auto& d : durumlar) {
    EXPECT_EQ(gecerli_kimlik(d.kimlik), d.gecerli) << d.kimlik;
    if (!d.gecerli) {
      auto s = parca_yaz(k, d.kimlik, 0, "x", std::nullopt, std::nullopt);
      ASSERT_FALSE(s);
      EXPECT_EQ(s.hata(), "Geçersiz iş kimliği.");
    }
  }
  EXPECT_TRUE(fs::is_empty(k));  // nothing was touched
}

TEST_F(Depo, ParcalarSirayla) {
  // parca_yaz returns the size after the part: 5 after "%PDF-", then 9 after "1.7\n" at offset 5.
  // Each offset must equal the current partial size.
  EXPECT_EQ(*parca_yaz(k, "is1", 0, "%PDF-", 12, std::nullopt), 5u);
  EXPECT_EQ(*parca_yaz(k, "is1", 5, "1.7\n", std::nullopt, std::nullopt), 9u);
  EXPECT_EQ(*boyut(k, "is1"), std::nullopt) << "no content before bitir";

  // Offset 10 leaves a gap after byte 9, so the part is refused.
  auto kayik = parca_yaz(k, "is1", 10, "xx", std::nullopt, std::nullopt);
  ASSERT_FALSE(kayik);
  EXPECT_EQ(kayik.hata(), "PDF diske yazılırken sıra bozuldu; dosyayı yeniden ekle.");
  EXPECT_EQ(dosya_oku(*yarim_yolu(k, "is1")), "%PDF-1.7\n") << "a refused part changes nothing";

  // A size that matches finishes the upload. The partial file disappears, and a read of 100 bytes
  // at offset 5 returns only the 4 that remain.
  ASSERT_TRUE(bitir(k, "is1", 9));
  EXPECT_EQ(*boyut(k, "is1"), 9u);
  EXPECT_FALSE(fs::exists(*yarim_yolu(k, "is1")));
  EXPECT_EQ(*oku(k, "is1", 5, 100), "1.7\n");
}

TEST_F(Depo, SonrakiParcaYarimDosyaOlmadanYazilmaz) {
  // With no partial file yet, any nonzero offset counts as out of order.
  auto s = parca_yaz(k, "yok", 5, "x", std::nullopt, std::nullopt);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.hata(), "PDF diske yazılırken sıra bozuldu; dosyayı yeniden ekle.");
}

TEST_F(Depo, BitirBoyutTutmazsaYarimDosyaSilinir) {
  ASSERT_TRUE(parca_yaz(k, "is2", 0, "abc", std::nullopt, std::nullopt));
  // When the sizes differ, the message shows both counts and the partial file is deleted. A second
  // bitir therefore cannot find it.
  auto s = bitir(k, "is2", 4);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.hata(), "PDF diske eksik yazıldı (3 / 4 bayt); dosyayı yeniden ekle.");
  EXPECT_FALSE(fs::exists(*yarim_yolu(k, "is2")));
  auto tekrar = bitir(k, "is2", 3);
  ASSERT_FALSE(tekrar);
  EXPECT_EQ(tekrar.hata(), "PDF diske yazılamadı: yarım dosya bulunamadı; dosyayı yeniden ekle.");
}

TEST_F(Depo, BosAlanOnKontrolu) {
  // A 1 GB PDF with 1 GB plus 1024 bytes free is refused. The free space must cover the PDF plus
  // kBosAlanPayi, and exactly that much is accepted. Sizes appear in GB with a decimal comma.
  auto s = parca_yaz(k, "is3", 0, "x", 1ull << 30, (1ull << 30) + 1024);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.hata(),
            "PDF diske yazılamadı: diskte yer yok (PDF 1,00 GB, diskte 1,00 GB boş). Diskte yer açıp yeniden ekle.");
  EXPECT_TRUE(parca_yaz(k, "is3", 0, "x", 1ull << 30, (1ull << 30) + kBosAlanPayi));
}

TEST_F(Depo, OkumaVeBoyut) {
  yukle("is4", "0123456789");
  // A read at or past the end returns an empty string, not an error. A read crossing the end is
  // cut short: offset 8, length 5 gives "89".
  EXPECT_EQ(*oku(k, "is4", 10, 5), "");
  EXPECT_EQ(*oku(k, "is4", 11, 5), "");
  EXPECT_EQ(*oku(k, "is4", 8, 5), "89");
  // A length above kOkumaSiniri is refused whatever the file's size.
  auto buyuk = oku(k, "is4", 0, kOkumaSiniri + 1);
  ASSERT_FALSE(buyuk);
  EXPECT_EQ(buyuk.hata(), "Okunacak aralık çok büyük.");
  auto yok = oku(k, "hic", 0, 1);
  ASSERT_FALSE(yok);
  EXPECT_EQ(yok.hata(), "PDF diskten okunamadı: PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle.");
  // For a missing key, boyut returns an empty value rather than an error, and sil succeeds.
  EXPECT_EQ(*boyut(k, "hic"), std::nullopt);
  EXPECT_TRUE(sil(k, "hic"));
}

TEST_F(Depo, Kopyalama) {
  yukle("kaynak", "%PDF-kopya");
  auto ayni = kopyala(k, "kaynak", "kaynak", std::nullopt);
  ASSERT_FALSE(ayni);
  EXPECT_EQ(ayni.hata(), "Aynı işe kopyalanamaz.");

  // A copy onto a key with an unfinished upload replaces that upload.
  ASSERT_TRUE(parca_yaz(k, "hedef", 0, "yarim", std::nullopt, std::nullopt));
  ASSERT_TRUE(kopyala(k, "kaynak", "hedef", std::nullopt));
  EXPECT_EQ(dosya_oku(*dosya_yolu(k, "hedef")), "%PDF-kopya");
  EXPECT_FALSE(fs::exists(*yarim_yolu(k, "hedef")));

  // When the source key is missing, no partial file is created for the destination.
  auto eksik = kopyala(k, "yok", "hedef2", std::nullopt);
  ASSERT_FALSE(eksik);
  EXPECT_EQ(eksik.hata(), "PDF kopyalanamadı: PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle.");
  EXPECT_FALSE(fs::exists(*yarim_yolu(k, "hedef2")));
}

TEST_F(Depo, AcilisTemizligiBirGundenEskiYarimDosyalari) {
  auto simdi = fs::file_time_type::clock::now();
  struct Durum {
    std::string ad;
    std::chrono::seconds yas;
    bool kalmali;
  } durumlar[] = {
      {"kaynak-genc.pdf.yaziliyor", std::chrono::seconds(86400 - 5), true},
      {"kaynak-eski.pdf.yaziliyor", std::chrono::seconds(86401 + 5), false},
      {"kaynak-bitmis.pdf", std::chrono::seconds(90 * 86400), true},
      {"kaynak-Buyuk.pdf.yaziliyor", std::chrono::seconds(90 * 86400), true},  // not a store key
      {"baska.txt", std::chrono::seconds(90 * 86400), true},
  };
  for (const auto& d : durumlar) {
    dosya_yaz(k / d.ad, "x");
    fs::last_write_time(k / d.ad, simdi - d.yas);
  }
  // Cleanup takes the data root, not the store folder k.
  acilista_temizle(veri.yol());
  for (const auto& d : durumlar) EXPECT_EQ(fs::exists(k / d.ad), d.kalmali) << d.ad;
}

TEST(DiskIletisi, HataTuruneGore) {
  auto e = [](std::errc c) { return std::make_error_code(c); };
  // The context text becomes the prefix. Free space is shown in MB only for a full disk; the value
  // 5 given with permission_denied is not shown. io_error appends the system's own message.
  EXPECT_EQ(disk_iletisi("X", e(std::errc::no_such_file_or_directory), std::nullopt),
            "X: PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle.");
  EXPECT_EQ(disk_iletisi("X", e(std::errc::permission_denied), 5),
            "X: programın veri klasörüne yazma izni yok. Virüs programı klasörü engelliyor olabilir; programı kapatıp "
            "yeniden aç.");
  EXPECT_EQ(disk_iletisi("X", e(std::errc::no_space_on_device), 3u << 20),
            "X: diskte yer kalmadı (diskte 3 MB boş). Diskte yer açıp (çöp kutusu, eski dosyalar) yeniden dene.");
  EXPECT_EQ(disk_iletisi("X", e(std::errc::io_error), std::nullopt), "X: disk hatası (Input/output error).");
}

TEST(BoyutYazisi, MegabaytVeGigabayt) {
  struct Durum {
    std::uint64_t bayt;
    const char* beklenen;
  } durumlar[] = {
      {0, "0 MB"},      {524288, "1 MB"},  // half a megabyte rounds away from zero
      {524287, "0 MB"}, {1023ull << 20, "1023 MB"}, {1024ull << 20, "1,00 GB"}, {3ull << 29, "1,50 GB"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(boyut_yazisi(d.bayt), d.beklenen) << d.bayt;
}

}  // namespace
}  // namespace kolvex::store
