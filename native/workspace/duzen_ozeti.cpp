/*
 * Turns job settings into layout facts and facts into jobs-list wording. duzen_bilgisi reads the
 * settings tolerantly. bilgi_json and bilgi_oku store and restore the facts under their own keys.
 * duzen_ozeti builds the kind, the short kind and a summary joined with " · ", naming the sheet
 * from the paper list or else giving its size in the display unit.
 */
#include "workspace/duzen_ozeti.h"

#include "common/sayi.h"
#include "imposition/ayarlar.h"

namespace kolvex::workspace {

using nlohmann::json;

namespace {

// A value that is not a number falls back to the default as if it were missing.
double sayi(const json& j, const char* k, double varsayilan) {
  auto it = j.find(k);
  return it != j.end() && it->is_number() ? it->get<double>() : varsayilan;
}

bool acik(const json& j, const char* k) {
  auto it = j.find(k);
  // A feature is on only when it is an object whose "enabled" is exactly true; a bare true or
  // "enabled": 1 counts as off.
  return it != j.end() && it->is_object() && it->value("enabled", json(false)) == json(true);
}

// The label of a mode and its short form, from the settings' own choice list.
std::pair<std::string, std::string> kip_adlari(const std::string& kip) {
  for (const json& s : imposition::secenek_etiketleri()["mode"])
    if (s["deger"] == kip) return {s["etiket"].get<std::string>(), s["kisa"].get<std::string>()};
  // A mode missing from the list shows its own value as both label and short form.
  return {kip, kip};
}

}  // namespace

DuzenBilgisi duzen_bilgisi(const json& a) {
  DuzenBilgisi b;
  if (!a.is_object()) return b;
  if (a.contains("mode") && a["mode"].is_string()) b.kip = a["mode"].get<std::string>();
  b.sticker = a.value("isTipi", json()) == json("sticker");
  b.sw = sayi(a, "sw", 0);
  b.sh = sayi(a, "sh", 0);
  // The cast truncates toward zero, so cols 2.7 gives 2.
  b.cols = static_cast<int>(sayi(a, "cols", 1));
  b.rows = static_cast<int>(sayi(a, "rows", 1));
  // The page count is the length of the "order" array, or 0 without one.
  b.sayfa = a.contains("order") && a["order"].is_array() ? static_cast<int>(a["order"].size()) : 0;
  // The spine counts only in booklet mode, and duplex only in multi or single mode.
  b.sirt = b.kip == "booklet" && acik(a, "spine");
  b.onArka = (b.kip == "multi" || b.kip == "single") && a.value("duplex", json(false)) == json(true);
  b.degiskenVeri = acik(a, "vdp");
  return b;
}

json bilgi_json(const DuzenBilgisi& b) {
  return {{"kip", b.kip},   {"sticker", b.sticker}, {"sw", b.sw},     {"sh", b.sh},         {"cols", b.cols},
          {"rows", b.rows}, {"sayfa", b.sayfa},     {"sirt", b.sirt}, {"onArka", b.onArka}, {"vdp", b.degiskenVeri}};
}

DuzenBilgisi bilgi_oku(const json& j) {
  DuzenBilgisi b;
  if (!j.is_object()) return b;
  // Reads the keys that bilgi_json writes. A key that is present with a different type makes
  // nlohmann's value throw instead of falling back.
  b.kip = j.value("kip", std::string("none"));
  b.sticker = j.value("sticker", false);
  b.sw = j.value("sw", 0.0);
  b.sh = j.value("sh", 0.0);
  b.cols = j.value("cols", 1);
  b.rows = j.value("rows", 1);
  b.sayfa = j.value("sayfa", 0);
  b.sirt = j.value("sirt", false);
  b.onArka = j.value("onArka", false);
  b.degiskenVeri = j.value("vdp", false);
  return b;
}

std::string tabaka_yazisi(double w, double h, common::Birim birim, const std::vector<Kagit>& kagitlar) {
  // The sheet is wrapped as a nameless Kagit so that ayni_ebat can compare it with each paper.
  const Kagit tabaka{"", w, h, ""};
  for (const Kagit& k : kagitlar) {
    if (ayni_ebat(k, tabaka)) {
      constexpr std::string_view yatay = " yatay";
      std::string ad = k.name;
      // The landscape suffix is dropped: a paper named "SRA3 yatay" shows as "SRA3".
      if (ad.ends_with(yatay)) ad.resize(ad.size() - yatay.size());
      return ad;
    }
  }
  const auto& b = common::birim_bilgisi(birim);
  auto s = [&](double mm) { return common::tr_sayi(common::toDisplayUnit(mm, birim), 1, 1); };
  return s(w) + " × " + s(h) + " " + std::string(b.kisa);
}

DuzenOzeti duzen_ozeti(const DuzenBilgisi& b, common::Birim birim, const std::vector<Kagit>& kagitlar) {
  std::string tabaka = tabaka_yazisi(b.sw, b.sh, birim, kagitlar);
  std::string n = std::to_string(b.sayfa);
  // A sticker layout wins over any mode, and its count is of images, not pages.
  if (b.sticker) return {"Sticker dizimi", "Sticker", n + " resim · " + tabaka, false};
  if (b.kip == "none") return {"Düzen seçilmedi", "", n + " sayfa · " + tabaka, true};
  auto [tur, kisa] = kip_adlari(b.kip);
  std::vector<std::string> parcalar;
  // The grid is shown only for multi, and the page count only for booklet and crossfold.
  if (b.kip == "multi") parcalar.push_back(std::to_string(b.cols) + "×" + std::to_string(b.rows));
  if (b.kip == "booklet" || b.kip == "crossfold") parcalar.push_back(n + " sayfa");
  parcalar.push_back(tabaka);
  if (b.sirt) parcalar.push_back("sırtlı");
  if (b.onArka) parcalar.push_back("ön/arka");
  if (b.degiskenVeri) parcalar.push_back("değişken veri");
  std::string ozet;
  // The parts are joined with " · ". For example, multi 4×2 on SRA3 with duplex gives "4×2 · SRA3
  // · ön/arka".
  for (const std::string& p : parcalar) ozet += (ozet.empty() ? "" : " · ") + p;
  return {tur, kisa, ozet, false};
}

}  // namespace kolvex::workspace
