// The preview service on its own: a changed job's main face drawn ahead, and the page's request
// for that picture, which writes whole numbers without a fraction, served by that drawing.
#include <gtest/gtest.h>

#include <fstream>

#include "app/olaylar.h"
#include "app/onizleme_servisi.h"
#include "imposition/ayarlar.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"

namespace kolvex::app {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// One 90 × 50 mm page filled with grey.
void kaynak_yaz(const std::filesystem::path& yol) {
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 255.12 141.73] /Contents 4 0 R >>");
  y.akis(4, "", "0.5 g 0 0 255.12 141.73 re f");
  y.xref("/Root 1 0 R");
  std::ofstream(yol, std::ios::binary) << y.metin;
}

// The settings as the page sends them back: its JSON writes 90.0 as 90.
json sayfanin_yazdigi(json j) {
  if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<std::int64_t>(j.get<double>())))
    return static_cast<std::int64_t>(j.get<double>());
  if (j.is_structured())
    for (json& e : j) e = sayfanin_yazdigi(e);
  return j;
}

// The picture id announced for generation `nesil`.
std::string duyurulan(Olaylar::Abone& abone, std::uint64_t nesil) {
  while (auto o = abone.bekle(60s)) {
    if (o->ad != kHazirOlayi || o->veri["nesil"] != nesil) continue;
    EXPECT_FALSE(o->veri.contains("hata")) << o->veri;
    return o->veri.value("id", "");
  }
  ADD_FAILURE() << "no picture for generation " << nesil;
  return "";
}

TEST(OnizlemeServisi, DegisenAyarinYuzuOndenCizilirSayfaninIstegiOnuAlir) {
  deneme::GeciciKlasor klasor;
  const auto pdf = klasor / "is1.pdf";
  kaynak_yaz(pdf);
  json ayarlar = imposition::defaultSettings(1, 90, 50);
  ayarlar["pageGeometries"] = {{{"width", 90.0}, {"height", 50.0}, {"bleed", 0.0}, {"bos", false}}};

  Olaylar olaylar;
  auto abone = olaylar.abone_ol();
  Servis servis(olaylar);
  // The main view shows face 0 at 300 pixels.
  ASSERT_TRUE(servis.iste({"is1", pdf, ayarlar, 0, 300, 0, 1}));
  const std::string ilk = duyurulan(*abone, 1);

  // The editor has new settings: the face is drawn ahead. The page asks for it with the settings
  // as its JSON wrote them, and later once more as the editor holds them: one picture, one id.
  ayarlar["contentInset"] = 2.0;
  servis.onceden("is1", pdf, ayarlar);
  ASSERT_TRUE(servis.iste({"is1", pdf, sayfanin_yazdigi(ayarlar), 0, 300, 0, 2}));
  const std::string onden = duyurulan(*abone, 2);
  ASSERT_TRUE(servis.iste({"is1", pdf, ayarlar, 0, 300, 0, 3}));
  EXPECT_EQ(duyurulan(*abone, 3), onden);
  EXPECT_NE(onden, ilk);
  EXPECT_NE(servis.resim(onden), nullptr);
}

}  // namespace
}  // namespace kolvex::app
