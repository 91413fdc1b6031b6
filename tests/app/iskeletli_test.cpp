// The skeleton commands through the real program: skeletons of stored sources, fills in memory,
// and export sessions saved to each kind of target or stored as a job source, with what each
// leaves on disk.
#include <gtest/gtest.h>

#include "ortak/pdf_yapici.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

namespace fs = std::filesystem;
using deneme::dosya_oku;
using deneme::dosya_yaz;
using deneme::Program;
using nlohmann::json;

// Its length matches the 70000 in each skeleton's `/KVIskelet` entry, and the tests search for
// these exact bytes to tell a filled file from a skeleton.
const std::string kResim(70000, 'r');

// A stored source whose object 4 is a 70,000-byte image.
std::string kaynak_pdf() {
  deneme::PdfYapici y = deneme::basit_belge();
  // Object 4 is a stream whose dictionary describes an image and whose data is `kResim`.
  y.akis(4, "/Subtype /Image /Width 350 /Height 200 /BitsPerComponent 8", kResim);
  // The trailer points its root at object 1.
  y.xref("/Root 1 0 R");
  return y.metin;
}

// A composed file whose image names object `nesne` of source `kaynak`.
std::string bilesik(int kaynak = 0, int nesne = 4) {
  deneme::PdfYapici y = deneme::basit_belge();
  // The image dictionary carries the source number, the object number and the byte count, and its
  // data is only a placeholder line. For example, `bilesik(1)` gives `/KVIskelet [1 4 70000]` with
  // data `%KVISKELET 1 4\n`.
  const std::string ks = std::to_string(kaynak), ns = std::to_string(nesne);
  y.akis(4, "/Subtype /Image /Width 350 /Height 200 /BitsPerComponent 8 /KVIskelet [" + ks + " " + ns + " 70000]",
         "%KVISKELET " + ks + " " + ns + "\n");
  y.xref("/Root 1 0 R");
  return y.metin;
}

class Iskeletli : public deneme::ProgramTesti {
 protected:
  // The folder the scripted save and folder dialogs point into.
  fs::path disari = klasor / "disari";
  // The place where export sessions are kept; `iskeletli_bos` checks that it is empty.
  fs::path iskeletli = veri / "iskeletli";

  void SetUp() override { fs::create_directories(disari); }

  // Writes the whole PDF at offset 0 in one raw request, whose reply must be the byte count, then
  // finishes the upload with the same size, whose reply must be null.
  static void kaynak_yukle(const Program& p, const std::string& kimlik, const std::string& pdf) {
    ASSERT_EQ(p.ham_komut("kaynak_yaz", pdf, "x-kimlik: " + kimlik + "\r\nx-konum: 0\r\n").json(), pdf.size());
    ASSERT_EQ(p.komut("kaynak_bitir", {{"kimlik", kimlik}, {"boyut", pdf.size()}}).json(), nullptr);
  }

  // A session for `amac` that received `govde` (nothing when empty); its id.
  static std::string oturum(const Program& p, const std::string& amac, const std::string& govde) {
    // The session has one source, `is`, so source number 0 in a skeleton refers to it.
    std::string kimlik = p.komut("iskeletli_basla", {{"kaynaklar", {"is"}}, {"amac", amac}}).json();
    // An empty `govde` sends no part at all, which leaves the session with nothing to save.
    if (!govde.empty()) p.ham_komut("iskeletli_parca", govde, "x-oturum: " + kimlik + "\r\nx-konum: 0\r\n");
    return kimlik;
  }

  // Nothing of any session is left: no session file, no work folder.
  void iskeletli_bos() const {
    // Any entry fails the test and prints its path.
    for (const auto& e : fs::directory_iterator(iskeletli)) ADD_FAILURE() << e.path();
  }
};

TEST_F(Iskeletli, KaynakIskeleti) {
  auto p = baslat();
  kaynak_yukle(p, "is", kaynak_pdf());
  kaynak_yukle(p, "bozuk", "PDF değil");
  // Number 63 is accepted and written into the skeleton, while 64 is refused further down.
  auto iskelet = p.komut("kaynak_iskeleti", {{"kimlik", "is"}, {"kaynakNo", 63}});
  EXPECT_NE(iskelet.basliklar.find("application/octet-stream"), std::string::npos);
  // The image's header keeps its numbers and size, but its data becomes the placeholder line.
  EXPECT_NE(iskelet.govde.find("/KVIskelet [63 4 70000]>>\nstream\n%KVISKELET 63 4\n"), std::string::npos);
  EXPECT_EQ(iskelet.govde.find(kResim), std::string::npos);
  // Without `kaynakNo`, the skeleton names source 0.
  EXPECT_NE(p.komut("kaynak_iskeleti", {{"kimlik", "is"}}).govde.find("%KVISKELET 0 4\n"), std::string::npos);

  EXPECT_EQ(hata(p.komut("kaynak_iskeleti", {{"kimlik", "is"}, {"kaynakNo", 64}})), "Geçersiz kaynak sırası.");
  EXPECT_EQ(hata(p.komut("kaynak_iskeleti", {{"kimlik", "yok"}})),
            "Bu işin PDF'i diskte bulunamadı. İşi silip PDF'i yeniden ekle.");
  EXPECT_EQ(hata(p.komut("kaynak_iskeleti", {{"kimlik", "bozuk"}})),
            "PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip "
            "ekle. (Ayrıntı: PDF başlığı yok)");
}

