// The flow layout of a mixed-size job: every page at its own trim size, unscaled, flowed row by row
// (or column by column) onto sheets, each sheet's block then placed like the uniform grid's.
//
// The flow works in two axes: "along" (the direction cells follow each other in a line) and
// "across" (the direction lines follow each other). Flow "rows" is along = x; flow "columns"
// exchanges them.
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/sayi.h"
#include "imposition/motor.h"

namespace kolvex::imposition {

namespace {

constexpr double kPay = 0.001;  // tolerance of the flow's fit tests

struct Olcu {
  double w = 0, h = 0;
};

// The usable area, the gaps and limits by flow axis, and the die cell.
struct Akis {
  double alan[2];    // usable length along, across
  double bosluk[2];  // gap along, across
  int sinir[2];      // cells per line, lines per sheet (under mixedLimit)
  bool sutunlu;
  std::optional<Olcu> goz;

  // (w, h) → (along, across)
  Olcu eksen(Olcu o) const { return sutunlu ? Olcu{o.h, o.w} : o; }
};

// The turned trim size of entry `girdi` with rotation `donus`.
Olcu sayfa_olcusu(const Ayar& a, const Liste& l, int girdi, int donus) {
  auto g = konum_geometrisi(a, l.sira[girdi], l.kullanici_konumu(girdi));
  Olcu o = g && l.sira[girdi] != 0 ? Olcu{g->width, g->height} : Olcu{a.w, a.h};
  if (yan_donuk(donus + a.contentRotation)) std::swap(o.w, o.h);
  return o;
}

bool bos_sayfa(const Ayar& a, const Liste& l, int girdi) {
  if (l.sira[girdi] == 0) return true;
  auto g = konum_geometrisi(a, l.sira[girdi], l.kullanici_konumu(girdi));
  return !g || g->bos;
}

// The common die cell, when every page fits it within the gaps (see Akis).
std::optional<Olcu> kalip_gozu(const Ayar& a, const Liste& l) {
  if (!a.mixedLimit || !a.kalipYeri) return std::nullopt;
  Olcu goz{a.w, a.h};
  if (a.kalipGozu)
    goz = {a.kalipGozu->first, a.kalipGozu->second};
  else if (auto s = mostCommonSize(a))
    goz = {s->first, s->second};
  if (yan_donuk(a.rotation + a.contentRotation)) std::swap(goz.w, goz.h);
  for (int i = 0; i < l.boy(); ++i) {
    if (bos_sayfa(a, l, i)) continue;
    Olcu o = sayfa_olcusu(a, l, i, sayfa_donusu(a, l, i));
    if (o.w - goz.w > a.gx + 1e-9 || goz.w - o.w > std::max(1.0, a.gx) + 1e-9) return std::nullopt;
    if (o.h - goz.h > a.gy + 1e-9 || goz.h - o.h > std::max(1.0, a.gy) + 1e-9) return std::nullopt;
  }
  return goz;
}

Akis akis_kur(const Ayar& a, const Liste& l) {
  Akis k;
  k.sutunlu = a.mixedFlow == KarmaDizilis::columns;
  double uW = a.sw - 2 * a.margin, uH = a.sh - 2 * a.margin;
  k.alan[0] = k.sutunlu ? uH : uW;
  k.alan[1] = k.sutunlu ? uW : uH;
  k.bosluk[0] = k.sutunlu ? a.gy : a.gx;
  k.bosluk[1] = k.sutunlu ? a.gx : a.gy;
  k.sinir[0] = k.sutunlu ? a.rows : a.cols;
  k.sinir[1] = k.sutunlu ? a.cols : a.rows;
  k.goz = kalip_gozu(a, l);
  return k;
}

int kopya_sayisi(const Ayar& a, const Akis& k, Olcu hucre) {
  Olcu o = k.goz ? *k.goz : hucre;
  double uW = a.sw - 2 * a.margin, uH = a.sh - 2 * a.margin;
  long long x = static_cast<long long>(std::floor((uW + a.gx) / (o.w + a.gx)));
  long long y = static_cast<long long>(std::floor((uH + a.gy) / (o.h + a.gy)));
  if (a.mixedLimit) x = std::min<long long>(x, a.cols), y = std::min<long long>(y, a.rows);
  return static_cast<int>(std::clamp(std::max(x, 1LL) * std::max(y, 1LL), 1LL, 10000LL));
}

// One placed cell before its sheet is closed.
struct Yerlesen {
  int on = -1, arka = -1;  // entries (−1: empty)
  int kopya = kKopyaYok;
  Olcu olcu;                // along, across
  Olcu yuva;                // the slot it occupies (the die cell, or itself)
  double u = 0, v = 0;      // slot corner in the flow
  int cizgi = 0, sira = 0;  // line, index in the line
  int donusOn = 0, donusArka = 0;
};

struct Cizgi {
  double v = 0, uzunluk = 0, kalinlik = 0;
  int adet = 0;
};

class KarmaDizici {
 public:
  KarmaDizici(const Ayar& a, const Liste& l, common::Birim birim, bool ciftYuz, YuzListesi& cikti)
      : a_(a), l_(l), birim_(birim), ciftYuz_(ciftYuz), cikti_(cikti), k_(akis_kur(a, l)) {}

