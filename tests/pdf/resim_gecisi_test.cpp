// The filler's image pass: images asked smaller come out at the asked size and print the same,
// recompressed streams decode to the same bytes, and everything the pass cannot do faithfully or
// profitably keeps its original bytes, with the reason counted where there is one.
#include <gtest/gtest.h>
#include <zlib.h>

#include "iskelet_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/resim.h"
#include "pdf/doldur.h"
#include "pdf/kaynak.h"
#include "pdf/resim.h"
#include "pdf/resim_gecisi.h"
#include "pdf/yazim.h"
#include "render/cizici.h"

namespace kolvex::pdf {
namespace {

namespace fs = std::filesystem;
using deneme::PdfYapici;

// One image object for `belge`: the extra dictionary entries and the stream bytes as stored.
struct Resim {
  std::string sozluk;  // entries besides /Type /Subtype
  std::string veri;
};

// Page 3 (one inch high) draws images 10, 11, … side by side, each one inch square; image i's
// soft mask, when it has one, is another object of the list.
std::string belge(const std::vector<Resim>& resimler) {
  PdfYapici y;
  std::string icerik, xobj;
  for (std::size_t i = 0; i < resimler.size(); ++i) {
    // Each image is scaled to 72 × 72 points and moved 72 points right per index. Image 2, for
    // example, draws with "q 72 0 0 72 144 0 cm /R2 Do Q".
    icerik += "q 72 0 0 72 " + std::to_string(72 * i) + " 0 cm /R" + std::to_string(i) + " Do Q ";
    // Resource name Ri maps to object 10 + i, so "11 0 R" in an image dictionary names the list's
    // second entry.
    xobj += "/R" + std::to_string(i) + " " + std::to_string(10 + i) + " 0 R ";
  }
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  // The page is 72 points wide for each image and 72 points high.
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(72 * resimler.size()) +
                 " 72] /Contents 4 0 R /Resources << /XObject << " + xobj + ">> >> >>");
  y.akis(4, "", icerik);
  for (std::size_t i = 0; i < resimler.size(); ++i)
    y.akis(static_cast<std::uint32_t>(10 + i), "/Type /XObject /Subtype /Image " + resimler[i].sozluk,
           resimler[i].veri);
  y.xref("/Root 1 0 R");
  return y.metin;
}

// compressBound gives the worst-case output size. The buffer is then cut to the length compress2
// reports. Level 0 stores the data without compressing it.
std::string zlib(std::string_view veri, int duzey) {
  uLongf n = compressBound(veri.size());
  std::string c(n, '\0');
  compress2(reinterpret_cast<Bytef*>(c.data()), &n, reinterpret_cast<const Bytef*>(veri.data()), veri.size(), duzey);
  c.resize(n);
  return c;
}

// A deterministic photo-like image from `tohum`, encoded as JPEG.
std::string jpeg(int w, int h, int c, std::uint32_t tohum) {
  auto r = deneme::foto(w, h, c, tohum);
  return *resim::jpeg_yaz(r.piksel, w, h, c, 90, resim::Adobe::Yok);
}

struct Dolum {
  DoldurRaporu rapor;
  std::string cikti;
};

// Parses the sources and the composite file, and runs the fill into a string through a
// SinirliYazici. If the fill fails, the test is marked failed and an empty report is returned with
// whatever output was written.
Dolum doldur(const std::string& bilesik, GecisAyari gecis, const std::vector<std::string>& kaynakMetinleri = {}) {
  std::vector<Kaynak> kaynaklar;
  for (const std::string& m : kaynakMetinleri) kaynaklar.push_back(std::move(*Kaynak::bellekten(m)));
  auto b = Kaynak::bellekten(bilesik);
  EXPECT_TRUE(b);
  std::string cikti;
  SinirliYazici y(cikti);
  auto r = doldur_ayarla(*b, kaynaklar, y, gecis);
  EXPECT_TRUE(r);
  return {r ? *r : DoldurRaporu{}, std::move(cikti)};
}

// Settings with no work directory and the given number of workers. Only the worker count varies
// between tests.
GecisAyari acik(unsigned isci = 1) { return GecisAyari{std::nullopt, isci, true}; }

Nesne nesne(const std::string& pdf, std::uint32_t no) {
  auto k = Kaynak::bellekten(pdf);
  EXPECT_TRUE(k);
  return *k->nesne(no);
}

// The stream's raw stored bytes, not decoded. Tests compare these with the input to show an image
// was left untouched.
std::string ham(const std::string& pdf, std::uint32_t no) {
  auto k = Kaynak::bellekten(pdf);
  return *k->ham_veri(*k->nesne(no)->akis);
}

// Renders the first page at 150/72 scale, which is 150 pixels per inch.
render::Goruntu ciz(const std::string& pdf) {
  auto b = render::Belge::bellekten(pdf);
  EXPECT_TRUE(b);
  return *b->ciz(0, {.olcek = 150 / 72.0});
}

// A 600 ppi JPEG (a placeholder) and a 600 ppi grey Flate image asked down to 350 ppi, and a
// 300 ppi JPEG that nothing asks for.
class Kucultme : public ::testing::Test {
 protected:
  // `kaynak` is a separate source file that holds the full 600 × 600 JPEG as object 4. In
  // `bilesik`, image 10 is only a placeholder whose /KVIskelet names source 0, object 4, and that
  // object's length. Image 11 is a gray Flate image. Image 12 is a 300 × 300 JPEG with no request.
  // Each image is drawn one inch square, so 600 pixels is 600 ppi.
  void SetUp() override {
    foto = jpeg(600, 600, 3, 1);
    PdfYapici k = deneme::basit_belge();
    k.akis(4,
           "/Type /XObject /Subtype /Image /Width 600 /Height 600 /BitsPerComponent 8 /ColorSpace /DeviceRGB "
           "/Filter /DCTDecode",
           foto);
    k.xref("/Root 1 0 R");
    kaynak = k.metin;
    gri = deneme::foto(600, 600, 1, 2).piksel;
    bilesikGri = zlib(gri, 1);
    kucuk = jpeg(300, 300, 3, 3);
    bilesik = belge({
        {"/Width 600 /Height 600 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode /KVIskelet [0 4 " +
             std::to_string(foto.size()) + "] /KVKucult [350 350 3]",
         yer_tutucu(0, 4)},
        {"/Width 600 /Height 600 /BitsPerComponent 8 /ColorSpace /DeviceGray /Filter /FlateDecode "
         "/KVKucult [350 350 1]",
         bilesikGri},
        {"/Width 300 /Height 300 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode", kucuk},
    });
  }
  std::string foto, kaynak, gri, bilesikGri, kucuk, bilesik;
};

TEST_F(Kucultme, IstenenCozunurlukteCikarVeAyniBasilir) {
  deneme::GeciciKlasor klasor;
  fs::create_directories(klasor / "isle");
  // The work directory must be empty after the run.
  const Dolum d = doldur(bilesik, GecisAyari{klasor / "isle", 1, true}, {kaynak});
  EXPECT_TRUE(fs::is_empty(klasor / "isle"));  // every processed file was consumed
  // Images 10 and 11 were shrunk; image 12 was not asked for.
  EXPECT_EQ(d.rapor.kucultulen, 2u);
  EXPECT_TRUE(d.rapor.atlanan.empty());

  const Nesne j = nesne(d.cikti, 10);
  EXPECT_EQ(sayi(*j.sozluk(), "Width", 0), 350);
  EXPECT_EQ(sayi(*j.sozluk(), "Height", 0), 350);
  EXPECT_TRUE(ad_mi(al(*j.sozluk(), "Filter"), "DCTDecode"));
  // The re-encoded JPEG carries no /DecodeParms.
  EXPECT_EQ(al(*j.sozluk(), "DecodeParms"), nullptr);
  auto cozulmus = resim::jpeg_coz(ham(d.cikti, 10), -1);
  ASSERT_TRUE(cozulmus);
  EXPECT_EQ(cozulmus->genislik, 350u);

  const Nesne f = nesne(d.cikti, 11);
  EXPECT_EQ(sayi(*f.sozluk(), "Width", 0), 350);
  auto k = Kaynak::bellekten(d.cikti);
  // 350 × 350 gray with one byte per sample decodes to 122500 bytes.
  auto pikseller = k->akis_coz(*f.sozluk(), *f.akis);
  ASSERT_TRUE(pikseller);
  EXPECT_EQ(pikseller->size(), 350u * 350u);

  EXPECT_EQ(ham(d.cikti, 12), kucuk);  // 300 ppi: not asked, not touched

  // The saving counts the JPEG's full size, because the placeholder's bytes come from the source
  // file.
  EXPECT_EQ(d.rapor.kucultKazanc, foto.size() + bilesikGri.size() - ham(d.cikti, 10).size() - ham(d.cikti, 11).size());
  // The same fill with default settings gives the output to compare the rendering against.
  const Dolum asil = doldur(bilesik, GecisAyari{}, {kaynak});
  deneme::dosya_yaz(klasor / "k.pdf", d.cikti);
  EXPECT_EQ(deneme::arac("qpdf", {"--check", (klasor / "k.pdf").string()}).durum, 0);

  const render::Goruntu a = ciz(asil.cikti), b = ciz(d.cikti);
  ASSERT_EQ(a.piksel.size(), b.piksel.size());
  double fark = 0;
  // This sums the absolute per-byte differences of the two 150 dpi renders. The mean must stay
  // under 2.
  for (std::size_t i = 0; i < a.piksel.size(); ++i) fark += std::abs(a.piksel[i] - b.piksel[i]);
  EXPECT_LT(fark / a.piksel.size(), 2.0);
}

// Splitting the work over 4 workers must give the same bytes and the same saving as 1 worker.
TEST_F(Kucultme, IsciSayisiCiktiyiDegistirmez) {
  const Dolum bir = doldur(bilesik, acik(1), {kaynak});
  const Dolum dort = doldur(bilesik, acik(4), {kaynak});
  EXPECT_EQ(bir.cikti, dort.cikti);
  EXPECT_EQ(bir.rapor.kucultKazanc, dort.rapor.kucultKazanc);
}

// Every image here is asked down to 2 × 2 and kept as it was, counted under its reason.
TEST(ResimGecisi, AtlamaNedenleri) {
  const std::string gri = deneme::foto(8, 8, 1, 4).piksel;
  const std::string rgb = deneme::foto(8, 8, 3, 5).piksel;
  const std::string ortak = "/Width 8 /Height 8 /Filter /FlateDecode ";
  const std::string tamGri = ortak + "/BitsPerComponent 8 /ColorSpace /DeviceGray ";
  // Each case asks for 2 × 2 with one component. The data sizes match each depth: 16 bit uses 128
  // bytes, 4 bit 32, and a 1-bit mask 8 bytes for 8 × 8.
  const std::string istek = "/KVKucult [2 2 1]";
  struct Durum {
    std::string sozluk, veri, neden;
  } durumlar[] = {
      {ortak + "/BitsPerComponent 16 /ColorSpace /DeviceGray " + istek, zlib(gri + gri, 9), "16 bit"},
      {ortak + "/BitsPerComponent 4 /ColorSpace /DeviceGray " + istek, zlib(gri.substr(0, 32), 9), "4 bit"},
      {ortak + "/ImageMask true /BitsPerComponent 1 " + istek, zlib(gri.substr(0, 8), 9), "1 bit maske"},
      {tamGri + "/Mask [0 10] " + istek, zlib(gri, 9), "maskeli (/Mask)"},
      {tamGri + "/OPI << >> " + istek, zlib(gri, 9), "/OPI"},
      {tamGri + "/Decode [0 0.5] " + istek, zlib(gri, 9), "olağandışı /Decode"},
      {ortak + "/BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 255 <00>] " + istek, zlib(gri, 9),
       "Indexed (paletli)"},
      {ortak + "/BitsPerComponent 8 /ColorSpace [/Separation /Spot /DeviceCMYK 5 0 R] " + istek, zlib(gri, 9),
       "spot renk (Separation/DeviceN)"},
      {ortak + "/BitsPerComponent 8 /ColorSpace [/Lab << /WhitePoint [1 1 1] >>] /KVKucult [2 2 3]", zlib(rgb, 9),
       "Lab"},
      {ortak + "/BitsPerComponent 8 " + istek, zlib(gri, 9), "renk uzayı yok"},
      {ortak + "/BitsPerComponent 8 /ColorSpace /DeviceRGB " + istek, zlib(rgb, 9),
       "bileşen sayısı renk uzayıyla uyuşmuyor"},
      {tamGri + "/KVKucult [0 2 1]", zlib(gri, 9), "çok büyük"},
      {tamGri + istek, "çöp veri, zlib değil", "Flate verisi açılamadı"},
      {tamGri + istek, zlib(gri, 9).substr(0, 20), "Flate verisi açılamadı"},
      {tamGri + istek, zlib(gri.substr(0, 40), 9), "resim verisi eksik"},
      {tamGri + istek, zlib(std::string(5000, 'a'), 9), resim::kFlateTasti},
      {tamGri + "/DecodeParms << /Predictor 3 >> " + istek, zlib(gri, 9), "öngörücü desteklenmiyor"},
      {"/Width 8 /Height 8 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode /KVKucult [2 2 3]",
       jpeg(8, 8, 4, 6), "JPEG bileşen sayısı renk uzayıyla uyuşmuyor"},
      {"/Width 9 /Height 8 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode /KVKucult [2 2 3]",
       jpeg(8, 8, 3, 6), "JPEG ölçüsü sözlükle uyuşmuyor"},
      {"/Width 8 /Height 8 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode /KVKucult [2 2 3]",
       "FFD8 değil", "JPEG okunamadı"},
  };
  // Each case is a one-image file. Its stored bytes must come back unchanged, with exactly one
  // reason counted.
  for (const Durum& d : durumlar) {
    const Dolum sonuc = doldur(belge({{d.sozluk, d.veri}}), acik());
    EXPECT_EQ(ham(sonuc.cikti, 10), d.veri) << d.neden;
    ASSERT_EQ(sonuc.rapor.atlanan.size(), 1u) << d.neden;
    // The test matches a prefix, since the counted reason may carry more text after it.
    EXPECT_TRUE(sonuc.rapor.atlanan.begin()->first.starts_with(d.neden)) << sonuc.rapor.atlanan.begin()->first;
    EXPECT_EQ(sonuc.rapor.kucultulen, 0u);
  }
}

// An image and its soft mask change together, or neither does.
TEST(ResimGecisi, YumusakMaske) {
  const std::string rgb = zlib(deneme::foto(64, 64, 3, 7).piksel, 1);
  const std::string maske = zlib(deneme::foto(64, 64, 1, 8).piksel, 1);
  // Image 10 names object 11 as its soft mask and asks for 16 × 16.
  const std::string resim =
      "/Width 64 /Height 64 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /FlateDecode "
      "/SMask 11 0 R /KVKucult [16 16 3]";
  const std::string gri = "/Width 64 /Height 64 /BitsPerComponent 8 /ColorSpace /DeviceGray /Filter /FlateDecode ";
  struct Durum {
    const char* ad;
    std::string maskeSozlugu;
    std::optional<std::string> neden;
  } durumlar[] = {
      {"birlikte", gri + "/KVKucult [16 16 1]", std::nullopt},
      {"Matte", gri + "/Matte [0 0 0] /KVKucult [16 16 1]", "maske (Matte)"},
      {"gri değil", gri + "/KVKucult [16 16 3]", "maske gri değil"},
      {"bozuk", gri + "/DecodeParms << /Predictor 12 /Columns 64 >> /KVKucult [16 16 1]", "öngörücü desteklenmiyor"},
  };
  for (const Durum& d : durumlar) {
    const Dolum s = doldur(belge({{resim, rgb}, {d.maskeSozlugu, maske}}), acik(2));
    if (d.neden) {
      // The whole map must be the one reason counted once: the image and its mask are skipped
      // together as a single entry.
      EXPECT_EQ(s.rapor.atlanan, (std::map<std::string, std::uint64_t>{{*d.neden, 1}})) << d.ad;
      EXPECT_EQ(ham(s.cikti, 10), rgb) << d.ad;
      // The image and its mask both keep their stored bytes.
      EXPECT_EQ(ham(s.cikti, 11), maske) << d.ad;
    } else {
      EXPECT_EQ(s.rapor.kucultulen, 1u) << d.ad;
      // On success, the image and its mask both come out 16 wide.
      EXPECT_EQ(sayi(*nesne(s.cikti, 10).sozluk(), "Width", 0), 16) << d.ad;
      EXPECT_EQ(sayi(*nesne(s.cikti, 11).sozluk(), "Width", 0), 16) << d.ad;
    }
  }
}

// Noise stored without a filter: resampled at its own size it compresses to more than it was.
TEST(ResimGecisi, KuculmeyenDegismez) {
  deneme::Zar z(9);
  // 4096 random bytes fill 64 × 64 gray at one byte per sample.
  std::string gurultu(4096, '\0');
  for (char& c : gurultu) c = static_cast<char>(z.sonraki());
  // The request is for the image's own size. The pass keeps the original and counts no skip
  // reason, because the output would not be smaller.
  const Dolum s =
      doldur(belge({{"/Width 64 /Height 64 /BitsPerComponent 8 /ColorSpace /DeviceGray /KVKucult [64 64 1]", gurultu}}),
             acik());
  EXPECT_EQ(ham(s.cikti, 10), gurultu);
  EXPECT_EQ(s.rapor.kucultulen, 0u);
  EXPECT_TRUE(s.rapor.atlanan.empty());
}

TEST(ResimGecisi, Sikistirma) {
  const std::string rgb = deneme::foto(100, 100, 3, 10).piksel;
  const std::string resim = "/Width 100 /Height 100 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /FlateDecode ";
  struct Durum {
    const char* ad;
    std::string sozluk, veri;
    bool degisir;
    bool ongorulu;
  } durumlar[] = {
      {"öngörücüyle", resim + "/KVSikistir 3", zlib(rgb, 0), true, true},
      {"düz", resim + "/KVSikistir 0", zlib(rgb, 0), true, false},
      {"16 bit: öngörücüsüz",
       "/Width 50 /Height 100 /BitsPerComponent 16 /ColorSpace /DeviceRGB "
       "/Filter /FlateDecode /KVSikistir 3",
       zlib(rgb, 0), true, false},
      {"küçülmüyor", resim + "/KVSikistir 0", resim::zlib_sikistir(deneme::veri(30000, 3)), false, false},
      {"kesik", resim + "/KVSikistir 3", zlib(rgb, 0).substr(0, 20000), false, false},
      {"çöp", resim + "/KVSikistir 3", std::string(500, 'x'), false, false},
      {"sınırı aşan", resim + "/KVSikistir 0", zlib(std::string(200000, '\0'), 0), false, false},
  };
  for (const Durum& d : durumlar) {
    const Dolum s = doldur(belge({{d.sozluk, d.veri}}), acik());
    const Nesne n = nesne(s.cikti, 10);
    // Only cases whose stream was replaced count as compressed.
    EXPECT_EQ(s.rapor.sikistirilan, d.degisir ? 1u : 0u) << d.ad;
    // The presence of /DecodeParms shows whether a predictor was written.
    EXPECT_EQ(al(*n.sozluk(), "DecodeParms") != nullptr, d.ongorulu) << d.ad;
    if (!d.degisir) {
      EXPECT_EQ(ham(s.cikti, 10), d.veri) << d.ad;
      continue;
    }
    // The saving is the stored size before minus the stored size after.
    EXPECT_EQ(s.rapor.sikistirmaKazanc, d.veri.size() - ham(s.cikti, 10).size()) << d.ad;
    auto k = Kaynak::bellekten(s.cikti);
    auto cozulmus = k->akis_coz(*n.sozluk(), *n.akis);
    ASSERT_TRUE(cozulmus) << d.ad;
    // The decoded bytes must equal the source pixels. For the 16-bit case, 50 × 100 × 3 components
    // × 2 bytes is the same 30000 bytes as the 100 × 100 RGB image, so the same pixels serve.
    EXPECT_TRUE(*cozulmus == rgb) << d.ad;
  }
}

// A size given as a reference is read through it, not as 0.
TEST(ResimGecisi, OlcuReferansla) {
  const Deger genislik = Deger::tamsayi(300);
  // The lookup resolves only object 7, which holds 300.
  const DegerBul bul = [&](std::uint32_t no) { return no == 7 ? &genislik : nullptr; };
  const std::string ortak = "/Width 7 0 R /Height 40 /BitsPerComponent 8 /ColorSpace /DeviceGray /Filter /FlateDecode ";
  // Both kinds of request must read /Width through the reference.
  for (const char* istek : {"/KVKucult [150 20 1]", "/KVSikistir 1"}) {
    auto d = govde_ayristir("<< " + ortak + istek + " >>");
    ASSERT_TRUE(d);
    // The result is either a shrink job or a compress job, depending on which request the
    // dictionary carries.
    auto is = is_turu(*d->sozluk(), bul);
    ASSERT_TRUE(is) << istek;
    if (const auto* k = std::get_if<resim::KucultIsi>(&*is)) {
      EXPECT_EQ(k->genislik, 300u);
    } else {
      EXPECT_EQ(std::get<SikistirIsi>(*is).genislik, 300u);
    }
  }
}

TEST(ResimGecisi, Agirliklar) {
  // The same size is the identity; a halving spreads each output over eight source samples.
  const resim::Agirliklar ayni = resim::agirliklar(10, 10);
  for (std::size_t i = 0; i < 10; ++i) {
    // Each output's weights start at index i × enCok. `dokunus[i]` of them are used, starting at
    // source sample `ilk[i]`.
    const float* w = &ayni.agirlik[i * ayni.enCok];
    for (int k = 0; k < ayni.dokunus[i]; ++k)
      EXPECT_FLOAT_EQ(w[k], ayni.ilk[i] + k == static_cast<std::int64_t>(i) ? 1.0f : 0.0f);
  }
  const resim::Agirliklar yari = resim::agirliklar(20, 10);
  // Output 5 of a halving is centred at source position (5 + 0.5) × 2 = 11. Its eight samples, 7
  // through 14, sit symmetrically about that point.
  EXPECT_EQ(yari.dokunus[5], 8);
  EXPECT_EQ(yari.ilk[5], 7);
  // A flat 2 × 2 RGB image resampled to 5 × 3 stays flat: 5 × 3 × 3 = 45 bytes, all the same
  // value.
  EXPECT_EQ(resim::yeniden_ornekle(std::string(12, 'd'), 2, 2, 3, 5, 3), std::string(45, 'd'));
}

}  // namespace
}  // namespace kolvex::pdf
