/*
 * Normalises a cover's spine record and turns it into fold-line positions measured from the
 * cover's left trim edge. sirt_ayarlari fills in defaults and settles the anchor, and sol_kenar
 * places the spine's left edge from that anchor. sirt_cizgileri checks the sizes and lists the
 * lines, and sirt_konumu_degistir and sirt_ipuclari work from the same left edge, so every caller
 * shares one position rule.
 */
#include "imposition/sirt.h"

#include <cmath>

#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"

namespace kolvex::imposition {

namespace {

double sayi(const json& j, const char* ad) {
  auto it = j.find(ad);
  // An absent or non-numeric key reads as NaN, so the later isfinite checks reject it.
  return it != j.end() && it->is_number() ? it->get<double>() : NAN;
}

// The left edge of the spine before the checks.
double sol_kenar(const json& s, double kapakEni) {
  // s is expected to come from sirt_ayarlari, where anchor is always "left", "right" or "center".
  // get<std::string> would throw on any other type.
  std::string capa = s["anchor"].get<std::string>();
  double w = sayi(s, "width"), sol;
  // For "left", the back cover's width sets the edge. For "right", the cover width less the front
  // width (or the back width when no front width is stored) less the spine width sets it.
  // Otherwise the spine is centred: with kapakEni 310 and width 12 the edge is at 149. The shift
  // is added afterwards in every case.
  if (capa == "left")
    sol = sayi(s, "backWidth");
  else if (capa == "right")
    sol = kapakEni - (s.contains("frontWidth") ? sayi(s, "frontWidth") : sayi(s, "backWidth")) - w;
  else
    sol = (kapakEni - w) / 2;
  return sol + sayi(s, "shift");
}

}  // namespace

json sirt_ayarlari(const json& spine) {
  json s = {{"enabled", false}, {"width", 12},    {"anchor", "center"}, {"backWidth", 150},    {"shift", 0},
            {"center", true},   {"hinge", false}, {"hingeDistance", 6}, {"spineColor", "red"}, {"hingeColor", "cyan"},
            {"edges", "both"},  {"length", 3},    {"offset", 3},        {"thickness", 0.2}};
  // Stored keys override the defaults, including nulls or wrong types. Those later read as NaN and
  // fail the checks.
  if (spine.is_object())
    for (auto it = spine.begin(); it != spine.end(); ++it) s[it.key()] = it.value();
  // The older form: `centered` false means "left" when no anchor was stored.
  bool capaVar = spine.is_object() && spine.contains("anchor");
  // An anchor other than "left" or "right", including a non-string one, falls back to "center".
  if (!capaVar && spine.is_object() && spine.value("centered", json(true)) == json(false)) s["anchor"] = "left";
  if (!s["anchor"].is_string() || (s["anchor"] != "left" && s["anchor"] != "right")) s["anchor"] = "center";
  return s;
}

common::Sonuc<std::vector<SirtCizgisi>> sirt_cizgileri(const json& spine, double kapakEni) {
  json s = sirt_ayarlari(spine);
  double w = sayi(s, "width"), sol = sol_kenar(s, kapakEni);
  double boy = sayi(s, "length"), uzak = sayi(s, "offset"), kalin = sayi(s, "thickness");
  // Width, length and thickness must be positive and the mark offset non-negative. The spine must
  // lie strictly inside the cover, so touching a trim edge fails.
  if (!std::isfinite(w) || !std::isfinite(sol) || !std::isfinite(boy) || !std::isfinite(uzak) ||
      !std::isfinite(kalin) || w <= 0 || boy <= 0 || uzak < 0 || kalin <= 0)
    return common::Basarisiz{"Sırt ölçüleri geçersiz."};
  if (!(sol > 0) || !(sol + w < kapakEni))
    return common::Basarisiz{
        "Sırt kapağın dışına taşıyor. Arka kapak + sırt + ön kapak, net kapak enine sığmalı; konumu veya kaydırmayı "
        "düzelt."};
  // The lines stay in left-to-right order: edge, the centre unless center is false, then edge. The
  // hinge lines are inserted at the front and appended at the end to keep that order.
  std::vector<SirtCizgisi> cizgiler = {{sol, "sirt"}};
  if (s["center"] != json(false)) cizgiler.push_back({sol + w / 2, "orta"});
  cizgiler.push_back({sol + w, "sirt"});
  if (s["hinge"] == json(true)) {
    // A stored null hingeDistance falls back to 6, and a non-numeric value becomes NaN and fails
    // the next check.
    double d = s.contains("hingeDistance") && !s["hingeDistance"].is_null() ? sayi(s, "hingeDistance") : 6;
    if (!std::isfinite(d) || d <= 0) return common::Basarisiz{"Pilyaj mesafesi 0’dan büyük olmalı."};
    if (!(sol - d > 0) || !(sol + w + d < kapakEni))
      return common::Basarisiz{"Pilyaj kapağın dışına taşıyor. Pilyaj mesafesini küçült."};
    cizgiler.insert(cizgiler.begin(), {sol - d, "pilyaj"});
    cizgiler.push_back({sol + w + d, "pilyaj"});
  }
  return cizgiler;
}

json sirt_konumu_degistir(const json& spine, double kapakEni, std::string_view anchor) {
  json s = sirt_ayarlari(spine);
  // The output is the stored record with its own keys and shift, not the record filled with
  // defaults.
  json cikti = spine.is_object() ? spine : json::object();
  // The unshifted edge under the current anchor is kept. "left" stores the back width and "right"
  // the front width that puts the spine there. For example, a centred spine of 12 on 310 has its
  // edge at 149, so choosing "right" stores frontWidth 149. Both values are rounded to two
  // decimals.
  double sol = sol_kenar(s, kapakEni) - sayi(s, "shift");
  if (anchor == "left") cikti["backWidth"] = common::ondalik_yuvarla(sol, 2);
  if (anchor == "right") cikti["frontWidth"] = common::ondalik_yuvarla(kapakEni - sol - sayi(s, "width"), 2);
  cikti["anchor"] = std::string(anchor);
  return cikti;
}

std::vector<std::string> sirt_ipuclari(const json& spine, double kapakEni, common::Birim birim) {
  json s = sirt_ayarlari(spine);
  auto L = [&](double mm) { return common::uzunluk_yazisi(mm, birim); };
  double w = sayi(s, "width"), sol = sol_kenar(s, kapakEni);
  // The back, spine and front widths are always shown, even when the lines fail their checks. The
  // other hints need valid lines.
  std::vector<std::string> ipuclari = {"Arka: " + L(sol) + " · Sırt: " + L(w) + " · Ön: " + L(kapakEni - sol - w)};
  auto cizgiler = sirt_cizgileri(spine, kapakEni);
  if (!cizgiler) return ipuclari;
  if (s["center"] != json(false))
    ipuclari.push_back("Sırt ortası: soldan " + L(sol + w / 2) + " · krosun ucunda T şeklinde.");
  // The hinge line lists every line except the centre, from left to right.
  if (s["hinge"] == json(true) && cizgiler->size() >= 4) {
    std::string satir = "Soldan:";
    bool ilk = true;
    for (const auto& c : *cizgiler) {
      if (c.tur == "orta") continue;
      satir += std::string(ilk ? " " : " · ") + (c.tur == "pilyaj" ? "pilyaj " : "sırt ") + L(c.x);
      ilk = false;
    }
    ipuclari.push_back(satir);
  }
  return ipuclari;
}

std::string sirt_ozeti(const json& ayarlar) {
  if (ayar_secimi(ayarlar, "mode") == "none") return "";
  json s = sirt_ayarlari(ayarlar.value("spine", json()));
  if (s["enabled"] != json(true)) return "";
  // The unit is always written as "mm", and the width is shown with two decimals.
  return common::tr_sayi(sayi(s, "width"), 2) + " mm";
}

}  // namespace kolvex::imposition
