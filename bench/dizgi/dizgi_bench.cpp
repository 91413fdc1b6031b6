// The layout engine against its budget: a recomputation runs on every settings change and must stay
// well inside 200 ms. Large jobs are 100,000 entries (the expansion cap) in each mode and pattern;
// the ordinary job is 500 pages changed by a patch and laid out again.
#include <benchmark/benchmark.h>

#include "imposition/ayarlar.h"
#include "imposition/duzen.h"
#include "imposition/yama.h"

namespace {

using nlohmann::json;

// Builds a job of `sayfa` pages of 90 × 50 on a 320 × 450 sheet; with `karisik`, every odd page
// becomes 85 × 55, so page 1 of 2 differs. Each key of `yama` then replaces the whole top-level
// value, so {"sw", 440} overrides the 320.
json is(int sayfa, const json& yama, bool karisik = false) {
  json a = kolvex::imposition::defaultSettings(sayfa, 90, 50);
  json geometriler = json::array();
  for (int i = 0; i < sayfa; ++i) {
    bool farkli = karisik && i % 2;
    geometriler.push_back({{"width", farkli ? 85 : 90}, {"height", farkli ? 55 : 50}, {"bleed", 0}, {"bos", false}});
  }
  a["pageGeometries"] = std::move(geometriler);
  a["sw"] = 320;
  a["sh"] = 450;
  for (auto it = yama.begin(); it != yama.end(); ++it) a[it.key()] = it.value();
  return a;
}

// Times only layoutFaces on settings built beforehand; a failed layout marks the run with the
// engine's error text.
void duzen(benchmark::State& s, const json& ayarlar) {
  for (auto _ : s) {
    auto y = kolvex::imposition::layoutFaces(ayarlar);
    if (!y) s.SkipWithError(y.hata().c_str());
    benchmark::DoNotOptimize(y);
  }
}

constexpr int kBuyuk = 100000;
const json kIzgara = {{"mode", "multi"}, {"cols", 2}, {"rows", 2}};

void kur(const char* ad, json ayarlar) {
  // The lambda owns the moved settings, so each registered benchmark keeps its own job for as long
  // as it runs.
  benchmark::RegisterBenchmark(ad, [a = std::move(ayarlar)](benchmark::State& s) {
    duzen(s, a);
  })->Unit(benchmark::kMillisecond);
}

// The 500-page job is built once outside the timed loop; each iteration patches that same base and
// lays out the patched copy.
void patch_ve_duzen(benchmark::State& s) {
  json ayarlar = is(500, {{"mode", "multi"}, {"cols", 4}, {"rows", 5}, {"duplex", true}, {"marks", true}});
  double bosluk = 0;
  for (auto _ : s) {
    // Alternates the gap 2, 0, 2, … so each patch sets a value different from the one before.
    bosluk = bosluk == 0 ? 2 : 0;
    auto sonuc = kolvex::imposition::applySettingsPatch(ayarlar, {{"gx", bosluk}});
    auto y = kolvex::imposition::layoutFaces(sonuc.ayarlar);
    benchmark::DoNotOptimize(y);
  }
}

}  // namespace

int main(int argc, char** argv) {
  kur("yok/100000", is(kBuyuk, {}));
  kur("tek/100000", is(kBuyuk, {{"mode", "single"}, {"duplex", true}}));
  for (const char* montaj : {"unique", "repeat", "rows", "columns", "mixed", "cut", "cut-column", "cut-row"}) {
    json a = kIzgara;
    a["pattern"] = montaj;
    kur((std::string("cok-") + montaj + "/100000").c_str(), is(kBuyuk, a));
  }
  kur("cok-unique-cift-yuz/100000", is(kBuyuk, {{"mode", "multi"}, {"cols", 2}, {"rows", 2}, {"duplex", true}}));
  // Mixed page sizes in multi mode, with the default grid left in place.
  kur("karisik-ebat/100000", is(kBuyuk, {{"mode", "multi"}}, true));
  kur("kitapcik/100000", is(kBuyuk, {{"mode", "booklet"}, {"sw", 440}, {"creep", 0.1}}));
  kur("kitapcik-forma16/100000", is(kBuyuk, {{"mode", "booklet"}, {"sw", 440}, {"signature", 16}}));
  kur("fransiz/100000", is(kBuyuk, {{"mode", "crossfold"}, {"sw", 440}}));
  benchmark::RegisterBenchmark("olagan-is-yama-ve-duzen/500", patch_ve_duzen)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
