// A stored job whose PDF gained pages: the source record read again knows them all and keeps the
// job's name; the settings are left to the editor.
#include <gtest/gtest.h>

#include "pdf/kaynak.h"
#include "workspace/etiket_ekleme.h"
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

TEST_F(SayfaEkleme, KaynakKaydiYeniSayfalariTanir) {
  json is = is_koy("is", "Katalog.pdf", mart(2026), 2);
  auto yol = dosya("ek.pdf", deneme::saglam_belge(3));
  auto s = addFilesToPdf(k.depo(), "is", true, {{"Ek.pdf", yol, {}}}, {}, 0);
  ASSERT_TRUE(s) << s.hata();
  EXPECT_EQ(s->ilk, 3);
  EXPECT_EQ(s->adet, 3);

  auto kayitli = kaynagi_yenile(k, "is", false);
  ASSERT_TRUE(kayitli) << kayitli.hata();
  EXPECT_EQ((*kayitli)["source"]["pageCount"], 5);
  EXPECT_EQ((*kayitli)["source"]["pageGeometries"].size(), 5u);
  EXPECT_EQ((*kayitli)["source"]["name"], "Katalog.pdf");
  EXPECT_EQ((*kayitli)["config"], is["config"]) << "the page list takes the pages as an edit of its own";
  EXPECT_GT((*kayitli)["surum"], is["surum"]) << "an open editor sees the source changed";
  EXPECT_EQ(depodaki_sayfalar("is"), 5u);
}

}  // namespace
}  // namespace kolvex::workspace