TEST_F(Iskeletli, BellekteDoldurma) {
  auto p = baslat();
  kaynak_yukle(p, "is", kaynak_pdf());
  auto doldur = [&](const std::string& govde, const std::string& basliklar) {
    return p.ham_komut("iskelet_doldur", govde, basliklar);
  };
  // Source 1 is the second entry of `is,is`, so the skeleton's placeholder is filled from the
  // stored image.
  auto dolu = doldur(bilesik(1), "x-kaynaklar: is,is\r\n");
  EXPECT_NE(dolu.govde.find(kResim), std::string::npos) << dolu.govde.substr(0, 200);

  struct Durum {
    std::string basliklar, govde, ileti;
  } durumlar[] = {
      {"", bilesik(), "Geçersiz kaynak listesi."},
      {"x-kaynaklar: " + std::string(64 * 3 + 1, ',') + "\r\n", bilesik(), "Geçersiz kaynak listesi."},
      {"x-kaynaklar: is, is\r\n", bilesik(), "Geçersiz iş kimliği."},
      {"x-kaynaklar: is,yok\r\n", bilesik(), "Bu işin PDF'i diskte bulunamadı. İşi silip PDF'i yeniden ekle."},
      {"x-kaynaklar: is\r\n", bilesik(1),
       "PDF kaydedilmedi: işin PDF'i ile hazırlanan çıktı eşleşmedi (yer tutucu kaynağı 1 yok). İşi kapatıp "
       "yeniden açıp tekrar dene."},
  };
  for (const auto& d : durumlar) EXPECT_EQ(hata(doldur(d.govde, d.basliklar)), d.ileti) << d.basliklar;
  // A JSON command carries no raw bytes to fill.
  EXPECT_EQ(hata(p.komut("iskelet_doldur", json::object())), "Yazılacak veri alınamadı.");
}

TEST_F(Iskeletli, KayitHedefleri) {
  fs::path pdf = disari / "İş_duzen.pdf";
  // The dialog answers are used in order: the first save dialog is cancelled, the second returns
  // `pdf`, and the folder dialog returns `disari`.
  auto p = baslat(json::array({{{"tur", "kaydet"}, {"iptal", true}},
                               {{"tur", "kaydet"}, {"yol", pdf.string()}},
                               {{"tur", "klasor"}, {"yol", disari.string()}}}));
  kaynak_yukle(p, "is", kaynak_pdf());
  auto kaydet = [&](const std::string& oturum, json hedef) {
    return p.komut("iskeletli_kaydet", {{"oturum", oturum}, {"hedef", hedef}});
  };

  // Before anything was saved or picked, and a cancelled dialog: each session is gone afterwards.
  EXPECT_EQ(hata(kaydet(oturum(p, "disa", bilesik()), {{"tur", "yanina"}, {"ek", "prova"}})),
            "Önce baskı PDF'i kaydedilmeli.");
  EXPECT_EQ(hata(kaydet(oturum(p, "disa", bilesik()), {{"tur", "klasor"}, {"ad", "a.pdf"}})),
            "Önce hedef klasör seçilmeli.");
  // This save takes the cancelled answer, so every field but `saved` is null.
  EXPECT_EQ(kaydet(oturum(p, "disa", bilesik()), {{"tur", "pencere"}, {"ad", "İş_duzen.pdf"}}).json(),
            (json{{"saved", false}, {"ad", nullptr}, {"bayt", nullptr}, {"rapor", nullptr}}));
  iskeletli_bos();

  // This save takes the second answer and writes to `pdf`.
  auto kayit = kaydet(oturum(p, "disa", bilesik()), {{"tur", "pencere"}, {"ad", "İş_duzen.pdf"}}).json();
  EXPECT_EQ(kayit["saved"], true);
  EXPECT_EQ(kayit["ad"], "İş_duzen.pdf");
  EXPECT_EQ(kayit["bayt"], fs::file_size(pdf));
  // All counts are zero and `atlanan` is empty, because nothing was shrunk, compressed or skipped.
  EXPECT_EQ(kayit["rapor"], (json{{"kucultulen", 0},
                                  {"kucultKazanc", 0},
                                  {"sikistirilan", 0},
                                  {"sikistirmaKazanc", 0},
                                  {"atlanan", json::object()}}));
  // The file on disk is filled, not the skeleton that was sent.
  EXPECT_NE(dosya_oku(pdf).find(kResim), std::string::npos);
  EXPECT_NE(dosya_oku(gunluk).find("diyalog kaydet İş_duzen.pdf [PDF]"), std::string::npos);

  // The dialog's target became the last saved PDF.
  EXPECT_EQ(kaydet(oturum(p, "disa", bilesik()), {{"tur", "yanina"}, {"ek", "prova"}}).json()["ad"],
            "İş_duzen_prova.pdf");
  // An uppercase suffix is refused.
  EXPECT_EQ(hata(kaydet(oturum(p, "disa", bilesik()), {{"tur", "yanina"}, {"ek", "Prova"}})), "Geçersiz dosya eki.");
  // This takes the folder answer and creates `Katalog` inside it.
  EXPECT_EQ(p.komut("pick_export_folder", {{"name", "Katalog"}}).json(), (disari / "Katalog").string());
  // The colon in the name becomes a hyphen.
  EXPECT_EQ(kaydet(oturum(p, "disa", bilesik()), {{"tur", "klasor"}, {"ad", "Parça: 1.pdf"}}).json()["ad"],
            "Parça- 1.pdf");
  EXPECT_TRUE(fs::exists(disari / "Katalog" / "Parça- 1.pdf"));
  // Successful and refused sessions alike leave nothing behind.
  iskeletli_bos();
}

