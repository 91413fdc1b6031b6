/*
 * Turns measured ink boxes into a settings patch and a message. The measurements are keyed by page
 * and split into usable ones and skip reasons. When every page is chosen and all media sizes agree
 * within half a millimetre, one crop is built from the smallest margin on each side. Otherwise
 * each chosen position gets its own size and crop in copyOverrides. For a single chosen page in a
 * same-size job, every other non-blank position is first pinned to the job's current size.
 */
#include "app/basili_alan_kesimi.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/sayi.h"
#include "imposition/ayar.h"

namespace kolvex::app {

namespace {

using nlohmann::json;
// Pages count as one size within this much (mm).
constexpr double kAyniBoy = 0.5;
// A message lists at most this many pages.
constexpr std::size_t kEnCokSayfa = 5;

// Rounds to one decimal place, e.g. 184.96 becomes 185.0.
double onda(double mm) { return common::ondalik_yuvarla(mm, 1); }
// Media width rebuilt from the measurement: left margin plus ink width plus right margin.
double medya_gen(const BasiliOlcu& o) { return o.l + o.w + o.r; }
double medya_yuk(const BasiliOlcu& o) { return o.t + o.h + o.b; }

std::string birlestir(const std::vector<std::string>& v, const char* ara) {
  std::string s;
  // The separator goes before every piece but the first: {"a", "b"} with ", " gives "a, b".
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ara : "") + v[i];
  return s;
}

// Maps a chosen position to its page number through `order`; out-of-range or non-numeric entries
// give 0, and the lookup below then skips the position unless a measurement carries page 0.
int sayfa_no(const json& order, int konum) {
  if (konum < 0 || konum >= static_cast<int>(order.size()) || !order[konum].is_number()) return 0;
  return order[konum].get<int>();
}

}  // namespace

