/*
 * Applies changes to the layout settings record and returns either the new record or the old one
 * with one validation message. applySettingsPatch merges a patch and keeps derived fields in step
 * (autoBleed with bleed, artwork size with trim size, sourceSize with sheet size);
 * switchLayoutMode fills a new mode from the preferences and the source, sizes the grid or sheet,
 * then lets the caller's extras override. Both run hucre_donuslerini_sil before dogrulanmis, so a
 * montage change clears per-cell rotations before the result is checked. The job-type cards and
 * is_tipi_sec map the first job-type choice onto these two calls.
 */
#include "imposition/yama.h"

#include <cmath>

#include "imposition/ayar.h"
#include "imposition/dogrulama.h"
#include "imposition/duzen.h"
#include "imposition/sigdirma.h"
#include "imposition/tercihler.h"

namespace kolvex::imposition {

namespace {

constexpr const char* kDonuslerSifirlandi = "Montaj değişti; tek tek hücrelere verdiğin dönüşler sıfırlandı.";

double sayi(const json& j, const char* ad, double yoksa = 0) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() ? it->get<double>() : yoksa;
}

// The settings `yeni` replace `eski` unless they fail the check.
YamaSonucu dogrulanmis(const json& eski, json yeni, std::vector<std::string> bildirimler, common::Birim birim) {
  auto iletiler = validateSettings(yeni, birim);
  // On failure the old settings come back unchanged, with only the first message and none of the
  // collected notices.
  if (!iletiler.empty()) return {eski, false, {iletiler.front()}};
  return {std::move(yeni), true, std::move(bildirimler)};
}

// A change of the montage drops the rotations given to single cells and slots.
void hucre_donuslerini_sil(const json& eski, json& yeni, const json& degisen, std::vector<std::string>& bildirimler) {
  // A change that sets rotations itself is taken as intended and left untouched.
  if (degisen.contains("rotations")) return;
  bool degisti = false;
  for (const char* k : {"rows", "cols", "mode", "pattern", "duplex", "alternateRows", "alternateColumns", "binding",
                        "signature", "rotation"})
    if (degisen.contains(k) && (!eski.contains(k) || eski[k] != degisen[k])) degisti = true;
  auto it = yeni.find("rotations");
  if (!degisti || it == yeni.end() || !it->is_object()) return;
  bool silindi = false;
  for (auto d = it->begin(); d != it->end();) {
    // Only cell: and slot: entries are dropped; other rotation keys stay.
    if (d.key().starts_with("cell:") || d.key().starts_with("slot:")) {
      // erase returns the next iterator, so the loop advances only in the else branch.
      d = it->erase(d);
      silindi = true;
    } else {
      ++d;
    }
  }
  if (silindi) bildirimler.push_back(kDonuslerSifirlandi);
}

void ustune(json& a, const json& b) {
  // A shallow merge: a nested object in the patch replaces the whole old one.
  for (auto it = b.begin(); it != b.end(); ++it) a[it.key()] = it.value();
}

}  // namespace

YamaSonucu applySettingsPatch(const json& ayarlar, const json& yama, common::Birim birim) {
  json yeni = ayarlar;
  ustune(yeni, yama);
  // Setting bleed without autoBleed marks it as manual; a patch carrying both keeps its autoBleed.
  if (yama.contains("bleed")) yeni["autoBleed"] = yama.value("autoBleed", json(false));
  if (yama.contains("w") || yama.contains("h")) {
    if (yama.contains("artW") || yama.contains("artH")) {
      // taken as they came; a missing one keeps its value
    } else if (yeni.value("scale", json("off")) == "off") {
      yeni["artW"] = sayi(ayarlar, "artW") != 0 ? ayarlar["artW"] : ayarlar.value("w", json(0));
      yeni["artH"] = sayi(ayarlar, "artH") != 0 ? ayarlar["artH"] : ayarlar.value("h", json(0));
    } else {
      // With scaling on the artwork follows the new trim size.
      yeni["artW"] = yeni.value("w", json(0));
      yeni["artH"] = yeni.value("h", json(0));
    }
  }
  // A sheet size given by hand stops the sheet following the source.
  if (yama.contains("sw") || yama.contains("sh")) yeni["sourceSize"] = false;
  std::vector<std::string> bildirimler;
  hucre_donuslerini_sil(ayarlar, yeni, yama, bildirimler);
  return dogrulanmis(ayarlar, std::move(yeni), std::move(bildirimler), birim);
}

