// The job workflow: adding files separately or merged, a new label job, duplicating and deleting
// jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ortak/qpdf.h"
#include "pdf/kaynak.h"
#include "store/pdf_iletisi.h"
#include "workspace/ekleme.h"
#include "workspace/is_akisi.h"
#include "workspace/is_no.h"
#include "workspace/ortak.h"

namespace kolvex::workspace {
namespace {

using deneme::dosya_yaz;
using Tur = EklenecekDosya::Tur;

class IsAkisi : public KutuphaneTesti {
 protected:
  // Writes the content into the test's data folder and returns its path.
  std::filesystem::path dosya(const std::string& ad, const std::string& icerik) {
    auto yol = veri / ad;
    dosya_yaz(yol, icerik);
    return yol;
  }
  // Counts the entries directly inside the store folder.
  std::size_t depodaki_dosyalar() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(k.depo()), {}));
  }
};

// In separate mode, each usable input becomes its own job in input order. The six inputs are a
// path, a broken PDF, an upload, a stored job, a WebP file and a text file.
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

  // Three jobs come from the path PDF, the upload and the stored job; the broken PDF, WebP and
  // text file give messages instead.
  ASSERT_EQ(sonuc.isler.size(), 3u);
  EXPECT_EQ(sonuc.isler[0]["name"], "Kartvizit.pdf");
  EXPECT_EQ(sonuc.isler[0]["source"]["pageCount"], 2);
  EXPECT_EQ(sonuc.isler[0]["config"]["order"], (json{1, 2}));
  EXPECT_EQ(sonuc.isler[1]["id"], "yuklenen") << "an uploaded file's key becomes its job's id";
  EXPECT_EQ(sonuc.isler[2]["name"], "Katalog.pdf");
  // The stored job is copied into a new job with a new id, and every job gets a distinct number.
  EXPECT_NE(sonuc.isler[2]["id"], "kayitli");
  EXPECT_EQ(sonuc.isler[2]["source"]["pageCount"], 4);
  std::set<std::string> numaralar;
  for (const json& is : sonuc.isler) numaralar.insert(is["no"]);
  EXPECT_EQ(numaralar.size(), 3u);
  // The messages put the two files refused by type first, then the PDF that failed to read,
  // although the broken PDF came earlier in the input.
  EXPECT_EQ(sonuc.iletiler,
            (std::vector<std::string>{
                "resim.webp: bu resim türü eklenemez; PNG, JPEG ya da TIFF olarak kaydedip yeniden ekle.",
                "notlar.txt: PDF, PNG, JPEG ya da TIFF seç.",
                "Bozuk.pdf okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden "
                "kaydedip ekle."}));
  // The store holds the stored job's PDF, the upload and the two new copies. The jobs list is the
  // stored job plus three new ones.
  EXPECT_EQ(depodaki_dosyalar(), 4u) << "the broken file left nothing in the store";
  EXPECT_EQ(k.listJobs()->size(), 4u);

  // The progress count adet is 4, the files that passed the type check, and the last stage is
  // copying. Finished bytes never exceed the total at any step.
  ASSERT_FALSE(adimlar.empty());
  EXPECT_EQ(adimlar.front().asama, "kaydediliyor");
  EXPECT_EQ(adimlar.front().metin, "Kartvizit.pdf okunuyor…");
  EXPECT_EQ(adimlar.back().asama, "kopyalaniyor");
  EXPECT_EQ(adimlar.back().sira, 4u);
  EXPECT_EQ(adimlar.back().adet, 4u);
  for (const auto& a : adimlar) EXPECT_LE(a.bitenBayt, a.toplamBayt);
}

// A file that is encrypted but opens without a password becomes a job, and its message carries
// kSifreliIsNotu. A file that needs a password gives its own message and no job.
TEST_F(IsAkisi, SifreliPdfParolasizAcilirsaNotlaIsOlur) {
  const std::filesystem::path dosyalar = std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / "tests/pdf/dosyalar";
  std::vector<EklenecekDosya> eklenen = {
      {Tur::Yol, "Kısıtlı.pdf", dosyalar / "sifreli_aes_128.pdf", {}, {}},
      {Tur::Yol, "Parolalı.pdf", dosyalar / "sifreli_parolali.pdf", {}, {}},
  };
  auto sonuc = addFiles(k, eklenen, EklemeKipi::Ayri, {});
  ASSERT_EQ(sonuc.isler.size(), 1u);
  EXPECT_EQ(sonuc.isler[0]["source"]["pageCount"], 2);
  EXPECT_EQ(sonuc.iletiler,
            (std::vector<std::string>{
                std::string("Kısıtlı.pdf: ") + store::kSifreliIsNotu,
                "Parolalı.pdf korumalı (şifreli). Acrobat'ta Dosya → Özellikler → Güvenlik'ten korumayı kaldırıp ya "
                "da \"PDF olarak yazdır\" ile yeniden kaydedip ekle."}));
}

