/*
 * Groups a job's sheets by how they cut, writes one DXF or PLT file per group and reports the
 * result. writeCutFiles keys each sheet with cizim_anahtari, writes bytes only for each key's
 * first sheet, and appends every sheet's 1-based number to its group. Suffixes are assigned once
 * the number of groups is known. kesim_raporu turns the files and their written names into the
 * report sentence, with tabaka_araliklari condensing sheet numbers.
 */
#include "labels/kesim_dosyalari.h"

#include <algorithm>
#include <map>

#include "common/ileti.h"
#include "common/sayi.h"
#include "labels/kesim_dxf.h"
#include "labels/kesim_plt.h"

namespace kolvex::labels {

namespace {

// A sheet as the cutter sees it, to 0.01 mm; the order of its lines and marks does not matter.
using Anahtar = std::vector<std::vector<long long>>;

// Hundredths of a millimetre, so 12.3449 mm becomes 1234.49 and rounds to 1234.
long long yuzde(double mm) { return static_cast<long long>(common::js_yuvarla(mm * 100)); }

// The two leading values tag the polygon: kind and closedness for lines, -1 and 0 for marks.
std::vector<long long> cokgen_anahtari(const Cokgen& n, long long bas1, long long bas2) {
  std::vector<long long> a{bas1, bas2};
  for (Nokta p : n) {
    a.push_back(yuzde(p.x));
    a.push_back(yuzde(p.y));
  }
  return a;
}

Anahtar cizim_anahtari(const CutDrawing& c) {
  Anahtar cizgiler, isaretler;
  for (const auto& k : c.cizgiler) {
    cizgiler.push_back(cokgen_anahtari(k.noktalar, static_cast<long long>(k.tur), k.kapali ? 1 : 0));
  }
  for (const auto& i : c.isaretler) isaretler.push_back(cokgen_anahtari(i, -1, 0));
  // Sorting makes the key ignore order. Repeated lines still count, so a sheet with a line twice
  // differs from one with it once.
  std::sort(cizgiler.begin(), cizgiler.end());
  std::sort(isaretler.begin(), isaretler.end());
  Anahtar a{{yuzde(c.genislik), yuzde(c.yukseklik)}};
  a.insert(a.end(), cizgiler.begin(), cizgiler.end());
  a.push_back({});  // lines and marks never run into each other
  a.insert(a.end(), isaretler.begin(), isaretler.end());
  return a;
}

// Only lines of at least two points count, the same ones kesim_sirasi keeps.
int cizgi_sayisi(const CutDrawing& c) {
  return static_cast<int>(std::count_if(c.cizgiler.begin(), c.cizgiler.end(),
                                        [](const KesimCizgisi& k) { return k.noktalar.size() >= 2; }));
}

}  // namespace

std::string_view bicim_adi(std::string_view uzanti) {
  if (uzanti == "dxf") return "DXF";
  if (uzanti == "plt") return "PLT";
  return "PDF";
}

std::string_view ortam_turu(std::string_view uzanti) {
  if (uzanti == "dxf") return "application/dxf";
  if (uzanti == "plt") return "application/vnd.hp-hpgl";
  return "application/pdf";
}

common::Sonuc<std::vector<KesimDosyasi>> writeCutFiles(const std::vector<CutDrawing>& cizimler, CizimBicimi bicim) {
  // Any format other than dxf is written as plt.
  const std::string uzanti = bicim == CizimBicimi::dxf ? "dxf" : "plt";
  // If no sheet has a line of two points, nothing is written and the message names the format.
  if (std::none_of(cizimler.begin(), cizimler.end(), [](const CutDrawing& c) { return cizgi_sayisi(c) > 0; })) {
    return common::Basarisiz{
        common::ileti("Kesim PDF'inde kesim çizgisi okunamadı; {} kesim dosyası yazılmadı.", bicim_adi(uzanti))};
  }
  std::map<Anahtar, std::size_t> gruplar;
  std::vector<KesimDosyasi> dosyalar;
  for (std::size_t i = 0; i < cizimler.size(); ++i) {
    const CutDrawing& c = cizimler[i];
    // try_emplace keeps the first sheet's index, so groups are numbered by first appearance and a
    // group's bytes come from its first sheet.
    auto [yer, yeni] = gruplar.try_emplace(cizim_anahtari(c), dosyalar.size());
    if (yeni) {
      std::string bytes = bicim == CizimBicimi::dxf ? dxf_yaz(c) : plt_yaz(c);
      dosyalar.push_back({"", uzanti, std::move(bytes), {}, cizgi_sayisi(c)});
    }
    dosyalar[yer->second].tabakalar.push_back(static_cast<int>(i) + 1);
  }
  for (std::size_t g = 0; g < dosyalar.size(); ++g) {
    // A single group is plain "kesim"; with more, they become "kesim-1", "kesim-2" and so on in
    // group order.
    dosyalar[g].ek = dosyalar.size() == 1 ? "kesim" : "kesim-" + std::to_string(g + 1);
  }
  return dosyalar;
}

KesimDosyasi kesim_pdf_dosyasi(std::string bytes, int tabakaSayisi, int cizgi) {
  KesimDosyasi d{"kesim", "pdf", std::move(bytes), {}, cizgi};
  for (int t = 1; t <= tabakaSayisi; ++t) d.tabakalar.push_back(t);
  return d;
}

std::string tabaka_araliklari(const std::vector<int>& tabakalar) {
  std::string m;
  for (std::size_t i = 0; i < tabakalar.size();) {
    std::size_t j = i;
    while (j + 1 < tabakalar.size() && tabakalar[j + 1] == tabakalar[j] + 1) ++j;
    if (!m.empty()) m += ", ";
    m += std::to_string(tabakalar[i]);
    if (j > i) m += "\u2013" + std::to_string(tabakalar[j]);
    i = j + 1;
  }
  return m;
}

std::string kesim_raporu(const std::vector<KesimDosyasi>& dosyalar, const std::vector<std::string>& adlar) {
  if (dosyalar.empty()) return "";
  std::string_view bicim = bicim_adi(dosyalar.front().uzanti);
  auto birlestir = [&](bool araliklar) {
    std::string m;
    // Stops at the shorter of the two lists, so an extra file or name goes unlisted.
    for (std::size_t i = 0; i < dosyalar.size() && i < adlar.size(); ++i) {
      if (i) m += ", ";
      m += adlar[i];
      if (araliklar) m += " (tabaka " + tabaka_araliklari(dosyalar[i].tabakalar) + ")";
    }
    return m;
  };
  // A cut PDF covers every sheet, so it is listed without ranges.
  if (dosyalar.front().uzanti == "pdf") return "Kesim PDF'i de kaydedildi: " + birlestir(false);
  if (dosyalar.size() == 1) return common::ileti("Kesim dosyası ({}) de kaydedildi: {}", bicim, birlestir(false));
  // Several drawing files each list their sheet ranges.
  return common::ileti("Tabakaların kesim düzeni farklı, {} kesim dosyası ({}) kaydedildi: {}", dosyalar.size(), bicim,
                       birlestir(true));
}

}  // namespace kolvex::labels