YamaSonucu switchLayoutMode(const json& ayarlar, std::string_view kip, const json& ek, const json& tercihler,
                            const json& kaynak, common::Birim birim) {
  const json t = readPreferences(tercihler);
  json yeni = ayarlar;
  // A non-string mode reads as an empty old mode, which is not "none" and so never counts as
  // starting from none.
  const std::string eskiKip =
      ayarlar.value("mode", json("none")).is_string() ? ayarlar.value("mode", std::string("none")) : "";
  // Preferences are copied in only when leaving mode none; switching between two layout modes
  // keeps the current marks, margin and gaps.
  const bool yoktan = eskiKip == "none" && kip != "none";
  yeni["mode"] = std::string(kip);

  if (yoktan) {
    yeni["marks"] = t["isaretAcik"];
    yeni["markLength"] = t["isaretBoy"];
    yeni["markOffset"] = t["isaretUzaklik"];
    yeni["margin"] = t["kenarPayi"];
    if (kip == "multi") yeni["gx"] = yeni["gy"] = t["bicakBoslugu"];
    if (yeni.contains("slug") && yeni["slug"].is_object()) {
      yeni["slug"]["enabled"] = t["kunyeAcik"];
      // The slug template is replaced only while it is still the built-in default, so a text the
      // user wrote is kept.
      if (yeni["slug"].value("template", json()) == kVarsayilanKunyeKalibi) yeni["slug"]["template"] = t["kunyeKalibi"];
    }
    // The trim size of the first page that prints something.
    Ayar a = ayar_oku(yeni);
    json ilk = kaynak.value("firstPageMm", json::object());
    // The fallback is the source's first-page size, then the current trim size.
    double w = sayi(ilk, "width", a.w), h = sayi(ilk, "height", a.h);
    for (int i = 0; i < static_cast<int>(a.order.size()); ++i) {
      auto g = pageGeometry(a, i);
      // The first page in order whose entry is not 0 and whose geometry exists and is not blank
      // overrides the fallback.
      if (a.order[i] != 0 && g && !g->bos) {
        w = g->width, h = g->height;
        break;
      }
    }
    yeni["w"] = yeni["artW"] = w;
    yeni["h"] = yeni["artH"] = h;
  }

  if (kip == "multi") {
    // Unless sourceSize is explicitly false, the sheet comes from the multi-sheet preference; a
    // missing key counts as true.
    if (yeni.value("sourceSize", json(true)) != json(false))
      yeni["sw"] = t["cokTabaka"]["w"], yeni["sh"] = t["cokTabaka"]["h"];
    const bool gecerli = validateSettings(yeni, birim).empty();
    // Mixed page sizes get a unique pattern with no rotation instead of a grid search.
    if (gecerli && isMixedSize(ayar_oku(yeni))) {
      yeni["pattern"] = "unique";
      yeni["rotation"] = 0;
    } else {
      // The best grid on that sheet, unless the engine rejects it: then only mode and sheet.
      json yalnizTabaka = yeni;
      auto en = gecerli ? bestFit(ayar_oku(yeni)) : common::Sonuc<EnIyiIzgara>(common::Basarisiz{""});
      if (en) {
        yeni["cols"] = en->cols;
        yeni["rows"] = en->rows;
        yeni["rotation"] = en->rotation;
        yeni["pattern"] = yeni.value("order", json::array()).size() > 1 ? "unique" : "repeat";
      }
      // When no grid is found or it cannot be laid out, the record reverts to the copy taken
      // before the grid fields, keeping mode and sheet.
      if (!en || !layoutFaces(yeni, birim)) yeni = std::move(yalnizTabaka);
    }
  } else if (kip == "booklet" || kip == "crossfold") {
    bool capraz = kip == "crossfold";
    yeni["cols"] = 2;
    yeni["rows"] = capraz ? 2 : 1;
    yeni["duplex"] = true;
    yeni["rotation"] = 0;
    double w = sayi(yeni, "w"), h = sayi(yeni, "h");
    // Edge allowance per side: the larger of mark offset and bleed, plus mark length, plus 2 mm.
    double e = std::max(sayi(yeni, "markOffset"), sayi(yeni, "bleed")) + sayi(yeni, "markLength") + 2;
    // Booklet, w 148, h 210, offset 1, bleed 3, marks 3: e = 8, so the sheet must be at least 312
    // × 226; crossfold doubles the height to 436.
    double enAzW = std::ceil(2 * w + 2 * e), enAzH = std::ceil((capraz ? 2 * h : h) + 2 * e);
    double sw = sayi(yeni, "sw"), sh = sayi(yeni, "sh");
    bool kaynakBoyu = yeni.value("sourceSize", json(true)) != json(false);
    if (!kaynakBoyu && sw >= enAzW && sh >= enAzH) {
      // the sheet is large enough
    } else if (!kaynakBoyu && sh >= enAzW && sw >= enAzH) {
      yeni["sw"] = sh, yeni["sh"] = sw;
    } else {
      // Otherwise the minimum sheet is set and no longer follows the source.
      yeni["sw"] = enAzW, yeni["sh"] = enAzH;
      yeni["sourceSize"] = false;
    }
  }
  // Extras override everything computed above, so the values from is_tipi_sec win.
  if (ek.is_object()) ustune(yeni, ek);

  json degisen = json::object();
  for (auto it = yeni.begin(); it != yeni.end(); ++it)
    if (!ayarlar.contains(it.key()) || ayarlar[it.key()] != it.value()) degisen[it.key()] = it.value();
  std::vector<std::string> bildirimler;
  hucre_donuslerini_sil(ayarlar, yeni, degisen, bildirimler);
  return dogrulanmis(ayarlar, std::move(yeni), std::move(bildirimler), birim);
}

