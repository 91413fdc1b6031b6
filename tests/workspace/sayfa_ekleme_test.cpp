// Pages of another PDF added to a stored job: the job's own pages keep their numbers, the new ones
// follow, the source record knows them all, and a file that cannot be read changes nothing.
#include <gtest/gtest.h>

#include "pdf/kaynak.h"
#include "workspace/ortak.h"
#include "workspace/sayfa_ekleme.h"

namespace kolvex::workspace {
namespace {

class SayfaEkleme : public KutuphaneTesti {
 protected:
  std::filesystem::path dosya(const std::string& ad, const std::string& icerik) {
    auto yol = veri / ad;
    deneme::dosya_yaz(yol, icerik);
    return yol;
  }
  std::size_t depodaki_sayfalar(const std::string& id) {
    auto pdf = pdf::Kaynak::dosyadan(*store::kaynak_yolu(k.depo(), id));
    return pdf ? pdf->sayfalar()->size() : 0;
  }
};

TEST_F(SayfaEkleme, YeniSayfalarIsinSayfalarininArkasinaGelir) {
  json is = is_koy("is", "Katalog.pdf", mart(2026), 2);
  auto yol = dosya("ek.pdf", deneme::saglam_belge(3));
  auto s = pdf_sayfalari_ekle(k, "is", {{"Ek.pdf", yol, std::filesystem::file_size(yol)}}, {});
  ASSERT_TRUE(s) << s.hata();
  EXPECT_EQ(s->ilk, 3);
  EXPECT_EQ(s->adet, 3);

  auto kayitli = k.isi_oku("is");
  ASSERT_TRUE(kayitli);
  EXPECT_EQ((*kayitli)["source"]["pageCount"], 5);
  EXPECT_EQ((*kayitli)["source"]["pageGeometries"].size(), 5u);
  EXPECT_EQ((*kayitli)["source"]["name"], "Katalog.pdf");
  EXPECT_EQ((*kayitli)["config"], is["config"]) << "the page list takes the pages as an edit of its own";
  EXPECT_GT((*kayitli)["surum"], is["surum"]) << "an open editor sees the source changed";
  EXPECT_EQ(depodaki_sayfalar("is"), 5u);
}

TEST_F(SayfaEkleme, OkunamayanDosyaIsiOlduguGibiBirakir) {
  json is = is_koy("is", "Katalog.pdf", mart(2026), 2);
  auto yol = dosya("bozuk.pdf", "%PDF-1.7 yarım");
  auto s = pdf_sayfalari_ekle(k, "is", {{"Bozuk.pdf", yol, std::filesystem::file_size(yol)}}, {});
  ASSERT_FALSE(s);
  EXPECT_EQ(s.hata(),
            "Bozuk.pdf okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden "
            "kaydedip ekle.");
  EXPECT_EQ((*k.isi_oku("is"))["surum"], is["surum"]);
  EXPECT_EQ(depodaki_sayfalar("is"), 2u);
  EXPECT_FALSE(std::filesystem::exists(*store::yarim_yolu(k.depo(), "is")));
}

}  // namespace
}  // namespace kolvex::workspace
