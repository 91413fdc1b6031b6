/*
 * Diagnoses why a computed layout does not lie on its sheet and offers one-click corrections. olc
 * measures, over every face that carries a page, how far the cell block exceeds the area inside
 * the margins, how far cells overflow the margins (front faces also counted apart), and how far
 * crop marks reach past the face. fitDiagnosis turns these measures into one verdict, "back",
 * "artwork", "offset" or "marks", checked in that order, and cikti_engeli blocks output for every
 * kind except "marks". quickFixes tries setting patches and keeps those that re-diagnose clean,
 * judging each on a small representative layout built from the current layout's occupancy.
 */
#include "imposition/tani.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"
#include "imposition/isaretler/kesim_isaretleri.h"
#include "imposition/motor.h"
#include "imposition/sigdirma.h"

namespace kolvex::imposition {

namespace {

// Differences up to 0.01 mm are treated as none, so rounding noise is not reported.
constexpr double kTolerans = 0.01;
constexpr double kSonsuz = std::numeric_limits<double>::infinity();

struct Kapsam {
  // The box starts inverted, so the first ekle sets it outright, and bos stays true until
  // something is added.
  double x0 = kSonsuz, y0 = kSonsuz, x1 = -kSonsuz, y1 = -kSonsuz;
  void ekle(double x, double y, double w, double h) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + w), y1 = std::max(y1, y + h);
  }
  bool bos() const { return x0 > x1; }
};

struct Olcum {
  double eksikX = 0, eksikY = 0;    // artwork shortfall
  double tasmaX = 0, tasmaY = 0;    // overflow past the margins, all faces
  double onTasma = 0;               // the same, front faces
  double isaretX = 0, isaretY = 0;  // crop marks beyond the face
};

// Crop marks of one face: how far the generator's marks reach beyond it and, on the grid, how much
// room the block needs for them wherever it is placed.
void isaret_olc(const Ayar& a, const Yuz& yuz, std::span<const Hucre> hucreler, Olcum& o) {
  const IsaretAyari ia = isaret_ayari(a);
  const IsaretSonucu s = kesim_isaretleri(ia, yuz.width, yuz.height, hucreler);
  if (s.parcalar.empty()) return;
  double x = 0, y = 0;
  for (const auto& p : s.parcalar) {
    // A segment reaches past the left or top edge by minus its smallest coordinate, and past the
    // right or bottom edge by its largest coordinate less the face size. Starting from 0 means
    // marks inside the face add nothing.
    x = std::max({x, -std::min(p.x1, p.x2), std::max(p.x1, p.x2) - yuz.width});
    y = std::max({y, -std::min(p.y1, p.y2), std::max(p.y1, p.y2) - yuz.height});
  }
  // With no filled cell carrying bleed, the block's cut box plus mark distance and length on both
  // sides must also fit. For example, a cut width of 280 with dX 3 and markLength 5 needs 296,
  // which on a face of 290 gives 6.
  bool izgara = std::none_of(hucreler.begin(), hucreler.end(), [](const Hucre& h) { return !h.bos() && var(h.bleed); });
  if (izgara) {
    Kapsam kesim;
    for (const auto& r : kesim_dikdortgenleri(ia, hucreler)) kesim.ekle(r.x, r.y, r.w, r.h);
    const auto [dX, dY] = kesim_uzakliklari(ia, hucreler);
    x = std::max(x, (kesim.x1 - kesim.x0) + 2 * (dX + a.markLength) - yuz.width);
    y = std::max(y, (kesim.y1 - kesim.y0) + 2 * (dY + a.markLength) - yuz.height);
  }
  // The largest reach over all faces is kept.
  o.isaretX = std::max(o.isaretX, x);
  o.isaretY = std::max(o.isaretY, y);
}