bool is_tipi_sorulur(const json& ayarlar) {
  // Asked only in mode none, when no job type is stored and the etiketIsi flag is not true.
  return ayarlar.value("mode", json("none")) == "none" && !ayarlar.contains("isTipi") &&
         ayarlar.value("etiketIsi", json(false)) != json(true);
}

json is_tipi_kartlari(const json& ayarlar) {
  // The business card needs at least two pages in order, front and back.
  bool arkaVar = ayarlar.value("order", json::array()).size() >= 2;
  json kartvizit = {{"deger", "kartvizit"},
                    {"baslik", "Kartvizit ön + arka"},
                    {"satir", "Çift taraflı, tabakayı doldurur"},
                    {"etkin", arkaVar}};
  if (!arkaVar) kartvizit["satir"] = "PDF’te arka yüz sayfası yok";
  return {{"baslik", "Bu iş ne?"},
          {"satir", "Seç, düzeni ben kurayım. Sonra her ayarı sağ panelden değiştirebilirsin."},
          {"kartlar", json::array({kartvizit,
                                   {{"deger", "etiket"},
                                    {"baslik", "Etiket / tek yüz"},
                                    {"satir", "Tabakaya en çok sığan dizilim"},
                                    {"etkin", true}},
                                   {{"deger", "kitapcik"},
                                    {"baslik", "Kitapçık / dergi"},
                                    {"satir", "Sırttan dikiş, sayfa sırası hazır"},
                                    {"etkin", true}},
                                   {{"deger", "montajsiz"},
                                    {"baslik", "Montajsız bas"},
                                    {"satir", "Her sayfa kendi ebadında"},
                                    {"etkin", true}}})}};
}

YamaSonucu is_tipi_sec(const json& ayarlar, std::string_view tip, const json& tercihler, const json& kaynak,
                       common::Birim birim) {
  if (tip == "kartvizit") {
    // Without a back page the choice is refused: the old settings, not applied, with no message.
    if (ayarlar.value("order", json::array()).size() < 2) return {ayarlar, false, {}};
    return switchLayoutMode(
        ayarlar, "multi",
        {{"duplex", true}, {"backFlip", "horizontal"}, {"pattern", "repeat"}, {"isTipi", "kartvizit"}}, tercihler,
        kaynak, birim);
  }
  if (tip == "etiket") {
    // The label margin is the preferences margin, or 5 mm when that is 0.
    double pay = readPreferences(tercihler)["kenarPayi"].get<double>();
    return switchLayoutMode(ayarlar, "multi", {{"duplex", false}, {"margin", pay > 0 ? pay : 5}, {"isTipi", "etiket"}},
                            tercihler, kaynak, birim);
  }
  if (tip == "kitapcik")
    return switchLayoutMode(ayarlar, "booklet", {{"isTipi", "kitapcik"}}, tercihler, kaynak, birim);
  // Without imposition only the job type is stored; the mode stays as it is.
  if (tip == "montajsiz") return applySettingsPatch(ayarlar, {{"isTipi", "montajsiz"}}, birim);
  // An unknown type leaves the settings unchanged and not applied.
  return {ayarlar, false, {}};
}

}  // namespace kolvex::imposition
