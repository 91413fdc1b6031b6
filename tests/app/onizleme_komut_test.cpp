// Face pictures through the real program: asked for, announced on the event stream with the
// geometry drawn over them, fetched by their id and decoded; the same settings again are served
// from the cache under the same id; an unknown id is refused.
#include <gtest/gtest.h>

#include <cmath>

#include "app/basili_alan_kesimi.h"
#include "compose/dizgi.h"
#include "compose/is_barkodu.h"
#include "imposition/ayarlar.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"
#include "pdf/resim.h"

namespace kolvex::app {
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
  y.akis(4, "",
         "1 0 0 rg 0 0 " + std::to_string(w / 2) + " " + std::to_string(h) + " re f 0 0 1 rg " + std::to_string(w / 2) +
             " 0 " + std::to_string(w / 2) + " " + std::to_string(h) + " re f");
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

// The page above stored as job "is1"; its settings in mode "none".
json is_yukle(deneme::Program& p) {
  const std::string pdf = kaynak();
  p.ham_komut("kaynak_yaz", pdf, "x-kimlik: is1\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "is1"}, {"boyut", pdf.size()}});
  json ayarlar = imposition::defaultSettings(1, 90, 50);
  ayarlar["pageGeometries"] = {{{"width", 90}, {"height", 50}, {"bleed", 0}, {"bos", false}}};
  return ayarlar;
}

TEST(OnizlemeKomutlari, YuzResmiOlaylaGelir) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  const json ayarlar = is_yukle(p);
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

  // The page's thumbnail: 220 pixels on its longer side.
  auto kucuk = pdf::resim::jpeg_coz(p.komut("sayfa_kucuk_resmi", {{"kimlik", "is1"}, {"sayfa", 1}}).govde, -1);
  ASSERT_TRUE(kucuk) << kucuk.hata();
  EXPECT_EQ(kucuk->genislik, 220u);
  EXPECT_EQ(kucuk->yukseklik, 123u);

  // A layout that leaves the sheet is still drawn in a preview, with the composer's note.
  auto tabaka_olayi = [&](const json& a, int detay) {
    auto akis = p.ham(
        "GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() + "\r\n\r\n",
        "\"detail\":" + std::to_string(detay), "event: hazir", [&] {
          p.komut("onizleme_iste", {{"kimlik", "is1"}, {"ayarlar", a}, {"yuz", 0}, {"detay", detay}, {"nesil", 4}});
        });
    return hazir_olayi(akis.govde);
  };
  json cok = p.komut("duzen_turu_sec", {{"ayarlar", ayarlar}, {"kip", "multi"}}).json()["ayarlar"];
  cok["sw"] = 250;
  cok["sh"] = 180;
  cok["bleed"] = 3;
  cok["gx"] = cok["gy"] = 10;
  cok["marks"] = false;
  const json tasan = tabaka_olayi(cok, 1000);
  ASSERT_TRUE(tasan.is_object());
  EXPECT_EQ(tasan["warnings"], json::array({compose::kOnizlemeTasiyor}));

  // Four cells inside the sheet with 3 mm of bleed wanted: the page's colour stops at its trim,
  // so every side of every cell is flagged as empty bleed.
  cok["cols"] = cok["rows"] = 2;
  cok["sh"] = 220;
  const json tabaka = tabaka_olayi(cok, 1100);
  ASSERT_TRUE(tabaka.is_object());
  EXPECT_EQ(tabaka["caption"], "Tabaka 1 · Ön yüz");
  EXPECT_EQ(tabaka["shortCaption"], "1 · Ön");
  EXPECT_EQ(tabaka["warnings"], json::array());
  ASSERT_EQ(tabaka["trims"].size(), 4u) << tabaka;
  EXPECT_EQ(tabaka["bleedBands"].size(), 16u) << tabaka["bleedBands"];
  EXPECT_EQ(tabaka["marks"], json::array()) << "marks are off";
  cok["marks"] = true;
  cok["spine"] = {{"enabled", true}, {"width", 2}};
  const json isaretli = tabaka_olayi(cok, 1200);
  ASSERT_TRUE(isaretli.is_object());
  EXPECT_FALSE(isaretli["marks"].empty()) << "crop-mark lines come with the picture";
  EXPECT_FALSE(isaretli["spineMarks"].empty()) << "and so do the spine marks, for the measuring tool";
  EXPECT_EQ(isaretli["foldMarks"], json::array()) << "no brochure folds";
  cok.erase("spine");

  // Mirrored bleed with a 1 mm gap: each cell's bleed is cut 0.5 mm out, halfway to its grid
  // neighbour. The outer sides and the sides between filled cells are covered; next to the empty
  // cell the cut shows as empty bleed, reported apart from bleed missing in the PDF.
  cok["marks"] = false;
  cok["gx"] = cok["gy"] = 1;
  cok["otoTasma"] = "aynala";
  cok["pattern"] = "unique";
  cok["order"] = json::array({1, 1, 1});  // one cell each: the fourth stays empty
  const json kirpik = tabaka_olayi(cok, 1300);
  ASSERT_TRUE(kirpik.is_object());
  EXPECT_EQ(kirpik["bleedBands"], json::array()) << kirpik["bleedBands"];
  ASSERT_EQ(kirpik["trims"].size(), 3u) << kirpik["cells"];
  ASSERT_EQ(kirpik["clippedBleedBands"].size(), 2u) << kirpik["clippedBleedBands"];
  std::set<std::string> yanlar;
  for (const json& b : kirpik["clippedBleedBands"]) yanlar.insert(b["side"].get<std::string>());
  EXPECT_EQ(yanlar, (std::set<std::string>{"sağ", "alt"})) << "only the sides facing the empty cell";

  auto yok = p.komut("onizleme_resmi", {{"id", "../../etc/passwd"}});
  EXPECT_NE(yok.durum, 200);
  EXPECT_EQ(yok.json()["hata"], "Önizleme artık yok.");
}

// The slug is drawn over the picture, not in it: the face is composed without it, the picture is
// cached whatever the slug says, and each announcement places the slug of its own request with
// the generator the export uses.
TEST(OnizlemeKomutlari, KunyeResmeGirmezOlaylaGelir) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  const json ayarlar = is_yukle(p);
  json a = p.komut("duzen_turu_sec", {{"ayarlar", ayarlar}, {"kip", "multi"}}).json()["ayarlar"];
  a["sw"] = 200;
  a["sh"] = 100;
  a["marks"] = false;
  a["cols"] = a["rows"] = 1;
  a["isBarkodu"] = {{"isNo", "2026-0042"}, {"x", 150}, {"y", 5}};
  a["slug"] = {{"enabled", true}, {"template", "Tabaka {Tabaka}/{Toplam} · {Yüz}"}, {"x", 5}, {"y", 90}, {"size", 8}};