  // Places one pair; fails with the page's message when it cannot go on any sheet.
  common::Sonuc<void> yerlestir(int on, int arka, int kopya) {
    int tabanOn = on >= 0 ? sayfa_donusu(a_, l_, on) : a_.rotation;
    Olcu olcu = on >= 0 ? sayfa_olcusu(a_, l_, on, tabanOn) : Olcu{a_.w, a_.h};
    if (on >= 0) {
      auto sigmaz = sigmiyor(on, olcu, tabanOn);
      if (!sigmaz) return sigmaz;
    }
    int tabanArka = arka >= 0 ? sayfa_donusu(a_, l_, arka) : tabanOn;
    if (arka >= 0 && !bos_sayfa(a_, l_, arka)) {
      Olcu ao = sayfa_olcusu(a_, l_, arka, tabanArka);
      if (std::fabs(ao.w - olcu.w) > 0.01 + 1e-9 || std::fabs(ao.h - olcu.h) > 0.01 + 1e-9)
        return common::Basarisiz{
            "Karışık ebatlı çift yüz işte karşılıklı ön ve arka sayfaların kesim ebatları aynı olmalı. Sayfa sırasını "
            "kontrol edin veya tek yüz seçin."};
    }
    Yerlesen y;
    y.on = on;
    y.arka = arka;
    y.kopya = kopya;
    y.olcu = k_.eksen(olcu);
    y.yuva = k_.goz ? k_.eksen(*k_.goz) : y.olcu;
    yuvaya_koy(y);
    int satir = k_.sutunlu ? y.sira : y.cizgi, sutun = k_.sutunlu ? y.cizgi : y.sira;
    int donusum = (a_.alternateRows && satir % 2 ? 180 : 0) + (a_.alternateColumns && sutun % 2 ? 180 : 0);
    y.donusOn = tabanOn + donusum;
    y.donusArka = tabanArka + donusum + (a_.backFlip == Cevirme::vertical ? 180 : 0);
    yerlesenler_.push_back(y);
    return {};
  }

  // Closes the sheet in progress (nothing when it is empty).
  void kapat();
  int kopya(int girdi) const {
    Olcu o = sayfa_olcusu(a_, l_, girdi, sayfa_donusu(a_, l_, girdi));
    return kopya_sayisi(a_, k_, o);
  }

 private:
  common::Sonuc<void> sigmiyor(int girdi, Olcu o, int donus) const {
    double uW = a_.sw - 2 * a_.margin, uH = a_.sh - 2 * a_.margin;
    if (o.w <= uW + kPay && o.h <= uH + kPay) return {};
    std::string sayfa = l_.sira[girdi] > 0 ? std::to_string(l_.sira[girdi]) : "boş";
    if (yan_donuk(donus + a_.contentRotation) && o.h <= uW + kPay && o.w <= uH + kPay)
      return common::Basarisiz{"Sayfa " + sayfa + " bu dönüşle tabakaya sığmıyor."};
    const auto& b = common::birim_bilgisi(birim_);
    return common::Basarisiz{"Sayfa " + sayfa + " (" + common::tr_sayi(o.w / b.mmBasina, 2) + " × " +
                             common::tr_sayi(o.h / b.mmBasina, 2) + " " + std::string(b.kisa) +
                             ") tabakaya sığmıyor. Tabaka ebadını büyütün veya kenar payını azaltın."};
  }

