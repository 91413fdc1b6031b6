/*
 * Builds the data for the image-size panel, the layout patch and the result message. Each image
 * page of the order gets a size and dpi from its geometry and its pixel count. Pages with equal
 * rounded size, dpi and assumed-dpi flag form one group. Three fixed presets are added. The patch
 * applies only when every page in the order was resized.
 */
#include "labels/resim_olcusu_paneli.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "common/sayi.h"

namespace kolvex::labels {

using nlohmann::json;

namespace {

constexpr std::string_view kTahminNotu = " · çözünürlük yazmıyordu, 300 dpi sayıldı";

// The page numbers of the order's non-blank entries, once each, in their order.
std::vector<int> siradaki_sayfalar(const json& ayarlar) {
  std::vector<int> sayfalar;
  std::set<int> gorulen;
  for (const json& e : ayarlar.value("order", json::array())) {
    if (!e.is_number_integer()) continue;
    int n = e.get<int>();
    if (gorulen.insert(n).second) sayfalar.push_back(n);
  }
  return sayfalar;
}

std::string olcu_yazisi(double wMm, double hMm, common::Birim birim) {
  return common::formatLength(wMm, birim) + " × " + common::uzunluk_yazisi(hMm, birim);
}

}  // namespace

json resim_olcusu_paneli(const json& ayarlar, common::Birim birim) {
  const json kaynaklar = ayarlar.value("stickerKaynaklar", json::object());
  const json geometriler = ayarlar.value("pageGeometries", json::array());
  struct Grup {
    double w, h;
    long dpi;
    bool tahmin;
    std::vector<int> sayfalar;
    std::vector<std::string> adlar;
  };
  std::vector<Grup> gruplar;
  for (int n : siradaki_sayfalar(ayarlar)) {
    auto k = kaynaklar.find(std::to_string(n));
    if (k == kaynaklar.end() || !k->is_object() || n < 1 || static_cast<std::size_t>(n) > geometriler.size()) continue;
    const json& g = geometriler[n - 1];
    const json px = k->value("px", json::array());
    if (!g.is_object() || px.size() != 2 || !px[0].is_number() || !px[1].is_number()) continue;
    double w = common::ondalik_yuvarla(g.value("width", 0.0), 2),
           h = common::ondalik_yuvarla(g.value("height", 0.0), 2);
    if (!(w > 0 && h > 0)) continue;
    // Effective dpi from the tighter axis: 1063×591 px on 90×50 mm gives min(11.81, 11.82)×25.4 ≈
    // 300.
    long dpi = std::lround(std::min(px[0].get<double>() / w, px[1].get<double>() / h) * 25.4);
    bool tahmin = k->value("dpiTahmini", false);
    // The size is rounded to two decimals first, so sizes that differ only beyond that fall into
    // one group. Groups keep the order of their first page.
    auto grup = std::find_if(gruplar.begin(), gruplar.end(), [&](const Grup& x) {
      return std::tie(x.w, x.h, x.dpi, x.tahmin) == std::tie(w, h, dpi, tahmin);
    });
    if (grup == gruplar.end()) grup = gruplar.insert(gruplar.end(), Grup{w, h, dpi, tahmin, {}, {}});
    grup->sayfalar.push_back(n);
    grup->adlar.push_back(k->value("ad", std::string()));
  }
  json liste = json::array();
  for (const Grup& g : gruplar) {
    // A group always holds at least one page. With more than two pages, only the first two names
    // are shown: "3 resim (a, b, …)".
    std::string ad = g.adlar.front();
    if (g.adlar.size() > 1) {
      ad = std::to_string(g.adlar.size()) + " resim (" + g.adlar[0] + ", " + g.adlar[1] +
           (g.adlar.size() > 2 ? ", …)" : ")");
    }
    std::string olcu = olcu_yazisi(g.w, g.h, birim) + " · " + std::to_string(g.dpi) + " dpi";
    if (g.tahmin) olcu += kTahminNotu;
    // dusuk compares the rounded dpi with kDusukDpi.
    liste.push_back({{"sayfalar", g.sayfalar},
                     {"ad", ad},
                     {"olcu", olcu},
                     {"dusuk", g.dpi < kDusukDpi},
                     {"w", common::girdi_metni(g.w, birim)},
                     {"h", common::girdi_metni(g.h, birim)}});
  }
  json hazirlar = json::array();
  // Fixed presets in millimetres, given in the chosen unit.
  for (auto [w, h] : {std::pair{90.0, 50.0}, {85.0, 55.0}, {50.0, 90.0}})
    hazirlar.push_back({{"w", common::girdi_metni(w, birim)},
                        {"h", common::girdi_metni(h, birim)},
                        {"etiket", olcu_yazisi(w, h, birim)}});
  return {{"gruplar", liste}, {"hazirlar", hazirlar}};
}

std::optional<json> resim_olcusu_yamasi(const json& ayarlar, const std::vector<int>& sayfalar, double wMm, double hMm) {
  // A missing mode counts as "none".
  if (ayarlar.value("mode", json("none")) == "none") return std::nullopt;
  const std::set<int> secilen(sayfalar.begin(), sayfalar.end());
  const std::vector<int> sira = siradaki_sayfalar(ayarlar);
  // An empty order, or any page of the order that is not selected, means the layout is left as it
  // is.
  if (sira.empty() || !std::all_of(sira.begin(), sira.end(), [&](int n) { return secilen.contains(n); }))
    return std::nullopt;
  // Cut size and art size are set to the same value.
  return json{{"w", wMm}, {"h", hMm}, {"artW", wMm}, {"artH", hMm}};
}

std::string resim_olcusu_iletisi(int adet, double wMm, double hMm, bool duzenKaldi, common::Birim birim) {
  std::string ileti = (adet > 1 ? std::to_string(adet) + " resim " : std::string("Resim ")) +
                      olcu_yazisi(wMm, hMm, birim) + " ölçüsüne getirildi.";
  // Added only when the layout kept its size, meaning some page is not an image.
  if (duzenKaldi) ileti += " İşte resim olmayan sayfa da var: kesim ebadını Düzen’den ayarla.";
  return ileti;
}

}  // namespace kolvex::labels