  std::uint64_t nesil = 10;
  auto olay = [&](const json& ayar) {
    const json istek = {{"kimlik", "is1"}, {"ayarlar", ayar}, {"yuz", 0}, {"detay", 1000}, {"nesil", ++nesil}};
    auto akis = p.ham("GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() + "\r\n\r\n",
                      "\"nesil\":" + std::to_string(nesil), "event: hazir", [&] { p.komut("onizleme_iste", istek); });
    return hazir_olayi(akis.govde);
  };
  const json ilk = olay(a);
  ASSERT_TRUE(ilk.is_object());
  const json& k = ilk["slug"];
  ASSERT_TRUE(k.is_object()) << ilk;
  EXPECT_EQ(k["text"], "Tabaka 1/1 · Ön yüz");
  EXPECT_EQ(k["rotation"], 0);
  EXPECT_NEAR(k["size"].get<double>(), 8 / kMmPt, 1e-9);
  EXPECT_NEAR(k["box"]["x"].get<double>(), 5, 1e-9);
  EXPECT_NEAR(k["box"]["y"].get<double>(), 90, 1e-9);
  EXPECT_NEAR(k["box"]["h"].get<double>(), 8 / kMmPt * 1.25, 1e-9);
  EXPECT_GT(k["box"]["w"].get<double>(), 20) << "the text measured in the program's font";
  EXPECT_NEAR(k["y"].get<double>(), 90 + 8 / kMmPt, 1e-9) << "the baseline origin";
  EXPECT_EQ(k["outside"], false);
  EXPECT_EQ(k["warnings"], json::array());
  EXPECT_EQ(ilk["warnings"], json::array()) << "the job barcode is drawn in the preview as it is printed";

