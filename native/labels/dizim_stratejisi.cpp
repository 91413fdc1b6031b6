/*
 * Runs one nesting strategy in a placement frame that is either the sheet or the sheet turned by
 * 90°, and fills sheets one after another. rasterleri_hazirla builds each item's distinct rasters
 * once per frame. strateji_calistir keeps the rasters whose box fits the area and drops items that
 * cannot go on an empty sheet. It sorts the rest, places fixed copies and then fillers round-robin
 * with yer_bul on a fresh bitmap per sheet, and maps every placement back to sheet coordinates.
 * Its score vector is compared with puan_kucuk to choose between strategies.
 */
#include "labels/dizim_stratejisi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "labels/tabaka_bitmapi.h"
#include "labels/yer_arama.h"
#include "labels/yerlesim_donusumu.h"

namespace kolvex::labels {

namespace {

// Tolerance used in size checks and score comparison, and to push box edges just outward before
// they are floored to cells.
constexpr double kPay = 1e-9;

// The placement area in the strategy's frame, with the forbidden boxes in that same frame.
struct YerlesimAlani {
  double x = 0, y = 0, w = 0, h = 0;
  std::vector<Kutu> yasaklar;
};

// For "sutun" the frame is the sheet turned: its x runs up from the sheet's bottom and its y runs
// along the sheet's width, so width and height swap. Example: with sheet h 200, the forbidden box
// {x 10, y 20, w 30, h 40} becomes {200 − 20 − 40 = 140, 10, 40, 30}. koy applies the inverse to
// every placement.
YerlesimAlani yerlesim_alani(const DizimTabakasi& t, Yon yon) {
  const auto& k = t.kenarBosluklari;
  if (yon == Yon::satir) return {k.sol, k.ust, t.w - k.sol - k.sag, t.h - k.ust - k.alt, t.yasakAlanlar};
  YerlesimAlani a{k.alt, k.sol, t.h - k.ust - k.alt, t.w - k.sol - k.sag, {}};
  for (const auto& y : t.yasakAlanlar) a.yasaklar.push_back({t.h - y.y - y.h, y.x, y.h, y.w});
  return a;
}

// A fresh sheet of the area with its forbidden cells marked.
struct IzgaraKurali {
  // ox and oy are the mm position of cell (0,0), and sutunlar × satirlar is the bitmap size.
  double ox = 0, oy = 0, hucre = 0;
  int sutunlar = 0, satirlar = 0;

  TabakaBitmapi yeni(const YerlesimAlani& alan) const {
    TabakaBitmapi b(sutunlar, satirlar);
    for (const auto& y : alan.yasaklar) {
      // Boxes with zero, negative or NaN width or height are skipped; the negated comparison also
      // catches NaN.
      if (!(y.w > 0) || !(y.h > 0)) continue;
      // Each edge is pushed outward by kPay before flooring. Example: x 10, ox 0 and cell 1 give
      // first column 9, so the cell touching the edge from outside is included.
      b.doldur(static_cast<int>(std::floor((y.x - ox - kPay) / hucre)),
               static_cast<int>(std::floor((y.y - oy - kPay) / hucre)),
               static_cast<int>(std::floor((y.x + y.w - ox + kPay) / hucre)),
               static_cast<int>(std::floor((y.y + y.h - oy + kPay) / hucre)));
    }
    return b;
  }
};

}  // namespace

// Rasters follow the item's angle order, and a raster equal (ayni) to one already kept is dropped,
// so two angles giving the same raster keep only the first.
std::vector<OgeRasterleri> rasterleri_hazirla(const std::vector<HazirOge>& ogeler, Yon yon, double hucre,
                                              double aralik) {
  std::vector<OgeRasterleri> sonuc;
  for (const auto& oge : ogeler) {
    OgeRasterleri liste;
    for (double aci : oge.acilar) {
      // For "sutun" each angle gets a further 90° before it is normalised, to match the turned
      // frame; koy subtracts the 90° again.
      auto r = raster_olustur(oge.olcekliYollar, oge.sadeYollar, aci_normalle(yon == Yon::sutun ? aci + 90 : aci),
                              hucre, aralik);
      if (std::none_of(liste.begin(), liste.end(), [&](const DizimRasteri& o) { return o.ayni(r); }))
        liste.push_back(std::move(r));
    }
    sonuc.push_back(std::move(liste));
  }
  return sonuc;
}

// Lexicographic within kPay; when one score equals the start of the other within tolerance, the
// shorter one is smaller. Example: [0, 2, −5] against [0, 2, −5, −0.8] gives true.
bool puan_kucuk(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] < b[i] - kPay) return true;
    if (a[i] > b[i] + kPay) return false;
  }
  return a.size() < b.size();
}

