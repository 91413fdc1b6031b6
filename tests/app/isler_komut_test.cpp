// The job commands through the real program, as the main window calls them.
#include <gtest/gtest.h>

#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"

namespace kolvex::deneme {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST_F(ProgramTesti, IsEklemeSecilenVeSurukelenenDosyalarla) {
  fs::create_directories(klasor / "masaustu");
  dosya_yaz(klasor / "masaustu" / "Kartvizit.pdf", saglam_belge(2));
  dosya_yaz(klasor / "masaustu" / "Afiş.PDF", saglam_belge(1));
  auto p = baslat(json::array(
      {{{"tur", "ac"},
        {"yollar", {(klasor / "masaustu" / "Kartvizit.pdf").string(), (klasor / "masaustu" / "Afiş.PDF").string()}}},
       {{"tur", "kaydet"}, {"yol", (klasor / "masaustu" / "geri.pdf").string()}},
       {{"tur", "kaydet"}, {"iptal", true}}}));

  auto secim = p.komut("dosya_sec", nullptr).json();
  ASSERT_EQ(secim["dosyalar"].size(), 2u) << secim;
  EXPECT_EQ(secim["dosyalar"][1]["ad"], "Afiş.PDF");
  EXPECT_EQ(secim["dosyalar"][1]["tur"], "pdf");
  json dosyalar = {{{"secim", secim["dosyalar"][0]["secim"]}}, {{"secim", secim["dosyalar"][1]["secim"]}}};

  // Two PDFs without a mode: the page asks how to add them.
  EXPECT_EQ(p.komut("is_ekle", {{"dosyalar", dosyalar}}).json()["soru"], true);

  // As separate jobs, with the stages on the event stream.
  HttpCevap eklendi;
  auto olaylar = p.ham("GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() + "\r\n\r\n",
                       "\"sira\":2", "event: hazir", [&] {
                         eklendi = p.komut("is_ekle", {{"dosyalar", dosyalar}, {"kip", "separate"}, {"islem", "e1"}});
                       });
  ASSERT_EQ(eklendi.durum, 200) << eklendi.govde;
  json isler = eklendi.json()["isler"];
  ASSERT_EQ(isler.size(), 2u);
  EXPECT_EQ(isler[0]["name"], "Kartvizit.pdf");
  EXPECT_EQ(isler[1]["source"]["pageCount"], 1);
  EXPECT_NE(olaylar.govde.find("event: is_ekleme\ndata: {\"ad\":\"Kartvizit.pdf\",\"adet\":2,"), std::string::npos)
      << olaylar.govde;
  EXPECT_NE(olaylar.govde.find("\"islem\":\"e1\""), std::string::npos);

  // A file dropped into the window arrives uploaded under its job's id.
  std::string pdf = saglam_belge(3);
  p.ham_komut("kaynak_yaz", pdf, "x-kimlik: 1b4e28ba-2fa1-11d2-883f-0016d3cca427\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "1b4e28ba-2fa1-11d2-883f-0016d3cca427"}, {"boyut", pdf.size()}});
  json birak = p.komut("is_ekle",
                       {{"dosyalar", {{{"yuklenen", "1b4e28ba-2fa1-11d2-883f-0016d3cca427"}, {"ad", "Katalog.pdf"}}}}})
                   .json();
  ASSERT_EQ(birak["isler"].size(), 1u) << birak;
  EXPECT_EQ(birak["isler"][0]["id"], "1b4e28ba-2fa1-11d2-883f-0016d3cca427");

  // The start-up list: newest first, settings laid over defaults, numbers in order.
  json yuklu = p.komut("isleri_yukle", nullptr).json();
  ASSERT_EQ(yuklu["isler"].size(), 3u);
  EXPECT_EQ(yuklu["isler"][0]["name"], "Katalog.pdf");
  EXPECT_TRUE(yuklu["isler"][0]["config"].contains("gx")) << "laid over fresh defaults";
  EXPECT_FALSE(yuklu["isler"][0]["config"].contains("pageGeometries"));
  EXPECT_FALSE(yuklu.contains("uyari"));

  // Opening a job attaches its page geometries; a save names the revision it started from.
  json acik = p.komut("is_pdfini_yukle", {{"is", isler[0]}}).json()["is"];
  EXPECT_EQ(acik["config"]["pageGeometries"].size(), 2u);
  acik["config"]["cols"] = 2;
  json kayit = p.komut("is_kaydini_kaydet", {{"is", acik}, {"surum", acik["surum"]}}).json();
  ASSERT_TRUE(kayit.contains("surum")) << kayit;
  json eskiden = p.komut("is_kaydet", {{"is", acik}, {"surum", acik["surum"]}}).json();
  EXPECT_EQ(eskiden["cakisma"]["is"]["config"]["cols"], 2) << eskiden;

  // Saving the original PDF: the first, then a cancel ends the run.
  json kaydet = p.komut("orijinal_pdfleri_kaydet", {{"idler", {isler[0]["id"], isler[1]["id"]}}}).json();
  EXPECT_EQ(kaydet["kaydedilen"], 1);
  EXPECT_EQ(kaydet["bildirim"], "Orijinal PDF kaydedildi.");
  EXPECT_EQ(dosya_oku(klasor / "masaustu" / "geri.pdf"), saglam_belge(2));

  // Stored entries: the page's own, never the job-number counter.
  EXPECT_EQ(p.komut("deger_yaz", {{"anahtar", "kolvex-panel-genislik"}, {"deger", {{"sol", 280}}}}).durum, 200);
  EXPECT_EQ(p.komut("deger_oku", {{"anahtar", "kolvex-panel-genislik"}}).json()["sol"], 280);
  EXPECT_EQ(hata(p.komut("deger_yaz", {{"anahtar", "kolvex-is-no"}, {"deger", json::object()}})),
            "Geçersiz kayıt anahtarı.");
  EXPECT_EQ(p.komut("deger_oku", {{"anahtar", "kolvex-is-no"}}).json().size(), 1u);

  json silindi = p.komut("isleri_sil", {{"idler", {isler[1]["id"]}}}).json();
  EXPECT_EQ(silindi["bildirim"], "İş silindi.");
  EXPECT_EQ(p.komut("isleri_listele", nullptr).json()["isler"].size(), 2u);
}

}  // namespace
}  // namespace kolvex::deneme