  void yuvaya_koy(Yerlesen& y) {
    bool limit = a_.mixedLimit;
    if (cizgiler_.empty()) cizgiler_.push_back({});
    Cizgi* c = &cizgiler_.back();
    if (c->adet > 0 &&
        (c->uzunluk + k_.bosluk[0] + y.yuva.w > k_.alan[0] + kPay || (limit && c->adet >= k_.sinir[0]))) {
      cizgiler_.push_back({c->v + c->kalinlik + k_.bosluk[1], 0, 0, 0});
      c = &cizgiler_.back();
    }
    int cizgiNo = static_cast<int>(cizgiler_.size()) - 1;
    // A line that would pass the usable height closes the sheet, whether the cell opens it or
    // joins it taller than its cells so far; the sheet's first line always takes it.
    if (cizgiNo > 0 && (c->v + y.yuva.h > k_.alan[1] + kPay || (limit && c->adet == 0 && cizgiNo >= k_.sinir[1]))) {
      kapat();
      cizgiler_.push_back({});
      c = &cizgiler_.back();
      cizgiNo = 0;
    }
    y.u = c->adet == 0 ? 0 : c->uzunluk + k_.bosluk[0];
    y.v = c->v;
    y.cizgi = cizgiNo;
    y.sira = c->adet++;
    c->uzunluk = y.u + y.yuva.w;
    c->kalinlik = std::max(c->kalinlik, y.yuva.h);
  }

  void kalibi_tamamla();

