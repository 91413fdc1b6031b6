// The job workflow: adding files, a new label job, duplicating and deleting jobs.
#include <gtest/gtest.h>

#include "pdf/kaynak.h"
#include "workspace/ekleme.h"
#include "workspace/is_akisi.h"
#include "workspace/is_no.h"
#include "workspace/ortak.h"

namespace kolvex::isler {
namespace {

using deneme::dosya_yaz;
using Tur = EklenecekDosya::Tur;

class IsAkisi : public KutuphaneTesti {
 protected:
  std::filesystem::path dosya(const std::string& ad, const std::string& icerik) {
    auto yol = veri / ad;
    dosya_yaz(yol, icerik);
    return yol;
  }
  std::size_t depodaki_dosyalar() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(k.depo()), {}));
  }
};

TEST_F(IsAkisi, AyriIslerSeciliYoldanYuklenmistenVeKayitliIstenOlur) {
  is_koy("kayitli", "Katalog.pdf", mart(2026), 4);
  pdf_koy("yuklenen", 3);
  std::vector<EklenecekDosya> dosyalar = {
      {Tur::Yol, "Kartvizit.pdf", dosya("k.pdf", deneme::saglam_belge(2)), {}, {}},
      {Tur::Yol, "Bozuk.pdf", dosya("b.pdf", "%PDF-1.7 yarım"), {}, {}},
      {Tur::Depoda, "Afiş", {}, "yuklenen", "application/pdf"},
      {Tur::Is, "Katalog.pdf", {}, "kayitli", {}},
      {Tur::Yol, "resim.webp", dosya("r.webp", "RIFF"), {}, {}},
      {Tur::Yol, "notlar.txt", dosya("n.txt", "x"), {}, {}},
  };
  std::vector<EklemeIlerlemesi> adimlar;
  auto sonuc = addFiles(k, dosyalar, EklemeKipi::Ayri, [&](const EklemeIlerlemesi& i) { adimlar.push_back(i); });

  ASSERT_EQ(sonuc.isler.size(), 3u);
  EXPECT_EQ(sonuc.isler[0]["name"], "Kartvizit.pdf");
  EXPECT_EQ(sonuc.isler[0]["source"]["pageCount"], 2);
  EXPECT_EQ(sonuc.isler[0]["config"]["order"], (json{1, 2}));
  EXPECT_EQ(sonuc.isler[1]["id"], "yuklenen") << "an uploaded file's key becomes its job's id";
  EXPECT_EQ(sonuc.isler[2]["name"], "Katalog.pdf");
  EXPECT_NE(sonuc.isler[2]["id"], "kayitli");
  EXPECT_EQ(sonuc.isler[2]["source"]["pageCount"], 4);
  std::set<std::string> numaralar;
  for (const json& is : sonuc.isler) numaralar.insert(is["no"]);
  EXPECT_EQ(numaralar.size(), 3u);
  EXPECT_EQ(sonuc.iletiler,
            (std::vector<std::string>{
                "resim.webp: bu resim türü eklenemez; PNG, JPEG ya da TIFF olarak kaydedip yeniden ekle.",
                "notlar.txt: PDF, PNG, JPEG ya da TIFF seç.",
                "Bozuk.pdf okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip ekle."}));
  EXPECT_EQ(depodaki_dosyalar(), 4u) << "the broken file left nothing in the store";
  EXPECT_EQ(k.listJobs()->size(), 4u);

  ASSERT_FALSE(adimlar.empty());
  EXPECT_EQ(adimlar.front().asama, "kaydediliyor");
  EXPECT_EQ(adimlar.front().metin, "Kartvizit.pdf okunuyor…");
  EXPECT_EQ(adimlar.back().asama, "kopyalaniyor");
  EXPECT_EQ(adimlar.back().sira, 4u);
  EXPECT_EQ(adimlar.back().adet, 4u);
  for (const auto& a : adimlar) EXPECT_LE(a.bitenBayt, a.toplamBayt);
}