Olcum olc(const Ayar& a, const YuzListesi& l) {
  Olcum o;
  const double m = a.margin;
  for (const auto& yuz : l.yuzler) {
    auto hucreler = l.hucreleri(yuz);
    // Faces without any page are left out of every measure.
    if (std::all_of(hucreler.begin(), hucreler.end(), [](const Hucre& h) { return h.bos(); })) continue;
    Kapsam k;
    for (const auto& h : hucreler) k.ekle(h.x, h.y, h.w, h.h);
    // The block's span includes blank cells. A block with room to spare gives a negative value,
    // which the starting 0 absorbs; for example, a span of 310 on a face of 320 with margin 10 is
    // short by 10.
    o.eksikX = std::max(o.eksikX, (k.x1 - k.x0) - (yuz.width - 2 * m));
    o.eksikY = std::max(o.eksikY, (k.y1 - k.y0) - (yuz.height - 2 * m));
    for (const auto& h : hucreler) {
      if (h.bos()) continue;
      // This is how far a cell passes the nearer margin on each axis, negative while it stays
      // inside.
      double x = std::max(m - h.x, h.x + h.w - (yuz.width - m)), y = std::max(m - h.y, h.y + h.h - (yuz.height - m));
      o.tasmaX = std::max(o.tasmaX, x);
      o.tasmaY = std::max(o.tasmaY, y);
      // onTasma keeps the larger axis, front faces only, so the "back" verdict can tell a fitting
      // front from an overflowing back.
      if (!yuz.back) o.onTasma = std::max({o.onTasma, x, y});
    }
    if (a.marks) isaret_olc(a, yuz, hucreler, o);
  }
  return o;
}

std::string uzunluk(double mm, common::Birim b) { return common::uzunluk_kesirli(mm, b, 1); }

// Only axes beyond the tolerance are named, joined by " ve ". The text is empty when neither axis
// qualifies.
std::string eksik_metni(double x, double y, common::Birim b) {
  std::string s;
  if (x > kTolerans) s = "enine " + uzunluk(x, b);
  if (y > kTolerans) s += (s.empty() ? "" : " ve ") + ("boyuna " + uzunluk(y, b));
  return s;
}

std::string tabakaya(const Ayar& a, common::Birim b) {
  // The sheet size is converted from millimetres to the display unit and shown with one decimal.
  return common::tr_sayi(a.sw / common::birim_bilgisi(b).mmBasina, 1) + " × " +
         common::tr_sayi(a.sh / common::birim_bilgisi(b).mmBasina, 1) + " " +
         std::string(common::birim_bilgisi(b).kisa) + " tabakaya";
}

}  // namespace

std::optional<Tani> fitDiagnosis(const Ayar& a, const YuzListesi& y, common::Birim b) {
  if (a.mode == Kip::none) return std::nullopt;
  Olcum o = olc(a, y);
  bool tasiyor = std::max(o.tasmaX, o.tasmaY) > kTolerans;
  bool eksik = std::max(o.eksikX, o.eksikY) > kTolerans;
  Tani t;
  // The back offset is blamed only when the front faces fit and a back offset is set.
  if (tasiyor && o.onTasma <= kTolerans && (a.backOffsetX != 0 || a.backOffsetY != 0)) {
    t = {"back", o.tasmaX, o.tasmaY, ""};
    t.ileti = "Ön yüz sığıyor, arka yüz taşıyor: arka yüz kaydırması işi " + eksik_metni(t.x, t.y, b) +
              " tabaka dışına itiyor.";
  } else if (tasiyor && (eksik || (a.offsetX == 0 && a.offsetY == 0))) {
    // A shortfall is reported with its own amounts. Without a shortfall and without an offset, the
    // overflow amounts are used instead.
    t = eksik ? Tani{"artwork", std::max(0.0, o.eksikX), std::max(0.0, o.eksikY), ""}
              : Tani{"artwork", o.tasmaX, o.tasmaY, ""};
    t.ileti = "Yerleşim " + tabakaya(a, b) + " sığmıyor: " + eksik_metni(t.x, t.y, b) + " eksik.";
  } else if (tasiyor) {
    t = {"offset", o.tasmaX, o.tasmaY, "Konum kaydırması işi tabaka dışına itiyor."};
  } else if (std::max(o.isaretX, o.isaretY) > kTolerans) {
    t = {"marks", o.isaretX, o.isaretY, ""};
    t.ileti = "İş sığıyor. Kesim işaretleri " + tabakaya(a, b) + " tam sığmıyor: " + eksik_metni(t.x, t.y, b) +
              " taşıyor, o kadarı kenardan kırpılacak.";
  } else {
    return std::nullopt;
  }
  return t;
}

