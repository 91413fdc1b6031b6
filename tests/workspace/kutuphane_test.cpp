// The job library's operations on a real database and a real store folder.
#include <gtest/gtest.h>

#include <chrono>

#include "workspace/kayit.h"
#include "workspace/ortak.h"

namespace kolvex::workspace {
namespace {

using deneme::dosya_yaz;

// Gathers each job's "id" in list order, so an order can be compared with one vector.
std::vector<std::string> kimlikler(const std::vector<json>& isler) {
  std::vector<std::string> s;
  for (const json& is : isler) s.push_back(is["id"]);
  return s;
}

TEST_F(KutuphaneTesti, ListeEnYeniDegisiklikOnceVeHafifKayitlarinSonuGorunur) {
  json a = is_koy("a", "A.pdf", mart(2026));
  is_koy("b", "B.pdf", mart(2026) + 1000);
  // The first job created in 2026 gets number 2026-0001; a later job gets 2026-0002 (see
  // KopyalamaVeNerede).
  EXPECT_EQ(a["no"], "2026-0001");

  // Five changes of settings while the PDF is not in memory: light records only.
  json degisen = a;
  // `surum` is the revision each save is based on. Every successful save returns the new one,
  // which must be passed to the next save; an older base is treated as another window's stale
  // copy.
  std::int64_t surum = a["surum"];
  for (int i = 1; i <= 5; ++i) {
    degisen["config"]["cols"] = i;
    // The change times are mart(2026) + 5001 to + 5005, so the listing must report + 5005.
    auto y = k.saveJobRecordOnly(degisen, mart(2026) + 5000 + i, surum);
    ASSERT_TRUE(y) << y.hata();
    ASSERT_FALSE(y->cakisan);
    surum = y->surum;
  }
  // A new library on the same folder, so the list is read back from the database and not kept from
  // the first object.
  Kutuphane yeniden(veri.yol());  // the next start
  auto liste = yeniden.listJobs();
  ASSERT_TRUE(liste) << liste.hata();
  // "a" comes before "b" even though "b" was created later. Its last change (+5005) is newer than
  // b's (+1000).
  EXPECT_EQ(kimlikler(*liste), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ((*liste)[0]["config"]["cols"], 5);
  EXPECT_EQ((*liste)[0]["updated"], mart(2026) + 5005);
  EXPECT_EQ((*liste)[0]["source"]["diskte"], true);
  EXPECT_EQ((*liste)[0]["surum"], surum);
  EXPECT_EQ((*liste)[0]["pinned"], false);

  // The full record was never rewritten: it still has the first settings; read, it has the last.
  auto saklanan = yeniden.vt().islem(Veritabani::Tur::Okuma, [](sqlite3* db) {
    Ifade s(db, "SELECT kayit FROM jobs WHERE id = 'a'");
    s.adim();
    return json::parse(s.metin(0));
  });
  ASSERT_TRUE(saklanan);
  EXPECT_FALSE((*saklanan)["config"].contains("cols"));
  auto tam = yeniden.readJobRecord({{"id", "a"}, {"name", "A.pdf"}}, false);
  ASSERT_TRUE(tam) << tam.hata();
  EXPECT_EQ((*tam)["config"]["cols"], 5);
}

TEST_F(KutuphaneTesti, KaydetmeHatalari) {
  json is = {{"id", "yok"}, {"name", "Yok.pdf"}, {"source", {{"pageCount", 1}}}};
  // Both full saves refuse a job whose PDF is not in the store. A record-only save instead needs
  // an existing record, so it reports the record missing.
  EXPECT_EQ(k.saveJob(is, 1, std::nullopt).hata(), "İşin PDF’i depoda değil.");
  EXPECT_EQ(k.saveNewJob({{"id", "yok"}}, 1).hata(), "İşin PDF’i depoda değil.");
  EXPECT_EQ(k.saveJobRecordOnly(is, 1, std::nullopt).hata(), "“Yok.pdf” işinin kaydı bulunamadı.");
  // Each id is refused: one climbs out of its folder, one has an upper-case letter, one carries an
  // SQL quote.
  for (const char* kotu : {"../a", "A", "a'; DROP TABLE jobs; --"}) {
    is["id"] = kotu;
    EXPECT_EQ(k.saveJob(is, 1, std::nullopt).hata(), "Geçersiz iş kimliği.") << kotu;
  }
  // No file named "a" appears in the data folder, so the "../a" id reached no path.
  EXPECT_FALSE(std::filesystem::exists(veri / "a"));
}

TEST_F(KutuphaneTesti, BaskaPencereninYeniKaydiSessizceEzilmez) {
  json is = is_koy("a", "A.pdf", mart(2026));
  // `temel` is the revision both windows start from; the first window's save moves the stored
  // revision past it.
  std::int64_t temel = is["surum"];
  json ikinci = is;  // the second window's copy
  is["config"]["cols"] = 3;
  auto ilk = k.saveJobRecordOnly(is, mart(2026) + 10, temel);
  ASSERT_TRUE(ilk);
  ASSERT_FALSE(ilk->cakisan);

  ikinci["config"]["cols"] = 7;
  // The light save and the full save both compare their base with the stored revision. On a stale
  // base they succeed without writing, `cakisan` holds the stored newer record, and `surum` holds
  // its revision.
  for (bool tam : {false, true}) {
    auto y = tam ? k.saveJob(ikinci, mart(2026) + 20, temel) : k.saveJobRecordOnly(ikinci, mart(2026) + 20, temel);
    ASSERT_TRUE(y) << y.hata();
    ASSERT_TRUE(y->cakisan) << "the second window's stale copy must not overwrite";
    EXPECT_EQ((*y->cakisan)["config"]["cols"], 3);
    // The current revision is returned so the caller can save on top of it.
    EXPECT_EQ(y->surum, ilk->surum);
    EXPECT_EQ(y->ileti,
              "“A.pdf” başka bir Kolvex penceresinde daha yeni kaydedilmiş; bu penceredeki değişiklik kaydedilmedi. "
              "Kayıtlı hâlini açabilir ya da bu penceredekini yine de kaydedebilirsin.");
  }
  // Saving it anyway, or on top of the newer revision, writes.
  auto zorla = k.saveJob(ikinci, mart(2026) + 30, std::nullopt);
  ASSERT_TRUE(zorla);
  EXPECT_FALSE(zorla->cakisan);
  EXPECT_EQ((*k.listJobs())[0]["config"]["cols"], 7);

  // A job deleted in the other window is not brought back by a save.
  ASSERT_TRUE(k.removeJob("a"));
  // Even with the current revision, a record-only save of a removed job reports it missing instead
  // of creating it again.
  EXPECT_EQ(k.saveJobRecordOnly(ikinci, mart(2026) + 40, zorla->surum).hata(), "“A.pdf” işinin kaydı bulunamadı.");
  EXPECT_TRUE(k.listJobs()->empty());
}

TEST_F(KutuphaneTesti, YuklemeBirlestirirVePdfiDenetler) {
  json is = is_koy("a", "A.pdf", mart(2026));
  is["name"] = "Eski ad.pdf";
  // With false, the stored record's fields win over this older copy. With true, the passed copy
  // wins, except "no".
  is["updated"] = 5;  // older than the stored record: the record stands
  auto eski = k.loadJobPdf(is, false);
  ASSERT_TRUE(eski) << eski.hata();
  EXPECT_EQ((*eski)["name"], "A.pdf");
  auto taze = k.loadJobPdf(is, true);  // the page's copy wins
  ASSERT_TRUE(taze);
  EXPECT_EQ((*taze)["name"], "Eski ad.pdf");
  EXPECT_EQ((*taze)["no"], "2026-0001") << "the number is the stored one";

  // Deleting the stored file makes loading fail with kDiskteYok, while the record alone can still
  // be read.
  std::filesystem::remove(*store::dosya_yolu(k.depo(), "a"));
  EXPECT_EQ(k.loadJobPdf(is, false).hata(), store::kDiskteYok);
  EXPECT_TRUE(k.readJobRecord(is, false)) << "reading the record needs no PDF";
  EXPECT_EQ(k.readJobRecord({{"id", "b"}, {"name", "B.pdf"}}, false).hata(), "“B.pdf” işinin kaydı bulunamadı.");
}

TEST_F(KutuphaneTesti, EskiKurallarlaOkunmusGeometrilerYenidenOkunur) {
  json is = is_koy("a", "A.pdf", mart(2026), 3);
  // A geometry version of 2 marks the page geometries as read under older rules. Loading reads
  // them again for all 3 pages, keeps the thumbnails and saves the current version.
  is["source"]["geometriSurumu"] = 2;
  is["source"]["thumbnails"] = {"k1"};
  ASSERT_TRUE(k.saveJob(is, mart(2026) + 1, std::nullopt));
  auto acilan = k.loadJobPdf(is, false);
  ASSERT_TRUE(acilan) << acilan.hata();
  EXPECT_EQ((*acilan)["source"]["geometriSurumu"], imposition::kGeometriSurumu);
  EXPECT_EQ((*acilan)["source"]["pageGeometries"].size(), 3u);
  EXPECT_EQ((*acilan)["source"]["thumbnails"], json{"k1"});
  EXPECT_EQ((*k.listJobs())[0]["source"]["geometriSurumu"], imposition::kGeometriSurumu) << "and kept";
}

TEST_F(KutuphaneTesti, KopyalamaVeNerede) {
  is_koy("a", "A.pdf", mart(2026));
  // The copy's source record is taken from the stored job "a".
  json yeni = {
      {"id", "b"}, {"name", "A (kopya).pdf"}, {"created", mart(2026) + 9}, {"source", (*k.isi_oku("a"))["source"]}};
  auto kopya = k.copyJob("a", yeni, mart(2026) + 9);
  ASSERT_TRUE(kopya) << kopya.hata();
  // The copy is a new job, so it takes the next number of the year.
  EXPECT_EQ((*kopya)["no"], "2026-0002");
  // The copied bytes equal the two-page PDF that is_koy stored for "a".
  EXPECT_EQ(deneme::dosya_oku(*store::dosya_yolu(k.depo(), "b")), deneme::saglam_belge(2));
  EXPECT_EQ(*k.whereIsPdf("b"), "disk");
  // An unknown id gives success with no location, not an error. Copying from it fails, and no PDF
  // is stored for "d".
  EXPECT_EQ(*k.whereIsPdf("c"), std::nullopt);
  EXPECT_EQ(k.copyJob("c", {{"id", "d"}}, 1).hata(), store::kDiskteYok);
  EXPECT_FALSE(pdf_var("d"));
}

TEST_F(KutuphaneTesti, SilinemeyenPdfSonrakiAcilistaSilinir) {
  is_koy("a", "A.pdf", mart(2026));
  // A PDF that cannot be removed now (here: a folder with something in it stands in its place).
  auto yol = *store::dosya_yolu(k.depo(), "a");
  // A non-empty folder in the file's place makes deleting it fail. removeJob still succeeds and
  // the job leaves the list, but the path stays.
  std::filesystem::remove(yol);
  std::filesystem::create_directory(yol);
  dosya_yaz(yol / "x", "x");
  ASSERT_TRUE(k.removeJob("a"));
  EXPECT_TRUE(k.listJobs()->empty());
  EXPECT_TRUE(std::filesystem::exists(yol));

  std::filesystem::remove_all(yol);
  // A plain file again, so the next cleanup can delete it.
  dosya_yaz(yol, "%PDF");  // removable again
  // Files no job has are left alone, however old: only a removal's record says a file may go.
  auto eski = *store::dosya_yolu(k.depo(), "eski");
  // Two days old, with no job and no removal record; its age alone must not get it deleted.
  dosya_yaz(eski, "%PDF");
  std::filesystem::last_write_time(eski, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
  is_koy("kalan", "Kalan.pdf", mart(2026));

  // A fresh library's cleanup deletes only the path an earlier removal left behind.
  Kutuphane(veri.yol()).yetim_pdfleri_temizle();
  EXPECT_FALSE(std::filesystem::exists(yol));
  EXPECT_TRUE(pdf_var("eski"));
  EXPECT_TRUE(pdf_var("kalan"));
}

TEST_F(KutuphaneTesti, GorsellerGecmisVeDegerler) {
  // The length 6 is given because the bytes hold a '\0', which would end a C string.
  ASSERT_TRUE(k.putJobImages(
      "a", {{"logo", "logo.png", "png", std::string("\x89PNG\0\1", 6)}, {"imza", "imza.jpg", "jpeg", "J"}}));
  ASSERT_TRUE(k.putJobImages("b", {{"logo", "b.png", "png", "B"}}));
  auto g = k.jobImages("a", Baytlar::Evet);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->size(), 2u);
  // Index 1 is "logo" although it was put first.
  EXPECT_EQ((*g)[1].key, "logo");
  EXPECT_EQ((*g)[1].bytes, std::string("\x89PNG\0\1", 6));
  EXPECT_EQ((*g)[1].boyut, 6u);
  // With Baytlar::Hayir the entries come without their bytes.
  EXPECT_EQ((*k.jobImages("a", Baytlar::Hayir))[1].bytes, "");
  EXPECT_EQ(**k.jobImage("a", "imza"), "J");
  // Copies both of a's images to "c". Removing a's images afterwards leaves b's and c's in place.
  ASSERT_TRUE(k.gorselleri_kopyala("a", "c"));
  EXPECT_EQ(k.jobImages("c", Baytlar::Hayir)->size(), 2u);
  ASSERT_TRUE(k.removeJobImages("a"));
  EXPECT_TRUE(k.jobImages("a", Baytlar::Hayir)->empty());
  EXPECT_EQ(k.jobImages("b", Baytlar::Hayir)->size(), 1u);

  ASSERT_TRUE(k.deger_yaz("kolvex-isler-sira", "teslim"));
  EXPECT_EQ(**k.deger_oku("kolvex-isler-sira"), "teslim");
  EXPECT_FALSE(*k.deger_oku("kolvex-isler-gorunum"));
  ASSERT_TRUE(k.deger_sil("kolvex-isler-sira"));
  EXPECT_FALSE(*k.deger_oku("kolvex-isler-sira"));
  // Refused keys: one without the "kolvex-" prefix, an empty rest, an upper-case letter, a double
  // dash, a quote, another prefix.
  for (const char* kotu : {"isler-sira", "kolvex-", "kolvex-Buyuk", "kolvex-a--b", "kolvex-a'b", "zembra-jobs"})
    EXPECT_EQ(k.deger_yaz(kotu, 1).hata(), "Geçersiz kayıt anahtarı.") << kotu;
  json derin = json::array();
  // Wraps the array 600 times, past the 512-level limit named in the error; the failed write
  // leaves the key unset.
  for (int i = 0; i < 600; ++i) derin = json::array({derin});
  EXPECT_EQ(k.deger_yaz("kolvex-a", derin).hata(), "Değer kaydedilemedi: veri 512 düzeyden derin iç içe geçmiş.");
  EXPECT_FALSE(*k.deger_oku("kolvex-a"));
}

TEST(KayitBirlestirme, KaynaktaOlmayanSayfalarListedenCikar) {
  struct Durum {
    json sira;
    json onSayfa;
    json beklenenSira;
    json beklenenOn;
  } durumlar[] = {
      {{1, 12, 3, nullptr, 11}, 4, {1, 3}, 2},
      {{12, nullptr, 11}, nullptr, {1}, 1},
      {{1, 2, nullptr}, 3, {1, 2, nullptr}, 3},  // nothing beyond the page count: untouched
  };
  for (const auto& d : durumlar) {
    // With pageCount 10, the first row loses 12, 11 and the null, leaving {1, 3}, and frontPage 4
    // becomes 2. A list with no page left becomes {1} with frontPage 1. The third row has nothing
    // past 10, so it keeps its null.
    json tam = {{"created", 1}, {"source", {{"pageCount", 10}}}, {"config", {{"order", d.sira}}}};
    if (!d.onSayfa.is_null()) tam["config"]["frontPage"] = d.onSayfa;
    json sonuc = kayitlari_birlestir(tam, nullptr);
    EXPECT_EQ(sonuc["config"]["order"], d.beklenenSira) << d.sira;
    EXPECT_EQ(sonuc["config"].value("frontPage", json()), d.beklenenOn) << d.sira;
  }
  // A light record replaces every field but the source when it is not older.
  json tam = {{"updated", 10}, {"name", "eski"}, {"source", {{"pageCount", 2}}}};
  // The light record has the same update time (10) as the full one, so its name is used. The
  // source still comes from the full record, so pageCount stays 2 despite the light record's 9.
  json hafif = {{"updated", 10}, {"name", "yeni"}, {"kaynak", {{"pageCount", 9}}}, {"source", {{"pageCount", 9}}}};
  EXPECT_EQ(kayitlari_birlestir(tam, &hafif)["name"], "yeni");
  EXPECT_EQ(kayitlari_birlestir(tam, &hafif)["source"]["pageCount"], 2);
  // One unit older than the full record, so the full record's name stands.
  hafif["updated"] = 9;
  EXPECT_EQ(kayitlari_birlestir(tam, &hafif)["name"], "eski");
}

TEST(EskiIsler, SabitVeAcikIslerHicDonmez) {
  // `gun` is one day in milliseconds; `simdi` is day 1000.
  std::int64_t gun = 86400000, simdi = 1000 * gun;
  std::vector<json> isler = {
      {{"id", "eski"}, {"created", simdi - 400 * gun}},
      {{"id", "sabit"}, {"created", simdi - 400 * gun}, {"pinned", true}},
      {{"id", "acik"}, {"created", simdi - 400 * gun}},
      {{"id", "yeni-dokunulan"}, {"created", simdi - 400 * gun}, {"updated", simdi - 10 * gun}},
      {{"id", "sinirda"}, {"created", simdi - 90 * gun}},
  };
  // With a 90-day limit only "eski" is old. "sabit" is pinned and "acik" is open. "yeni-dokunulan"
  // counts from its change 10 days ago, and "sinirda", at exactly 90 days, is not older.
  EXPECT_EQ(kimlikler(oldJobs(isler, 90, {"acik"}, simdi)), (std::vector<std::string>{"eski"}));
  struct {
    std::uint64_t bayt;
    const char* yazi;
  } boyutlar[] = {{0, "0 KB"},           {1, "1 KB"},       {1536, "2 KB"},
                  {1048575, "1.024 KB"}, {1048576, "1 MB"}, {13107200, "12,5 MB"}};
  // Sizes under 1 MiB round up to whole KB, so 1 byte shows 1 KB and 1,048,575 bytes shows 1.024
  // KB with a dot grouping. 13,107,200 bytes is 12.5 MiB and shows with a decimal comma.
  for (const auto& b : boyutlar) EXPECT_EQ(saklama_boyutu(b.bayt), b.yazi) << b.bayt;
}

}  // namespace
}  // namespace kolvex::workspace
