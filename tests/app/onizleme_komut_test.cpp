// Face pictures through the real program: asked for, announced on the event stream with the
// geometry drawn over them, fetched by their id and decoded; the same settings again are served
// from the cache under the same id; an unknown id is refused.
#include <gtest/gtest.h>

#include "imposition/ayarlar.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"
#include "pdf/resim.h"

namespace kolvex {
namespace {

using nlohmann::json;
constexpr double kMmPt = 72 / 25.4;

// One 90 × 50 mm page: red on its left half, blue on its right.
std::string kaynak() {
  const double w = 90 * kMmPt, h = 50 * kMmPt;
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(w) + " " + std::to_string(h) +
                 "] /Contents 4 0 R >>");
  y.akis(4, "", "1 0 0 rg 0 0 " + std::to_string(w / 2) + " " + std::to_string(h) + " re f 0 0 1 rg " +
                    std::to_string(w / 2) + " 0 " + std::to_string(w / 2) + " " + std::to_string(h) + " re f");
  y.xref("/Root 1 0 R");
  return y.metin;
}

// The data of the first "onizleme_hazir" event in a stream.
json hazir_olayi(const std::string& akis) {
  const std::string bas = "event: onizleme_hazir\ndata: ";
  auto i = akis.find(bas);
  if (i == std::string::npos) return nullptr;
  i += bas.size();
  return json::parse(akis.substr(i, akis.find('\n', i) - i), nullptr, false);
}

TEST(OnizlemeKomutlari, YuzResmiOlaylaGelir) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  const std::string pdf = kaynak();
  p.ham_komut("kaynak_yaz", pdf, "x-kimlik: is1\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "is1"}, {"boyut", pdf.size()}});
  json ayarlar = dizgi::defaultSettings(1, 90, 50);
  ayarlar["pageGeometries"] = {{{"width", 90}, {"height", 50}, {"bleed", 0}, {"bos", false}}};
  const json istek = {{"kimlik", "is1"}, {"ayarlar", ayarlar}, {"yuz", 0}, {"detay", 900}, {"nesil", 3}};

  auto olaylari_bekle = [&] {
    deneme::HttpCevap yanit;
    auto akis = p.ham("GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() + "\r\n\r\n",
                      "\"detail\":900", "event: hazir", [&] { yanit = p.komut("onizleme_iste", istek); });
    EXPECT_EQ(yanit.json(), (json{{"kabul", true}})) << yanit.govde;
    return hazir_olayi(akis.govde);
  };
  const json olay = olaylari_bekle();
  ASSERT_TRUE(olay.is_object()) << olay;
  EXPECT_EQ(olay["kimlik"], "is1");
  EXPECT_EQ(olay["nesil"], 3);
  EXPECT_EQ(olay["caption"], "Sayfa 1");
  EXPECT_EQ(olay["alt"], "Sayfa 1 önizlemesi");
  EXPECT_NEAR(olay["width"].get<double>(), 90, 0.01);
  EXPECT_NEAR(olay["height"].get<double>(), 50, 0.01);
  ASSERT_EQ(olay["cells"].size(), 1u);
  EXPECT_EQ(olay["cells"][0]["label"], "1");

  auto resim = p.komut("onizleme_resmi", {{"id", olay["id"]}});
  ASSERT_EQ(resim.durum, 200);
  auto j = pdf::resim::jpeg_coz(resim.govde, -1);
  ASSERT_TRUE(j) << j.hata();
  EXPECT_EQ(j->genislik, 900u) << "the longer side at the detail asked for";
  EXPECT_EQ(j->yukseklik, 500u);
  auto renk = [&](std::uint32_t x, std::uint32_t y) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(j->piksel.data()) + (y * j->genislik + x) * 3;
    return std::array<int, 3>{s[0], s[1], s[2]};
  };
  for (auto [x, beklenen] : {std::pair<std::uint32_t, std::array<int, 3>>{200, {255, 0, 0}}, {700, {0, 0, 255}}}) {
    const auto r = renk(x, 250);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(r[c], beklenen[c], 6) << x << " " << c;
  }

  // The same settings again: the cached picture, under the same id.
  EXPECT_EQ(olaylari_bekle()["id"], olay["id"]);

  auto yok = p.komut("onizleme_resmi", {{"id", "../../etc/passwd"}});
  EXPECT_NE(yok.durum, 200);
  EXPECT_EQ(yok.json()["hata"], "Önizleme artık yok.");
}

}  // namespace
}  // namespace kolvex
