// Encrypted sources: every revision and key length of the standard security handler opened with
// the empty user password, written out decrypted and drawn like the unencrypted original; the
// files it must refuse, each with its own error.
#include <gtest/gtest.h>

#include "iskelet_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "pdf/doldur.h"
#include "pdf/iskelet.h"
#include "pdf/kaynak.h"
#include "pdf/metin.h"

namespace kolvex::pdf {
namespace {

namespace fs = std::filesystem;

const fs::path kDosyalar = fs::path(KOLVEX_KAYNAK_DIZINI) / "tests/pdf/dosyalar";

// Made from gs_iki_sayfa.pdf with qpdf --encrypt "" sahip {40, 128, 256} and the options in their
// names (object streams, metadata in clear, revision 5).
const char* const kSifreliler[] = {
    "sifreli_rc4_40",
    "sifreli_rc4_128",
    "sifreli_aes_128",
    "sifreli_aes_128_acik_metadata",
    "sifreli_aes_128_nesne_akisli",
    "sifreli_aes_256",
    "sifreli_aes_256_acik_metadata",
    "sifreli_aes_256_r5",
};

// Every page drawn by mutool, as PPM files one after another.
std::string ciz(const fs::path& pdf) {
  deneme::GeciciKlasor k;
  auto r =
      deneme::arac("mutool", {"draw", "-q", "-r", "36", "-c", "rgb", "-o", (k / "s%d.ppm").string(), pdf.string()});
  EXPECT_EQ(r.durum, 0) << pdf;
  std::string hepsi;
  for (int i = 1; fs::exists(k / ("s" + std::to_string(i) + ".ppm")); ++i)
    hepsi += deneme::dosya_oku(k / ("s" + std::to_string(i) + ".ppm"));
  return hepsi;
}

// The bytes of the /Producer string of object `no`, by default the document's /Info.
std::string uretici(Kaynak& k, std::uint32_t no = 0) {
  for (const MetinOge& o : k.trailer())
    if (o.anahtar == "Info" && no == 0) no = govde_ayristir(o.metin)->ref()->no;
  auto bilgi = k.nesne(no);
  if (!bilgi || !bilgi->sozluk()) return {};
  for (const Oge& e : *bilgi->sozluk())
    if (e.anahtar == "Producer") return metin_baytlari(deger_metni(bilgi->ham, e)).value_or("");
  return {};
}

// The skeleton, filled back from the source: every object and every stream of the source passes
// through the reader, the byte copies and the placeholders.
struct GidipGelen {
  IskeletIstatistigi iskelet;
  std::uint64_t doldurulan = 0;
  std::string pdf;
};
GidipGelen gidip_gelen(Kaynak kaynak) {
  GidipGelen g;
  std::string iskelet;
  BellegeYazici iy(iskelet);
  auto ist = iskelet_yaz(kaynak, {}, iy);
  EXPECT_TRUE(ist) << ist.hata().ileti;
  if (ist) g.iskelet = *ist;
  auto bilesik = Kaynak::bellekten(iskelet);
  EXPECT_TRUE(bilesik);
  if (!bilesik) return g;
  std::vector<Kaynak> kaynaklar;
  kaynaklar.push_back(std::move(kaynak));
  SinirliYazici dy(g.pdf);
  auto rapor = doldur_ayarla(*bilesik, kaynaklar, dy, {});
  EXPECT_TRUE(rapor);
  if (rapor) g.doldurulan = rapor->doldurulan;
  return g;
}

// The output is a plain file that qpdf accepts and mutool draws as it draws `asil`.
void sifresiz_ve_ayni(const fs::path& cikti, const std::string& pdf, const std::string& asil) {
  deneme::dosya_yaz(cikti, pdf);
  auto k = Kaynak::bellekten(pdf);
  ASSERT_TRUE(k);
  EXPECT_FALSE(k->sifreliydi());
  for (const MetinOge& o : k->trailer()) EXPECT_NE(o.anahtar, "Encrypt");
  EXPECT_EQ(pdf.find("/Filter /Standard"), std::string::npos) << "the encryption dictionary is not carried on";
  EXPECT_EQ(deneme::arac("qpdf", {"--check", cikti.string()}).durum, 0);
  EXPECT_TRUE(ciz(cikti) == asil);
}

TEST(Sifre, ParolasizAcilanDosyaAsliGibiCizilir) {
  deneme::GeciciKlasor klasor;
  const std::string asil = ciz(kDosyalar / "gs_iki_sayfa.pdf");
  ASSERT_FALSE(asil.empty());
  for (const char* ad : kSifreliler) {
    SCOPED_TRACE(ad);
    auto k = Kaynak::dosyadan(kDosyalar / (std::string(ad) + ".pdf"));
    ASSERT_TRUE(k) << k.hata().ileti;
    EXPECT_TRUE(k->sifreliydi());
    EXPECT_EQ(uretici(*k), "GPL Ghostscript 10.00.0");
    sifresiz_ve_ayni(klasor / (std::string(ad) + ".pdf"), gidip_gelen(std::move(*k)).pdf, asil);
  }
}

// Placeholders of an encrypted source (RC4 128 and AES-256) are filled with its decrypted data;
// two identical images, whose encrypted bytes differ, are still found to be one.
TEST(Sifre, YerTutucularSifreliKaynaktanDolar) {
  deneme::GeciciKlasor klasor;
  deneme::dosya_yaz(klasor / "asil.pdf", deneme::zengin_kaynak());
  const std::string asil = ciz(klasor / "asil.pdf");
  for (const char* bit : {"128", "256"}) {
    SCOPED_TRACE(bit);
    const fs::path sifreli = klasor / (std::string("sifreli_") + bit + ".pdf");
    std::vector<std::string> arg = {"--allow-weak-crypto", "--encrypt", "", "sahip", bit, "--"};
    if (std::string(bit) == "128") arg.insert(arg.end() - 1, "--use-aes=n");
    arg.insert(arg.end(), {(klasor / "asil.pdf").string(), sifreli.string()});
    ASSERT_EQ(deneme::arac("qpdf", arg).durum, 0);
    auto k = Kaynak::dosyadan(sifreli);
    ASSERT_TRUE(k) << k.hata().ileti;
    const GidipGelen g = gidip_gelen(std::move(*k));
    EXPECT_EQ(g.iskelet.yerTutucu, 5u);
    EXPECT_EQ(g.iskelet.kopya, 1u);
    EXPECT_EQ(g.doldurulan, 5u);
    sifresiz_ve_ayni(klasor / (std::string("cikti_") + bit + ".pdf"), g.pdf, asil);
  }
}

// The encryption dictionary of the AES-256 fixture: its key does not depend on object numbers or
// on /ID, so it opens any file it is put into.
std::string aes_256_sozlugu() {
  auto k = Kaynak::dosyadan(kDosyalar / "sifreli_aes_256.pdf");
  EXPECT_TRUE(k);
  for (const MetinOge& o : k->trailer())
    if (o.anahtar == "Encrypt") return k->nesne(govde_ayristir(o.metin)->ref()->no)->ham;
  return {};
}

TEST(Sifre, OkunamayanlarKendiHatasiyla) {
  const std::string u32 = "<" + std::string(64, '0') + ">";
  const std::string rc4 = "/Filter /Standard /V 2 /R 3 /O " + u32 + " /U " + u32 + " /P -4";
  struct Durum {
    std::string ad, sozluk;
    Hata::Tur tur;
    std::string ileti;
  } const durumlar[] = {
      {"gerçek kullanıcı parolası", "", Hata::Tur::Sifreli, ""},
      {"sertifikayla", "<< /Filter /Adobe.PubSec /V 4 /R 4 /SubFilter /adbe.pkcs7.s5 >>", Hata::Tur::YabanciSifre, ""},
      {"bilinmeyen sürüm", "<< /Filter /Standard /V 2 /R 7 /O " + u32 + " /U " + u32 + " /P -4 >>",
       Hata::Tur::YabanciSifre, ""},
      {"anahtar 129 bit", "<< " + rc4 + " /Length 129 >>", Hata::Tur::Bozuk, "anahtar uzunluğu geçersiz"},
      {"anahtar 256 bit RC4", "<< " + rc4 + " /Length 256 >>", Hata::Tur::Bozuk, "anahtar uzunluğu geçersiz"},
      {"/Filter yok", "<< /V 2 /R 3 /O " + u32 + " /U " + u32 + " /P -4 >>", Hata::Tur::Bozuk,
       "şifreleme sözlüğü bozuk"},
      {"/O yok", "<< /Filter /Standard /V 2 /R 3 /U " + u32 + " /P -4 >>", Hata::Tur::Bozuk, "şifreleme sözlüğü bozuk"},
      {"/O kısa", "<< /Filter /Standard /V 2 /R 3 /O <00> /U " + u32 + " /P -4 >>", Hata::Tur::Bozuk,
       "şifreleme sözlüğü bozuk"},
      {"süzgeç tanımsız", "<< /Filter /Standard /V 4 /R 4 /O " + u32 + " /U " + u32 + " /P -4 /StmF /Yok >>",
       Hata::Tur::Bozuk, "şifre süzgeci Yok yok"},
      {"sözlük değil", "5", Hata::Tur::Bozuk, "şifreleme sözlüğü okunamadı"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    std::string bayt;
    if (d.sozluk.empty()) {
      bayt = deneme::dosya_oku(kDosyalar / "sifreli_parolali.pdf");
    } else {
      deneme::PdfYapici y = deneme::basit_belge(1);
      y.nesne(9, d.sozluk);
      y.xref("/Root 1 0 R /Encrypt 9 0 R /ID [<01> <01>]");
      bayt = y.metin;
    }
    auto k = Kaynak::bellekten(bayt);
    ASSERT_FALSE(k);
    EXPECT_EQ(k.hata().tur, d.tur);
    EXPECT_EQ(k.hata().ileti, d.ileti);
  }
}

TEST(Sifre, AesVerisiEksikseNesneBozuk) {
  const std::string sozluk = aes_256_sozlugu();
  ASSERT_FALSE(sozluk.empty());
  struct Durum {
    std::size_t boy;
    bool akis;  // else a string of `boy` bytes
    const char* ileti;
  } const durumlar[] = {
      {8, true, "nesne 4: AES akışının başlangıç vektörü yok"},
      {40, true, "nesne 4: AES akışının son bloğu kesik"},
      {8, false, "nesne 4: AES ile şifreli metnin başlangıç vektörü yok"},
      {40, false, "nesne 4: AES ile şifreli metin kesik"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(testing::Message() << d.boy << (d.akis ? " akış" : " metin"));
    deneme::PdfYapici y = deneme::basit_belge(1);
    if (d.akis) {
      y.akis(4, "", std::string(d.boy, 'x'));
    } else {
      y.nesne(4, "<< /T " + onaltilik_metin(std::string(d.boy, 'x')) + " >>");
    }
    y.nesne(9, sozluk);
    y.xref("/Root 1 0 R /Encrypt 9 0 R");
    auto k = Kaynak::bellekten(y.metin);
    ASSERT_TRUE(k) << k.hata().ileti;
    auto n = k->nesne(4);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.hata().ileti, d.ileti);
  }
}

// A file cut before its cross-reference table still holds its encryption dictionary: the rebuild
// finds it, so the objects are decrypted (or the password is asked for) as in the whole file.
TEST(Sifre, TrailerKesikDosyaSozluguTaramayaBulur) {
  for (const char* ad : {"sifreli_aes_256", "sifreli_parolali"}) {
    SCOPED_TRACE(ad);
    const std::string bayt = deneme::dosya_oku(kDosyalar / (std::string(ad) + ".pdf"));
    auto k = Kaynak::bellekten(bayt.substr(0, bayt.rfind("\nxref") + 1));
    if (std::string(ad) == "sifreli_parolali") {
      ASSERT_FALSE(k);
      EXPECT_EQ(k.hata().tur, Hata::Tur::Sifreli);
      continue;
    }
    ASSERT_TRUE(k) << k.hata().ileti;
    EXPECT_TRUE(k->yeniden_kuruldu());
    EXPECT_TRUE(k->sifreliydi());
    EXPECT_EQ(uretici(*k, 2), "GPL Ghostscript 10.00.0");
  }
}

}  // namespace
}  // namespace kolvex::pdf