// Two PDFs with no mode chosen return a question and no jobs, and the upload stays in the store
// for the answer. A single file needs no question.
TEST_F(IsAkisi, BirdenCokPdfKipsizSorulur) {
  pdf_koy("y1");
  std::vector<EklenecekDosya> dosyalar = {{Tur::Depoda, "a.pdf", {}, "y1", {}},
                                          {Tur::Yol, "b.pdf", dosya("b.pdf", "x"), {}, {}}};
  auto sonuc = addFiles(k, dosyalar, EklemeKipi::Sorulmadi, {});
  EXPECT_TRUE(sonuc.soru);
  EXPECT_TRUE(sonuc.isler.empty());
  EXPECT_TRUE(pdf_var("y1")) << "kept for the answer";
  auto tek = addFiles(k, {dosyalar[0]}, EklemeKipi::Sorulmadi, {});
  EXPECT_FALSE(tek.soru);
  EXPECT_EQ(tek.isler.size(), 1u);
}

// Two layers, the first off in the default configuration; pages of 100 and 200 pt width.
std::string katmanli_pdf() {
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D << /OFF [5 0 R] >> >> >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>");
  y.nesne(3,
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << /Properties << /G 5 0 R /A 6 0 R >> >> "
          "/Contents 7 0 R >>");
  y.nesne(4, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>");
  y.nesne(5, "<< /Type /OCG /Name (Gizli) >>");
  y.nesne(6, "<< /Type /OCG /Name (Acik) >>");
  y.akis(7, "", "/OC /G BDC 0 0 10 10 re f EMC");
  y.xref("/Root 1 0 R");
  return y.metin;
}

// Everything off but what /ON names; one page of 300 pt width.
std::string taban_kapali_pdf() {
  deneme::PdfYapici y;
  y.nesne(
      1,
      "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [4 0 R 5 0 R] /D << /BaseState /OFF /ON [5 0 R] >> >> >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(
      3,
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 100] /Resources << /Properties << /T 4 0 R /U 5 0 R >> >> >>");
  y.nesne(4, "<< /Type /OCG /Name (Taban) >>");
  y.nesne(5, "<< /Type /OCG /Name (Ustte) >>");
  y.xref("/Root 1 0 R");
  return y.metin;
}

// The names of the groups in the merged file's /OCProperties /D entry `anahtar`, and whether each
// carries the off mark.
std::vector<std::string> gruplar(pdf::Kaynak& k, const char* anahtar) {
  auto katalog = k.nesne(*k.kok());
  const pdf::Deger* oc = pdf::al(*katalog->sozluk(), "OCProperties");
  const pdf::Deger* liste = pdf::al(*pdf::al(*oc->sozluk(), "D")->sozluk(), anahtar);
  std::vector<std::string> adlar;
  for (const auto& o : *liste->dizi()) {
    auto g = k.nesne(o.deger.ref()->no);
    std::string ad = g->ham.substr(g->ham.find('(') + 1);
    ad = ad.substr(0, ad.find(')'));
    adlar.push_back(ad + (g->ham.find("/KolvexKapali true") != std::string::npos ? " kapalı" : ""));
  }
  std::sort(adlar.begin(), adlar.end());
  return adlar;
}

// Merging gives 2 + 1 + 2 = 5 pages in input order. ".pdf" is added to the given name.
TEST_F(IsAkisi, BirlestirilenPdflerSiraylaTekIsOlur) {
  is_koy("kayitli", "Katalog.pdf", mart(2026), 2);  // pages inherit 612 × 792 from their tree
  std::string yuklenen = taban_kapali_pdf();
  ASSERT_TRUE(store::parca_yaz(k.depo(), "yuklenen", 0, yuklenen, std::nullopt, std::nullopt));
  ASSERT_TRUE(store::bitir(k.depo(), "yuklenen", yuklenen.size()));
  std::vector<EklenecekDosya> dosyalar = {
      {Tur::Yol, "Katmanlı.pdf", dosya("katmanli.pdf", katmanli_pdf()), {}, {}},
      {Tur::Depoda, "Taban.pdf", {}, "yuklenen", "application/pdf"},
      {Tur::Is, "Katalog.pdf", {}, "kayitli", {}},
  };
  std::vector<EklemeIlerlemesi> adimlar;
  auto sonuc = addFiles(
      k, dosyalar, EklemeKipi::Birlestir, [&](const EklemeIlerlemesi& i) { adimlar.push_back(i); }, "Birleşik");

  ASSERT_EQ(sonuc.isler.size(), 1u) << (sonuc.iletiler.empty() ? "" : sonuc.iletiler[0]);
  EXPECT_TRUE(sonuc.iletiler.empty());
  const json& is = sonuc.isler[0];
  EXPECT_EQ(is["name"], "Birleşik.pdf");
  EXPECT_EQ(is["source"]["pageCount"], 5);
  EXPECT_EQ(is["config"]["order"], (json{1, 2, 3, 4, 5}));
  // The upload is removed, and the stored job keeps its PDF.
  EXPECT_FALSE(pdf_var("yuklenen")) << "the upload was only the merge's input";
  EXPECT_TRUE(pdf_var("kayitli")) << "a stored job keeps its PDF";
  EXPECT_EQ(k.listJobs()->size(), 2u);

  auto yol = store::kaynak_yolu(k.depo(), is["id"].get<std::string>());
  ASSERT_TRUE(yol);
  auto pdf = pdf::Kaynak::dosyadan(*yol);
  ASSERT_TRUE(pdf);
  EXPECT_FALSE(pdf->yeniden_kuruldu());
  auto sayfalar = pdf->sayfalar();
  ASSERT_TRUE(sayfalar);
  std::vector<double> genislikler;
  for (const pdf::Sayfa& s : *sayfalar) {
    auto n = pdf->nesne(s.ref.no);
    // Each merged page must carry its inherited attributes itself, which is how the stored job's
    // pages report 612 from their tree.
    EXPECT_TRUE(s.miras.empty()) << "inherited attributes belong on the merged page itself";
    genislikler.push_back(*(*pdf::al(*n->sozluk(), "MediaBox")->dizi())[2].deger.sayi());
  }
  EXPECT_EQ(genislikler, (std::vector<double>{100, 200, 300, 612, 612}));
  // Taban is marked off although its file only had BaseState /OFF, so the merge lists each
  // source's off groups explicitly.
  EXPECT_EQ(gruplar(*pdf, "OFF"), (std::vector<std::string>{"Gizli kapalı", "Taban kapalı"}));
  EXPECT_EQ(gruplar(*pdf, "ON"), (std::vector<std::string>{"Acik", "Ustte"}));
  std::ifstream girdi(*yol, std::ios::binary);
  // The merged file is checked with qpdf and must come back clean.
  std::string q = deneme::qpdf_denetle({std::istreambuf_iterator<char>(girdi), {}});
  EXPECT_TRUE(deneme::qpdf_temiz_mi(q)) << q;

  // Per-file messages count i / n, then the file is written to disk, and reading the merged file
  // comes last.
  std::vector<std::string> metinler;
  for (const auto& a : adimlar) metinler.push_back(a.asama + " " + a.metin);
  EXPECT_EQ(metinler.front(), "birlestiriliyor 1 / 3: Katmanlı.pdf birleştiriliyor…");
  EXPECT_NE(std::find(metinler.begin(), metinler.end(), "birlestiriliyor 3 / 3: Katalog.pdf birleştiriliyor…"),
            metinler.end());
  EXPECT_NE(std::find(metinler.begin(), metinler.end(), "birlestiriliyor Birleşik.pdf diske yazılıyor…"),
            metinler.end());
  EXPECT_EQ(metinler.back(), "okunuyor Birleşik.pdf okunuyor…");
  for (const auto& a : adimlar) EXPECT_LE(a.bitenBayt, a.toplamBayt);
}

// One unreadable PDF stops the merge with a single prefixed message. The store is left empty, so
// the upload is removed as well.
TEST_F(IsAkisi, BozukPdfBirlestirmeyiDurdururVeGeriyeBirSeyBirakmaz) {
  pdf_koy("yuklenen", 1);
  std::vector<EklenecekDosya> dosyalar = {
      {Tur::Depoda, "İlk.pdf", {}, "yuklenen", "application/pdf"},
      {Tur::Yol, "Bozuk.pdf", dosya("bozuk.pdf", "%PDF-1.7 yarım"), {}, {}},
  };
  auto sonuc = addFiles(k, dosyalar, EklemeKipi::Birlestir, {});
  EXPECT_TRUE(sonuc.isler.empty());
  EXPECT_EQ(sonuc.iletiler,
            (std::vector<std::string>{"Birleştirme yapılamadı: Bozuk.pdf okunamadı: dosya bozuk ya da yarım "
                                      "inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip ekle."}));
  EXPECT_EQ(depodaki_dosyalar(), 0u) << "no merged file, no partial file, no upload left";
  EXPECT_TRUE(k.listJobs()->empty());
}

// The new job takes its sheet width from the cokTabaka preference and holds a PDF with no pages.
TEST_F(IsAkisi, YeniEtiketIsi) {
  ASSERT_TRUE(k.deger_yaz("kolvex-preferences", {{"cokTabaka", {{"w", 330}, {"h", 480}}}}));
  auto is = createLabelJob(k);
  ASSERT_TRUE(is) << is.hata();
  EXPECT_EQ((*is)["name"], "Yeni etiket işi");
  EXPECT_EQ((*is)["source"]["pageCount"], 0);
  EXPECT_EQ((*is)["config"]["etiketIsi"], true);
  EXPECT_EQ((*is)["config"]["sw"], 330);
  EXPECT_TRUE(is_no_gecerli((*is)["no"].get<std::string>()));
  auto pdf = pdf::Kaynak::dosyadan(*store::kaynak_yolu(k.depo(), (*is)["id"].get<std::string>()));
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(pdf->sayfalar()->empty());
  EXPECT_FALSE(pdf->yeniden_kuruldu()) << "a sound file, not one the reader had to rebuild";
}

// The original has a delivery time, customer info, one image and a two-step history, so the copy
// shows what is carried over and what is dropped.
TEST_F(IsAkisi, CogaltmaVeSilme) {
  json a = is_koy("a", "Broşür.pdf", mart(2026));
  a["teslimEdildi"] = mart(2026) + 50;
  a["info"] = {{"customer", "Ayşe"}};
  ASSERT_TRUE(k.saveJobRecordOnly(a, mart(2026) + 100, std::nullopt));
  ASSERT_TRUE(k.putJobImages("a", {{"logo", "logo.png", "png", "P"}}));
  ASSERT_TRUE(k.gecmis_yaz("a", {{Adim::yap({{"cols", 1}}), Adim::yap({{"cols", 2}})}, 1}));

  // Asking for "a" twice makes two copies. The unknown id gives one message and does not stop the
  // others.
  auto c = duplicateJobs(k, {"a", "a", "yok"});
  ASSERT_EQ(c.kopyalar.size(), 2u);
  const json& kopya = c.kopyalar[0].second;
  EXPECT_EQ(c.kopyalar[0].first, "a");
  // The copy marker goes before the extension and is numbered from the second copy. The copy's
  // updated time is one past the original's, customer info and images are kept, and the delivery
  // time is dropped.
  EXPECT_EQ(kopya["name"], "Broşür (kopya).pdf");
  EXPECT_EQ(c.kopyalar[1].second["name"], "Broşür (kopya 2).pdf");
  EXPECT_EQ(kopya["no"], "2026-0002");
  EXPECT_EQ(kopya["updated"], mart(2026) + 101);
  EXPECT_EQ(kopya["info"]["customer"], "Ayşe");
  EXPECT_FALSE(kopya.contains("teslimEdildi"));
  EXPECT_EQ(k.jobImages(kopya["id"].get<std::string>(), Baytlar::Hayir)->size(), 1u);
  EXPECT_EQ(c.iletiler, (std::vector<std::string>{"İş çoğaltılamadı: İşin kaydı bulunamadı."}));
  EXPECT_EQ(c.bildirim, "2 iş çoğaltıldı; kopyalar seçili.");

  // Deleting removes the job's PDF, images and history, and the two copies remain.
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
}  // namespace kolvex::workspace
