// Barcode symbols drawn into a small PDF, rendered by the program's renderer at 300 dpi and read
// back by ZXingReader at every turn of the box; the quiet zone stays white over a grey page even
// when no margin is asked, and the caption under a linear symbol is the text it encodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compose/barkod_cizimi.h"
#include "dizgi_ortak.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "pdf/belge.h"

namespace kolvex::compose {
namespace {

constexpr double kK = 72 / 25.4, kSayfa = 80, kDpi = 300;

std::string ref(pdf::Ref r) { return std::to_string(r.no) + " 0 R"; }

// One grey kSayfa × kSayfa mm page with the symbol drawn on it.
std::string barkodlu_pdf(const vdp::BarcodeArt& art, double sessizModul, const BarkodCizimi& c) {
  pdf::Belge b;
  const pdf::Ref katalog = b.ayir(), sayfalar = b.ayir(), yaziRef = b.ayir();
  auto yazi = Yazi::ac();
  EXPECT_TRUE(yazi);
  if (!yazi) return {};
  pdf::Icerik ic;
  ic.dolgu_rengi(pdf::Renk::gri(0.7)).dikdortgen({0, 0, kSayfa * kK, kSayfa * kK}).doldur();
  barkod_ciz(ic, art, sessizModul, c, yazi->get(), "KVYazi");
  const pdf::Ref icerik = b.akis("", ic.metin());
  const std::string kutu = pdf::sayi_metni(kSayfa * kK);
  const pdf::Ref sayfa =
      b.nesne("<< /Type /Page /Parent " + ref(sayfalar) + " /MediaBox [0 0 " + kutu + " " + kutu +
              "] /Resources << /Font << /KVYazi " + ref(yaziRef) + " >> >> /Contents " + ref(icerik) + " >>");
  b.yaz(sayfalar, "<< /Type /Pages /Kids [" + ref(sayfa) + "] /Count 1 >>");
  b.yaz(katalog, "<< /Type /Catalog /Pages " + ref(sayfalar) + " >>");
  EXPECT_TRUE((*yazi)->yaz(b, yaziRef));
  return std::move(b).bitir({katalog});
}

// A point of the box (u across, v down before the turn, mm) on the face.
std::pair<double, double> yuzde(const BarkodCizimi& c, double u, double v) {
  const auto& k = c.kutu;
  switch (c.donus) {
    case 90: return {k.x + k.w - v, k.y + u};
    case 180: return {k.x + k.w - u, k.y + k.h - v};
    case 270: return {k.x + v, k.y + k.h - u};
    default: return {k.x + u, k.y + v};
  }
}

int parlaklik(const render::Goruntu& g, std::pair<double, double> mm) {
  const int x = static_cast<int>(mm.first / 25.4 * kDpi), y = static_cast<int>(mm.second / 25.4 * kDpi);
  const auto* p = &g.piksel[(static_cast<std::size_t>(y) * g.genislik + x) * g.kanal];
  return (p[0] + p[1] + p[2]) / 3;
}

TEST(BarkodCizimi, SymbolsReadBackAtEveryTurnWithWhiteQuietZones) {
  struct Durum {
    const char* id;
    const char* metin;
    const char* okunan;
    double w, h;   // the box before the turn, mm
    double kenar;  // the white margin asked, mm
  } durumlar[] = {
      {"code128", "ABC-12345", "ABC-12345", 50, 20, 0},
      {"code39", "ABC-123", "ABC-123", 50, 20, 0},
      {"ean13", "869050400147", "8690504001478", 40, 22, 0},
      {"qrcode", "https://www.kolvex.com.tr", "https://www.kolvex.com.tr", 30, 30, 0},
      {"microqrcode", "12345", "12345", 20, 20, 2},
      {"pdf417", "Kolvex 123", "Kolvex 123", 50, 25, 0},
  };
  kolvex::deneme::GeciciKlasor klasor;
  for (const auto& d : durumlar)
    for (int donus : {0, 90, 180, 270}) {
      SCOPED_TRACE(std::string(d.id) + " " + std::to_string(donus));
      auto art = vdp::makeBarcode(d.id, d.metin);
      ASSERT_TRUE(art) << art.hata();
      const bool dik = donus == 90 || donus == 270;
      BarkodCizimi c;
      c.kutu = {12, 15, dik ? d.h : d.w, dik ? d.w : d.h};
      c.yuk = kSayfa, c.donus = donus, c.zemin = true, c.yaziVar = true, c.sessiz = d.kenar;
      const double sessiz = vdp::sembologi(d.id).sessiz;
      const std::string pdf = barkodlu_pdf(*art, sessiz, c);
      const render::Goruntu g = deneme::ciz(pdf, 0, kDpi / 72);
      ASSERT_EQ(g.kanal, 3);

      const auto yol = klasor / "barkod.ppm";
      kolvex::deneme::dosya_yaz(yol, "P6\n" + std::to_string(g.genislik) + " " + std::to_string(g.yukseklik) +
                                         "\n255\n" + std::string(g.piksel.begin(), g.piksel.end()));
      const std::string okunan = kolvex::deneme::arac("ZXingReader", {yol.string()}).cikti;
      EXPECT_NE(okunan.find("Text:       \"" + std::string(d.okunan) + "\""), std::string::npos) << okunan;

      // The quiet zone, the symbology's standard though no margin was asked, is white both sides.
      const BarkodYerlesimi y = barkod_yerlesimi(*art, sessiz, c.kutu.w, c.kutu.h, donus, true);
      EXPECT_NEAR(y.sessiz, std::max<double>(sessiz, art->quiet) * y.sx, 1e-9);
      const double orta = y.sembol.y + y.sembol.h / 2;
      EXPECT_GT(parlaklik(g, yuzde(c, y.sembol.x - y.sessiz / 2, orta)), 250);
      EXPECT_GT(parlaklik(g, yuzde(c, y.sembol.x + y.sembol.w + y.sessiz / 2, orta)), 250);
      EXPECT_LT(parlaklik(g, yuzde(c, y.bw + 1, orta)), 200);  // the grey page past the box

      if (!art->twoD) {
        // The caption is the encoded text with its check digit, as text a reader can find.
        const auto pdfYolu = klasor / "barkod.pdf";
        kolvex::deneme::dosya_yaz(pdfYolu, pdf);
        const std::string metin = kolvex::deneme::arac("mutool", {"draw", "-q", "-F", "txt", pdfYolu.string()}).cikti;
        EXPECT_NE(metin.find(art->yazi), std::string::npos) << metin;
      } else {
        // Runs that continue down the rows are written once.
        const std::string ic = deneme::sayfa_icerigi(pdf, 0);
        EXPECT_LT(static_cast<std::size_t>(std::count(ic.begin(), ic.end(), 'r')), art->rects.size());
      }
    }
}

}  // namespace
}  // namespace kolvex::compose
