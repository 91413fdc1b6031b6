// The filler: a skeleton round trip that gives back every object of the source, each way a
// placeholder can fail to match its source, and the three kinds of fill error.
#include <gtest/gtest.h>

#include "iskelet_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "pdf/doldur.h"
#include "pdf/iskelet.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {
namespace {

namespace fs = std::filesystem;
using deneme::PdfYapici;
using deneme::veri;

// Every entry but /Length and the skeleton keys, as "/Key value" texts.
std::vector<std::string> ogeler(const Nesne& n) {
  std::vector<std::string> s;
  if (!n.sozluk()) return s;
  for (const Oge& o : *n.sozluk())
    if (o.anahtar != "Length" && !o.anahtar.starts_with("KV")) s.emplace_back(oge_metni(n.ham, o));
  return s;
}

// Returns qpdf's exit status; callers expect 0.
int qpdf_denetle(const fs::path& dosya) { return deneme::arac("qpdf", {"--check", dosya.string()}).durum; }

// Writes a skeleton of the rich source into memory and reopens it as a source. It is then filled
// from the original, and every object of the original must come back.
TEST(Doldur, IskeletGidipGelince) {
  deneme::GeciciKlasor klasor;
  const std::string asil = deneme::zengin_kaynak();
  deneme::dosya_yaz(klasor / "kaynak.pdf", asil);
  auto kaynak = Kaynak::dosyadan(klasor / "kaynak.pdf");
  ASSERT_TRUE(kaynak);
  std::string iskelet;
  BellegeYazici iy(iskelet);
  ASSERT_TRUE(iskelet_yaz(*kaynak, {}, iy));

  auto bilesik = Kaynak::bellekten(iskelet);
  ASSERT_TRUE(bilesik);
  std::vector<Kaynak> kaynaklar;
  kaynaklar.push_back(std::move(*kaynak));
  std::string dolu;
  SinirliYazici dy(dolu);
  // Sources are addressed by position in `kaynaklar`; index 0 here is the original file.
  auto rapor = doldur_ayarla(*bilesik, kaynaklar, dy, GecisAyari{klasor / "isle", 0, true});
  // The error is a variant, so only its index is printed.
  ASSERT_TRUE(rapor) << rapor.hata().index();
  EXPECT_EQ(rapor->nesne, 15u);
  EXPECT_EQ(rapor->doldurulan, 5u);
  // The bytes copied from the source are the sum of the lengths of the five filled placeholders.
  EXPECT_EQ(rapor->kaynaktanBayt, 5000000u + 70000 + 70000 + 2048 + 70000);
  EXPECT_EQ(rapor->toplamBayt, dolu.size());
  // No placeholder marker may survive in the filled file.
  EXPECT_EQ(dolu.find("%KVISKELET"), std::string::npos);

  auto ilk = Kaynak::bellekten(asil);
  auto son = Kaynak::bellekten(dolu);
  ASSERT_TRUE(ilk && son);
  // The filled file's cross-reference must be read as written, not rebuilt.
  EXPECT_FALSE(son->yeniden_kuruldu());
  ASSERT_EQ(son->tablo().size(), ilk->tablo().size());
  for (const auto& [no, g] : ilk->tablo()) {
    auto a = ilk->nesne(no);
    auto b = son->nesne(no);
    ASSERT_TRUE(a && b) << no;
    EXPECT_EQ(b->kusak, a->kusak);
    EXPECT_EQ(ogeler(*b), ogeler(*a)) << no;
    ASSERT_EQ(b->akis.has_value(), a->akis.has_value()) << no;
    // Non-stream objects must match byte for byte. Streams are compared after akis_coz decodes
    // them, so their stored bytes may differ.
    if (!a->akis) {
      EXPECT_EQ(b->ham, a->ham) << no;
      continue;
    }
    auto ca = ilk->akis_coz(*a->sozluk(), *a->akis);
    auto cb = son->akis_coz(*b->sozluk(), *b->akis);
    ASSERT_TRUE(ca && cb) << no;
    EXPECT_TRUE(*ca == *cb) << no;
  }
  deneme::dosya_yaz(klasor / "dolu.pdf", dolu);
  EXPECT_EQ(qpdf_denetle(klasor / "dolu.pdf"), 0);
}

// Source: 4 a 350 × 200 grey image; 5 not a stream; 6 the same image with an indirect /Width.
std::string tablo_kaynagi() {
  PdfYapici y = deneme::basit_belge();
  const std::string gri = "/Type /XObject /Subtype /Image /Height 200 /BitsPerComponent 8 /ColorSpace /DeviceGray";
  // 350 × 200 pixels at one byte each is 70000 bytes, the size of veri(70000, 4).
  y.akis(4, gri + " /Width 350", veri(70000, 4));
  y.nesne(5, "<< /Tur /Deger >>");
  // /Width is indirect through object 7, which holds 350.
  y.akis(6, gri + " /Width 7 0 R", veri(70000, 6));
  y.nesne(7, "350");
  y.xref("/Root 1 0 R");
  return y.metin;
}

// A composed page whose image 9 is the placeholder `sozluk` with content `icerik`; 10, when given,
// another one; 12 an extra object.
std::string bilesik(const std::string& sozluk, const std::string& icerik, const std::string& ikinci = {},
                    const std::string& ek = {}) {
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3,
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Resources << /XObject << /A 9 0 R /B 10 0 R >> >> >>");
  y.akis(9, sozluk, icerik);
  if (!ikinci.empty()) y.akis(10, ikinci, icerik);
  if (!ek.empty()) y.nesne(12, ek);
  y.xref("/Root 1 0 R");
  return y.metin;
}

struct Dolum {
  common::Sonuc<DoldurRaporu, DolumHatasi> rapor;
  std::string cikti;
};

// Each of the kaynakSayisi sources is a separate tablo_kaynagi; output goes through a
// SinirliYazici capped at `sinir`, by default the preview limit.
Dolum doldur(const std::string& bilesikMetin, int kaynakSayisi = 1, std::uint64_t sinir = sinir::kOnizlemeSiniri) {
  std::vector<Kaynak> kaynaklar;
  for (int i = 0; i < kaynakSayisi; ++i) kaynaklar.push_back(std::move(*Kaynak::bellekten(tablo_kaynagi())));
  auto b = Kaynak::bellekten(bilesikMetin);
  EXPECT_TRUE(b);
  std::string cikti;
  SinirliYazici y(cikti, sinir);
  auto rapor = doldur_ayarla(*b, kaynaklar, y, {});
  return {std::move(rapor), std::move(cikti)};
}

// /Width is left out so each case can write its own.
const std::string kResim = "/Type /XObject /Subtype /Image /BitsPerComponent 8 /Height 200 /ColorSpace /DeviceGray";

// A placeholder's /KVIskelet holds a source index, an object number and a length, and its content
// names the same index and object. Changed content, /Width, /Filter or a removed /BitsPerComponent
// is a mismatch. An out-of-range source index or a non-stream target is a mismatch too, while a
// missing object is an engine Hata. /ColorSpace and /Decode may differ, and an indirect /Width
// renumbered to 12 passes when 12 holds the source's 350.
TEST(Doldur, YerTutucuDenetimi) {
  enum Beklenen { Tamam, Uyusmaz, Motor };
  struct Durum {
    const char* ad;
    std::string sozluk, icerik, ek;
    Beklenen beklenen;
    std::string metin;  // the error's text, or a piece of the filled object's dictionary
    int kaynakSayisi = 1;
  } durumlar[] = {
      {"içerik değişmiş", kResim + " /Width 350 /KVIskelet [0 4 70000]", "%KVISKELET 0 5\n", "", Uyusmaz,
       "nesne 9: yer tutucu içeriği değişmiş"},
      {"içerik uzamış", kResim + " /Width 350 /KVIskelet [0 4 70000]", "%KVISKELET 0 4 \n", "", Uyusmaz,
       "nesne 9: yer tutucu içeriği değişmiş"},
      {"genişlik değişmiş", kResim + " /Width 351 /KVIskelet [0 4 70000]", "%KVISKELET 0 4\n", "", Uyusmaz,
       "nesne 9: Width kaynakla tutmuyor"},
      {"süzgeç eklenmiş", kResim + " /Width 350 /Filter /FlateDecode /KVIskelet [0 4 70000]", "%KVISKELET 0 4\n", "",
       Uyusmaz, "nesne 9: Filter kaynakla tutmuyor"},
      {"bit derinliği silinmiş", "/Subtype /Image /Width 350 /Height 200 /KVIskelet [0 4 70000]", "%KVISKELET 0 4\n",
       "", Uyusmaz, "nesne 9: BitsPerComponent kaynakla tutmuyor"},
      {"kaynak yok", kResim + " /Width 350 /KVIskelet [2 4 70000]", "%KVISKELET 2 4\n", "", Uyusmaz,
       "yer tutucu kaynağı 2 yok", 2},
      {"akış değil", kResim + " /Width 350 /KVIskelet [0 5 10]", "%KVISKELET 0 5\n", "", Uyusmaz,
       "kaynak nesnesi 5 akış değil"},
      {"nesne yok", kResim + " /Width 350 /KVIskelet [0 99 10]", "%KVISKELET 0 99\n", "", Motor, "nesne 99 yok"},
      {"renk uzayı ve Decode değişmiş",
       kResim + " /Width 350 /ColorSpace /DeviceRGB /Decode [1 0] /KVIskelet [0 4 70000]", "%KVISKELET 0 4\n", "",
       Tamam, "/ColorSpace /DeviceRGB /Decode [1 0] /Length 70000>>"},
      {"dolaylı genişlik yeniden numaralı", kResim + " /Width 12 0 R /KVIskelet [0 6 70000] /KVKucult [1 1 1]",
       "%KVISKELET 0 6\n", "350", Tamam, "/Width 12 0 R /Length 70000>>"},
  };
  for (const auto& d : durumlar) {
    auto [rapor, cikti] = doldur(bilesik(d.sozluk, d.icerik, {}, d.ek), d.kaynakSayisi);
    if (d.beklenen == Tamam) {
      ASSERT_TRUE(rapor) << d.ad;
      EXPECT_EQ(rapor->doldurulan, 1u) << d.ad;
      EXPECT_NE(cikti.find(d.metin), std::string::npos) << d.ad;
      continue;
    }
    ASSERT_FALSE(rapor) << d.ad;
    auto* u = std::get_if<Uyusmazlik>(&rapor.hata());
    auto* h = std::get_if<Hata>(&rapor.hata());
    // Folds the error variant into a (kind, text) pair so one comparison checks both. The third
    // arm catches a variant holding neither.
    EXPECT_EQ(u   ? std::pair(Uyusmaz, u->metin)
              : h ? std::pair(Motor, h->ileti)
                  : std::pair(Tamam, std::string()),
              std::pair(d.beklenen, d.metin))
        << d.ad;
  }
}

// Two placeholders that name one source object (the skeleton de-duplicated them) both get its data.
TEST(Doldur, AyniNesneyeIkiYerTutucu) {
  // Both placeholders use the same dictionary and name source 0, object 4.
  const std::string yt = kResim + " /Width 350 /KVIskelet [0 4 70000]";
  auto [rapor, cikti] = doldur(bilesik(yt, "%KVISKELET 0 4\n", yt));
  ASSERT_TRUE(rapor);
  EXPECT_EQ(rapor->doldurulan, 2u);
  // 140000 is 2 × 70000: each placeholder counts its own copy.
  EXPECT_EQ(rapor->kaynaktanBayt, 140000u);
  auto k = Kaynak::bellekten(cikti);
  ASSERT_TRUE(k);
  for (std::uint32_t no : {9u, 10u}) {
    auto n = k->nesne(no);
    ASSERT_TRUE(n && n->akis);
    // The stored bytes, not decoded ones, must equal the source image.
    EXPECT_TRUE(*k->veri_oku(n->akis->ofset, n->akis->uzunluk) == veri(70000, 4)) << no;
  }
}

TEST(Doldur, BellekSiniriCiktiHatasidir) {
  // A 50000-byte cap is smaller than the 70000-byte image, so the fill cannot fit.
  auto [rapor, cikti] = doldur(bilesik(kResim + " /Width 350 /KVIskelet [0 4 70000]", "%KVISKELET 0 4\n"), 1, 50000);
  ASSERT_FALSE(rapor);
  auto* c = std::get_if<CiktiHatasi>(&rapor.hata());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kod.message(), "önizleme için çok büyük");
  EXPECT_LE(cikti.size(), 50000u) << "a block that does not fit is not appended";
}