  // No dark pixel where the slug would be printed: the picture is 5 pixels per millimetre.
  auto resim = pdf::resim::jpeg_coz(p.komut("onizleme_resmi", {{"id", ilk["id"]}}).govde, -1);
  ASSERT_TRUE(resim) << resim.hata();
  const auto* px = reinterpret_cast<const std::uint8_t*>(resim->piksel.data());
  int enKoyu = 255;
  for (std::uint32_t y = 450; y < 468; ++y)
    for (std::uint32_t x = 25; x < 25 + 5 * 20; ++x) enKoyu = std::min<int>(enKoyu, px[(y * resim->genislik + x) * 3]);
  EXPECT_GT(enKoyu, 200) << "the slug is not in the picture";

  // Moved down past the sheet's edge and turned: the same cached picture, the slug placed anew.
  a["slug"]["y"] = 98;
  a["slug"]["rotation"] = 90;
  const json tasan = olay(a);
  EXPECT_EQ(tasan["id"], ilk["id"]) << "moving the slug renders nothing";
  EXPECT_EQ(tasan["slug"]["rotation"], 90);
  EXPECT_EQ(tasan["slug"]["outside"], true);
  EXPECT_EQ(tasan["slug"]["warnings"],
            json::array({"Künye tabakanın dışında kalıyor — basılmaz. Köşe seç ya da X/Y değerlerini düzelt."}));

  // Over the work: the middle of the one cell.
  const json& hucre = ilk["cells"][0];
  a["slug"]["x"] = hucre["x"].get<double>() + hucre["w"].get<double>() / 2;
  a["slug"]["y"] = hucre["y"].get<double>() + hucre["h"].get<double>() / 2;
  a["slug"]["rotation"] = 0;
  EXPECT_EQ(olay(a)["slug"]["warnings"],
            json::array({"Künye işin üzerine geliyor; kesimden sonra kartın üstünde kalır. Köşe seç ya da boş bir "
                         "kenara sürükle."}));

  a["slug"]["enabled"] = false;
  const json kapali = olay(a);
  EXPECT_EQ(kapali["id"], ilk["id"]);
  EXPECT_EQ(kapali["slug"], nullptr);
}

// The placement aids of the slug on the first face (200 × 100 mm, landscape), and the marks hints.
TEST(OnizlemeKomutlari, KunyeYerlestirme) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  json ayarlar = imposition::defaultSettings(1, 90, 50);
  ayarlar["pageGeometries"] = {{{"width", 90}, {"height", 50}, {"bleed", 0}, {"bos", false}}};
  json a = p.komut("duzen_turu_sec", {{"ayarlar", ayarlar}, {"kip", "multi"}}).json()["ayarlar"];
  a["sw"] = 200;
  a["sh"] = 100;
  a["slug"] = {{"enabled", false}, {"template", "Tabaka {Tabaka}"}, {"x", 5}, {"y", 0}, {"size", 8}};
  const double satir = 8 / kMmPt * 1.25;

  struct Durum {
    json istek;
    double x, y;  // NAN: the width of the text decides
    int donus;
  };
  const Durum durumlar[] = {
      {{{"islem", "ac"}}, 5, std::round((100 - 5 - satir) * 10) / 10, 0},
      {{{"islem", "kose"}, {"kose", "Sol üst"}}, 5, 5, 0},
      {{{"islem", "kose"}, {"kose", "Sağ alt"}}, NAN, std::round((100 - 5 - satir) * 10) / 10, 0},
      {{{"islem", "kenar"}, {"kenar", "short"}}, 5, NAN, 270},
      {{{"islem", "ters"}}, 5, 0, 180},
  };
  for (const auto& d : durumlar) {
    json istek = d.istek;
    istek["ayarlar"] = a;
    auto c = p.komut("kunye_yerlestir", istek);
    ASSERT_EQ(c.durum, 200) << c.govde;
    const json s = c.json()["slug"];
    if (!std::isnan(d.x)) {
      EXPECT_NEAR(s["x"].get<double>(), d.x, 1e-9) << d.istek;
    }
    if (!std::isnan(d.y)) {
      EXPECT_NEAR(s["y"].get<double>(), d.y, 1e-9) << d.istek;
    }
    EXPECT_EQ(s["rotation"], d.donus) << d.istek;
    EXPECT_EQ(s["enabled"], d.istek["islem"] == "ac") << d.istek;
  }
  auto ters = p.komut("kunye_yerlestir", {{"ayarlar", a}, {"islem", "kose"}, {"kose", "Orta"}});
  EXPECT_EQ(ters.durum, 400) << ters.govde;

  // The layout's answer: the edge the slug lies along, the strip's direction, and the job barcode
  // of the first sheet with its checks (here it runs past the right edge).
  a["slug"]["rotation"] = 270;
  a["isBarkodu"] = {{"isNo", "2026-0042"}, {"x", 190}, {"y", 5}};
  a["cols"] = a["rows"] = 1;
  const json c = p.komut("duzen_kur", {{"ayarlar", a}, {"kusak", 1}}).json();
  EXPECT_EQ(c["kunyeKenari"], "short");
  EXPECT_EQ(c["seritYatay"], true);
  EXPECT_EQ(c["isBarkodu"], (json{{"icerik", "202600420001"}, {"notlar", {compose::kBarkodDisarida}}}));
  EXPECT_FALSE(c.contains("katlamaIpucu")) << "no brochure";
}