  const Ayar& a_;
  const Liste& l_;
  common::Birim birim_;
  bool ciftYuz_;
  YuzListesi& cikti_;
  Akis k_;
  std::vector<Yerlesen> yerlesenler_;
  std::vector<Cizgi> cizgiler_;
  int tabaka_ = 0;
};

// With the limit on and "Kalıp yerini koru", the rest of the cols × rows grid is kept as empty
// cells: die-cell slots, or, without a die cell, slots as wide (high) as the lines seen so far.
void KarmaDizici::kalibi_tamamla() {
  if (!a_.mixedLimit || !a_.kalipYeri || yerlesenler_.empty()) return;
  std::vector<double> genislik(k_.sinir[0], 0);
  double enKalin = 0;
  for (const auto& y : yerlesenler_) {
    genislik[y.sira] = std::max(genislik[y.sira], y.yuva.w);
    enKalin = std::max(enKalin, y.yuva.h);
  }
  for (int ci = 0; ci < k_.sinir[1]; ++ci) {
    if (ci >= static_cast<int>(cizgiler_.size())) {
      const Cizgi& onceki = cizgiler_.back();
      cizgiler_.push_back({onceki.v + onceki.kalinlik + k_.bosluk[1], 0, 0, 0});
    }
    Cizgi& c = cizgiler_[ci];
    for (int s = c.adet; s < k_.sinir[0]; ++s) {
      Olcu yuva = k_.goz ? k_.eksen(*k_.goz) : Olcu{genislik[s], c.adet > 0 ? c.kalinlik : enKalin};
      double u = c.adet == 0 ? 0 : c.uzunluk + k_.bosluk[0];
      if (!(yuva.w > 0) || u + yuva.w > k_.alan[0] + kPay || c.v + yuva.h > k_.alan[1] + kPay) break;
      Yerlesen y;
      y.olcu = y.yuva = yuva;
      y.u = u;
      y.v = c.v;
      y.cizgi = ci;
      y.sira = c.adet++;
      y.donusOn = y.donusArka = 0;
      c.uzunluk = u + yuva.w;
      c.kalinlik = std::max(c.kalinlik, yuva.h);
      yerlesenler_.push_back(y);
    }
    if (c.adet == 0) {
      cizgiler_.pop_back();
      break;
    }
  }
}

void KarmaDizici::kapat() {
  if (yerlesenler_.empty()) {
    cizgiler_.clear();
    return;
  }
  kalibi_tamamla();

  // Pages inside their slots; lines centred along the flow, cells across their line.
  double enUzun = 0;
  for (const auto& c : cizgiler_) enUzun = std::max(enUzun, c.uzunluk);
  bool ortala = a_.mixedAlign == KarmaHiza::center;
  struct Dikdortgen {
    double u, v, w, h;
  };
  std::vector<Dikdortgen> yerler(yerlesenler_.size());
  double uMax = 0, vMax = 0;
  for (std::size_t i = 0; i < yerlesenler_.size(); ++i) {
    const Yerlesen& y = yerlesenler_[i];
    const Cizgi& c = cizgiler_[y.cizgi];
    double u = y.u, v = y.v;
    if (k_.goz) {
      if (ortala) u += (y.yuva.w - y.olcu.w) / 2, v += (y.yuva.h - y.olcu.h) / 2;
    } else if (ortala) {
      u += (enUzun - c.uzunluk) / 2;
      v += (c.kalinlik - y.olcu.h) / 2;
    }
    yerler[i] = {u, v, y.olcu.w, y.olcu.h};
    double slotU = k_.goz ? y.u + y.yuva.w : u + y.olcu.w, slotV = k_.goz ? y.v + y.yuva.h : v + y.olcu.h;
    uMax = std::max(uMax, slotU);
    vMax = std::max(vMax, slotV);
  }
  double blokW = k_.sutunlu ? vMax : uMax, blokH = k_.sutunlu ? uMax : vMax;
  double enBuyukTasma = 0;
  std::vector<Hucre> on(yerlesenler_.size());
  for (std::size_t i = 0; i < yerlesenler_.size(); ++i) {
    const Yerlesen& y = yerlesenler_[i];
    Hucre& h = on[i];
    const Dikdortgen& d = yerler[i];
    h.x = k_.sutunlu ? d.v : d.u;
    h.y = k_.sutunlu ? d.u : d.v;
    h.w = k_.sutunlu ? d.h : d.w;
    h.h = k_.sutunlu ? d.w : d.h;
    h.cell = static_cast<int>(i);
    h.layoutRow = k_.sutunlu ? y.sira : y.cizgi;
    h.layoutCol = k_.sutunlu ? y.cizgi : y.sira;
    h.rotation = y.donusOn;
    h.copy = y.kopya;
    if (y.on < 0) continue;
    auto g = konum_geometrisi(a_, l_.sira[y.on], l_.kullanici_konumu(y.on));
    double tasma = g && l_.sira[y.on] != 0 ? g->bleed : 0;
    h.bleed = a_.otoTasmali() ? std::max(tasma, a_.bleed) : tasma;
    if (a_.otoTasmali()) h.kaynakTasma = tasma;
    if (g) h.fit = g->fit;
    enBuyukTasma = std::max(enBuyukTasma, h.bleed);
    h.page = l_.sira[y.on];
    h.orderIndex = y.on;
    h.listIndex = l_.kullanici_konumu(y.on);
  }
  Nokta koken = blok_kokeni(a_, blokW, blokH, isaret_payi(a_, enBuyukTasma));
  double x0 = koken.x, y0 = koken.y;
  cikti_.yuz_ekle(tabaka_, false, a_.sw, a_.sh);
  for (auto& h : on) {
    h.x += x0;
    h.y += y0;
    cikti_.hucreler.push_back(h);
  }
  if (ciftYuz_) {
    cikti_.yuz_ekle(tabaka_, true, a_.sw, a_.sh);
    for (std::size_t i = 0; i < on.size(); ++i) {
      Hucre h = on[i];
      const Yerlesen& y = yerlesenler_[i];
      if (a_.backFlip == Cevirme::vertical)
        h.y = a_.mirrorBackPosition ? a_.sh - h.y - h.h : 2 * y0 + blokH - h.y - h.h;
      else
        h.x = a_.mirrorBackPosition ? a_.sw - h.x - h.w : 2 * x0 + blokW - h.x - h.w;
      h.x += a_.backOffsetX;
      h.y += a_.backOffsetY;
      h.rotation = y.donusArka;
      if (y.arka < 0 || y.on < 0) {
        Hucre bos;
        bos.x = h.x, bos.y = h.y, bos.w = h.w, bos.h = h.h, bos.cell = h.cell;
        bos.layoutRow = h.layoutRow, bos.layoutCol = h.layoutCol, bos.rotation = h.rotation;
        bos.copy = h.copy == kKopyaYok ? kKopyaYok : -1;
        h = bos;
      } else {
        auto g = konum_geometrisi(a_, l_.sira[y.arka], l_.kullanici_konumu(y.arka));
        double tasma = g && l_.sira[y.arka] != 0 ? g->bleed : 0;
        h.bleed = a_.otoTasmali() ? std::max(tasma, a_.bleed) : tasma;
        h.kaynakTasma = a_.otoTasmali() ? tasma : kYok;
        h.fit = g ? g->fit : -1;
        h.page = l_.sira[y.arka];
        h.orderIndex = y.arka;
        h.listIndex = l_.kullanici_konumu(y.arka);
      }
      cikti_.hucreler.push_back(h);
    }
  }
  cikti_.yuzu_kapat();
  ++tabaka_;
  yerlesenler_.clear();
  cizgiler_.clear();
}

}  // namespace

std::vector<int> karma_kopya_sayilari(const Ayar& a) {
  Liste l{a.order, {}, false};
  Akis k = akis_kur(a, l);
  std::vector<int> sayilar(l.boy());
  for (int i = 0; i < l.boy(); ++i) sayilar[i] = kopya_sayisi(a, k, sayfa_olcusu(a, l, i, sayfa_donusu(a, l, i)));
  return sayilar;
}

common::Sonuc<void> karma_diz(const Ayar& a, const Liste& l, const Kayitlar& k, common::Birim birim,
                              YuzListesi& cikti) {
  if (a.sw - 2 * a.margin <= 0 || a.sh - 2 * a.margin <= 0)
    return common::Basarisiz{"Kenar payından sonra tabakada yer kalmıyor."};
  if (a.gx < 0 || a.gy < 0) return common::Basarisiz{"Karışık ebatlı sayfalarda bıçak boşluğu eksi olamaz."};
  const bool ciftYuz = a.duplex && a.pattern != Montaj::mixed;
  const SabitYuzler sy = ciftYuz ? sabit_yuzler(a, l.sira) : SabitYuzler{};

  // Pairs of (front, back) entries with their record.
  struct Cift {
    int on, arka, kopya;
  };
  std::vector<Cift> ciftler;
  auto kayit = [&](long long no) { return !k.acik ? kKopyaYok : (no < k.sayi ? static_cast<int>(no) : -1); };
  if (sy.on >= 0 && sy.arka >= 0) {
    ciftler.push_back({sy.on, sy.arka, kayit(0)});
  } else {
    std::vector<int> akan;
    for (int i = 0; i < l.boy(); ++i)
      if (!sy.var() || (l.sira[i] != sy.onSayfa && l.sira[i] != sy.arkaSayfa)) akan.push_back(i);
    for (std::size_t i = 0; i < akan.size();) {
      long long no = static_cast<long long>(ciftler.size());
      int on = sy.on >= 0 ? sy.on : akan[i++];
      int arka = -1;
      if (ciftYuz) arka = sy.arka >= 0 ? sy.arka : (i < akan.size() ? akan[i++] : -1);
      ciftler.push_back({on, arka, kayit(no)});
    }
  }

  KarmaDizici d(a, l, birim, ciftYuz, cikti);
  auto koy = [&](const Cift& c) { return d.yerlestir(c.on, c.arka, c.kopya); };
  if (a.pattern == Montaj::repeat) {
    for (const auto& c : ciftler) {
      int adet = d.kopya(c.on);
      for (int i = 0; i < adet; ++i)
        if (auto s = koy(c); !s) return s;
      d.kapat();
    }
  } else if (a.pattern == Montaj::columns) {
    for (std::size_t bas = 0; bas < ciftler.size(); bas += a.cols)
      for (int r = 0; r < a.rows; ++r)
        for (std::size_t i = bas; i < std::min(ciftler.size(), bas + a.cols); ++i)
          if (auto s = koy(ciftler[i]); !s) return s;
  } else {
    int tekrar = a.pattern == Montaj::rows ? a.cols : 1;
    for (const auto& c : ciftler)
      for (int i = 0; i < tekrar; ++i)
        if (auto s = koy(c); !s) return s;
  }
  d.kapat();
  return {};
}

}  // namespace kolvex::imposition
