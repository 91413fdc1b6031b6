// The sticker commands through the real program: a job made of a generated PNG traced and nested
// from its editor's settings, with progress events and the eye marks kept free.
#include <gtest/gtest.h>

#include <cmath>

#include "labels/fiksturler.h"
#include "labels/resim_pdfi.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

using nlohmann::json;

constexpr const char* kIs = "5c1e28ba-2fa1-11d2-883f-0016d3cca427";

// A 20 × 20 mm PNG page: a black disc of radius 8 mm on a transparent background.
std::string disk_pdfi() {
  // 160 px across 20 mm is 8 px per mm, so the 64 px radius is the disc's 8 mm. Each pixel takes 4
  // bytes (PNG colour type 6, RGBA at 8 bits), and only alpha is set.
  constexpr int n = 160;
  std::string satirlar(static_cast<std::size_t>(n) * n * 4, '\0');
  // A pixel is opaque when its centre (x + 0.5, y + 0.5) lies within 64 px of the image centre at
  // 80, 80.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) <= 64)
        satirlar[(static_cast<std::size_t>(y) * n + x) * 4 + 3] = '\xff';
  auto pdf = labels::resimPdfiHazirla("disk.png", deneme::png(n, n, 8, 6, satirlar), labels::OlcuMm{20, 20});
  EXPECT_TRUE(pdf) << pdf.hata();
  return pdf ? pdf->pdf : std::string();
}

// An empty subclass that only gives these tests their own suite name over the shared program
// fixture.
class StickerKomutu : public deneme::ProgramTesti {};

TEST_F(StickerKomutu, TracesAndNestsTheEditorsJob) {
  auto p = baslat();
  const std::string pdf = disk_pdfi();
  // The PDF goes up in one chunk at offset 0 and is finished with its full size before it is added
  // as a job.
  p.ham_komut("kaynak_yaz", pdf, std::string("x-kimlik: ") + kIs + "\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", kIs}, {"boyut", pdf.size()}});
  p.komut("is_ekle", {{"dosyalar", {{{"yuklenen", kIs}, {"ad", "disk.pdf"}}}}});
  // A single patch sets a 100 × 70 sheet, five copies of item 1 with 3 spacing, and one 40 × 40
  // eye mark at 0, 0 with bosluk 1.
  auto d = p.komut("duzenle", {{"id", kIs},
                               {"islem",
                                {{"tur", "yama"},
                                 {"yama",
                                  {{"sw", 100},
                                   {"sh", 70},
                                   {"sourceSize", false},
                                   {"sticker", {{"aralik", 3}, {"beyazKenar", 2}, {"tabakayiDoldur", false}}},
                                   {"stickerOgeler", {{"1", {{"adet", 5}}}}},
                                   {"eyeMarks",
                                    {{{"name", "Göz"},
                                      {"png", "data:image/png;base64,AA=="},
                                      {"x", 0},
                                      {"y", 0},
                                      {"width", 40},
                                      {"height", 40},
                                      {"bosluk", 1}}}}}}}}});
  ASSERT_EQ(d.durum, 200) << d.govde;

  deneme::HttpCevap c;
  // sticker_diz is sent from the callback passed to ham for the event-stream request. The stream
  // text is then searched for the job's progress event.
  auto olaylar = p.ham("GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() + "\r\n\r\n",
                       "Bıçak izleri çıkarılıyor (1 / 1)…", "event: hazir", [&] {
                         c = p.komut("sticker_diz", {{"id", kIs}});
                       });
  ASSERT_EQ(c.durum, 200) << c.govde;
  const json h = c.json();
  EXPECT_FALSE(h["izler"]["1"]["bos"].get<bool>());
  // The eye mark at 0, 0, 40 × 40 with bosluk 1, becomes a forbidden area grown by 1 on every
  // side: -1, -1 and 42 × 42.
  EXPECT_EQ(h["yasakAlanlar"], json::parse(R"([{"ad":"Göz","x":-1,"y":-1,"w":42,"h":42}])"));
  ASSERT_EQ(h["sonuc"]["yerlesimler"].size(), 5u);
  for (const json& y : h["sonuc"]["yerlesimler"]) {
    EXPECT_EQ(y["id"], "s1");
    EXPECT_GE(y["x"].get<double>(), 5 - 1e-6);
    EXPECT_LE(y["x"].get<double>() + 20, 95.2);
    // The forbidden area ends at -1 + 42 = 41, so every placement must start at 41 or beyond in x
    // or in y.
    EXPECT_TRUE(y["x"].get<double>() >= 41 || y["y"].get<double>() >= 41) << y;
  }
  EXPECT_EQ(h["denetim"]["ihlaller"], json::array());
  EXPECT_GE(h["denetim"]["enKisaAralik"].get<double>(), 3 - 1e-6);
  EXPECT_NE(olaylar.govde.find("event: sticker_ilerleme\ndata: {\"id\":\"" + std::string(kIs)), std::string::npos)
      << olaylar.govde;

  EXPECT_EQ(p.komut("sticker_iptal", {{"id", kIs}}).durum, 200);
  // An id containing path characters is refused as an invalid job id before any lookup.
  EXPECT_EQ(hata(p.komut("sticker_diz", {{"id", "../yok"}})), "Geçersiz iş kimliği.");
}

}  // namespace
}  // namespace kolvex::app