std::optional<std::string> cikti_engeli(const Ayar& a, const YuzListesi& y) {
  // Only the verdict's kind matters here, so the default unit is enough.
  auto t = fitDiagnosis(a, y);
  if (t && t->tur != "marks") return std::string(kSigmiyorIletisi);
  return std::nullopt;
}

namespace {

// Which cells of the front and back carry a page somewhere in the layout, and the least and most
// creep they are shifted by. Every face of a side of the uniform grid has the same cells, so a
// setting that moves cells but keeps the grid can be judged on one face per side and extreme.
struct Doluluk {
  std::vector<double> enAz[2], enCok[2];
};

Doluluk doluluk(const YuzListesi& l, int hucre) {
  Doluluk d;
  // Sides are indexed by yuz.back, 0 for front and 1 for back. A cell that never carries a page
  // keeps +∞ and −∞.
  for (int F = 0; F < 2; ++F) d.enAz[F].assign(hucre, kSonsuz), d.enCok[F].assign(hucre, -kSonsuz);
  for (const auto& yuz : l.yuzler)
    for (const auto& h : l.hucreleri(yuz)) {
      if (h.bos() || h.cell >= hucre) continue;
      // A cell without creep counts as creep 0.
      double k = var(h.creep) ? h.creep : 0;
      d.enAz[yuz.back][h.cell] = std::min(d.enAz[yuz.back][h.cell], k);
      d.enCok[yuz.back][h.cell] = std::max(d.enCok[yuz.back][h.cell], k);
    }
  return d;
}

YuzListesi temsilci(const Ayar& a, const Doluluk& d) {
  static const Liste tek{{1}, {}, false};
  YuzListesi l;
  IzgaraYazici yazici(a, tek, l, false);
  // The cell count comes from the writer for the given settings, and those cells are matched by
  // index with the current layout's occupancy.
  const int c = yazici.hucre_sayisi();
  std::vector<int> girdi(c), kopya(c, kKopyaYok);
  std::vector<double> kayma(c);
  for (int F = 0; F < 2; ++F) {
    bool dolu = false;
    for (int C = 0; C < c; ++C) {
      // Cells never filled on this side get −1, and filled cells get source 0 of the one-page
      // list. A side with no filled cell writes no face.
      girdi[C] = std::isfinite(d.enAz[F][C]) ? 0 : -1;
      dolu = dolu || girdi[C] == 0;
    }
    if (!dolu) continue;
    // Each side with pages gets two faces, one with every cell at its least creep and one at its
    // most, so the result has at most four faces.
    for (const auto* uc : {&d.enAz[F], &d.enCok[F]}) {
      for (int C = 0; C < c; ++C) kayma[C] = girdi[C] == 0 ? (*uc)[C] : 0;
      yazici.yuz(0, F == 1, girdi, kopya, kayma);
    }
  }
  return l;
}

// The settings a correction would give (its keys are numeric keys of the typed view).
Ayar yamali(Ayar a, const json& yama) {
  for (auto it = yama.begin(); it != yama.end(); ++it)
    if (const AyarAnahtari* r = ayar_anahtari(it.key()); r && r->alan.yaz) r->alan.yaz(a, it->get<double>());
  return a;
}

// What a correction really changes: its keys whose value differs from the settings in force.
json etkisi(const Ayar& a, const json& yama) {
  json e = json::object();
  // Duplicates are found through etkisi. For example, {offsetX 0, offsetY 0} with offsetY already
  // 0 has the same effect as {offsetX 0}, so the second is dropped.
  for (auto it = yama.begin(); it != yama.end(); ++it)
    if (const AyarAnahtari* r = ayar_anahtari(it.key()); r && r->alan.oku && r->alan.oku(a) != it->get<double>())
      e[it.key()] = *it;
  return e;
}

double taban(double v) { return std::max(0.0, common::ondalik_asagi(v, 1)); }

}  // namespace

