// Files added to a label job's PDF in one batch: pages strictly in the files' order whether the
// images are converted ahead on workers or not, one line for each file that cannot be added, the
// image records under the pages they became, and the job's PDF untouched when nothing came.
#include <gtest/gtest.h>

#include <cmath>

#include "../labels/fiksturler.h"
#include "pdf/kaynak.h"
#include "workspace/etiket_ekleme.h"
#include "workspace/ortak.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {
namespace {

// w × h pixels of gray at 25.4 dpi: a page of w × h mm.
std::string gri_png(std::uint32_t w, std::uint32_t h) {
  // pHYs of 1000 pixels per metre on both axes, with unit 1, makes one pixel one millimetre; every
  // pixel byte is mid gray.
  return deneme::png(w, h, 8, 0, std::string(w * h, '\x80'), {{"pHYs", deneme::pHYs(1000, 1000, 1)}});
}

class EtiketEkleme : public KutuphaneTesti {
 protected:
  // Writes the content into the test's data folder and returns an entry naming it, with an empty
  // third member.
  EtiketDosyasi dosya(const std::string& ad, const std::string& icerik) {
    auto yol = veri / ad;
    deneme::dosya_yaz(yol, icerik);
    return {ad, yol, {}};
  }
  // Page sizes of the stored PDF, rounded to whole millimetres.
  std::vector<std::pair<int, int>> olculer(const std::string& id) {
    // Reads the stored source record of the job's PDF. A failed read is reported and gives an
    // empty list.
    auto kaynak = kaynak_kaydi_oku(*store::kaynak_yolu(k.depo(), id), "x");
    EXPECT_TRUE(kaynak) << (kaynak ? "" : kaynak.hata());
    std::vector<std::pair<int, int>> o;
    if (!kaynak) return o;
    for (const json& g : (*kaynak)["pageGeometries"])
      o.emplace_back(static_cast<int>(std::lround(g["width"].get<double>())),
                     static_cast<int>(std::lround(g["height"].get<double>())));
    return o;
  }
  // Seven files: three good PNGs, a two-page PDF, a PNG with only its signature and two zero
  // bytes, a text file, and a TIFF with two directories of 30 × 10 and 12 × 10 pixels at 25.4 dpi.
  std::vector<EtiketDosyasi> karisik() {
    deneme::TiffDizini t;
    t.w = 30;
    t.h = 10;
    t.dpi = 25.4f;
    t.piksel.assign(30 * 10 * 3, '\x40');
    deneme::TiffDizini t2 = t;
    t2.w = 12;
    // t2 keeps t's pixel bytes, cut to 12 × 10 × 3 so they fit its new width.
    t2.piksel.resize(12 * 10 * 3);
    return {dosya("a.png", gri_png(40, 20)),
            dosya("b.pdf", deneme::saglam_belge(2)),
            dosya("bozuk.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)),
            dosya("c.png", gri_png(25, 25)),
            dosya("not.txt", "merhaba"),
            dosya("d.tif", deneme::tiff({t, t2})),
            dosya("e.png", gri_png(10, 50))};
  }
};

TEST_F(EtiketEkleme, SayfalarDosyaSirasiylaGelirBozukDosyaBirSatirBirakir) {
  // The same batch is run with no workers and with three. Every expectation is shared, so page
  // order must not depend on the workers.
  for (std::size_t isci : {std::size_t{0}, std::size_t{3}}) {
    SCOPED_TRACE(isci);
    std::vector<std::string> metinler;
    auto s = addFilesToPdf(
        k.depo(), "etiket", false, karisik(),
        [&](std::size_t, std::size_t, const std::string& m) { metinler.push_back(m); }, isci);
    ASSERT_TRUE(s) << s.hata();
    // ilk is the one-based number of the first new page. adet counts pages: 1 + 2 + 1 + 2 + 1 = 7
    // from the five good files.
    EXPECT_EQ(s->ilk, 1);
    EXPECT_EQ(s->adet, 7);
    auto sayfa = olculer("etiket");
    ASSERT_EQ(sayfa.size(), 7u);
    EXPECT_EQ(sayfa[0], std::pair(40, 20));
    EXPECT_EQ(sayfa[3], std::pair(25, 25));
    EXPECT_EQ(sayfa[4], std::pair(30, 10));
    EXPECT_EQ(sayfa[5], std::pair(12, 10));
    EXPECT_EQ(sayfa[6], std::pair(10, 50));
    // Keys are one-based page numbers and only image pages get records, so the PDF's pages 2 and 3
    // have none. Each TIFF page's name carries its directory's index.
    EXPECT_EQ(s->kaynaklar, json({{"1", {{"ad", "a.png"}, {"px", {40, 20}}}},
                                  {"4", {{"ad", "c.png"}, {"px", {25, 25}}}},
                                  {"5", {{"ad", "d.tif (1)"}, {"px", {30, 10}}}},
                                  {"6", {{"ad", "d.tif (2)"}, {"px", {12, 10}}}},
                                  {"7", {{"ad", "e.png"}, {"px", {10, 50}}}}}));
    EXPECT_EQ(s->eklenen, (std::vector<std::string>{"a.png", "b.pdf", "c.png", "d.tif", "e.png"}));
    EXPECT_EQ(s->hatalar, (std::vector<std::string>{"bozuk.png: Resim dosyası bozuk ya da eksik.",
                                                    "not.txt: PDF, PNG, JPEG ya da TIFF seç."}));
    // Nine messages: one reading line for each count from 0 to 7, then the final PDF line.
    ASSERT_EQ(metinler.size(), 9u);
    EXPECT_EQ(metinler.front(), "Dosyalar okunuyor (0 / 7)…");
    EXPECT_EQ(metinler[7], "Dosyalar okunuyor (7 / 7)…");
    EXPECT_EQ(metinler.back(), "PDF hazırlanıyor…");
    auto pdf = pdf::Kaynak::dosyadan(*store::kaynak_yolu(k.depo(), "etiket"));
    ASSERT_TRUE(pdf);
    std::string bilgi;
    // The trailer's Info entry is read to show the new document names its producer.
    for (const auto& o : pdf->trailer())
      if (o.anahtar == "Info") bilgi = o.metin;
    ASSERT_FALSE(bilgi.empty()) << "a new document names its producer";
  }
}

// The job already has two pages, and the third argument is true, so the image becomes page 3 after
// them.
TEST_F(EtiketEkleme, IsinKendiSayfalariOndeKalir) {
  is_koy("is", "Etiket", mart(2026), 2);
  auto s = addFilesToPdf(k.depo(), "is", true, {dosya("a.png", gri_png(40, 20))}, {}, 0);
  ASSERT_TRUE(s) << s.hata();
  EXPECT_EQ(s->ilk, 3);
  EXPECT_EQ(s->adet, 1);
  EXPECT_EQ(s->kaynaklar, json({{"3", {{"ad", "a.png"}, {"px", {40, 20}}}}}));
  auto sayfa = olculer("is");
  ASSERT_EQ(sayfa.size(), 3u);
  EXPECT_EQ(sayfa[2], std::pair(40, 20));
}

// The JPEG is cut short, and the GIF is of a type that cannot be added, each with its own message.
// Because no page came, the stored PDF keeps its size and page count and no half-written file is
// left.
TEST_F(EtiketEkleme, HicDosyaGelmezseIsinPdfiDegismez) {
  is_koy("is", "Etiket", mart(2026), 2);
  auto once = **store::boyut(k.depo(), "is");
  auto s = addFilesToPdf(k.depo(), "is", true, {dosya("bozuk.jpg", "\xff\xd8\xff"), dosya("x.gif", "GIF89a")}, {}, 0);
  ASSERT_TRUE(s) << s.hata();
  EXPECT_EQ(s->adet, 0);
  EXPECT_EQ(s->hatalar, (std::vector<std::string>{
                            "bozuk.jpg: Resim dosyası bozuk ya da eksik.",
                            "x.gif: bu resim türü eklenemez; PNG, JPEG ya da TIFF olarak kaydedip yeniden ekle."}));
  EXPECT_EQ(**store::boyut(k.depo(), "is"), once);
  EXPECT_FALSE(std::filesystem::exists(*store::yarim_yolu(k.depo(), "is")));
  EXPECT_EQ(olculer("is").size(), 2u);
}

}  // namespace
}  // namespace kolvex::workspace
