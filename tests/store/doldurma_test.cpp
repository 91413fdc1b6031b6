// The fills behind the session commands: how each failure is worded, and what is left on disk
// after one.
#include "store/doldurma.h"

#include <gtest/gtest.h>

#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::store {
namespace {

using deneme::dosya_oku;
using deneme::dosya_yaz;

// Each failure kind has a fixed message. For read and write failures the wording follows the error
// code. A missing file and a full disk get a remedy sentence. Other codes fall back to "disk
// hatası" with the code's own message in parentheses. The offset given to bozuk (120) does not
// appear in the text; only its detail does.
TEST(PdfIletisi, HerTur) {
  // The detail of a corrupt-file error is appended to this prefix in parentheses.
  const std::string bozukOnEk =
      "PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip ekle. ";
  struct Durum {
    pdf::DolumHatasi hata;
    std::string ileti;
  } durumlar[] = {
      {pdf::Hata::okuma(std::make_error_code(std::errc::io_error)),
       "PDF diskten okunamadı: disk hatası (" + std::make_error_code(std::errc::io_error).message() + ")."},
      {pdf::Hata::okuma(std::make_error_code(std::errc::no_such_file_or_directory)),
       "PDF diskten okunamadı: PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle."},
      {pdf::Hata::sifreli(),
       "PDF korumalı (şifreli). Acrobat'ta Dosya → Özellikler → Güvenlik'ten korumayı kaldırıp ya da \"PDF olarak "
       "yazdır\" ile yeniden kaydedip ekle."},
      {pdf::Hata::yabanci_sifre(),
       "PDF parolayla değil, sertifikayla ya da başka bir koruma yöntemiyle şifrelenmiş; bu yöntemle korunan PDF "
       "açılamıyor. Gönderenden korumasız bir kopyasını iste."},
      {pdf::Hata::bozuk("nesne 4 yok", 120), bozukOnEk + "(Ayrıntı: nesne 4 yok)"},
      {pdf::CiktiHatasi{pdf::cok_buyuk_hatasi()}, "PDF yazılamadı: disk hatası (önizleme için çok büyük)."},
      {pdf::CiktiHatasi{std::make_error_code(std::errc::no_space_on_device)},
       "PDF yazılamadı: diskte yer kalmadı. Diskte yer açıp (çöp kutusu, eski dosyalar) yeniden dene."},
      {pdf::Uyusmazlik{"nesne 9: Width kaynakla tutmuyor"},
       "PDF kaydedilmedi: işin PDF'i ile hazırlanan çıktı eşleşmedi (nesne 9: Width kaynakla tutmuyor). İşi kapatıp "
       "yeniden açıp tekrar dene."},
  };
  for (const auto& d : durumlar) EXPECT_EQ(dolum_iletisi(d.hata), d.ileti);
}

class Doldurma : public ::testing::Test {
 protected:
  deneme::GeciciKlasor klasor;
  fs::path kaynak = klasor / "kaynak.pdf";
  // The source image body is 70000 bytes. The composed file's stream holds only a short
  // placeholder line while its /KVIskelet array names the length 70000. A successful fill is
  // therefore recognised by finding these bytes in the output.
  std::string resim = std::string(70000, 'r');

  void SetUp() override {
    deneme::PdfYapici y = deneme::basit_belge();
    y.akis(4, "/Subtype /Image /Width 350 /Height 200 /BitsPerComponent 8", resim);
    y.xref("/Root 1 0 R");
    dosya_yaz(kaynak, y.metin);
  }

  // A composed file whose image 4 names source object `nesne`.
  static std::string bilesik(int nesne = 4, std::string_view trailer = "") {
    deneme::PdfYapici y = deneme::basit_belge();
    y.akis(
        4,
        "/Subtype /Image /Width 350 /Height 200 /BitsPerComponent 8 /KVIskelet [0 " + std::to_string(nesne) + " 70000]",
        "%KVISKELET 0 " + std::to_string(nesne) + "\n");
    // The trailer text goes after /Root so a test can add an /Encrypt dictionary.
    y.xref("/Root 1 0 R " + std::string(trailer));
    return y.metin;
  }

  Oturum oturum(const std::string& icerik, Oturum::Amac amac) {
    // The session file is written with the full content, as if every part had arrived. Its
    // expected size is that content's size.
    Oturum o{"abc", {kaynak}, klasor / "abc.cikti", icerik.size(), amac};
    dosya_yaz(o.dosya, icerik);
    return o;
  }