Duzeltmeler quickFixes(const Ayar& a, const YuzListesi& y, common::Birim b) {
  Duzeltmeler s;
  auto tani = fitDiagnosis(a, y, b);
  // Nothing is offered when the layout fits, when the mode is none, or for a mixed-size job.
  if (!tani || a.mode == Kip::none || isMixedSize(a)) return s;
  // Occupancy is taken once from the real layout, and every candidate is re-diagnosed on the small
  // temsilci layout instead of a full layout.
  const Doluluk dolu = doluluk(y, a.cols * a.rows);
  auto sonra = [&](const json& yama) {
    Ayar yeni = yamali(a, yama);
    return fitDiagnosis(yeni, temsilci(yeni, dolu), b);
  };
  // A correction with the same effect as one already offered is left out.
  auto ekle = [&](std::string etiket, std::string ayrinti, json yama, bool azalir = false) {
    for (const auto& d : s.adaylar)
      if (etkisi(a, d.yama) == etkisi(a, yama)) return;
    s.adaylar.push_back({std::move(etiket), std::move(ayrinti), std::move(yama), azalir});
  };
  auto L = [&](double mm) { return common::uzunluk_yazisi(mm, b); };
  // A gap is acceptable when it is at least twice the bleed, or at any value when bleed is
  // automatic.
  auto bosluk_uygun = [&](double v) { return v >= 2 * a.bleed || a.otoTasmali(); };
  const bool isaret = tani->tur == "marks";

  // An offset reset is offered only when that reset alone clears the verdict.
  if (a.offsetX != 0 || a.offsetY != 0)
    if (!sonra({{"offsetX", 0}, {"offsetY", 0}}))
      ekle("Konum kaydırmasını sıfırla", "X " + L(a.offsetX) + ", Y " + L(a.offsetY) + " → 0",
           {{"offsetX", 0}, {"offsetY", 0}});
  if (a.backOffsetX != 0 || a.backOffsetY != 0)
    if (!sonra({{"backOffsetX", 0}, {"backOffsetY", 0}}))
      ekle("Arka yüz kaydırmasını sıfırla", "X " + L(a.backOffsetX) + ", Y " + L(a.backOffsetY) + " → 0",
           {{"backOffsetX", 0}, {"backOffsetY", 0}});

  // One axis: the value a formula gives for the shortfall, retried with what is still missing.
  auto ara = [&](const char* anahtar, bool yatay, auto deger, auto uygun) -> std::optional<double> {
    // The formula gets the axis's shortfall, and the result is floored by taban. When the patched
    // settings are still short on that axis, the remainder is added and the formula retried, up to
    // 4 times. When that axis is clean but another problem remains, this axis gives up. For
    // example, 5 columns with gx 4 and a shortfall of 2 try 4 − 2/4 = 3.5.
    double eksik = yatay ? tani->x : tani->y;
    if (eksik <= kTolerans) return std::nullopt;
    for (int deneme = 0; deneme < 4; ++deneme) {
      double v = taban(deger(eksik));
      if (!uygun(v)) return std::nullopt;
      auto t = sonra({{anahtar, v}});
      if (!t) return v;
      double kalan = yatay ? t->x : t->y;
      if (kalan <= kTolerans) return std::nullopt;
      eksik += kalan;
    }
    return std::nullopt;
  };

  if (tani->tur == "artwork" || isaret) {
    if (a.cols > 1)
      if (auto v = ara(
              "gx", true, [&](double e) { return a.gx - e / (a.cols - 1); }, bosluk_uygun))
        ekle("Yatay bıçak boşluğu " + L(*v), "şu an " + L(a.gx), {{"gx", *v}});
    if (a.rows > 1)
      if (auto v = ara(
              "gy", false, [&](double e) { return a.gy - e / (a.rows - 1); }, bosluk_uygun))
        ekle("Dikey bıçak boşluğu " + L(*v), "şu an " + L(a.gy), {{"gy", *v}});
  }
  if (tani->tur == "artwork") {
    // Both gaps are computed once without retries. The pair is offered only when at least one gap
    // changes and each changed gap is acceptable.
    double gx = a.cols > 1 && tani->x > kTolerans ? taban(a.gx - tani->x / (a.cols - 1)) : a.gx;
    double gy = a.rows > 1 && tani->y > kTolerans ? taban(a.gy - tani->y / (a.rows - 1)) : a.gy;
    json ikisi = {{"gx", gx}, {"gy", gy}};
    if ((gx != a.gx || gy != a.gy) && (gx == a.gx || bosluk_uygun(gx)) && (gy == a.gy || bosluk_uygun(gy)) &&
        !sonra(ikisi))
      ekle("Bıçak boşlukları " + L(gx) + " / " + L(gy), "şu an " + L(a.gx) + " / " + L(a.gy), ikisi);
    if (a.margin > 0) {
      // The margin works on the axis with the larger shortfall, and each millimetre of margin
      // frees two, hence margin − e/2.
      bool yatay = tani->x >= tani->y;
      if (auto v = ara(
              "margin", yatay, [&](double e) { return a.margin - e / 2; }, [](double) { return true; }))
        ekle("Tabaka kenar boşluğu " + L(*v), "şu an " + L(a.margin), {{"margin", *v}});
    }
    int r = dik_aci(a.rotation);
    json cevir = {{"rotation", (r + 90) % 360}};
    if (!sonra(cevir)) ekle("İşi 90° çevir", std::to_string(r) + "° → " + std::to_string(r + 90) + "°", cevir);
    // The sheet's width and height are swapped.
    json tabaka = {{"sw", a.sh}, {"sh", a.sw}};
    const auto& bb = common::birim_bilgisi(b);
    if (!sonra(tabaka))
      ekle("Tabakayı çevir",
           common::formatLength(a.sw, b) + " × " + common::formatLength(a.sh, b) + " → " +
               common::formatLength(a.sh, b) + " × " + common::formatLength(a.sw, b) + " " + std::string(bb.kisa),
           tabaka);
  }
  if (isaret) {
    // Half the larger mark overflow is taken from the mark length, offset and margin alike. For
    // example, an overflow of 4 takes 2 from a markLength of 5, leaving 3.
    double yarim = std::max(tani->x, tani->y) / 2;
    double boy = taban(a.markLength - yarim), uzak = taban(a.markOffset - yarim), pay = taban(a.margin - yarim);
    // The mark length is offered only when at least 1 remains before flooring. The offset must
    // stay at or above the bleed, and the margin change needs a positive margin.
    if (a.markLength - yarim >= 1 && !sonra({{"markLength", boy}}))
      ekle("İşaret boyu " + L(boy), "şu an " + L(a.markLength), {{"markLength", boy}});
    if (a.markOffset > a.bleed && a.markOffset - yarim >= a.bleed && !sonra({{"markOffset", uzak}}))
      ekle("İşaret uzaklığı " + L(uzak), "şu an " + L(a.markOffset), {{"markOffset", uzak}});
    if (a.margin > 0 && !sonra({{"margin", pay}}))
      ekle("Tabaka kenar boşluğu " + L(pay), "şu an " + L(a.margin), {{"margin", pay}});
  }
  if (a.mode == Kip::multi && !isaret) {
    // A fewer-up grid is offered only when bestFit holds fewer cells than the current grid.
    // Because cols and rows change, it is checked on a full duzen_kur layout rather than on
    // temsilci, and it is flagged as lowering the count.
    if (auto en = bestFit(a); en && en->cols * en->rows < a.cols * a.rows) {
      json yama = {{"cols", en->cols}, {"rows", en->rows}, {"rotation", en->rotation}};
      Ayar yeni = yamali(a, yama);
      auto duzen = duzen_kur(yeni, b);
      if (duzen && !fitDiagnosis(yeni, *duzen, b)) {
        int n = en->cols * en->rows, simdi = a.cols * a.rows;
        ekle(std::to_string(en->cols) + " × " + std::to_string(en->rows) + " = " + common::tr_tamsayi(n) + " adet diz",
             "şu an " + std::to_string(a.cols) + " × " + std::to_string(a.rows) + " = " + common::tr_tamsayi(simdi) +
                 " adet · adet azalır",
             yama, true);
      }
    }
  }
  // The heading tells, for marks or other problems, whether any correction was found.
  if (!s.adaylar.empty())
    s.baslik = isaret ? "İstersen tek tıkla sığdır:" : "Tek tıkla düzelt:";
  else
    s.baslik = isaret ? "İşaretleri kısaltmadan sığmıyor. Baskıda kenardan kırpılır; montaj olduğu gibi kalır."
                      : "Otomatik çözüm bulunamadı; tabaka ölçüsünü veya sütun/satır sayısını değiştir.";
  return s;
}

}  // namespace kolvex::imposition
