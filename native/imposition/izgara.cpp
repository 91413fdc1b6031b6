// The uniform grid: every cell the same size, the block anchored on the sheet, pages assigned to
// cells by the pattern, backs printed behind their fronts.
#include <algorithm>
#include <cmath>

#include "imposition/motor.h"

namespace kolvex::imposition {

// The slot is the trim size only when scaling is off and trimSlots is set. A sideways rotation
// swaps w and h. Gaps lie only between cells, so 3 columns of 210 with gx 5 give 640.
HucreOlcusu cellSize(const Ayar& a) {
  HucreOlcusu o;
  bool kesimde = a.scale == Olcek::off && a.trimSlots;
  o.w = kesimde ? a.w : a.artGen();
  o.h = kesimde ? a.h : a.artYuk();
  if (yan_donuk(a.rotation)) std::swap(o.w, o.h);
  o.cols = a.cols;
  o.rows = a.rows;
  o.blockW = o.cols * o.w + (o.cols - 1) * a.gx;
  o.blockH = o.rows * o.h + (o.rows - 1) * a.gy;
  return o;
}

// For example, markOffset 3, bleed 2 and markLength 5 give max(3, 2) + 5 = 8. With marks off, the
// room is 0.
double isaret_payi(const Ayar& a, double tasma) { return a.marks ? std::max(a.markOffset, tasma) + a.markLength : 0; }

Nokta blok_kokeni(const Ayar& a, double blokW, double blokH, double d) {
  // On each axis, the side margin is the mark room, capped at half the spare space, but never less
  // than margin. For sw 700, a block of 640, margin 5 and room 8: min(8, 30) = 8, then bosX = 700
  // − 640 − 16 = 44, which is scaled by konum_x and shifted by offsetX.
  double m = std::max(a.margin, std::min(d, std::max(0.0, (a.sw - blokW) / 2)));
  double b = std::max(a.margin, std::min(d, std::max(0.0, (a.sh - blokH) / 2)));
  double bosX = a.sw - blokW - 2 * m, bosY = a.sh - blokH - 2 * b;
  return {m + konum_x(a.position) * bosX + a.offsetX, b + konum_y(a.position) * bosY + a.offsetY};
}

int sayfa_donusu(const Ayar& a, const Liste& l, int girdi) {
  // A per-page rotation is keyed by list position. Blank entries, or entries with no list
  // position, take the sheet's rotation.
  int k = girdi >= 0 ? l.kullanici_konumu(girdi) : -1;
  if (k >= 0)
    if (auto it = a.rotations.sayfa.find(k); it != a.rotations.sayfa.end()) return it->second;
  return a.rotation;
}

IzgaraYazici::IzgaraYazici(const Ayar& a, const Liste& l, YuzListesi& cikti, bool kendiEbadi)
    : a_(a), l_(l), cikti_(cikti), kendiEbadi_(kendiEbadi), olcu_(cellSize(a)) {
  on_ = blok_kokeni(a, olcu_.blockW, olcu_.blockH, isaret_payi(a, a.bleed));
  arka_ = on_;
  // The back block is mirrored across the sheet on the flip axis before the back offsets are
  // added.
  if (a.mirrorBackPosition) {
    if (a.backFlip == Cevirme::vertical)
      arka_.y = a.sh - olcu_.blockH - on_.y;
    else
      arka_.x = a.sw - olcu_.blockW - on_.x;
  }
  arka_.x += a.backOffsetX;
  arka_.y += a.backOffsetY;
}

int arka_yuvasi(bool dikeyCevrilir, int cols, int rows, int c) {
  const int r = c / cols, k = c % cols;
  // A vertical flip mirrors the row, and otherwise the column is mirrored. With 3 columns and 2
  // rows, cell 0 lies behind slot 2 (horizontal) or slot 3 (vertical).
  return dikeyCevrilir ? (rows - 1 - r) * cols + k : r * cols + (cols - 1 - k);
}

int IzgaraYazici::arkasi(int c) const {
  return arka_yuvasi(a_.backFlip == Cevirme::vertical, olcu_.cols, olcu_.rows, c);
}

int IzgaraYazici::donus(int tabaka, bool arka, int c, int girdi) const {
  const Donusler& d = a_.rotations;
  int yuva = arka ? arkasi(c) : c;
  int taban;
  // Precedence: a per-cell key for this sheet and side, then a per-slot entry, then the page
  // rotation. Only the non-per-cell path adds 180 for a vertically flipped duplex back outside
  // booklet modes.
  if (auto it = d.hucre.find(Donusler::hucre_anahtari(tabaka, arka, c)); it != d.hucre.end()) {
    taban = it->second;
  } else {
    auto y = d.yuva.find(yuva);
    taban = y != d.yuva.end() ? y->second : sayfa_donusu(a_, l_, girdi);
    if (arka && a_.duplex && a_.backFlip == Cevirme::vertical && !kitapcik_kipi(a_.mode)) taban += 180;
  }
  int r = yuva / olcu_.cols, k = yuva % olcu_.cols;
  // Alternation follows the slot's row and column. When both apply, the % 360 turns 180 + 180 into
  // 0.
  int donusum = (a_.alternateRows && r % 2 ? 180 : 0) + (a_.alternateColumns && k % 2 ? 180 : 0);
  // A cross fold's top row is printed upside down.
  int katlama = a_.mode == Kip::crossfold && c / olcu_.cols == 0 ? 180 : 0;
  // The sum is not reduced, so 270 + 180 gives 450.
  return taban + donusum % 360 + katlama;
}

// Mode "none" of a mixed-size job: the face is the page itself (or its media box).
void IzgaraYazici::kendi_ebadinda(Yuz& yuz, Hucre& h, int girdi) {
  auto g = konum_geometrisi(a_, l_.sira[girdi], l_.kullanici_konumu(girdi));
  // A page with no geometry takes the sheet's page size and no bleed. A media crop adds the media
  // margins and drops the bleed.
  double w = g ? g->width : a_.w, hh = g ? g->height : a_.h;
  h.x = h.y = 0;
  h.bleed = g ? g->bleed : 0;
  if (g) h.fit = g->fit;
  if (g && a_.crop == Kirpma::media && g->medya) {
    w += g->medya->l + g->medya->r;
    hh += g->medya->t + g->medya->b;
    h.bleed = 0;
    h.medya = true;
  }
  if (yan_donuk(h.rotation + a_.contentRotation)) std::swap(w, hh);
  h.w = yuz.width = w;
  h.h = yuz.height = hh;
}

void IzgaraYazici::yuz(int tabaka, bool arka, std::span<const int> girdiler, std::span<const int> kopyalar,
                       std::span<const double> kaymalar, int imza) {
  // girdiler and kopyalar need one entry per cell. kaymalar is either empty or one entry per cell,
  // and it shifts only filled cells. Empty cells keep their position, rotation and copy, but get
  // no page.
  Yuz& yuz = cikti_.yuz_ekle(tabaka, arka, a_.sw, a_.sh);
  yuz.signature = imza;
  Nokta koken = arka ? arka_ : on_;
  int n = hucre_sayisi();
  for (int c = 0; c < n; ++c) {
    Hucre& h = cikti_.hucreler.emplace_back();
    int girdi = girdiler[c];
    h.cell = c;
    h.x = koken.x + (c % olcu_.cols) * (olcu_.w + a_.gx);
    h.y = koken.y + (c / olcu_.cols) * (olcu_.h + a_.gy);
    h.w = olcu_.w;
    h.h = olcu_.h;
    h.rotation = donus(tabaka, arka, c, girdi);
    h.copy = kopyalar[c];
    if (!kaymalar.empty() && girdi >= 0) {
      h.x += kaymalar[c];
      h.creep = kaymalar[c];
    }
    if (girdi < 0) continue;
    h.page = l_.sira[girdi];
    h.orderIndex = girdi;
    h.listIndex = l_.kullanici_konumu(girdi);
    if (h.listIndex >= 0)
      if (auto k = a_.copyOverrides.find(h.listIndex); k != a_.copyOverrides.end() && k->second.crop) {
        // A crop override gets one shared index per list position across all faces; only its first
        // use appends it to kirpmalar.
        auto [it, yeni] = kirpmaNo_.try_emplace(h.listIndex, static_cast<int>(cikti_.kirpmalar.size()));
        if (yeni) cikti_.kirpmalar.push_back(*k->second.crop);
        h.kirpma = it->second;
      }
    if (kendiEbadi_) kendi_ebadinda(yuz, h, girdi);
  }
  cikti_.yuzu_kapat();
}

void izgara_diz(const Ayar& a, const Liste& l, const Kayitlar& k, bool karisik, YuzListesi& cikti) {
  // A page takes its own size only in mode none, with sourceSize on, on a mixed-size job.
  IzgaraYazici yazici(a, l, cikti, a.mode == Kip::none && a.sourceSize && karisik);
  const int c = yazici.hucre_sayisi(), cols = a.cols, rows = a.rows;
  const bool karma = a.pattern == Montaj::mixed;
  const bool ciftYuz = a.duplex && !karma;
  const SabitYuzler sy = sabit_yuzler(a, l.sira);

  // The flowing entries: every position whose page is not a fixed face.
  std::vector<int> akan;
  if (sy.var()) {
    for (int i = 0; i < l.boy(); ++i)
      if (l.sira[i] != sy.onSayfa && l.sira[i] != sy.arkaSayfa) akan.push_back(i);
  }
  const long long n = sy.var() ? static_cast<long long>(akan.size()) : l.boy();
  auto akan_girdi = [&](long long i) { return sy.var() ? akan[i] : static_cast<int>(i); };

  // P is the number of flowing sides per sheet. It is 0 when both sides of a duplex job are fixed,
  // which yields exactly one sheet.
  const int P = (ciftYuz ? 2 : 1) - (sy.on >= 0) - (sy.arka >= 0);
  int tuketim = c;  // entries one side consumes
  if (a.pattern == Montaj::repeat) tuketim = 1;
  if (a.pattern == Montaj::rows) tuketim = rows;
  if (a.pattern == Montaj::columns) tuketim = cols;
  // The sheet count is ceil(n / (tuketim × P)). For 8 cells in duplex with n = 20, this gives
  // ceil(20 / 16) = 2. It is at least 1 when fixed faces exist, and 0 for an empty list otherwise.
  const long long X =
      P == 0 ? 1 : std::max<long long>(sy.var() ? 1 : 0, (n + static_cast<long long>(tuketim) * P - 1) / (tuketim * P));
  const bool kartBasina = kartli(a);

  auto akis_sirasi = [&](long long A, int yuva) -> long long {
    int r = yuva / cols, kol = yuva % cols;
    switch (a.pattern) {
      case Montaj::repeat: return A;
      case Montaj::rows: return A * rows + r;
      case Montaj::columns: return A * cols + kol;
      // In cut order, each slot takes consecutive entries down the stack. With X = 3, slot 1 on
      // sheet 2 gets 1 × 3 + 2 = 5.
      case Montaj::cut: return yuva * X + A;
      case Montaj::cutColumn: return kol * (X * rows) + A * rows + r;
      case Montaj::cutRow: return r * (X * cols) + A * cols + kol;
      default: return A * c + yuva;
    }
  };
  auto kayit = [&](long long akisNo) {
    if (!k.acik) return kKopyaYok;
    // In card mode, two flow numbers share one record. Past the record count, the copy is −1.
    long long kart = kartBasina ? akisNo / 2 : akisNo;
    return kart < k.sayi ? static_cast<int>(kart) : -1;
  };

  const int yuzSayisi = ciftYuz ? 2 : 1;
  cikti.yuzler.reserve(cikti.yuzler.size() + X * yuzSayisi);
  cikti.hucreler.reserve(cikti.hucreler.size() + X * yuzSayisi * c);
  std::vector<int> girdi[2] = {std::vector<int>(c), std::vector<int>(c)};
  std::vector<int> kopya[2] = {std::vector<int>(c), std::vector<int>(c)};
  for (long long A = 0; A < X; ++A) {
    for (int F = 0; F < yuzSayisi; ++F) {
      bool sabit = F == 0 ? sy.on >= 0 : sy.arka >= 0;
      if (sabit) continue;
      // With a fixed front, the back is the only flowing side, so its offset is 0.
      int s = F == 0 ? 0 : (sy.on >= 0 ? 0 : 1);
      for (int C = 0; C < c; ++C) {
        // Front and back entries interleave. The back of cell C reads the slot behind it, so each
        // back page lands behind its own front.
        long long akisNo = akis_sirasi(A, F == 1 ? yazici.arkasi(C) : C) * P + s;
        girdi[F][C] = akisNo < n ? akan_girdi(akisNo) : -1;
        kopya[F][C] = girdi[F][C] >= 0 ? kayit(akisNo) : (k.acik ? -1 : kKopyaYok);
      }
    }
    for (int F = 0; F < yuzSayisi; ++F) {
      int sabit = F == 0 ? sy.on : sy.arka;
      if (sabit < 0) continue;
      // A fixed side prints behind every filled cell of the other side (everywhere when both are fixed).
      for (int C = 0; C < c; ++C) {
        int arkasi = yazici.arkasi(C);
        // A fixed side fills only the cells behind filled cells of the other side; when P is 0, it
        // fills every cell.
        bool dolu = P == 0 || girdi[1 - F][arkasi] >= 0;
        girdi[F][C] = dolu ? sabit : -1;
        kopya[F][C] = P == 0 || !dolu ? (k.acik ? -1 : kKopyaYok) : kopya[1 - F][arkasi];
      }
    }
    // Grid faces are written with no creep.
    for (int F = 0; F < yuzSayisi; ++F) yazici.yuz(static_cast<int>(A), F == 1, girdi[F], kopya[F], {});
  }
}

}  // namespace kolvex::imposition
