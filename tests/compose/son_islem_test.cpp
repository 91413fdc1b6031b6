// Finishing of an exported part, on the whole road (skeleton, composition, finishing, filler):
// images printed finer than 450 ppi come out at 350 ppi and others untouched, identical images
// are stored once, the report says so, and the file prints as the unfinished composition does.
#include <gtest/gtest.h>
#include <zlib.h>

#include "compose/parca_yazimi.h"
#include "dizgi_ortak.h"
#include "imposition/duzen.h"
#include "ortak/gecici_klasor.h"
#include "ortak/resim.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {
namespace {

namespace fs = std::filesystem;

std::string zlib(std::string_view veri) {
  // The buffer starts at compressBound's worst case; compress2 lowers n to the bytes it wrote, and
  // the string is cut to that.
  uLongf n = compressBound(veri.size());
  std::string c(n, '\0');
  compress2(reinterpret_cast<Bytef*>(c.data()), &n, reinterpret_cast<const Bytef*>(veri.data()), veri.size(), 9);
  c.resize(n);
  return c;
}

// An RGB image object of `kenar` pixels square, stored with Flate.
std::string resim(int kenar, std::uint32_t tohum) {
  const std::string veri = zlib(kolvex::deneme::foto(kenar, kenar, 3, tohum).piksel);
  // /Length must be the compressed size, not the pixel count.
  return "<< /Type /XObject /Subtype /Image /Width " + std::to_string(kenar) + " /Height " + std::to_string(kenar) +
         " /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /FlateDecode /Length " + std::to_string(veri.size()) +
         " >>\nstream\n" + veri + "\nendstream";
}

// One page two inches wide drawing objects 100 and 101 one inch square side by side.
std::string kaynak(const std::vector<std::string>& resimler) {
  deneme::SayfaTanimi s;
  s.media = {0, 0, 144, 72};
  // Each cm scales the one-pixel image space to 72 × 72 pt, one inch, so an image of 600 pixels
  // prints at 600 ppi and one of 300 at 300 ppi.
  s.icerik = "q 72 0 0 72 0 0 cm /A Do Q q 72 0 0 72 72 0 cm /B Do Q";
  s.ek = "/Resources << /XObject << /A 100 0 R /B 101 0 R >> >>";
  return deneme::kaynak_pdf({s}, "", resimler);
}

struct Cikti {
  std::string pdf;
  OptimizasyonRaporu rapor;
};

class SonIslem : public ::testing::Test {
 protected:
  kolvex::deneme::GeciciKlasor tmp;

  // kucult switches image reduction on or off; the source goes through layout with mode "none",
  // composition of every sheet ({}), then writing, and the written bytes come back with the
  // report.
  Cikti aktar(const std::string& pdf, bool kucult) {
    const fs::path yol = tmp / "kaynak.pdf";
    kolvex::deneme::dosya_yaz(yol, pdf);
    const nlohmann::json ayar = deneme::ayarlar(pdf, {{"mode", "none"}});
    auto liste = imposition::layoutFaces(ayar);
    EXPECT_TRUE(liste);
    auto y = ParcaYazici::ac(yol, ayar, *liste, kucult);
    EXPECT_TRUE(y);
    DizgiSecenekleri s;
    s.an = 1700000000000;
    auto c = y->diz({}, s);
    EXPECT_TRUE(c) << c.hata().ileti;
    auto k = y->yaz(*c, tmp / "cikti.pdf");
    EXPECT_TRUE(k) << k.hata().ileti;
    return {kolvex::deneme::dosya_oku(tmp / "cikti.pdf"), k->rapor};
  }
};

// The widths of the output's images, in object order.
std::vector<std::int64_t> genislikler(const std::string& pdf) {
  auto k = pdf::Kaynak::bellekten(pdf);
  EXPECT_TRUE(k);
  std::vector<std::int64_t> v;
  // Every object in the cross-reference table is visited, and only streams whose Subtype is Image
  // are counted.
  for (const auto& [no, giris] : k->tablo()) {
    auto n = k->nesne(no);
    if (n && n->akis && n->sozluk() && pdf::ad_mi(pdf::al(*n->sozluk(), "Subtype"), "Image"))
      v.push_back(pdf::sayi(*n->sozluk(), "Width", 0));
  }
  return v;
}

void ayni_basilir(const std::string& a, const std::string& b) {
  const render::Goruntu x = deneme::ciz(a, 0, 2), y = deneme::ciz(b, 0, 2);
  ASSERT_EQ(x.genislik, y.genislik);
  ASSERT_EQ(x.yukseklik, y.yukseklik);
  // Both files are rendered at scale 2 and their difference must stay under 2.0, so finishing must
  // leave the print unchanged.
  EXPECT_LT(deneme::fark(x, 0, 0, y), 2.0);
}

TEST_F(SonIslem, FineImagesAreBroughtTo350Ppi) {
  const std::string pdf = kaynak({resim(600, 1), resim(300, 2)});
  const Cikti c = aktar(pdf, true);
  // 600 ppi is above 450 and comes out 350 pixels wide; 300 ppi is left as it was.
  EXPECT_EQ(genislikler(c.pdf), (std::vector<std::int64_t>{350, 300}));
  EXPECT_EQ(c.rapor.kucultulen, 1u);
  EXPECT_TRUE(c.rapor.atlanan.empty());
  EXPECT_GT(c.rapor.kazanc, 0u);
  EXPECT_TRUE(deneme::qpdf_temiz(c.pdf));
  // No name starting with /KV may remain in the finished file.
  EXPECT_TRUE(c.pdf.find("/KV") == std::string::npos);
  ayni_basilir(c.pdf, deneme::diz(pdf, deneme::ayarlar(pdf, {{"mode", "none"}})));

  const Cikti kapali = aktar(pdf, false);
  EXPECT_EQ(genislikler(kapali.pdf), (std::vector<std::int64_t>{600, 300}));
  EXPECT_EQ(kapali.rapor.kucultulen, 0u);
}

TEST_F(SonIslem, IdenticalImagesAreStoredOnce) {
  const std::string logo = resim(200, 3);
  // The same object bytes are used for 100 and 101, so the two images are exact duplicates.
  const std::string pdf = kaynak({logo, logo});
  const Cikti c = aktar(pdf, true);
  const std::string bitmemis = deneme::diz(pdf, deneme::ayarlar(pdf, {{"mode", "none"}}));
  EXPECT_EQ(genislikler(c.pdf).size(), 1u);
  EXPECT_EQ(genislikler(bitmemis).size(), 2u);
  // Storing the logo once must shrink the file by more than half the logo's size compared with the
  // unfinished composition.
  EXPECT_LT(c.pdf.size() + logo.size() / 2, bitmemis.size());
  // Two identical images make one group, and the saving is at least the logo's size less 200
  // bytes.
  EXPECT_EQ(c.rapor.ayniResim, 2u);
  EXPECT_EQ(c.rapor.ayniGrup, 1u);
  EXPECT_GE(c.rapor.kazanc, logo.size() - 200);
  EXPECT_TRUE(deneme::qpdf_temiz(c.pdf));
  ayni_basilir(c.pdf, bitmemis);
}

}  // namespace
}  // namespace kolvex::compose
