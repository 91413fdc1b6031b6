// The skeleton writer: which streams become placeholders, what a placeholder looks like byte for
// byte, and the file around them.
#include <gtest/gtest.h>

#include "iskelet_ortak.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "pdf/doldur.h"
#include "pdf/iskelet.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {
namespace {

namespace fs = std::filesystem;
using deneme::nesne_metni;
using deneme::PdfYapici;
using deneme::veri;

// Opens `kaynak` from memory, returns its open error unchanged, and writes the skeleton into
// `cikti`. 65536 is the size from which a candidate stream becomes a placeholder (AdayKurallari
// keeps 65535 bytes whole), and `kaynakNo` is the number written into every placeholder.
common::Sonuc<IskeletIstatistigi, Hata> iskelet(const std::string& kaynak, std::string& cikti,
                                                std::int64_t kaynakNo = 0) {
  auto k = Kaynak::bellekten(kaynak);
  if (!k) return common::Basarisiz{k.hata()};
  BellegeYazici y(cikti);
  return iskelet_yaz(*k, IskeletAyari{65536, kaynakNo}, y);
}

TEST(Iskelet, YerTutucularVeIstatistik) {
  const std::string kaynak = deneme::zengin_kaynak();
  std::string cikti;
  auto ist = iskelet(kaynak, cikti, 3);
  ASSERT_TRUE(ist) << ist.hata().ileti;
  // The figures follow zengin_kaynak's table. The placeholders are 5, 7, 8, 9 and 12, totalling
  // 5,000,000 + 3 × 70,000 + 2,048 = 5,212,048 bytes, and the one counted in `ozel` is object 9
  // with its 2,048 bytes.
  EXPECT_EQ(ist->nesne, 15u);
  EXPECT_EQ(ist->yerTutucu, 5u);
  EXPECT_EQ(ist->yerTutucuBayti, 5000000u + 70000 + 70000 + 2048 + 70000);
  EXPECT_EQ(ist->kopya, 1u);
  EXPECT_EQ(ist->ozel, 1u);
  EXPECT_EQ(ist->ozelBayti, 2048u);
  EXPECT_EQ(ist->toplamBayt, cikti.size());
  // Only the copied streams, about 42 KB of data, remain besides the dictionaries.
  EXPECT_LT(cikti.size(), 200000u);

  // The placeholder, byte for byte: the stale hint key is gone, /Length counts the content's LF.
  EXPECT_EQ(nesne_metni(cikti, 5),
            "5 0 obj\n<</Type /XObject /Subtype /Image /BitsPerComponent 8 /ColorSpace /DeviceGray /Width 2500 "
            "/Height 2000 /Length 15 /KVIskelet [3 5 5000000]>>\nstream\n%KVISKELET 3 5\n\nendstream\nendobj\n");

  auto iskeletK = Kaynak::bellekten(cikti);
  auto kaynakK = Kaynak::bellekten(kaynak);
  ASSERT_TRUE(iskeletK && kaynakK);
  EXPECT_FALSE(iskeletK->yeniden_kuruldu()) << "the table's offsets are right";
  struct Durum {
    std::uint32_t no;
    std::int64_t adi;  // the object the placeholder names; 0: copied whole
  } durumlar[] = {{4, 0}, {5, 5}, {6, 0}, {7, 7}, {8, 7}, {9, 9}, {10, 0}, {11, 0}, {12, 12}};
  for (const auto& d : durumlar) {
    auto n = iskeletK->nesne(d.no);
    auto asil = kaynakK->nesne(d.no);
    ASSERT_TRUE(n && asil && n->akis) << d.no;
    // `isaret` reads the placeholder mark from the dictionary and yields nothing for a copied
    // stream, whose `adi` is therefore 0.
    auto i = isaret(*n->sozluk());
    EXPECT_EQ(i ? i->nesne : 0, d.adi) << d.no;
    // The hint keys must be gone from every stream, including object 6, which is copied.
    for (const char* k : {"KVSikistir", "KVKucult"}) EXPECT_EQ(al(*n->sozluk(), k), nullptr) << d.no << " " << k;
    if (i) {
      EXPECT_EQ(i->kaynak, 3);
      // A placeholder's data is "%KVISKELET <kaynakNo> <named object>\n". For object 8 that is
      // "%KVISKELET 3 7\n", 15 bytes.
      EXPECT_EQ(*iskeletK->veri_oku(n->akis->ofset, n->akis->uzunluk), "%KVISKELET 3 " + std::to_string(d.adi) + "\n");
      // The third element of /KVIskelet keeps the length of the stream it stands for, such as
      // 5,000,000 for object 5.
      EXPECT_EQ((*al(*n->sozluk(), "KVIskelet")->dizi())[2].deger.tam(),
                static_cast<std::int64_t>(asil->akis->uzunluk));
    } else {
      // Copied streams keep their stored bytes, so object 4 stays Flate-compressed.
      EXPECT_EQ(*iskeletK->veri_oku(n->akis->ofset, n->akis->uzunluk),
                *kaynakK->veri_oku(asil->akis->ofset, asil->akis->uzunluk))
          << d.no;
    }
  }
  const auto& trailer = iskeletK->trailer();
  // /ID is kept as its source text.
  auto id = std::find_if(trailer.begin(), trailer.end(), [](const MetinOge& o) { return o.anahtar == "ID"; });
  ASSERT_NE(id, trailer.end());
  EXPECT_EQ(id->metin, "[<0102> <0304>]");
}

// Each row adds stream 4, reachable only as /Info's /Dosya, and expects one placeholder or none.
// Images and embedded files count from 65,536 bytes, and font programs are known by /Length1,
// /Length2 or a font subtype. Forms and unmarked streams are copied.
TEST(Iskelet, AdayKurallari) {
  struct Durum {
    const char* sozluk;
    std::size_t boy;
    bool yerTutucu;
  } durumlar[] = {
      {"/Subtype /Image", 65536, true},
      {"/Subtype /Image", 65535, false},
      {"/Type /EmbeddedFile", 70000, true},
      {"/Type /Metadata /Type /EmbeddedFile", 70000, false},  // the first /Type decides
      {"/Length1 12", 70000, true},
      {"/Length2 1 /Length3 0", 70000, true},
      {"/Subtype /CIDFontType0C", 70000, true},
      {"/Subtype /OpenType", 70000, true},
      {"/Subtype /Type1C", 70000, true},
      {"/Subtype /Form", 70000, false},
      {"", 70000, false},
  };
  for (const auto& d : durumlar) {
    PdfYapici y = deneme::basit_belge();
    y.akis(4, d.sozluk, veri(d.boy, 1));
    y.nesne(5, "<< /Dosya 4 0 R >>");
    y.xref("/Root 1 0 R /Info 5 0 R");
    std::string cikti;
    auto ist = iskelet(y.metin, cikti);
    ASSERT_TRUE(ist) << d.sozluk;
    EXPECT_EQ(ist->yerTutucu, d.yerTutucu ? 1u : 0u) << d.sozluk << " " << d.boy;
  }
}

// Both writers expand object streams: every object is written directly, and the table's runs
// skip the numbers of the dropped object stream (4) and cross-reference stream (5).
TEST(Iskelet, NesneAkislariAcilir) {
  PdfYapici y;
  y.akis(6, "", "q Q");
  y.nesne_akisi(4, {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                    {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
                    {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Contents 6 0 R >>"}});
  y.xref_akisi(5, "/Root 1 0 R");
  // The unary plus turns each captureless lambda into a plain function pointer, so both elements
  // have one type and the braced list deduces an initializer_list.
  auto yazarlar = {
      +[](Kaynak& k, Yazici& y) -> bool { return iskelet_yaz(k, {}, y).basarili(); },
      +[](Kaynak& k, Yazici& y) -> bool { return doldur_ayarla(k, {}, y, {}).basarili(); },
  };
  for (auto yaz : yazarlar) {
    auto k = Kaynak::bellekten(y.metin);
    ASSERT_TRUE(k);
    std::string cikti;
    BellegeYazici yazici(cikti);
    ASSERT_TRUE(yaz(*k, yazici));
    EXPECT_EQ(cikti.find("/ObjStm"), std::string::npos);
    EXPECT_EQ(cikti.find("/XRef"), std::string::npos);
    // Objects 1 to 3 form one run after the free entry 0. Object 6 starts a run of its own because
    // 4 and 5 are not written, and /Size 7 is the highest number plus one.
    EXPECT_NE(cikti.find("xref\n0 1\n0000000000 65535 f\r\n1 3\n"), std::string::npos) << cikti;
    EXPECT_NE(cikti.find(" n\r\n6 1\n"), std::string::npos) << cikti;
    EXPECT_NE(cikti.find("trailer\n<< /Size 7 /Root 1 0 R >>"), std::string::npos) << cikti;
    auto yeni = Kaynak::bellekten(cikti);
    ASSERT_TRUE(yeni);
    EXPECT_FALSE(yeni->yeniden_kuruldu());
    EXPECT_EQ(yeni->tablo().size(), 4u);
  }
}

// Object 4's array is never closed, so it does not load, and the skeleton fails with a damage
// error instead of leaving the object out.
TEST(Iskelet, YuklenemeyenNesneIskeletiDurdurur) {
  PdfYapici y = deneme::basit_belge();
  y.nesne(4, "<< /A [1 2 >>");
  y.xref("/Root 1 0 R");
  std::string cikti;
  auto ist = iskelet(y.metin, cikti);
  ASSERT_FALSE(ist);
  EXPECT_TRUE(ist.hata().bozuk_mu()) << ist.hata().ileti;
}

// The source file is cut short while a large stream is being copied out of it.
TEST(Iskelet, KesikAkis) {
  deneme::GeciciKlasor klasor;
  PdfYapici y = deneme::basit_belge();
  // 3 << 20 is 3,145,728 bytes. A /Form stream never becomes a placeholder, so all of its data has
  // to be copied from the file.
  y.akis(4, "/Subtype /Form", std::string(3 << 20, ' '));
  y.xref("/Root 1 0 R");
  deneme::dosya_yaz(klasor / "k.pdf", y.metin);
  auto k = Kaynak::dosyadan(klasor / "k.pdf");
  ASSERT_TRUE(k);
  std::string cikti;
  // The file is cut to the offset of object 4 plus 1,572,864 bytes, roughly halfway into the
  // stream's data, as soon as the first block reaches the output.
  deneme::KesenYazici kesen(cikti, klasor / "k.pdf", y.ofset(4) + (3 << 19));
  auto ist = iskelet_yaz(*k, {}, kesen);
  ASSERT_FALSE(ist);
  EXPECT_EQ(ist.hata().ileti, "akış dosya sonunda kesik");
}

}  // namespace
}  // namespace kolvex::pdf
