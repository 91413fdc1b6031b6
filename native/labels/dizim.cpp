// The strategies run side by side; each writes only its own result, and the choice walks them in
// list order afterwards, so the outcome is the same with one thread or several.
#include "labels/dizim.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "labels/denetim.h"
#include "labels/dizim_ogeleri.h"
#include "labels/dizim_stratejisi.h"

namespace kolvex::labels {

namespace {

// Default trials: row and column direction, both ordered by area, each tried with slope 0.1 and
// slope 0.
const std::vector<Strateji> kVarsayilanDenemeler = {
    {Yon::satir, Sira::alan, 0.1},
    {Yon::sutun, Sira::alan, 0.1},
    {Yon::satir, Sira::alan, 0},
    {Yon::sutun, Sira::alan, 0},
};

}  // namespace

common::Sonuc<Dizim> nestStickers(const DizimGirdisi& girdi, const DizimIlerlemesi& ilerleme, std::size_t isciSayisi,
                                  const std::atomic<bool>* iptal) {
  const auto baslangic = std::chrono::steady_clock::now();
  if (auto denetim = girdi_denetle(girdi); !denetim) return common::Basarisiz{denetim.hata()};
  const double hucre = hucre_boyu(girdi);
  const HazirOgeler hazir = ogeleri_hazirla(girdi);

  std::vector<Strateji> denemeler = girdi.denemeler.value_or(kVarsayilanDenemeler);
  // Fast mode keeps only the first trial, whether it came from the input or from the defaults.
  if (girdi.hizli && denemeler.size() > 1) denemeler.resize(1);
  const std::size_t n = denemeler.size();

  // Indexed by the enum value. Rasters for a direction are built only if some trial uses that
  // direction, and trials then share them read-only.
  std::vector<OgeRasterleri> rasterler[2];
  for (Yon yon : {Yon::satir, Yon::sutun})
    if (std::any_of(denemeler.begin(), denemeler.end(), [&](const Strateji& s) { return s.yon == yon; }))
      rasterler[static_cast<int>(yon)] = rasterleri_hazirla(hazir.ogeler, yon, hucre, girdi.aralik);

  std::vector<StratejiSonucu> sonuclar(n);
  std::vector<double> oranlar(n, 0);
  std::mutex kilit;
  // Overall progress is the mean of each trial's latest share. The lock serialises updates from
  // the worker threads. With n = 0 the value 1 is reported.
  const auto bildir = [&](std::size_t j, double oran) {
    if (!ilerleme) return;
    std::lock_guard k(kilit);
    oranlar[j] = oran;
    double toplam = 0;
    for (double o : oranlar) toplam += o;
    ilerleme(n > 0 ? toplam / static_cast<double>(n) : 1);
  };
  std::atomic<std::size_t> siradaki{0};
  const auto calis = [&] {
    // The atomic counter hands each trial index to exactly one thread; results land in that
    // index's own slot, so no lock is needed.
    for (std::size_t j = siradaki++; j < n; j = siradaki++)
      sonuclar[j] = strateji_calistir(
          girdi, hazir.ogeler, rasterler[static_cast<int>(denemeler[j].yon)], denemeler[j], hucre,
          [&, j](double oran) { bildir(j, oran); }, iptal);
  };
  std::vector<std::thread> iplikler;
  // Starts min(max(1, isciSayisi), n) − 1 extra threads because the calling thread also works.
  // With isciSayisi 4 and 4 trials that is 3 threads plus the caller; with 0 trials, none.
  for (std::size_t i = 1; i < std::min(std::max<std::size_t>(1, isciSayisi), n); ++i) iplikler.emplace_back(calis);
  calis();
  for (auto& t : iplikler) t.join();
  // Cancellation is reported only after every thread has joined, so no worker still references the
  // locals.
  if (iptal && iptal->load()) return common::Basarisiz{std::string(kDizimIptal)};

  Dizim dizim;
  dizim.sonuc.hucre = hucre;
  std::vector<std::pair<std::size_t, Sigmayan>> sigmayanlar;
  for (const auto& g : hazir.gecersizler) {
    const auto sira =
        std::find_if(girdi.ogeler.begin(), girdi.ogeler.end(), [&](const DizimOgesi& o) { return o.id == g.id; });
    // Pairs each invalid item with its input position so it can be merged in order with the chosen
    // trial's unfit items.
    sigmayanlar.push_back({static_cast<std::size_t>(sira - girdi.ogeler.begin()), g});
  }
  if (n > 0) {
    std::size_t en = 0;
    for (std::size_t j = 1; j < n; ++j)
      if (puan_kucuk(sonuclar[j].puan, sonuclar[en].puan)) en = j;
    auto& secilen = sonuclar[en];
    dizim.sonuc.yerlesimler = std::move(secilen.yerlesimler);
    dizim.sonuc.tabakalar = std::move(secilen.tabakalar);
    sigmayanlar.insert(sigmayanlar.end(), secilen.sigmayanlar.begin(), secilen.sigmayanlar.end());
  }
  // A stable sort by input position merges both sources, and entries from the same item keep their
  // relative order.
  std::stable_sort(sigmayanlar.begin(), sigmayanlar.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [sira, s] : sigmayanlar) dizim.sonuc.sigmayanlar.push_back(std::move(s));
  // Runs only on the chosen trial's placements.
  dizim.denetim = denetim(girdi, dizim.sonuc.yerlesimler);
  dizim.sonuc.sureMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - baslangic).count();
  return dizim;
}

}  // namespace kolvex::labels
