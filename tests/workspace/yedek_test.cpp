// Backups written and restored on real libraries and real files.
#include <gtest/gtest.h>

#include <fstream>

#include "common/base64.h"
#include "ortak.h"
#include "workspace/kagitlar.h"
#include "workspace/sablon_deposu.h"
#include "workspace/tercih_deposu.h"
#include "workspace/yedek.h"
#include "workspace/yedek_okuma.h"

namespace kolvex::workspace {
namespace {

// A second temporary folder for backup files and another library, apart from the fixture's data
// folder.
class YedekTesti : public KutuphaneTesti {
 protected:
  deneme::GeciciKlasor baska;
  // Binary mode so the text's bytes reach the file unchanged.
  std::filesystem::path yaz(const std::string& ad, const std::string& metin) {
    auto yol = baska.yol() / ad;
    std::ofstream(yol, std::ios::binary) << metin;
    return yol;
  }
};

TEST_F(YedekTesti, GidisDonus) {
  ASSERT_TRUE(saveTemplate(k, "Kartvizit", {{"mode", "multi"}, {"cols", 3}, {"rows", 4}}));
  ASSERT_TRUE(storePaperSizes(k, {{"Kuşe 35×50", 350, 500, ""}}));
  ASSERT_TRUE(changePreferences(k, {{"isaretBoy", 5}, {"hataRaporu", "evet"}}));
  // The time is in milliseconds. The fixed header key order lets the first 36 characters be
  // compared.
  const std::string metin = makeBackup(k, 1700000000000, "1.0");
  EXPECT_EQ(metin.substr(0, 36), R"({"app":"Kolvex","tur":"yedek","surum)");
  EXPECT_TRUE(metin.ends_with(R"(,"gorseller":{},"isler":[]})"));

  Kutuphane diger{baska.yol() / "veri"};
  auto r = restoreBackup(diger, yaz("y.json", metin), 1);
  ASSERT_TRUE(r) << r.hata();
  EXPECT_EQ(r->durum(), "0 iş, 1 şablon, 1 kâğıt ebadı eklendi; ayarlar yedektekiyle değişti.");
  EXPECT_EQ(readPreferences(diger)["isaretBoy"], 5);
  // hataRaporu was "evet" in the backup but reads "sorulmadi" after restoring.
  EXPECT_EQ(readPreferences(diger)["hataRaporu"], "sorulmadi") << "consent is never taken from a file";
  // A second restore adds no template or paper size whose name is already present, yet the
  // settings are replaced again.
  EXPECT_EQ(restoreBackup(diger, yaz("y.json", metin), 1)->durum(),
            "0 iş, 0 şablon, 0 kâğıt ebadı eklendi; ayarlar yedektekiyle değişti.");
}

TEST_F(YedekTesti, BasliklarVeBozukDosyalar) {
  struct Durum {
    const char* ad;
    std::string metin, ileti;
  };
  // Each bad header or broken body maps to its own message, from a newer backup to a layout file,
  // another program, non-JSON text, a truncated file and a malformed member.
  const Durum durumlar[] = {
      {"yeni", R"({"app":"Kolvex","tur":"yedek","surum":2})", kYedekYeni},
      {"duzen", R"({"app":"Kolvex","version":2,"config":{}})", kYedekDuzenDosyasi},
      {"zembra", R"({"app":"Zembra","tur":"yedek","surum":1})", kYedekDegil},
      {"json degil", "merhaba", kYedekOkunamadi},
      {"yarim", R"({"app":"Kolvex","tur":"yedek","surum":1,"sablonlar":{"a":)", kYedekOkunamadi},
      {"bozuk uye", R"({"app":"Kolvex","tur":"yedek","surum":1,"sablonlar":{"a" 1}})", kYedekOkunamadi},
  };
  for (const Durum& d : durumlar) {
    auto r = restoreBackup(k, yaz("y.json", d.metin), 1);
    ASSERT_FALSE(r) << d.ad;
    EXPECT_EQ(r.hata(), d.ileti) << d.ad;
  }
  // No failed file imported anything.
  EXPECT_TRUE(templates(k).empty());
}

// A crafted backup: a job with a bad id, one without a PDF, one with settings the engine refuses,
// a template with invalid settings, a paper too large, a huge name. Only the sound ones come in.
TEST_F(YedekTesti, KurcalanmisYedekYalnizSaglamlariEkler) {
  const std::string pdf = deneme::saglam_belge(1);
  const std::string b64 = common::base64_yaz(pdf);
  // Builds one job's JSON text with the PDF base64-encoded under "$b64".
  auto isj = [&](const std::string& id, const json& config) {
    return json{{"id", id},
                {"name", "İş " + id},
                {"created", mart(2024)},
                {"source", {{"name", "a.pdf"}, {"pageCount", 1}, {"bytes", {{"$b64", b64}}}}},
                {"config", config}}
        .dump();
  };
  // The four jobs are a climbing id, one without a PDF, one with negative columns, and one sound
  // job. The 5000-character text and "evet" consent test the limits on preferences.
  const std::string metin =
      std::string(R"({"app":"Kolvex","tur":"yedek","surum":1,"tarih":"x","uygulama":null,)") +
      R"("tercihler":{"kunyeKalibi":")" + std::string(5000, 'k') + R"(","hataRaporu":"evet"},)" +
      R"("kagitlar":[{"name":"Dev","width":9000,"height":10},{"name":"İyi","width":100,"height":70}],)" +
      R"("sablonlar":{"Bozuk":{"mode":"uçan"},"Sağlam":{"mode":"multi","cols":2,"rows":2}},)" +
      R"("gorseller":{},"isler":[)" + isj("../../etc", json::object()) + "," +
      R"({"id":"pdfsiz","name":"x","source":{}},)" + isj("gecersiz", {{"mode", "multi"}, {"cols", -3}}) + "," +
      isj("saglam1", {{"mode", "none"}}) + "]}";
  auto r = restoreBackup(k, yaz("y.json", metin), 1);
  ASSERT_TRUE(r) << r.hata();
  // Of the four jobs only "saglam1" comes in. The "Bozuk" template and the 9000 mm paper are
  // refused.
  EXPECT_EQ(r->durum(),
            "1 iş, 1 şablon, 1 kâğıt ebadı eklendi; 3 iş okunamadı (yedekte PDF'i yok ya da bozuk); 1 şablon, 1 kâğıt "
            "ebadı geçersiz olduğu için alınmadı; ayarlar yedektekiyle değişti.");
  auto isler = k.listJobs();
  ASSERT_EQ(isler->size(), 1u);
  EXPECT_EQ((*isler)[0]["id"], "saglam1");
  EXPECT_TRUE(pdf_var("saglam1"));
  // The 5000-character value is cut to 300.
  EXPECT_EQ(readPreferences(k)["kunyeKalibi"].get<std::string>().size(), 300u);
  EXPECT_EQ(readPreferences(k)["hataRaporu"], "sorulmadi");
}

// A job's PDF longer than the long-string bound is decoded from the file in slices.
TEST_F(YedekTesti, UzunPdfDosyadanCozulur) {
  std::string pdf = deneme::saglam_belge(1);
  // A PDF comment line of kUzunMetin characters pushes the encoded bytes past the long-string
  // bound.
  pdf += "\n%" + std::string(kUzunMetin, 'x') + "\n";
  const std::string metin =
      std::string(R"({"app":"Kolvex","tur":"yedek","surum":1,"isler":[)") +
      json{{"id", "uzun"},
           {"name", "Uzun"},
           {"created", mart(2024)},
           {"source", {{"name", "u.pdf"}, {"pageCount", 1}, {"bytes", {{"$b64", common::base64_yaz(pdf)}}}}}}
          .dump() +
      "]}";
  auto r = restoreBackup(k, yaz("y.json", metin), 1);
  ASSERT_TRUE(r) << r.hata();
  EXPECT_EQ(r->is, 1);
  auto boy = store::boyut(k.depo(), "uzun");
  ASSERT_TRUE(boy && *boy);
  // The stored size equals the full length, so the decoded slices were joined whole.
  EXPECT_EQ(**boy, pdf.size());
}

// The fuzzer's seeds and the crashes it found are read through to the end here too.
TEST(YedekOkuma, FuzzTohumlari) {
  for (const char* klasor : {"fuzz/korpus/yedek", "fuzz/cokmeler/yedek"}) {
    std::filesystem::path yol = std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / klasor;
    // Either folder may be absent. Files that do not open are skipped, and results are discarded:
    // the test fails only if reading does not finish.
    if (!std::filesystem::exists(yol)) continue;
    for (const auto& d : std::filesystem::directory_iterator(yol)) {
      auto y = YedekOkuyucu::ac(d.path());
      if (!y) continue;
      for (const char* ad : {"tercihler", "kagitlar", "sablonlar", "gorseller"}) (void)y->uye(ad);
      for (std::size_t i = 0; i < y->is_sayisi(); ++i) (void)y->is(i);
    }
  }
}

}  // namespace
}  // namespace kolvex::workspace