// The source is cut short on disk while its data is being copied into the placeholder.
TEST(Doldur, KaynakKopyalanirkenKesilir) {
  deneme::GeciciKlasor klasor;
  PdfYapici y = deneme::basit_belge();
  // 3 << 20 is 3145728, the length named in the placeholder below.
  y.akis(4, kResim + " /Width 350", veri(3 << 20, 4));
  y.xref("/Root 1 0 R");
  deneme::dosya_yaz(klasor / "k.pdf", y.metin);
  std::vector<Kaynak> kaynaklar;
  kaynaklar.push_back(std::move(*Kaynak::dosyadan(klasor / "k.pdf")));
  auto b = Kaynak::bellekten(bilesik(kResim + " /Width 350 /KVIskelet [0 4 3145728]", "%KVISKELET 0 4\n"));
  ASSERT_TRUE(b);
  std::string cikti;
  // k.pdf is cut 3 << 19 = 1572864 bytes past where object 4 begins, partway into its 3 MiB data.
  deneme::KesenYazici kesen(cikti, klasor / "k.pdf", y.ofset(4) + (3 << 19));
  auto rapor = doldur_ayarla(*b, kaynaklar, kesen, {});
  ASSERT_FALSE(rapor);
  auto* u = std::get_if<Uyusmazlik>(&rapor.hata());
  ASSERT_NE(u, nullptr);
  // A source that ends early is reported as a mismatch, not as an output error.
  EXPECT_EQ(u->metin, "akış dosya sonunda kesik");
}

}  // namespace
}  // namespace kolvex::pdf