TEST_F(IsAkisi, BirdenCokPdfKipsizSorulur) {
  pdf_koy("y1");
  std::vector<EklenecekDosya> dosyalar = {{Tur::Depoda, "a.pdf", {}, "y1", {}}, {Tur::Yol, "b.pdf", dosya("b.pdf", "x"), {}, {}}};
  auto sonuc = addFiles(k, dosyalar, EklemeKipi::Sorulmadi, {});
  EXPECT_TRUE(sonuc.soru);
  EXPECT_TRUE(sonuc.isler.empty());
  EXPECT_TRUE(pdf_var("y1")) << "kept for the answer";
  auto tek = addFiles(k, {dosyalar[0]}, EklemeKipi::Sorulmadi, {});
  EXPECT_FALSE(tek.soru);
  EXPECT_EQ(tek.isler.size(), 1u);
}

TEST_F(IsAkisi, YeniEtiketIsi) {
  ASSERT_TRUE(k.deger_yaz("kolvex-preferences", {{"cokTabaka", {{"w", 330}, {"h", 480}}}}));
  auto is = createLabelJob(k);
  ASSERT_TRUE(is) << is.hata();
  EXPECT_EQ((*is)["name"], "Yeni etiket işi");
  EXPECT_EQ((*is)["source"]["pageCount"], 0);
  EXPECT_EQ((*is)["config"]["etiketIsi"], true);
  EXPECT_EQ((*is)["config"]["sw"], 330);
  EXPECT_TRUE(is_no_gecerli((*is)["no"].get<std::string>()));
  auto pdf = pdf::Kaynak::dosyadan(*depo::kaynak_yolu(k.depo(), (*is)["id"].get<std::string>()));
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(pdf->sayfalar()->empty());
  EXPECT_FALSE(pdf->yeniden_kuruldu()) << "a sound file, not one the reader had to rebuild";
}

TEST_F(IsAkisi, CogaltmaVeSilme) {
  json a = is_koy("a", "Broşür.pdf", mart(2026));
  a["teslimEdildi"] = mart(2026) + 50;
  a["info"] = {{"customer", "Ayşe"}};
  ASSERT_TRUE(k.saveJobRecordOnly(a, mart(2026) + 100, std::nullopt));
  ASSERT_TRUE(k.putJobImages("a", {{"logo", "logo.png", "png", "P"}}));
  ASSERT_TRUE(k.gecmis_yaz("a", json::array()));

  auto c = duplicateJobs(k, {"a", "a", "yok"});
  ASSERT_EQ(c.kopyalar.size(), 2u);
  const json& kopya = c.kopyalar[0].second;
  EXPECT_EQ(c.kopyalar[0].first, "a");
  EXPECT_EQ(kopya["name"], "Broşür (kopya).pdf");
  EXPECT_EQ(c.kopyalar[1].second["name"], "Broşür (kopya 2).pdf");
  EXPECT_EQ(kopya["no"], "2026-0002");
  EXPECT_EQ(kopya["updated"], mart(2026) + 101);
  EXPECT_EQ(kopya["info"]["customer"], "Ayşe");
  EXPECT_FALSE(kopya.contains("teslimEdildi"));
  EXPECT_EQ(k.jobImages(kopya["id"].get<std::string>(), Baytlar::Hayir)->size(), 1u);
  EXPECT_EQ(c.iletiler, (std::vector<std::string>{"İş çoğaltılamadı: İşin kaydı bulunamadı."}));
  EXPECT_EQ(c.bildirim, "2 iş çoğaltıldı; kopyalar seçili.");

  auto s = deleteJobs(k, {"a"});
  EXPECT_EQ(s.silinen, (std::vector<std::string>{"a"}));
  EXPECT_EQ(s.bildirim, "İş silindi.");
  EXPECT_FALSE(s.hata);
  EXPECT_FALSE(pdf_var("a"));
  EXPECT_TRUE(k.jobImages("a", Baytlar::Hayir)->empty());
  EXPECT_FALSE(*k.gecmis_oku("a"));
  EXPECT_EQ(k.listJobs()->size(), 2u);
}

}  // namespace
}  // namespace kolvex::isler