// Page 1 has a crop box 5 mm inside its 100 × 60 mm media box and a grey box at 12.3, 8.1 mm
// (35.5 × 23.6) from the media box's top-left corner; page 2 is empty; page 3 is turned.
TEST(OlcumKomutlari, BasiliAlanlar) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  auto pt = [](double mm) { return std::to_string(mm * kMmPt); };
  const std::string media = "/MediaBox [0 0 " + pt(100) + " " + pt(60) + "]";
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R " + media + " /CropBox [" + pt(5) + " " + pt(5) + " " + pt(95) + " " +
                 pt(55) + "] /Contents 6 0 R >>");
  y.nesne(4, "<< /Type /Page /Parent 2 0 R " + media + " >>");
  y.nesne(5, "<< /Type /Page /Parent 2 0 R " + media + " /Rotate 90 /Contents 6 0 R >>");
  y.akis(6, "", "0.5 g " + pt(12.3) + " " + pt(60 - 8.1 - 23.6) + " " + pt(35.5) + " " + pt(23.6) + " re f");
  y.xref("/Root 1 0 R");
  p.ham_komut("kaynak_yaz", y.metin, "x-kimlik: olc\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "olc"}, {"boyut", y.metin.size()}});

  auto c = p.komut("basili_alanlar", {{"kimlik", "olc"}, {"sayfalar", {1, 2, 3}}});
  ASSERT_EQ(c.durum, 200) << c.govde;
  const json s = c.json()["sonuclar"];
  ASSERT_EQ(s.size(), 3u) << s;
  const std::pair<const char*, double> beklenen[] = {{"l", 12.3}, {"t", 8.1},  {"w", 35.5},
                                                     {"h", 23.6}, {"r", 52.2}, {"b", 28.3}};
  for (const auto& [ad, deger] : beklenen) EXPECT_NEAR(s[0][ad].get<double>(), deger, 0.1) << ad << " " << s[0];
  EXPECT_EQ(s[1]["neden"], "sayfa 2: basılı alan yok");
  EXPECT_EQ(s[2]["neden"], "sayfa 3: PDF'te döndürülmüş");
}

