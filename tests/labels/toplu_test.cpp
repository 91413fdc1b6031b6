/*
 * Tests the batch path. isci_sayisi picks a worker count from the number of images, the cores and
 * the memory. toplu_donustur converts each loaded file and hands every result to a callback along
 * with its index.
 */
#include "labels/toplu.h"

#include <gtest/gtest.h>

#include "labels/fiksturler.h"
#include "labels/resim_basligi.h"

namespace kolvex::labels {
namespace {

TEST(Toplu, WorkersFollowThePoolRule) {
  struct Durum {
    std::size_t resim;
    unsigned cekirdek;
    double bellek;
    std::size_t isci;
  };
  // Two images get no workers, zero cores still get one, and 4 of memory lowers 16 cores' 4
  // workers to 3.
  const Durum durumlar[] = {{2, 16, 16, 0}, {3, 16, 16, 3}, {20, 16, 16, 4}, {20, 16, 4, 3},
                            {20, 0, 16, 1}, {20, 2, 16, 1}, {20, 4, 16, 3}};
  for (const Durum& d : durumlar) {
    EXPECT_EQ(isci_sayisi(d.resim, d.cekirdek, d.bellek), d.isci) << d.resim << " " << d.cekirdek << " " << d.bellek;
  }
}

TEST(Toplu, ResultsComeInFileOrderAndABadFileDoesNotStopTheBatch) {
  std::vector<TopluDosya> dosyalar;
  for (int i = 0; i < 20; ++i) {
    std::string ad = std::to_string(i) + ".png";
    // File 7 is not an image. The others are PNGs 1 + i pixels wide, so each result's width
    // identifies its file.
    std::string bayt = i == 7 ? std::string("bozuk") : deneme::png(1 + i, 1, 8, 0, std::string(1 + i, '\x80'));
    dosyalar.push_back({ad, [bayt] { return common::Sonuc<std::string>(bayt); }});
  }
  // With zero workers and with three, every file, the broken one included, must be reported in
  // index order.
  for (std::size_t isci : {0, 3}) {
    SCOPED_TRACE(isci);
    std::vector<std::size_t> sira;
    toplu_donustur(dosyalar, isci, [&](std::size_t i, common::Sonuc<ResimPdfi> r) {
      sira.push_back(i);
      if (i == 7) {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.hata(), kPngJpegDegil);
      } else {
        ASSERT_TRUE(r) << r.hata();
        EXPECT_EQ(r->genislik, i + 1);
      }
    });
    ASSERT_EQ(sira.size(), 20u);
    for (std::size_t i = 0; i < sira.size(); ++i) EXPECT_EQ(sira[i], i);
  }
}

}  // namespace
}  // namespace kolvex::labels
