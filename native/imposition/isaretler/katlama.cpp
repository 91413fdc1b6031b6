/*
 * Turns a folded brochure's settings into fold positions, then into printed fold marks and
 * unprinted preview guides. `brosur_ayari` normalises the settings record. `katlama_panelleri`
 * splits a fold length into panel widths for the fold type and derives the folds from their
 * running sums. `katlama_konumlari` mirrors those folds for back pages. `her_kat` walks the filled
 * cells and passes each fold, in cell-frame coordinates, to a callback. `katlama_isaretleri` makes
 * short marks from that callback and `katlama_kilavuzlari` makes full-length guides;
 * `katlama_ipucu` formats the widths as text.
 */
#include "imposition/isaretler/katlama.h"

#include <algorithm>
#include <cmath>

#include "common/sayi.h"
#include "imposition/motor.h"

namespace kolvex::imposition {

namespace {

constexpr double kTolerans = 0.01;

// Any value other than "yatay" counts as vertical; `brosur_ayari` has already reduced `yon` to
// those two values.
bool dikey(const json& b) { return b["yon"] != "yatay"; }

}  // namespace

json brosur_ayari(const json& brosur) {
  if (!brosur.is_object()) return json();
  // Defaults first, so every key present in `brosur` overrides them; `kisa` is the short-panel
  // allowance in mm.
  json b = {{"tur", "sargi"}, {"yon", "dikey"}, {"kisa", 2}};
  for (auto it = brosur.begin(); it != brosur.end(); ++it) b[it.key()] = it.value();
  static constexpr std::string_view turler[] = {"ikili", "sargi", "z", "kapi", "akordeon4", "pencere"};
  // A missing, non-string or unknown type falls back to the letter fold.
  if (!b["tur"].is_string() ||
      std::find(std::begin(turler), std::end(turler), b["tur"].get<std::string>()) == std::end(turler))
    b["tur"] = "sargi";
  if (b["yon"] != "yatay") b["yon"] = "dikey";
  return b;
}

common::Sonuc<Paneller> katlama_panelleri(const json& brosur, double L) {
  json b = brosur_ayari(brosur);
  const std::string tur = b["tur"];
  // A `kisa` that is present but not a number counts as 0, not as the default 2; a negative one is
  // clamped to 0.
  const double t = std::max(0.0, b["kisa"].is_number() ? b["kisa"].get<double>() : 0.0);
  std::vector<double> w;
  if (tur == "ikili") {
    w = {L / 2, L / 2};
  } else if (tur == "sargi") {
    // Letter fold: the first panel is t narrower so it tucks inside, and (r − t) + r + r = L. With
    // L = 297 and t = 2, r = 99.667, giving widths 97.667, 99.667, 99.667 and folds at 97.667 and
    // 197.333.
    const double r = (L + t) / 3;
    w = {r - t, r, r};
  } else if (tur == "z") {
    w = {L / 3, L / 3, L / 3};
  } else if (tur == "kapi") {
    // Gate fold: the centre panel is half the length plus t and the two flaps share the rest
    // equally. With L = 200 and t = 2, the centre is 102 and each flap is 49.
    const double r = L / 2 + t;
    w = {(L - r) / 2, r, (L - r) / 2};
  } else if (tur == "akordeon4") {
    w = {L / 4, L / 4, L / 4, L / 4};
  } else {
    // Roll-style four-panel fold: both end panels are t narrower, so 4r − 2t = L.
    const double r = (L + 2 * t) / 4;
    w = {r - t, r, r, r - t};
  }
  Paneller p;
  // The folds come from the exact widths: summing the rounded ones drifts (a letter fold of 297
  // would fold at 197.334 instead of 197.333).
  double toplam = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    p.genislikler.push_back(common::ondalik_yuvarla(w[i], 3));
    // A panel that rounds to 1 mm or less fails the whole layout; the negated test also catches
    // NaN. This happens, for example, when t is large enough to make r − t tiny.
    if (!(p.genislikler.back() > 1)) return common::Basarisiz{kPanellerSigmiyor};
    toplam += w[i];
    // n panels give n − 1 folds, each measured from the leading edge.
    if (i + 1 < w.size()) p.katlar.push_back(common::ondalik_yuvarla(toplam, 3));
  }
  return p;
}

std::vector<double> katlama_konumlari(const json& brosur, const Paneller& p, double L, int konum) {
  // Only a literal `true` counts; any other value leaves the sides unswapped.
  const bool ters = brosur.is_object() && brosur.value("ters", json(false)) == json(true);
  // Odd positions are back pages, and `ters` swaps which parity counts as back. A back page
  // measures from the opposite edge, so each fold becomes L − k and the list is reversed to stay
  // ascending. For L = 297, folds 97.667 and 197.333 become 99.667 and 199.333.
  const bool arka = (konum % 2 != 0) != ters;
  if (!arka) return p.katlar;
  std::vector<double> k;
  for (auto it = p.katlar.rbegin(); it != p.katlar.rend(); ++it) k.push_back(common::ondalik_yuvarla(L - *it, 3));
  return k;
}