// Two 100 × 60 mm pages whose ink boxes differ: taken together they get one crop that holds both;
// the second alone gets a trim of its own, the first pinned to the job's size. One scale for all
// is decided by the second page's 30 × 30 mm in its 100 × 60 mm cell.
TEST(OlcumKomutlari, BasiliAlanaGoreKesimVeOlcek) {
  deneme::GeciciKlasor klasor;
  deneme::Program p(klasor / "veri");
  auto pt = [](double mm) { return std::to_string(mm * kMmPt); };
  auto kutu = [&](double x, double y, double w, double h) {
    return "0.5 g " + pt(x) + " " + pt(60 - y - h) + " " + pt(w) + " " + pt(h) + " re f";
  };
  const std::string media = "/MediaBox [0 0 " + pt(100) + " " + pt(60) + "]";
  deneme::PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R " + media + " /Contents 5 0 R >>");
  y.nesne(4, "<< /Type /Page /Parent 2 0 R " + media + " /Contents 6 0 R >>");
  y.akis(5, "", kutu(12.3, 8.1, 35.5, 23.6));
  y.akis(6, "", kutu(50, 20, 30, 30));
  y.xref("/Root 1 0 R");
  p.ham_komut("kaynak_yaz", y.metin, "x-kimlik: kes\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "kes"}, {"boyut", y.metin.size()}});
  json ayarlar = imposition::defaultSettings(2, 100, 60);
  ayarlar["pageGeometries"] = json::array();
  for (int i = 0; i < 2; ++i)
    ayarlar["pageGeometries"].push_back({{"width", 100}, {"height", 60}, {"bleed", 0}, {"bos", false}});

  auto ortak = p.komut("basili_alana_gore_kes", {{"kimlik", "kes"}, {"ayarlar", ayarlar}});
  ASSERT_EQ(ortak.durum, 200) << ortak.govde;
  const json o = ortak.json();
  EXPECT_EQ(o["ileti"],
            "2 sayfanın basılı alanı ölçüldü; hepsini kapsayan 67,7 × 41,9 mm ortak kesim oldu; kroslar "
            "işin kenarında, sütun/satır düzeni korunur.");
  const json& a = o["ayarlar"];
  EXPECT_EQ(a["crop"], "custom");
  const std::pair<const char*, double> beklenen[] = {{"cropLeft", 12.3}, {"cropTop", 8.1}, {"cropRight", 20},
                                                     {"cropBottom", 10}, {"w", 67.7},      {"h", 41.9}};
  for (const auto& [k, v] : beklenen) EXPECT_NEAR(a[k].get<double>(), v, 0.05) << k;

  auto tek = p.komut("basili_alana_gore_kes", {{"kimlik", "kes"}, {"ayarlar", ayarlar}, {"konumlar", {1}}});
  ASSERT_EQ(tek.durum, 200) << tek.govde;
  const json t = tek.json();
  EXPECT_EQ(t["ileti"],
            "Basılı alanlar ayrı ayrı ölçüldü (2. sayfa 30×30); her sayfanın kesimi ve krosları "
            "kendi kenarında.");
  const json& ustune = t["ayarlar"]["copyOverrides"];
  EXPECT_EQ(ustune["1"]["width"], 30);
  EXPECT_EQ(ustune["1"]["crop"], (json{{"l", 50}, {"t", 20}, {"r", 20}, {"b", 10}}));
  EXPECT_EQ(ustune["0"]["width"], ayarlar["w"]) << "the other page keeps the job's size";
  EXPECT_EQ(t["ayarlar"]["ownSizes"], true);

  auto olcek = p.komut("tek_olcege_sigdir", {{"kimlik", "kes"}, {"ayarlar", ayarlar}});
  ASSERT_EQ(olcek.durum, 200) << olcek.govde;
  const json s = olcek.json();
  EXPECT_EQ(s["ayarlar"]["scale"], "manual");
  EXPECT_NEAR(s["ayarlar"]["scalePercent"].get<double>(), 200, 1.5);
  const std::string ileti = s["ileti"];
  EXPECT_TRUE(ileti.starts_with("Bütün sayfalar %")) << ileti;
  EXPECT_NE(ileti.find("ölçeğinde, oran bozulmadan. Ölçeği sayfa 2 belirledi: basılı alanı "), std::string::npos)
      << ileti;
  EXPECT_TRUE(ileti.ends_with(" → 100 × 60 mm’lik kutuya oturdu.")) << ileti;
}

// One page trimmed alone pins the other pages to the job's size, but not the blank ones: an
// inserted blank (null) and a blank page of the source (position 2) stay as they are.
TEST(OlcumKomutlari, TekSayfaKesimiBosSayfalariSabitlemez) {
  json ayarlar = imposition::defaultSettings(3, 100, 60);
  ayarlar["order"] = {1, 2, 3, nullptr};
  ayarlar["pageGeometries"] = json::array();
  for (bool bos : {false, false, true})
    ayarlar["pageGeometries"].push_back({{"width", 100}, {"height", 60}, {"bleed", 0}, {"bos", bos}});
  BasiliOlcu olcu{.sayfa = 2, .l = 50, .t = 20, .w = 30, .h = 30, .r = 20, .b = 10, .neden = std::nullopt};
  auto k = basili_alana_gore(ayarlar, {1}, false, {olcu}, common::Birim::mm);
  ASSERT_TRUE(k) << k.hata();
  json beklenen = json::array({"0", "1"});
  json anahtarlar = json::array();
  for (const auto& [a, _] : k->yama["copyOverrides"].items()) anahtarlar.push_back(a);
  EXPECT_EQ(anahtarlar, beklenen);
}

}  // namespace
}  // namespace kolvex::app
