#include "imposition/sayfa_ebadi.h"

#include <cmath>

#include "common/sayi.h"

namespace kolvex::imposition {

namespace {

// The smallest page side an edit may leave (mm), as the size boxes allow.
constexpr double kEnKucukKenar = 1;

bool ayni(double a, double b) { return std::fabs(a - b) <= 1e-9; }

json nesne(const json& ayarlar, const char* ad) {
  auto it = ayarlar.find(ad);
  return it != ayarlar.end() && it->is_object() ? *it : json::object();
}

}  // namespace

// Pages placed at their own sizes: a mixed-size job, or mode "none" with own sizes.
bool sayfa_ebadi_kendiliginden(const Ayar& a) { return isMixedSize(a) || (a.mode == Kip::none && a.ownSizes); }

std::optional<SayfaEbadi> sayfa_ebadi(const Ayar& a, int konum) {
  if (konum < 0 || konum >= static_cast<int>(a.order.size()) || a.order[konum] == 0) return std::nullopt;
  auto g = pageGeometry(a, konum);
  if (!g) return std::nullopt;
  if (!sayfa_ebadi_kendiliginden(a)) return SayfaEbadi{a.w, a.h, a.bleed, g->fit == 1};
  return SayfaEbadi{g->width, g->height, g->bleed, g->fit == 1};
}

common::Sonuc<json> sayfa_ebadi_yamasi(const json& ayarlar, int konum, const json& degisen) {
  const Ayar a = ayar_oku(ayarlar);
  auto simdi = sayfa_ebadi(a, konum);
  if (!simdi) return common::Basarisiz{"Boş sayfanın ebadı ayarlanamaz; işin kesim ebadını kullanır."};
  json ustune = nesne(ayarlar, "copyOverrides");

  // The first edit in a job of one size pins every other page to the size it is placed at now, so
  // that only the edited page changes when the job turns into one of mixed sizes.
  if (!sayfa_ebadi_kendiliginden(a)) {
    for (int i = 0; i < static_cast<int>(a.order.size()); ++i) {
      auto g = i == konum ? std::nullopt : pageGeometry(a, i);
      if (!g || a.order[i] == 0 || (ayni(g->width, a.w) && ayni(g->height, a.h) && ayni(g->bleed, a.bleed))) continue;
      json& o = ustune[std::to_string(i)];
      if (!o.is_object()) o = json::object();
      o["width"] = a.w, o["height"] = a.h, o["bleed"] = a.bleed;
    }
  }

  SayfaEbadi yeni = *simdi;
  auto sayi = [&](const char* ad) -> std::optional<double> {
    auto it = degisen.find(ad);
    return it != degisen.end() && it->is_number() ? std::optional(it->get<double>()) : std::nullopt;
  };
  if (auto w = sayi("width")) yeni.width = *w;
  if (auto h = sayi("height")) yeni.height = *h;
  if (auto b = sayi("bleed")) {
    // The bleed is taken from inside the page: the outer size stays, the trim shrinks.
    const double artis = *b - simdi->bleed;
    yeni.bleed = *b;
    yeni.width = common::ondalik_yuvarla(yeni.width - 2 * artis, 4);
    yeni.height = common::ondalik_yuvarla(yeni.height - 2 * artis, 4);
  }
  if (!(yeni.width >= kEnKucukKenar) || !(yeni.height >= kEnKucukKenar) || !(yeni.bleed >= 0))
    return common::Basarisiz{"Taşma bu sayfanın ebadından büyük olamaz; taşmayı küçült."};

  json& o = ustune[std::to_string(konum)];
  if (!o.is_object()) o = json::object();
  o["width"] = yeni.width, o["height"] = yeni.height, o["bleed"] = yeni.bleed;
  if (auto it = degisen.find("fit"); it != degisen.end() && it->is_boolean()) o["fit"] = *it;

  json yama = {{"copyOverrides", ustune}};
  // With "Her sayfa kendi ebadında" off no page keeps a size of its own; the edit switches it on
  // (the other pages were pinned above, so they stay as they are).
  if (!a.ownSizes) yama["ownSizes"] = true;
  return yama;
}

std::optional<PdfOlcusu> pdf_olcusune_don(const json& ayarlar, const json& kaynak, int konum, common::Birim birim) {
  const json order = ayarlar.value("order", json::array());
  if (konum < 0 || konum >= static_cast<int>(order.size()) || !order[konum].is_number()) return std::nullopt;
  const int sayfa = order[konum].get<int>();
  const std::string kopya = std::to_string(konum), sayfaAnahtari = std::to_string(sayfa);
  json kopyalar = nesne(ayarlar, "copyOverrides"), sayfalar = nesne(ayarlar, "pageOverrides");
  if (sayfa < 1 || (!kopyalar.contains(kopya) && !sayfalar.contains(sayfaAnahtari))) return std::nullopt;

  // The PDF's own geometry of the page: the source's, else the one attached to the settings.
  const json kaynakGeometrileri = kaynak.value("pageGeometries", json::array());
  json geometriler = ayarlar.value("pageGeometries", json::array());
  const bool kaynaktan = kaynakGeometrileri.is_array() && sayfa <= static_cast<int>(kaynakGeometrileri.size());
  if (!kaynaktan && !(geometriler.is_array() && sayfa <= static_cast<int>(geometriler.size()))) return std::nullopt;
  const SayfaGeometrisi g = geometri_oku(kaynaktan ? kaynakGeometrileri[sayfa - 1] : geometriler[sayfa - 1]);

  PdfOlcusu p;
  p.etiket = "PDF’teki ölçüye dön (" + common::formatLength(g.width, birim) + " × " +
             common::uzunluk_yazisi(g.height, birim) + ", taşma " + common::uzunluk_yazisi(g.bleed, birim) + ")";
  kopyalar.erase(kopya);
  p.yama = {{"copyOverrides", kopyalar}};
  if (sayfalar.contains(sayfaAnahtari)) {
    sayfalar.erase(sayfaAnahtari);
    p.yama["pageOverrides"] = sayfalar;
    // The attached geometries carry the page overrides; the page gets its own back with them.
    if (kaynaktan && geometriler.is_array() && sayfa <= static_cast<int>(geometriler.size())) {
      geometriler[sayfa - 1] = kaynakGeometrileri[sayfa - 1];
      p.yama["pageGeometries"] = geometriler;
    }
  }
  return p;
}

std::string sayfa_ebadi_ipucu(int konum) {
  if (konum < 0) return "Ebadını ayarlamak için soldaki listeden ya da tabakadan bir sayfa seç.";
  return "Sayfa " + std::to_string(konum + 1) +
         ": bu ölçüler yalnız bu sayfaya uygulanır. Ebadı değiştirince iş küçülmez, kroslar yeni ebadın köşelerine "
         "gelir. Taşma işin içinden alınır: kroslar her kenardan taşma kadar içeri girer. Başka sayfaya tıklayınca "
         "onun "
         "ölçüsü gelir.";
}

}  // namespace kolvex::imposition