StratejiSonucu strateji_calistir(const DizimGirdisi& girdi, const std::vector<HazirOge>& ogeler,
                                 const std::vector<OgeRasterleri>& rasterler, const Strateji& strateji, double hucre,
                                 const std::function<void(double)>& ilerleme, const std::atomic<bool>* iptal) {
  const auto durdu = [iptal] { return iptal && iptal->load(std::memory_order_relaxed); };
  const YerlesimAlani alan = yerlesim_alani(girdi.tabaka, strateji.yon);
  // pi is the dilation plus one more cell, kept as a border on every side of the area. Example:
  // area width 100, pi 1.5 and cell 1 give ceil(103) + 2 = 105 columns, with cell 0 at alan.x −
  // 1.5.
  const double pi = genisleme(girdi.aralik, hucre) + hucre;
  const IzgaraKurali kural{alan.x - pi, alan.y - pi, hucre,
                           static_cast<int>(std::ceil((std::max(0.0, alan.w) + 2 * pi) / hucre)) + 2,
                           static_cast<int>(std::ceil((std::max(0.0, alan.h) + 2 * pi) / hucre)) + 2};
  StratejiSonucu sonuc;

  // The rasters each item may use here, and the items that fit an empty sheet.
  std::vector<std::vector<SinirliRaster>> kullanilir(ogeler.size());
  std::vector<std::size_t> yerlesebilir;
  const TabakaBitmapi bos = kural.yeni(alan);
  for (std::size_t i = 0; i < ogeler.size(); ++i) {
    for (const auto& r : rasterler[i]) {
      // A raster is usable only if its box fits the area within kPay.
      if (r.kutuW > alan.w + kPay || r.kutuH > alan.h + kPay) continue;
      // The two counts are how many whole cells the box can shift within the area: width 100, box
      // 30.5 and cell 1 give floor(69.5) = 69.
      kullanilir[i].push_back({&r, static_cast<long>(std::floor((alan.w - r.kutuW) / hucre + kPay)),
                               static_cast<long>(std::floor((alan.h - r.kutuH) / hucre + kPay))});
    }
    // This search state serves only the probe on the empty sheet; every sheet made later gets
    // fresh states.
    AramaDurumu durum(kullanilir[i].size());
    // An item with no fitting raster, or with no place on an empty sheet, is reported once as
    // "buyuk". It carries its fixed count, or no count when sabitAdet is 0.
    if (kullanilir[i].empty() || !yer_bul(bos, kullanilir[i], hucre, strateji.egim, durum)) {
      const auto& o = ogeler[i];
      sonuc.sigmayanlar.push_back(
          {o.sira, {o.id, o.sabitAdet > 0 ? std::optional<std::size_t>(o.sabitAdet) : std::nullopt, "buyuk"}});
      continue;
    }
    yerlesebilir.push_back(i);
  }

  // Order: by the smallest cell count of the item's rasters, or by the long side first.
  std::vector<std::size_t> enAzHucre(ogeler.size(), 0);
  for (std::size_t i : yerlesebilir) {
    std::size_t en = std::numeric_limits<std::size_t>::max();
    for (const auto& r : kullanilir[i]) en = std::min(en, r.raster->hucreSayisi);
    enAzHucre[i] = en;
  }
  // Sorted largest first. For "uzunKenar" the longer long side comes first, then the larger
  // smallest-raster cell count, then input order. The stable sort plus the sira tie keeps runs
  // repeatable.
  std::stable_sort(yerlesebilir.begin(), yerlesebilir.end(), [&](std::size_t a, std::size_t b) {
    if (strateji.sira == Sira::uzunKenar && ogeler[a].uzunKenar != ogeler[b].uzunKenar)
      return ogeler[a].uzunKenar > ogeler[b].uzunKenar;
    if (enAzHucre[a] != enAzHucre[b]) return enAzHucre[a] > enAzHucre[b];
    return ogeler[a].sira < ogeler[b].sira;
  });

  // kalan holds each item's fixed copies still to place, and tumSabit is their total, used for
  // progress.
  std::vector<std::size_t> kalan(ogeler.size(), 0);
  std::size_t tumSabit = 0, yerlesenSabit = 0;
  for (std::size_t i : yerlesebilir) {
    kalan[i] = ogeler[i].sabitAdet;
    tumSabit += kalan[i];
  }
  std::vector<std::size_t> dolduranlar;
  for (std::size_t i : yerlesebilir)
    if (ogeler[i].doldurur) dolduranlar.push_back(i);
  const auto sabit_kaldi = [&] {
    return std::any_of(yerlesebilir.begin(), yerlesebilir.end(), [&](std::size_t i) { return kalan[i] > 0; });
  };
  const std::size_t sinir = girdi.tabakaSayisiSiniri.value_or(std::numeric_limits<std::size_t>::max());
  const double alanAlani = alan.w * alan.h;
  // Per placement, the box of the placed outline on the sheet.
  std::vector<std::pair<double, double>> kutular;

  // A new sheet starts while fixed copies remain, within the sheet limit and until cancelled. With
  // no fixed copies the fillers open only the first sheet; otherwise they fill the sheets that
  // fixed copies opened.
  while (!durdu() && sonuc.tabakalar.size() < sinir &&
         (sabit_kaldi() || (sonuc.tabakalar.empty() && !dolduranlar.empty()))) {
    const std::size_t no = sonuc.tabakalar.size();
    TabakaBitmapi tabaka = kural.yeni(alan);
    // Search states start fresh on every sheet, one per item, indexed like kullanilir.
    std::vector<AramaDurumu> durumlar;
    for (const auto& k : kullanilir) durumlar.emplace_back(k.size());
    TabakaOzeti ozet{no, 0, 0};
    // Places one copy of item i on the current sheet and returns false when cancelled or when no
    // position is found. Each success appends to yerlesimler and, at the same index, to kutular.
    const auto koy = [&](std::size_t i) {
      if (durdu()) return false;
      const auto konum = yer_bul(tabaka, kullanilir[i], hucre, strateji.egim, durumlar[i]);
      if (!konum) return false;
      const DizimRasteri& r = *kullanilir[i][konum->raster].raster;
      tabaka.yerlestir(r, konum->px, konum->py);
      // Cell position to mm in the frame: px 12 with cell 0.5 gives alan.x + 6.
      const double x = alan.x + konum->px * hucre, y = alan.y + konum->py * hucre;
      Yerlesim y2{ogeler[i].id, no, x, y, r.aci, ogeler[i].olcek};
      double bw = r.kutuW, bh = r.kutuH;
      // Back to the sheet for "sutun": frame y becomes x, and y is measured from the top. Example:
      // sheet h 200, frame x 50 and box width 30 give y = 200 − 50 − 30 = 120.
      if (strateji.yon == Yon::sutun) {
        y2.x = y;
        y2.y = girdi.tabaka.h - x - r.kutuW;
        y2.donme = aci_normalle(r.aci - 90);
        std::swap(bw, bh);
      }
      sonuc.yerlesimler.push_back(y2);
      kutular.push_back({bw, bh});
      ++ozet.adet;
      ozet.doluluk += ogeler[i].alan;
      return true;
    };
    // Fixed copies go first, each item in sorted order, until its count is done or the sheet has
    // no room for it.
    for (std::size_t i : yerlesebilir) {
      while (kalan[i] > 0 && koy(i)) {
        --kalan[i];
        ++yerlesenSabit;
        if (ilerleme && tumSabit > 0) ilerleme(static_cast<double>(yerlesenSabit) / static_cast<double>(tumSabit));
      }
    }
    // Fillers take turns, one copy each. A filler that fails once drops out for this sheet, and
    // the rounds end when none remains.
    std::vector<std::size_t> liste = dolduranlar;
    while (!liste.empty()) {
      std::vector<std::size_t> kalanlar;
      for (std::size_t i : liste)
        if (koy(i)) kalanlar.push_back(i);
      liste = std::move(kalanlar);
    }
    // A sheet with no placement is not kept and ends the run, so the loop cannot add empty sheets
    // forever.
    if (ozet.adet == 0) break;
    // Fill is the placed items' total area over the area's size, or 0 for an empty area.
    ozet.doluluk = alanAlani > 0 ? ozet.doluluk / alanAlani : 0;
    sonuc.tabakalar.push_back(ozet);
  }
  // Fixed copies still left after the sheet limit, a cancellation or an empty sheet are reported
  // with "tabakaSiniri".
  for (std::size_t i : yerlesebilir)
    if (kalan[i] > 0) sonuc.sigmayanlar.push_back({ogeler[i].sira, {ogeler[i].id, kalan[i], "tabakaSiniri"}});
  if (ilerleme) ilerleme(1);

  // Score: [unplaced copies, sheets, −placements, −fill of every sheet but the last, box of the last].
  double sigmayan = 0;
  // An unplaced entry with no count weighs 1.
  for (const auto& [sira, s] : sonuc.sigmayanlar) sigmayan += s.adet ? static_cast<double>(*s.adet) : 1;
  sonuc.puan = {sigmayan, static_cast<double>(sonuc.tabakalar.size()), -static_cast<double>(sonuc.yerlesimler.size())};
  // Sheet count comes before the fills, so scores with the same sheet count always have fill lists
  // of equal length.
  for (std::size_t t = 0; t + 1 < sonuc.tabakalar.size(); ++t) sonuc.puan.push_back(-sonuc.tabakalar[t].doluluk);
  // Bounding box of the last sheet's placements in sheet coordinates, built from the boxes in
  // kutular. With no sheets, the last element is 0.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (std::size_t k = 0; k < sonuc.yerlesimler.size(); ++k) {
    const auto& y = sonuc.yerlesimler[k];
    if (y.tabaka + 1 != sonuc.tabakalar.size()) continue;
    x0 = std::min(x0, y.x);
    y0 = std::min(y0, y.y);
    x1 = std::max(x1, y.x + kutular[k].first);
    y1 = std::max(y1, y.y + kutular[k].second);
  }
  sonuc.puan.push_back(x0 <= x1 ? (x1 - x0) * (y1 - y0) : 0);
  return sonuc;
}

}  // namespace kolvex::labels
