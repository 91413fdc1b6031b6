// Preview images: the box average itself, and which images of a file get a preview.
#include <gtest/gtest.h>

#include <map>

#include "ortak/pdf_yapici.h"
#include "ortak/resim.h"
#include "pdf/onizleme.h"
#include "pdf/resim.h"

namespace kolvex::pdf {
namespace {

using deneme::PdfYapici;

// Wraps a whole buffer as an OrnekKaynagi: each call writes all of `veri` into the stage in one
// piece, then finishes it. The lambda holds its own copy of `veri`, so the source stays usable
// after the argument is gone.
OrnekKaynagi tampondan(const std::string& veri) {
  return [veri](Asama& a) -> common::Sonuc<void, Hata> {
    // A failed write is returned as it is, and `bitir` is not reached.
    if (auto y = a.yaz(veri); !y) return common::Basarisiz{y.hata()};
    return a.bitir();
  };
}

// The rows of a `satir`-byte-wide image with every byte increased by the one `bpp` before it
// undone: what a TIFF predictor stores.
std::string tiff(const std::string& s, std::size_t satir, std::size_t bpp) {
  // `s` is taken to be whole rows of `satir` bytes. The first `bpp` bytes of each row stay as they
  // are. Every later byte becomes its difference from the raw byte `bpp` earlier, read from `s`
  // and not from the partly rewritten `t`. For example, the row 0A 14 1E 28 32 with bpp 1 becomes
  // 0A 0A 0A 0A 0A.
  std::string t = s;
  for (std::size_t bas = 0; bas < s.size(); bas += satir)
    for (std::size_t i = bas + bpp; i < bas + satir; ++i) t[i] = static_cast<char>(s[i] - s[i - bpp]);
  return t;
}

TEST(KutuKucult, KutularinOrtalamasi) {
  // 5 × 3 gray by 2: boxes of 2 × 2, the last column's of 1 × 2, the last row's of 2 × 1.
  const std::string gri =
      std::string("\x0A\x14\x1E\x28\x32", 5) + "\x0B\x15\x1F\x29\x33" + std::string("\0\0\0\0\xFF", 5);
  // Box averages round halves up. (0A+14+0B+15)/4 = 62/4 = 15.5 gives 0x10, and (1E+28+1F+29)/4 =
  // 35.5 gives 0x24. The last column's 1 × 2 box, (32+33)/2 = 50.5, gives 0x33. The last row's
  // boxes are 0, 0 and FF.
  const std::string beklenen = std::string("\x10\x24\x33", 3) + std::string("\0\0\xFF", 3);
  // The same gray pixels in three stored forms, each with the predictor the reader has to undo.
  struct Durum {
    const char* ad;
    std::string veri;
    Ongoru ongoru;
  } durumlar[] = {
      {"düz", gri, Ongoru::Yok},
      {"TIFF", tiff(gri, 5, 1), Ongoru::Tiff},
      {"PNG", resim::png_ongorucu(gri, 5, 1), Ongoru::Png},
  };
  // Every form must give the same 3 × 2 result. The same data one byte short must fail rather than
  // be padded.
  for (const auto& d : durumlar) {
    auto o = kutu_kucult(tampondan(d.veri), 5, 3, 1, d.ongoru, 2);
    ASSERT_TRUE(o) << d.ad;
    EXPECT_EQ(o->genislik, 3u);
    EXPECT_EQ(o->yukseklik, 2u);
    EXPECT_EQ(o->ornekler, beklenen) << d.ad;
    EXPECT_FALSE(kutu_kucult(tampondan(d.veri.substr(0, d.veri.size() - 1)), 5, 3, 1, d.ongoru, 2))
        << d.ad << ": a row short";
  }
  // Three components average separately.
  auto rgb = kutu_kucult(tampondan(std::string("\1\2\3\3\4\5", 6)), 2, 1, 3, Ongoru::Yok, 2);
  ASSERT_TRUE(rgb);
  // Two RGB pixels (1,2,3) and (3,4,5), taken by 2, make one pixel: 4/2, 6/2 and 8/2 give (2,3,4),
  // exactly, with no rounding.
  EXPECT_EQ(rgb->ornekler, std::string("\2\3\4", 3));
}

// The dictionary text and the stream bytes of one image object, fed to the PDF builder as they
// are.
struct Goruntu {
  std::string sozluk;
  std::string veri;
};

// A 30 × 20 RGB image of soft colours, in the forms a PDF stores it.
const deneme::Resim kRgb = deneme::foto(30, 20, 3, 1);
// A dictionary prefix without /ColorSpace or /Filter, so each case adds its own or leaves them
// out.
const std::string kRgbOn = "/Type /XObject /Subtype /Image /Width 30 /Height 20 /BitsPerComponent 8 ";

TEST(Onizleme, HangiResimler) {
  const std::string jpeg = *resim::jpeg_yaz(kRgb.piksel, 30, 20, 3, 90, resim::Adobe::Yok);
  const std::string flate = deneme::sikistir(kRgb.piksel);
  // Rows are 90 bytes (30 pixels × 3 components), predicted against the pixel 3 bytes earlier.
  const std::string png = deneme::sikistir(resim::png_ongorucu(kRgb.piksel, 90, 3));
  const std::string tiffli = deneme::sikistir(tiff(kRgb.piksel, 90, 3));
  const std::string rgb = kRgbOn + "/ColorSpace /DeviceRGB ";
  // The expected sizes fit one whole factor applied to both sides, rounding up. With limit 10, 30
  // × 20 at factor 3 gives 10 × 7. With limit 16, factor 2 gives 15 × 10. With limit 4096, a 4097
  // × 10 image at factor 2 gives 2049 × 5. A limit that the image does not exceed (30), or 0,
  // gives no preview.
  struct Durum {
    const char* ad;
    Goruntu g;
    std::uint64_t enCok;
    std::uint64_t genislik, yukseklik;  // 0: no preview
  } durumlar[] = {
      {"Flate", {rgb + "/Filter /FlateDecode", flate}, 10, 10, 7},
      {"Flate, PNG",
       {rgb + "/Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 /Columns 30 >>", png},
       10,
       10,
       7},
      {"Flate, TIFF",
       {rgb + "/Filter /FlateDecode /DecodeParms << /Predictor 2 /Colors 3 /Columns 30 >>", tiffli},
       10,
       10,
       7},
      {"Flate, /Columns 29",
       {rgb + "/Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 /Columns 29 >>", png},
       10,
       0,
       0},
      {"Flate, /Colors 1", {rgb + "/Filter /FlateDecode /DecodeParms << /Predictor 15 /Columns 30 >>", png}, 10, 0, 0},
      {"Flate, öngörücü 3",
       {rgb + "/Filter /FlateDecode /DecodeParms << /Predictor 3 /Colors 3 /Columns 30 >>", flate},
       10,
       0,
       0},
      {"Flate, kesik", {rgb + "/Filter /FlateDecode", flate.substr(0, flate.size() / 2)}, 10, 0, 0},
      {"süzgeçsiz", {rgb, kRgb.piksel}, 10, 10, 7},
      {"sınırı aşmıyor", {rgb, kRgb.piksel}, 30, 0, 0},
      {"JPEG", {rgb + "/Filter /DCTDecode", jpeg}, 16, 15, 10},
      {"JPEG, renk uzayı bilinmiyor", {kRgbOn + "/ColorSpace /Pattern /Filter /DCTDecode", jpeg}, 16, 15, 10},
      {"JPEG, /Width 31",
       {"/Subtype /Image /Width 31 /Height 20 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode", jpeg},
       16,
       0,
       0},
      {"JPEG, gri sözlük", {kRgbOn + "/ColorSpace /DeviceGray /Filter /DCTDecode", jpeg}, 16, 0, 0},
      {"JPEG bozuk", {rgb + "/Filter /DCTDecode", "not a jpeg"}, 16, 0, 0},
      {"/Indexed Flate",
       {kRgbOn + "/ColorSpace [/Indexed /DeviceRGB 1 <000000FFFFFF>] /Filter /FlateDecode", flate},
       10,
       0,
       0},
      {"/ImageMask", {rgb + "/ImageMask true", kRgb.piksel}, 10, 0, 0},
      {"/Mask dizisi", {rgb + "/Mask [0 10 0 10 0 10]", kRgb.piksel}, 10, 0, 0},
      {"/Matte", {rgb + "/Matte [0 0 0]", kRgb.piksel}, 10, 0, 0},
      {"yumuşak maskesinde /Matte", {rgb + "/SMask 5 0 R", kRgb.piksel}, 10, 0, 0},
      {"16 bit",
       {"/Subtype /Image /Width 30 /Height 20 /BitsPerComponent 16 /ColorSpace /DeviceRGB", kRgb.piksel},
       10,
       0,
       0},
      {"LZW", {rgb + "/Filter /LZWDecode", kRgb.piksel}, 10, 0, 0},
      {"iki süzgeç", {rgb + "/Filter [/FlateDecode /FlateDecode]", deneme::sikistir(flate)}, 10, 0, 0},
      {"form",
       {"/Subtype /Form /Width 30 /Height 20 /BitsPerComponent 8 /ColorSpace /DeviceRGB", kRgb.piksel},
       10,
       0,
       0},
      {"4097 × 10 gri",
       {"/Subtype /Image /Width 4097 /Height 10 /BitsPerComponent 8 /ColorSpace /DeviceGray", std::string(40970, 'g')},
       4096,
       2049,
       5},
      {"sınır 0", {rgb, kRgb.piksel}, 0, 0, 0},
  };
  // The first case that succeeds is plain Flate, so `duz` is set from it.
  std::string duz;  // the Flate preview, which every lossless form must match
  for (const auto& d : durumlar) {
    // Each case builds its own file: object 4 is the image under test and object 5 is a gray image
    // with /Matte. The "yumuşak maskesinde /Matte" case points at object 5 through /SMask 5 0 R.
    PdfYapici y;
    y.akis(4, d.g.sozluk, d.g.veri);
    // 600 bytes is 30 × 20 × 1. The /Matte on this object is what must stop a preview for the
    // image whose soft mask it is.
    y.akis(5, "/Subtype /Image /Width 30 /Height 20 /BitsPerComponent 8 /ColorSpace /DeviceGray /Matte [0 0 0]",
           std::string(600, 'm'));
    y.nesne(1, "<< /Type /Catalog >>");
    y.xref("/Root 1 0 R");
    auto k = Kaynak::bellekten(y.metin);
    ASSERT_TRUE(k);
    std::map<std::uint32_t, Nesne> yuklu;
    // Both objects are loaded up front so the lookup below can resolve references to them. Any
    // other object number gives nullptr.
    for (std::uint32_t no : {4u, 5u}) yuklu.emplace(no, *k->nesne(no));
    const DegerBul bul = [&](std::uint32_t no) -> const Deger* {
      auto i = yuklu.find(no);
      return i == yuklu.end() ? nullptr : &i->second.deger;
    };
    auto o = onizleme_resmi(*k, yuklu.at(4), bul, d.enCok);
    // A zero expected width marks a case that must give no preview at all.
    if (d.genislik == 0) {
      EXPECT_FALSE(o) << d.ad;
      continue;
    }
    ASSERT_TRUE(o) << d.ad;
    EXPECT_EQ(o->genislik, d.genislik) << d.ad;
    EXPECT_EQ(o->yukseklik, d.yukseklik) << d.ad;
    // Only the 4097-wide case is gray (one component); every other case is RGB.
    const std::uint64_t bilesen = std::string_view(d.ad).starts_with("4097") ? 1 : 3;
    ASSERT_EQ(o->ornekler.size(), d.genislik * d.yukseklik * bilesen) << d.ad;
    if (duz.empty()) duz = o->ornekler;
    // Cases with limit 10 that succeed are the lossless forms (plain, PNG, TIFF, unfiltered), so
    // their samples must match the plain Flate preview byte for byte. The JPEG cases use 16 and
    // are not compared.
    if (d.enCok == 10) {
      EXPECT_EQ(o->ornekler, duz) << d.ad;
    }
  }
}

}  // namespace
}  // namespace kolvex::pdf
