/*
 * Converts settings JSON between a job and a template. templateFromSettings strips what belongs to
 * one job, applyTemplate builds the keys to lay over another job, and cleanSettings rebuilds
 * defaults from the source record. templateChanged lays applyTemplate's changes over the job and
 * compares both reduced forms. Nothing is stored here, and the engine reader ayar_oku is only
 * called inside try blocks.
 */
#include "workspace/sablonlar.h"

#include <cmath>
#include <optional>

#include "imposition/ayar.h"
#include "imposition/ayarlar.h"

namespace kolvex::workspace {

namespace {

// Absent or non-numeric reads as 0, so callers treat 0 and missing alike.
double sayi(const json& j, const char* ad) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() ? it->get<double>() : 0;
}

// Only a JSON true counts.
bool dogru(const json& j, const char* ad) {
  auto it = j.find(ad);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

// The job's die cell when it has one: the stored cell, else the commonest page size, turned with
// the job's rotation.
std::optional<std::pair<double, double>> kalip_gozu(const imposition::Ayar& a) {
  if (!a.kalipYeri) return std::nullopt;
  auto goz = a.kalipGozu ? a.kalipGozu : imposition::mostCommonSize(a);
  if (!goz) return std::nullopt;
  // Normalises the summed rotation to 0..179 even when it is negative: −90 and 270 both give 90,
  // which swaps width and height.
  if (((a.rotation + a.contentRotation) % 180 + 180) % 180 == 90) std::swap(goz->first, goz->second);
  return goz;
}

bool karisik_ebat(const json& ayarlar) {
  auto sira = ayarlar.find("order");
  auto geo = ayarlar.find("pageGeometries");
  if (sira == ayarlar.end() || geo == ayarlar.end() || !sira->is_array() || !geo->is_array()) return false;
  try {
    return imposition::isMixedSize(imposition::ayar_oku(ayarlar));
  } catch (...) {
    return false;  // a record the engine cannot read counts as not mixed
  }
}

// The geometry of the page the page list starts with (page 1 when the list is empty or starts
// blank; the first geometry when that page has none).
const json* ilk_sayfa(const json& ayarlar) {
  auto geo = ayarlar.find("pageGeometries");
  if (geo == ayarlar.end() || !geo->is_array() || geo->empty()) return nullptr;
  std::size_t sayfa = 1;
  if (auto sira = ayarlar.find("order"); sira != ayarlar.end() && sira->is_array() && !sira->empty() &&
                                         (*sira)[0].is_number_integer() && (*sira)[0].get<long long>() > 0)
    sayfa = static_cast<std::size_t>((*sira)[0].get<long long>());
  // With five geometries, order [3, …] picks the third and order [9] falls back to the first; a
  // list starting with 0 or a non-integer uses page 1.
  const json& g = sayfa <= geo->size() ? (*geo)[sayfa - 1] : (*geo)[0];
  return g.is_object() ? &g : &(*geo)[0];
}

bool degiskenli(const json& sablon) {
  auto v = sablon.find("vdp");
  if (v == sablon.end() || !v->is_object()) return false;
  auto f = v->find("fields");
  // Only a non-empty fields array counts as variable data.
  return f != v->end() && f->is_array() && !f->empty();
}

}  // namespace

json templateFromSettings(const json& ayarlar) {
  if (!ayarlar.is_object()) return json::object();
  json t = ayarlar;
  for (const char* k : {"order", "rotations", "frontPage", "fixedFront", "fixedBack", "copyOverrides", "pageOverrides",
                        "pageGeometries", "quantities", "stickerOgeler", "stickerKaynaklar", "isBarkodu", "etiketIsi",
                        "beyazOverprintKapat", "hazirIsaretIkisi", "sablonAdi"})
    t.erase(k);
  const bool sinirli = dogru(ayarlar, "mixedLimit");
  // mixedLimit survives only when true.
  if (!sinirli) t.erase("mixedLimit");

  if (karisik_ebat(ayarlar)) {
    // A limited mixed-size job keeps its grid, so its cell is saved as kalipGozu. That is the
    // engine's die cell when it has one, else w × h when both are positive.
    if (sinirli && !t.contains("kalipGozu")) {
      std::optional<std::pair<double, double>> goz;
      try {
        goz = kalip_gozu(imposition::ayar_oku(ayarlar));
      } catch (...) {
      }
      if (!goz && sayi(ayarlar, "w") > 0 && sayi(ayarlar, "h") > 0)
        goz = std::pair{sayi(ayarlar, "w"), sayi(ayarlar, "h")};
      if (goz) t["kalipGozu"] = {{"w", goz->first}, {"h", goz->second}};
    }
    // A mixed-size job has no single trim or art size to carry over.
    for (const char* k : {"w", "h", "artW", "artH"}) t.erase(k);
    if (!sinirli) {
      t.erase("cols");
      t.erase("rows");
    }
  }

  if (const json* ilk = ilk_sayfa(ayarlar); ilk && t.contains("artW")) {
    // Within 0.05 on both sides counts as equal: artW 210.02 against a first page 210 wide is
    // dropped together with artH.
    if (std::abs(sayi(t, "artW") - sayi(*ilk, "width")) < 0.05 &&
        std::abs(sayi(t, "artH") - sayi(*ilk, "height")) < 0.05) {
      t.erase("artW");
      t.erase("artH");
    }
  }

  if (auto k = t.find("kesim"); k != t.end()) {
    if (k->is_object()) k->erase("secim");
    if (!k->is_object() || k->empty()) t.erase("kesim");
  }
  if (auto o = t.find("otoTasma"); o != t.end() && *o == "kapali") t.erase(o);
  if (auto v = t.find("vdp"); v != t.end() && v->is_object()) {
    json numara = nullptr;
    if (auto d = v->find("data"); d != v->end() && d->is_object() && d->contains("numbering"))
      numara = (*d)["numbering"];
    (*v)["data"] = {{"columns", json::array()}, {"rows", json::array()}, {"numbering", numara}};
  }
  return t;
}

json applyTemplate(const json& sablon, const json& ayarlar) {
  // Reduced first, so a whole job's settings also work as the template.
  json t = templateFromSettings(sablon);
  json d = t;
  // A template trim with no art size keeps the job's art size, falling back to its trim: no artW
  // and w 90 give artW 90.
  if ((t.contains("w") || t.contains("h")) && !t.contains("artW")) {
    d["artW"] = sayi(ayarlar, "artW") != 0 ? ayarlar["artW"] : ayarlar.value("w", json(0));
    d["artH"] = sayi(ayarlar, "artH") != 0 ? ayarlar["artH"] : ayarlar.value("h", json(0));
  }
  // Under an automatic bleed the job keeps its own bleed and switch.
  if (dogru(t, "autoBleed")) {
    d["bleed"] = ayarlar.value("bleed", json(0));
    d["autoBleed"] = ayarlar.value("autoBleed", json(false));
  }
  const json kip = t.contains("mode") ? t["mode"] : ayarlar.value("mode", json());
  // The mode comes from the template, else from the job; multi with a fixed grid marks the job as
  // limited.
  if (kip == "multi" && t.contains("cols") && t.contains("rows")) d["mixedLimit"] = true;
  // Written even as null, so the changes always cover these keys; templateChanged treats null as
  // absent.
  d["kalipGozu"] = t.value("kalipGozu", json());
  d["sablonAdi"] = nullptr;
  if (degiskenli(t)) {
    json v = t["vdp"];
    // The template's vdp takes the job's records when the job has an object of them, else the
    // template's emptied data; numbering comes from the template, else from the job.
    const json& eski = ayarlar.contains("vdp") && ayarlar["vdp"].is_object() ? ayarlar["vdp"] : json::object();
    json veri = eski.contains("data") && eski["data"].is_object() ? eski["data"] : v["data"];
    json numara = v["data"].value("numbering", json());
    if (numara.is_null() && veri.is_object()) numara = veri.value("numbering", json());
    veri["numbering"] = numara;
    v["data"] = veri;
    d["vdp"] = v;
  } else if (ayarlar.contains("vdp")) {
    d["vdp"] = ayarlar["vdp"];
  } else {
    d.erase("vdp");
  }
  for (const char* k : {"order", "fixedFront", "fixedBack"})
    if (ayarlar.contains(k)) d[k] = ayarlar[k];
  if (ayarlar.contains("frontPage")) {
    double sayfalar =
        ayarlar.contains("order") && ayarlar["order"].is_array() ? static_cast<double>(ayarlar["order"].size()) : 0;
    // Clamped to the page count: frontPage 8 on a 5-page order gives 5, and without an order array
    // it gives 0.
    d["frontPage"] = std::min(sayi(ayarlar, "frontPage"), sayfalar);
  }
  return d;
}

json cleanSettings(const json& ayarlar, const json& kaynak) {
  json temiz = imposition::kaynaktan_ayarlar(kaynak);
  const json bos;
  const json& sira = ayarlar.contains("order") ? ayarlar["order"] : bos;
  const json& geometriler = ayarlar.contains("pageGeometries") ? ayarlar["pageGeometries"] : bos;
  // Only a list starting past page 1 and within the geometries rebuilds the defaults at that
  // page's size, keeping the source's bleed.
  if (sira.is_array() && !sira.empty() && sira[0].is_number_integer() && sira[0].get<long long>() > 1 &&
      geometriler.is_array() && sira[0].get<long long>() <= static_cast<long long>(geometriler.size())) {
    const json& ilk = geometriler[sira[0].get<std::size_t>() - 1];
    if (sayi(ilk, "width") > 0 && sayi(ilk, "height") > 0) {
      json ebatli = imposition::defaultSettings(static_cast<int>(sayi(kaynak, "pageCount")), sayi(ilk, "width"),
                                                sayi(ilk, "height"));
      for (const char* k : {"bleed", "autoBleed"}) ebatli[k] = temiz[k];
      temiz = std::move(ebatli);
    }
  }
  for (const char* k : {"order", "vdp", "stickerKaynaklar", "etiketIsi"})
    if (ayarlar.contains(k)) temiz[k] = ayarlar[k];
  if (auto s = ayarlar.find("slug"); s != ayarlar.end() && s->is_object() && s->contains("info"))
    temiz["slug"]["info"] = (*s)["info"];
  imposition::sayfa_geometrilerini_ekle(temiz, kaynak);
  return temiz;
}

// Compact, with non-ASCII text kept; invalid UTF-8 becomes U+FFFD instead of throwing.
std::string kanonik_bicim(const json& deger) {
  // nlohmann keeps object keys sorted, so its compact form is already canonical.
  return deger.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool templateChanged(const json& sablon, const json& ayarlar) {
  json sonra = ayarlar;
  const json d = applyTemplate(sablon, ayarlar);
  // The job as it would be after applying the template now.
  for (auto it = d.begin(); it != d.end(); ++it) sonra[it.key()] = it.value();
  json a = templateFromSettings(ayarlar), b = templateFromSettings(sonra);
  // Absent and null are one: the template's changes remove keys by setting them to null.
  for (json* j : {&a, &b}) {
    // Nulls are dropped at the top level only.
    for (auto it = j->begin(); it != j->end();) it = it->is_null() ? j->erase(it) : std::next(it);
    // slug.info is job information, so it does not count as a change.
    if (auto s = j->find("slug"); s != j->end() && s->is_object()) s->erase("info");
  }
  return kanonik_bicim(a) != kanonik_bicim(b);
}

json templateSummary(const json& sablon) {
  static const std::pair<const char*, const char*> kEtiketler[] = {{"none", "Sayfa düzenlemesi yok"},
                                                                   {"single", "Sayfada tek"},
                                                                   {"multi", "Sayfada çok"},
                                                                   {"booklet", "Kitapçık"},
                                                                   {"crossfold", "Fransız katlaması"}};
  json o = {{"mode", nullptr}, {"modeLabel", "Ayrıntı yok"}};
  if (auto m = sablon.find("mode"); m != sablon.end() && m->is_string()) {
    o["mode"] = *m;
    // An unknown mode string becomes its own label.
    o["modeLabel"] = *m;
    for (const auto& [ad, etiket] : kEtiketler)
      if (*m == ad) o["modeLabel"] = etiket;
  }
  for (const char* k : {"rows", "cols", "sw", "sh"}) {
    double v = sayi(sablon, k);
    // Absent, zero, negative or non-finite values become null.
    o[k] = v > 0 && std::isfinite(v) ? json(v) : json();
  }
  return o;
}

}  // namespace kolvex::workspace
