/*
 * Implements the slug placement actions. Each one normalises the record through `kunye_ayari`,
 * changes the rotation, place or enabled flag, and returns the record. Box sizes come from
 * `kunye_kutusu`, so a placement matches the box that `kunye` later draws and checks.
 */
#include "imposition/isaretler/kunye_yeri.h"

#include <algorithm>

#include "common/sayi.h"
#include "imposition/isaretler/kunye.h"

namespace kolvex::imposition {

namespace {

constexpr double kKenar = 5, kSeritAraligi = 3;

bool yan(int donus) { return donus == 90 || donus == 270; }

}  // namespace

json kunye_koseye(const json& slug, std::string_view kose, double gen, double yuk, double metinGen) {
  json s = kunye_ayari(slug);
  const auto [bw, bh] = kunye_kutusu(s["size"].get<double>(), s["rotation"].get<int>(), metinGen);
  // The corner is read from its prefix "Sağ" and suffix "üst"; anything else means left or bottom.
  const bool sag = kose.starts_with("Sağ"), ust = kose.ends_with("üst");
  // The box is 5 mm from both edges and rounded to 0.1 mm; for gen 450 and a box width of 80, x =
  // 365.
  s["x"] = common::ondalik_yuvarla(sag ? gen - kKenar - bw : kKenar, 1);
  s["y"] = common::ondalik_yuvarla(ust ? kKenar : yuk - kKenar - bh, 1);
  return s;
}

json kunye_kenara(const json& slug, std::string_view kenar, double gen, double yuk, double metinGen,
                  const std::optional<Alan>& serit) {
  json s = kunye_ayari(slug);
  const bool yatayTabaka = gen >= yuk;
  // On a landscape face the long edge is horizontal. The text is placed level at the bottom,
  // centred, or turned 270 at the left, centred; both positions are kept at least 5 mm in.
  const bool yatay = (kenar == "long") == yatayTabaka;
  const int donus = yatay ? 0 : 270;
  const auto [bw, bh] = kunye_kutusu(s["size"].get<double>(), donus, metinGen);
  Alan k = yatay ? Alan{std::max(kKenar, (gen - bw) / 2), yuk - kKenar - bh, bw, bh}
                 : Alan{kKenar, std::max(kKenar, (yuk - bh) / 2), bw, bh};
  if (serit && k.kesisir(*serit)) {
    const Alan& r = *serit;
    if (yatay) {
      // If the box meets the strip, it tries to sit before the strip with a 3 mm gap, then after
      // it, and finally steps off across the strip.
      if (r.x - kSeritAraligi - bw >= kKenar)
        k.x = r.x - kSeritAraligi - bw;
      else if (r.x + r.w + kSeritAraligi + bw <= gen - kKenar)
        k.x = r.x + r.w + kSeritAraligi;
      else
        k.y = r.y - kSeritAraligi - bh;
    } else {
      if (r.y - kSeritAraligi - bh >= kKenar)
        k.y = r.y - kSeritAraligi - bh;
      else if (r.y + r.h + kSeritAraligi + bh <= yuk - kKenar)
        k.y = r.y + r.h + kSeritAraligi;
      else
        k.x = r.x + r.w + kSeritAraligi;
    }
  }
  s["rotation"] = donus;
  s["x"] = k.x;
  s["y"] = k.y;
  return s;
}

json kunye_ters(const json& slug) {
  json s = kunye_ayari(slug);
  // Adds half a turn, staying within 0, 90, 180 and 270.
  s["rotation"] = (s["rotation"].get<int>() + 180) % 360;
  return s;
}

json kunye_ac(const json& slug, double gen, double yuk, double metinGen) {
  json s = kunye_ayari(slug);
  s["enabled"] = true;
  // A y of 0 or less is taken as no place yet.
  if (s["y"].get<double>() <= 0) s = kunye_koseye(s, "Sol alt", gen, yuk, metinGen);
  return s;
}

std::string kunye_kenari(const json& slug, double gen, double yuk) {
  const json s = kunye_ayari(slug);
  const bool yatayMetin = !yan(s["rotation"].get<int>());
  // Horizontal text on a landscape face, or sideways text on a portrait face, runs along the long
  // edge.
  return yatayMetin == (gen >= yuk) ? "long" : "short";
}

}  // namespace kolvex::imposition
