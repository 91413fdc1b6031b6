/*
 * Decides whether to ask how a label job is laid out, offers the two cards and turns the chosen
 * card into a settings change. The grid choice goes through imposition::is_tipi_sec and then adds
 * an automatic knife with corner 0 if none is set. The sticker choice builds a patch and applies
 * it with applySettingsPatch.
 */
#include "labels/etiket_dizimi.h"

#include "imposition/tercihler.h"
#include "labels/sticker.h"

namespace kolvex::labels {

using nlohmann::json;

namespace {

// True when "kesim" is an object whose "otomatik" exists and is not null.
bool oto_bicak_var(const json& ayarlar) {
  auto k = ayarlar.find("kesim");
  return k != ayarlar.end() && k->is_object() && k->contains("otomatik") && !(*k)["otomatik"].is_null();
}

}  // namespace

// A missing "mode" counts as "none" and a missing "order" as empty, so a job without pages is
// never asked.
bool etiket_dizimi_sorulur(const json& ayarlar) {
  return ayarlar.value("etiketIsi", json(false)) == json(true) && ayarlar.value("mode", json("none")) == "none" &&
         ayarlar.value("isTipi", json()) != "sticker" && !ayarlar.value("order", json::array()).empty();
}

json etiket_dizimi_kartlari() {
  return {{"baslik", "Etiketler tabakaya nasıl dizilsin?"},
          {"satir", "Sonra her ayarı sağdaki Etiket sekmesinden değiştirebilirsin."},
          {"kartlar", json::array({{{"deger", "etiket"},
                                    {"baslik", "Izgara dizim"},
                                    {"satir", "Aynı ebatlı etiketler, tabakaya en çok sığan"},
                                    {"etkin", true}},
                                   {{"deger", "sticker"},
                                    {"baslik", "Sticker dizimi"},
                                    {"satir", "Resimden bıçak izi, sıkı dizim"},
                                    {"etkin", true}}})}};
}

imposition::YamaSonucu etiket_dizimi_sec(const json& ayarlar, std::string_view tip, const json& tercihler,
                                         const json& kaynak, common::Birim birim) {
  if (tip == "etiket") {
    imposition::YamaSonucu r = imposition::is_tipi_sec(ayarlar, "etiket", tercihler, kaynak, birim);
    // Only when the grid choice changed something. A "kesim" that is not an object is replaced,
    // and an existing automatic knife is kept.
    if (r.degisti && !oto_bicak_var(r.ayarlar)) {
      json& kesim = r.ayarlar["kesim"];
      if (!kesim.is_object()) kesim = json::object();
      kesim["otomatik"] = {{"kose", 0}};
    }
    return r;
  }
  if (tip == "sticker") {
    json yama = {{"isTipi", "sticker"},
                 {"sticker", sticker_normalle(ayarlar.value("sticker", json::object()))},
                 {"sw", ayarlar.value("sw", json(0))},
                 {"sh", ayarlar.value("sh", json(0))},
                 {"sourceSize", false}};
    // A missing "sourceSize" counts as true; the sheet size then comes from the preferences'
    // "cokTabaka" instead of the job's sw and sh.
    if (ayarlar.value("sourceSize", json(true)) == json(true)) {
      const json tabaka = imposition::readPreferences(tercihler)["cokTabaka"];
      yama["sw"] = tabaka["w"], yama["sh"] = tabaka["h"];
    }
    return imposition::applySettingsPatch(ayarlar, yama, birim);
  }
  // Any other tip returns the settings unchanged, with the changed flag false.
  return {ayarlar, false, {}};
}

}  // namespace kolvex::labels