common::Sonuc<KesimOnerisi> basili_alana_gore(const json& ayarlar, const std::vector<int>& konumlar, bool tumu,
                                              const std::vector<BasiliOlcu>& olculer, common::Birim birim) {
  // Ordered by page number, so begin() is the lowest page; emplace keeps the first measurement of
  // a repeated page.
  std::map<int, const BasiliOlcu*> olcu;
  std::vector<std::string> nedenler;
  for (const BasiliOlcu& o : olculer) {
    if (o.neden)
      nedenler.push_back(*o.neden);
    else
      olcu.emplace(o.sayfa, &o);
  }
  // Nothing usable: the failure lists every skip reason.
  if (olcu.empty()) return common::Basarisiz{"Basılı alan ölçülemedi: " + birlestir(nedenler, ", ") + "."};

  const json order = ayarlar.value("order", json::array());
  const auto birinci = olcu.begin()->second;
  // Each page is compared with the lowest-numbered one: media 210.0 and 210.4 mm count as one
  // size, 210.0 and 210.6 do not.
  const bool ayniBoy = std::all_of(olcu.begin(), olcu.end(), [&](const auto& p) {
    return std::abs(medya_gen(*p.second) - medya_gen(*birinci)) <= kAyniBoy &&
           std::abs(medya_yuk(*p.second) - medya_yuk(*birinci)) <= kAyniBoy;
  });
  json overrides = ayarlar.value("copyOverrides", json::object());
  // A copyOverrides that is not an object is replaced by an empty one, so the key writes below
  // always work.
  if (!overrides.is_object()) overrides = json::object();

  if (tumu && ayniBoy) {
    // One crop that every ink box fits in.
    double l = 1e9, t = 1e9, r = 1e9, b = 1e9;
    for (const auto& [_, o] : olcu) {
      l = std::min(l, o->l), t = std::min(t, o->t), r = std::min(r, o->r), b = std::min(b, o->b);
    }
    // Example: media width 210, smallest left 10 and smallest right 15 give w = 185.0.
    const double w = onda(medya_gen(*birinci) - l - r), h = onda(medya_yuk(*birinci) - t - b);
    // Per-position sizes and crops are dropped so the common crop applies everywhere; other
    // per-position keys stay.
    for (auto& [_, o] : overrides.items())
      if (o.is_object())
        for (const char* k : {"width", "height", "crop"}) o.erase(k);
    KesimOnerisi k;
    k.yama = {{"crop", "custom"},
              {"cropLeft", l},
              {"cropTop", t},
              {"cropRight", r},
              {"cropBottom", b},
              {"w", w},
              {"h", h},
              {"artW", w},
              {"artH", h},
              {"trimSlots", false},
              {"copyOverrides", overrides}};
    const std::string boyut = common::formatLength(w, birim) + " × " + common::uzunluk_yazisi(h, birim);
    k.ileti = (olcu.size() > 1 ? std::to_string(olcu.size()) + " sayfanın basılı alanı ölçüldü; hepsini kapsayan"
                               : std::string("Basılı alan")) +
              " " + boyut + " ortak kesim oldu; kroslar işin kenarında, sütun/satır düzeni korunur.";
    return k;
  }

  // A trim of its own for each chosen position. A single page in a job of one size first pins
  // every other position to the job's current size, so that only the chosen page changes; blank
  // pages, inserted or from the source, have no size to keep.
  const imposition::Ayar ayar = imposition::ayar_oku(ayarlar);
  // Pinning happens only for one chosen position, not an all-pages request, in a job that is not
  // mixed-size.
  if (!tumu && konumlar.size() == 1 && !imposition::isMixedSize(ayar)) {
    // The job's custom crop margins are copied into each pin only when the crop mode is "custom".
    const bool elle = ayarlar.value("crop", "") == "custom";
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string a = std::to_string(i);
      // The chosen position, and positions that already have an override, are left as they are.
      if (static_cast<int>(i) == konumlar[0] || overrides.contains(a)) continue;
      // Positions with no geometry or a blank page are not pinned.
      if (auto g = imposition::pageGeometry(ayar, static_cast<int>(i)); !g || g->bos) continue;
      json o = {{"width", ayarlar.value("w", 0.0)},
                {"height", ayarlar.value("h", 0.0)},
                {"bleed", ayarlar.value("bleed", 0.0)}};
      if (elle)
        o["crop"] = {{"l", ayarlar.value("cropLeft", 0.0)},
                     {"t", ayarlar.value("cropTop", 0.0)},
                     {"r", ayarlar.value("cropRight", 0.0)},
                     {"b", ayarlar.value("cropBottom", 0.0)}};
      overrides[a] = std::move(o);
    }
  }
  std::vector<std::string> parcalar;
  for (int konum : konumlar) {
    auto it = olcu.find(sayfa_no(order, konum));
    if (it == olcu.end()) continue;
    const BasiliOlcu& o = *it->second;
    // The chosen position takes the ink size, no bleed, the measured margins as its crop, and
    // fitting off.
    overrides[std::to_string(konum)] = {{"width", o.w},
                                        {"height", o.h},
                                        {"bleed", 0},
                                        {"crop", {{"l", o.l}, {"t", o.t}, {"r", o.r}, {"b", o.b}}},
                                        {"fit", false}};
    // The message names at most five pages; a sixth adds one "…", and later pages add nothing
    // because the list then has six entries.
    if (parcalar.size() < kEnCokSayfa)
      parcalar.push_back(std::to_string(o.sayfa) + ". sayfa " + common::formatLength(o.w, birim) + "×" +
                         common::formatLength(o.h, birim));
    else if (parcalar.size() == kEnCokSayfa)
      parcalar.push_back("…");
  }
  KesimOnerisi k;
  k.yama = {{"copyOverrides", overrides}, {"ownSizes", true}};
  k.ileti = "Basılı alanlar ayrı ayrı ölçüldü (" + birlestir(parcalar, ", ") +
            "); her sayfanın kesimi ve krosları kendi kenarında.";
  // Pages skipped for a reason are listed after the per-page trims.
  if (!nedenler.empty()) k.ileti += " Atlanan: " + birlestir(nedenler, ", ") + ".";
  return k;
}

}  // namespace kolvex::app