  std::size_t dosya_sayisi() const {
    std::size_t n = 0;
    // Only regular files are counted, recursing into subfolders, so a stray file anywhere in the
    // folder raises the count.
    for (const auto& e : fs::recursive_directory_iterator(klasor.yol())) n += e.is_regular_file();
    return n;
  }
};

TEST_F(Doldurma, BellekteSinirAsilincaHicbirSeyDonmez) {
  auto dolu = doldur_bellege({kaynak}, bilesik());
  ASSERT_TRUE(dolu) << dolu.hata();
  EXPECT_NE(dolu->find(resim), std::string::npos);
  // A limit one byte below the full output makes the whole fill fail with the "too large" wording
  // rather than return a cut result. A limit equal to the size succeeds with identical bytes, so
  // the limit is inclusive.
  auto buyuk = doldur_bellege({kaynak}, bilesik(), dolu->size() - 1);
  ASSERT_FALSE(buyuk);
  EXPECT_EQ(buyuk.hata(), "PDF yazılamadı: disk hatası (önizleme için çok büyük).");
  EXPECT_EQ(*doldur_bellege({kaynak}, bilesik(), dolu->size()), *dolu);

  const std::string sifir = "<" + std::string(64, '0') + ">";  // no password gives this /U
  // An /Encrypt dictionary in the composed file's trailer makes the fill refuse it as encrypted.
  // Only the message's opening is checked.
  auto sifreli = doldur_bellege({kaynak}, bilesik(4, "/Encrypt << /Filter /Standard /V 2 /R 3 /Length 128 /P -4 /O " +
                                                         sifir + " /U " + sifir + " >>"));
  ASSERT_FALSE(sifreli);
  EXPECT_TRUE(sifreli.hata().starts_with("PDF korumalı (şifreli).")) << sifreli.hata();
  // Input without a PDF header is reported as corrupt, with the missing header as the detail.
  EXPECT_EQ(doldur_bellege({kaynak}, "PDF değil").hata(),
            "PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip "
            "ekle. (Ayrıntı: PDF başlığı yok)");
}

TEST_F(Doldurma, DosyayaBasarisizlikHedefeDokunmaz) {
  const fs::path hedef = klasor / "İş_duzen.pdf";
  dosya_yaz(hedef, "eski");
  // The composed file names source object 3, which is not a stream in the source. The fill is
  // reported as a mismatch, and the existing target keeps its old content.
  auto hatali = doldur_dosyaya(oturum(bilesik(3), Oturum::Amac::Disa), hedef);
  ASSERT_FALSE(hatali);
  EXPECT_EQ(hatali.hata(),
            "PDF kaydedilmedi: işin PDF'i ile hazırlanan çıktı eşleşmedi (kaynak nesnesi 3 akış değil). İşi kapatıp "
            "yeniden açıp tekrar dene.");
  EXPECT_EQ(dosya_oku(hedef), "eski");
  // After the failed write, no file whose name starts with a dot is left in the folder.
  for (const auto& ad : deneme::adlar(klasor.yol())) EXPECT_NE(ad[0], '.') << ad;

  auto rapor = doldur_dosyaya(oturum(bilesik(), Oturum::Amac::Disa), hedef);
  ASSERT_TRUE(rapor) << rapor.hata();
  // The report gives the target's exact size and counts the one image that was filled.
  EXPECT_EQ(rapor->toplamBayt, fs::file_size(hedef));
  EXPECT_EQ(rapor->doldurulan, 1u);
  EXPECT_NE(dosya_oku(hedef).find(resim), std::string::npos);
  // The replaced target counts once, so exactly the source, the session file and the target
  // remain.
  EXPECT_EQ(dosya_sayisi(), 3u) << "source, session file, target";

  // The target's parent folder does not exist. That is reported with the missing-file wording
  // under the write prefix.
  auto yersiz = doldur_dosyaya(oturum(bilesik(), Oturum::Amac::Disa), klasor / "yok" / "x.pdf");
  ASSERT_FALSE(yersiz);
  EXPECT_EQ(yersiz.hata(), "PDF yazılamadı: PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle.");
}

TEST_F(Doldurma, DepoyaBasarisizlikYarimBirakmaz) {
  auto depo = *store::klasor(klasor / "veri");
  // The source has no object 5, so this failure is worded as a corrupt source rather than a
  // mismatch.
  auto hatali = depoya_doldur(oturum(bilesik(5), Oturum::Amac::Depo), depo, "yeni");
  ASSERT_FALSE(hatali);
  EXPECT_EQ(hatali.hata(),
            "PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da "
            "yeniden kaydedip ekle. (Ayrıntı: nesne 5 yok)");
  // After the failure neither the partial file nor the finished file exists for the key.
  EXPECT_FALSE(fs::exists(*yarim_yolu(depo, "yeni")));
  EXPECT_FALSE(fs::exists(*dosya_yolu(depo, "yeni")));

  auto boyut = depoya_doldur(oturum(bilesik(), Oturum::Amac::Depo), depo, "yeni");
  ASSERT_TRUE(boyut) << boyut.hata();
  // The size returned by depoya_doldur equals what the store reports for the finished key, and no
  // partial file remains.
  EXPECT_EQ(store::boyut(depo, "yeni")->value_or(0), *boyut);
  EXPECT_FALSE(fs::exists(*yarim_yolu(depo, "yeni")));
}

}  // namespace
}  // namespace kolvex::store