std::string katlama_ipucu(const json& brosur, double w, double h, common::Birim birim) {
  const json b = brosur_ayari(brosur);
  // The fold length is the page width for vertical folds and the height for horizontal ones.
  auto p = katlama_panelleri(b, dikey(b) ? w : h);
  // When the panels do not fit, the hint shows the panel error message itself.
  if (!p) return p.hata();
  const common::BirimBilgisi& u = common::birim_bilgisi(birim);
  auto dizi = [&](auto bas, auto son) {
    std::string s;
    // Widths in mm are divided by the unit's mm-per-unit value and joined with " · ".
    for (auto it = bas; it != son; ++it) s += (s.empty() ? "" : " · ") + common::tr_sayi(*it / u.mmBasina, 1, 1);
    return s;
  };
  std::string s =
      "Paneller (" + std::string(u.kisa) + ") · dış yüz: " + dizi(p->genislikler.begin(), p->genislikler.end());
  // Only the letter fold lists its inside face, which reads the same panels in reverse.
  if (b["tur"] == "sargi") s += " · iç yüz: " + dizi(p->genislikler.rbegin(), p->genislikler.rend());
  return s + ". Ekrandaki pembe kesikli çizgiler tasarımdaki panel sınırlarına oturmalı.";
}

namespace {

// Every fold line of every filled cell, in the cell's frame: `f(cerceve, u, capraz, dik)` with u
// the fold's distance from the page centre along the fold length and `capraz` the page's size
// across it. Fails with the panel message of the first page whose panels do not fit.
template <typename F>
common::Sonuc<void> her_kat(const IsaretAyari& a, std::span<const Hucre> hucreler, F&& f) {
  const json b = brosur_ayari(a.brosur);
  const bool dik = dikey(b);
  for (const auto& h : hucreler) {
    if (h.bos()) continue;
    double w = 0, hh = 0;
    // Fills `w` and `hh` with this cell's page size.
    sayfa_olcusu(h, a.w, a.h, w, hh);
    const double L = dik ? w : hh, capraz = dik ? hh : w;
    auto paneller = katlama_panelleri(b, L);
    // The first page whose panels do not fit stops the walk, and its error goes back to the
    // caller.
    if (!paneller) return common::Basarisiz{paneller.hata()};
    // `listIndex` takes precedence when it is set (≥ 0); the parity of this position decides front
    // or back.
    const int konum = h.listIndex >= 0 ? h.listIndex : h.orderIndex;
    const HucreCercevesi c = hucre_cercevesi(h, a.mirror);
    // Fold positions are measured from the page edge, so subtracting L/2 gives the offset from the
    // centre that the callback expects.
    for (double k : katlama_konumlari(b, *paneller, L, konum)) f(c, k - L / 2, capraz, dik);
  }
  return {};
}

// Only modes single and multi with a non-null `brosur` produce any marks or guides.
bool katlanir(const IsaretAyari& a) { return !a.brosur.is_null() && (a.mode == Kip::single || a.mode == Kip::multi); }

// A segment given along a vertical fold, laid along the fold's real direction and onto the face.
Parca yerlestir(const HucreCercevesi& c, Parca m, bool dik) {
  // Segments are written as if the fold were vertical; for a horizontal fold, x and y are swapped
  // before the cell's transform is applied.
  if (!dik) m = {m.y1, m.x1, m.y2, m.x2};
  return c.uygula(m);
}

}  // namespace

common::Sonuc<std::vector<Parca>> katlama_isaretleri(const IsaretAyari& a, double gen, double yuk,
                                                     std::span<const Hucre> hucreler) {
  std::vector<Parca> p;
  if (!katlanir(a)) return p;
  // Marks start beyond the larger of the mark offset and the bleed, and are at least 1 long.
  const double d = std::max(a.markOffset, a.bleed), n = std::max(1.0, a.markLength);
  auto tamam = her_kat(a, hucreler, [&](const HucreCercevesi& c, double u, double capraz, bool dik) {
    // Two marks per fold, one beyond each edge across the page, spanning ic to dis from the
    // centre.
    const double ic = capraz / 2 + d, dis = capraz / 2 + d + n;
    p.push_back(yerlestir(c, {u, -dis, u, -ic}, dik));
    p.push_back(yerlestir(c, {u, ic, u, dis}, dik));
  });
  if (!tamam) return common::Basarisiz{tamam.hata()};
  // Between adjacent cells the marks would print on the neighbour's art.
  std::erase_if(p, [&](const Parca& m) {
    return std::any_of(hucreler.begin(), hucreler.end(), [&](const Hucre& h) {
      // Each cell's area is grown by the bleed, so a mark reaching into any filled cell's bleed is
      // also removed.
      return !h.bos() && parca_girer(m, hucre_alani(h).buyut(a.bleed), kTolerans);
    });
  });
  // This check runs after the removal above; any remaining mark off the sheet fails the whole
  // result.
  for (const auto& m : p)
    if (parca_disarida(m, gen, yuk, kTolerans)) return common::Basarisiz{kKatlamaDisarida};
  return p;
}

std::vector<Parca> katlama_kilavuzlari(const IsaretAyari& a, std::span<const Hucre> hucreler) {
  std::vector<Parca> p;
  if (!katlanir(a)) return p;
  auto tamam = her_kat(a, hucreler, [&](const HucreCercevesi& c, double u, double capraz, bool dik) {
    p.push_back(yerlestir(c, {u, -capraz / 2, u, capraz / 2}, dik));
  });
  // On a panel failure the guides are emptied rather than partial; the error itself reaches the
  // user through `katlama_isaretleri`.
  if (!tamam) p.clear();
  return p;
}

}  // namespace kolvex::imposition