TEST_F(Iskeletli, KayitHatalari) {
  fs::path pdf = disari / "İş_duzen.pdf";
  // The existing content must survive a failed save.
  dosya_yaz(pdf, "eski");
  auto p = baslat(json::array({{{"tur", "kaydet"}, {"yol", pdf.string()}}}));
  kaynak_yukle(p, "is", kaynak_pdf());
  const json pencere = {{"tur", "pencere"}, {"ad", "x"}};
  auto kaydet = [&](const std::string& oturum, json hedef) {
    return p.komut("iskeletli_kaydet", {{"oturum", oturum}, {"hedef", hedef}});
  };

  std::string depo = oturum(p, "depo", bilesik());
  // A session opened with `depo` cannot be saved to a file target.
  EXPECT_EQ(hata(kaydet(depo, pencere)), "Geçersiz kayıt türü.");
  // The refused session was discarded, so a second try no longer finds it.
  EXPECT_EQ(hata(kaydet(depo, pencere)), "Kayıt oturumu bulunamadı; yeniden dışa aktar.");
  EXPECT_EQ(hata(kaydet(oturum(p, "disa", ""), pencere)), "PDF boş; kaydedilmedi.");
  // An unknown target kind is rejected while the arguments are parsed, and that message is
  // returned as it stands.
  EXPECT_EQ(hata(kaydet("yok", {{"tur", "baska"}})),
            "invalid args for command `iskeletli_kaydet`: field `tur`: unknown variant `baska`, expected one of "
            "`pencere`, `klasor`, `yanina`");
  iskeletli_bos();

  // A fill that fails leaves the old file as it was and nothing beside it.
  EXPECT_EQ(hata(kaydet(oturum(p, "disa", bilesik(0, 3)), pencere)),
            "PDF kaydedilmedi: işin PDF'i ile hazırlanan çıktı eşleşmedi (kaynak nesnesi 3 akış değil). İşi kapatıp "
            "yeniden açıp tekrar dene.");
  // Neither the old file nor any extra file beside it is touched.
  EXPECT_EQ(dosya_oku(pdf), "eski");
  EXPECT_EQ(deneme::adlar(disari), std::vector<std::string>{"İş_duzen.pdf"});
  iskeletli_bos();
}

TEST_F(Iskeletli, DepoyaKaydetme) {
  auto p = baslat();
  kaynak_yukle(p, "is", kaynak_pdf());
  auto depoya = [&](const std::string& oturum, const std::string& kimlik) {
    return p.komut("iskeletli_depoya", {{"oturum", oturum}, {"kimlik", kimlik}});
  };
  // A session opened with `disa` cannot be stored as a source.
  EXPECT_EQ(hata(depoya(oturum(p, "disa", bilesik()), "yeni")), "Geçersiz kayıt türü.");
  // An uppercase id is refused.
  EXPECT_EQ(hata(depoya(oturum(p, "depo", bilesik()), "Yeni")), "Geçersiz iş kimliği.");
  // The skeleton names object 9, which the source lacks, so the result cannot be read and is not
  // stored.
  EXPECT_EQ(hata(depoya(oturum(p, "depo", bilesik(0, 9)), "yeni")),
            "PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip "
            "ekle. (Ayrıntı: nesne 9 yok)");
  // After the failure there is no source under `yeni`, and no half-written file remains.
  EXPECT_EQ(p.komut("kaynak_boyut", {{"kimlik", "yeni"}}).json(), nullptr);
  EXPECT_FALSE(fs::exists(veri / "kaynaklar" / "kaynak-yeni.pdf.yaziliyor"));

  // On success the reply is the stored size, and `kaynak_boyut` reports the same value.
  auto boyut = depoya(oturum(p, "depo", bilesik()), "yeni").json();
  EXPECT_EQ(p.komut("kaynak_boyut", {{"kimlik", "yeni"}}).json(), boyut);
  // The stored result is an ordinary source: its own skeleton names its own image.
  EXPECT_NE(p.komut("kaynak_iskeleti", {{"kimlik", "yeni"}}).govde.find("%KVISKELET 0 4\n"), std::string::npos);
  iskeletli_bos();
}

}  // namespace
}  // namespace kolvex::app
