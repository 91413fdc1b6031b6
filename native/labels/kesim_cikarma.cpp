/*
 * Turns each page of a cut PDF into a CutDrawing in millimetres. extractCutDrawings loads the
 * document and reads each page's media box and rotation. It fingerprints the page content with
 * sayfa_imzasi, so a page matching an earlier one copies that page's result. Any other page is
 * measured with sayfa_olc, and each path is flattened by duzlestir into polylines. ayni then drops
 * a page's repeated lines, using the same 0.01 mm tolerance that decides closure.
 */
#include "labels/kesim_cikarma.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "common/ileti.h"
#include "labels/kesim_adlari.h"
#include "pdf/icerik_yuruyucu.h"

namespace kolvex::labels {

namespace {

// Points per millimetre: 72 / 25.4 ≈ 2.835.
constexpr double kPtMm = 72 / 25.4;
// 0.005 mm in points, about 0.01417 pt; the curve segment count is chosen from it.
constexpr double kTolerans = 0.005 * kPtMm;  // flatness, in points
// A gap in mm. Below it a sub-path counts as closed, and two lines' points count as equal.
constexpr double kKapanma = 0.01;            // mm

// Page fingerprint: two 32-bit hashes fed the same bytes, plus their total length. Two pages share
// a result only when all three values agree.
struct Imza {
  std::uint32_t fnv = 2166136261u, djb = 5381;
  std::uint64_t uzunluk = 0;
  void ekle(std::string_view t) {
    for (unsigned char c : t) {
      fnv = (fnv ^ c) * 16777619u;
      djb = djb * 33 + c;
    }
    uzunluk += t.size();
  }
  auto anahtar() const { return std::tuple(fnv, djb, uzunluk); }
};

// The page's content with every resource name replaced by what it stands for in each category.
Imza sayfa_imzasi(pdf::IcerikYuruyucu& y, const pdf::Sayfa& s, const std::string& metin, const pdf::Dikdortgen& kutu,
                  std::int64_t donus) {
  Imza imza;
  pdf::Cozulen kaynaklar = y.sayfa_kaynaklari(s);
  // Operands are hashed as their source text, except names. A name becomes itself plus, for each
  // resource category where it resolves, the category and object number, so the same name bound to
  // different objects hashes differently.
  auto okundu = pdf::islecleri_oku(metin, [&](const pdf::Islec& is) {
    for (const pdf::Ogeli& o : is.islenenler) {
      const std::string* ad = o.deger.ad();
      if (!ad) {
        imza.ekle(std::string_view(metin).substr(o.bas, o.son - o.bas));
      } else if (const pdf::Sozluk* k = kaynaklar.sozluk()) {
        std::string yerine = "/" + *ad;
        for (const pdf::Oge& tur : *k) {
          auto [d, dm] = y.kaynak_girdisi(kaynaklar, tur.anahtar, *ad);
          // An entry that is not a reference records object 0.
          if (d) yerine += common::ileti("|{}:{}", tur.anahtar, d->ref() ? d->ref()->no : 0u);
        }
        imza.ekle(yerine);
      }
      imza.ekle(" ");
    }
    imza.ekle(is.ad);
    imza.ekle("\n");
    return pdf::Devam::Evet;
  });
  // If the operators cannot be parsed, the raw content text is hashed as well.
  if (!okundu) imza.ekle(metin);
  // The media box and rotation join the key, so equal content on a different box or rotation is
  // measured on its own.
  imza.ekle(pdf::sayi_metni(kutu.x0) + " " + pdf::sayi_metni(kutu.y0) + " " + pdf::sayi_metni(kutu.x1) + " " +
            pdf::sayi_metni(kutu.y1) + " " + std::to_string(donus));
  return imza;
}

// /MediaBox comes from the page object, or else from the inherited entries. Without a 4-element
// array it falls back to 0 0 612 792. Non-numbers read as 0, and corners are reordered, so [612
// 792 0 0] gives {0, 0, 612, 792}.
pdf::Dikdortgen medya_kutusu(pdf::NesneDeposu& depo, const pdf::Sayfa& s) {
  const pdf::Nesne* n = s.icerde ? s.icerde.get() : depo.nesne(s.ref.no);
  pdf::Cozulen m = n ? depo.al(pdf::Cozulen{&n->deger, n->ham, n->no}, "MediaBox") : pdf::Cozulen{};
  if (!m.deger)
    for (const pdf::MetinOge& o : s.miras)
      if (o.anahtar == "MediaBox") m = depo.metinden(o.metin);
  const pdf::Dizi* d = m.deger ? m.deger->dizi() : nullptr;
  if (!d || d->size() != 4) return {0, 0, 612, 792};
  double v[4];
  for (int i = 0; i < 4; ++i) v[i] = (*d)[static_cast<std::size_t>(i)].deger.sayi().value_or(0);
  return {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
}

// The page's own /Rotate wins over an inherited one; atoi reads non-numeric text as 0.
std::int64_t sayfa_donusu(pdf::NesneDeposu& depo, const pdf::Sayfa& s) {
  const pdf::Nesne* n = s.icerde ? s.icerde.get() : depo.nesne(s.ref.no);
  if (n && n->sozluk())
    if (pdf::al(*n->sozluk(), "Rotate")) return pdf::sayi(*n->sozluk(), "Rotate", 0);
  for (const pdf::MetinOge& o : s.miras)
    if (o.anahtar == "Rotate") return std::atoi(o.metin.c_str());
  return 0;
}

bool ayni(const KesimCizgisi& a, const KesimCizgisi& b) {
  if (a.tur != b.tur || a.kapali != b.kapali || a.noktalar.size() != b.noktalar.size()) return false;
  for (std::size_t i = 0; i < a.noktalar.size(); ++i)
    if (std::abs(a.noktalar[i].x - b.noktalar[i].x) > kKapanma ||
        std::abs(a.noktalar[i].y - b.noktalar[i].y) > kKapanma)
      return false;
  return true;
}

}  // namespace

// The current point (sx, sy) and the sub-path start (bx, by) are kept in PDF points; only emitted
// points pass through mm.
std::vector<KesimCizgisi> duzlestir(const OlculenYol& yol, const pdf::Dikdortgen& kutu) {
  std::vector<KesimCizgisi> cizgiler;
  const KesimTuru tur = kesim_turu(yol.ad);
  KesimCizgisi simdiki{tur, {}, false};
  // Flips y to run from the box's top. For a box from y0 = 0 to 792, y = 792 maps to 0 mm and y =
  // 0 maps to 792 / 2.835 ≈ 279.4 mm.
  auto mm = [&](double x, double y) { return Nokta{(x - kutu.x0) / kPtMm, (kutu.y0 + kutu.yuk() - y) / kPtMm}; };
  // A line is closed when asked, or when it has more than two points and ends within kKapanma of
  // its start. A last point within 1e-6 mm of the first is dropped as a duplicate. Lines with
  // fewer than 3 points (closed) or 2 points (open) are discarded.
  auto bitir = [&](bool kapat) {
    Cokgen& n = simdiki.noktalar;
    if (!n.empty()) {
      const Nokta a = n.front(), b = n.back();
      const double uzak = std::hypot(a.x - b.x, a.y - b.y);
      simdiki.kapali = kapat || (n.size() > 2 && uzak <= kKapanma);
      if (simdiki.kapali && n.size() > 1 && uzak <= 1e-6) n.pop_back();
      if (n.size() >= (simdiki.kapali ? 3u : 2u)) cizgiler.push_back(simdiki);
    }
    simdiki = {tur, {}, false};
  };
  double sx = 0, sy = 0, bx = 0, by = 0;
  for (const YolParcasi& p : yol.parcalar) {
    switch (p.tur) {
      case YolParcasi::Tur::Git:
        bitir(false);
        simdiki.noktalar.push_back(mm(p.p[0], p.p[1]));
        sx = bx = p.p[0], sy = by = p.p[1];
        break;
      case YolParcasi::Tur::Cizgi:
        simdiki.noktalar.push_back(mm(p.p[0], p.p[1]));
        sx = p.p[0], sy = p.p[1];
        break;
      case YolParcasi::Tur::Egri: {
        const double x0 = sx, y0 = sy, x1 = p.p[0], y1 = p.p[1], x2 = p.p[2], y2 = p.p[3], x3 = p.p[4], y3 = p.p[5];
        // d is the larger second difference of the control points, and n =
        // ceil(sqrt(0.75·d/tolerance)) clamped to 1..1000. For d = 10 pt: sqrt(7.5 / 0.01417) ≈
        // 23.004, which gives 24 segments.
        const double d =
            std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2), std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3));
        const int n = std::max(1, std::min(1000, static_cast<int>(std::ceil(std::sqrt(0.75 * d / kTolerans)))));
        // t starts at 1/n because the curve's start is already the last pushed point.
        for (int i = 1; i <= n; ++i) {
          const double t = static_cast<double>(i) / n, u = 1 - t;
          const double x = u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
          const double y = u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
          simdiki.noktalar.push_back(mm(x, y));
        }
        sx = x3, sy = y3;
        break;
      }
      case YolParcasi::Tur::Kapat:
        bitir(true);
        simdiki.noktalar.push_back(mm(bx, by));  // what follows starts where the closed sub-path began
        sx = bx, sy = by;
        break;
    }
  }
  // Ends the trailing sub-path, which is kept open unless its ends meet.
  bitir(false);
  return cizgiler;
}

common::Sonuc<std::vector<CutDrawing>, pdf::Hata> extractCutDrawings(std::string_view pdf, const KesimSecimi& secim) {
  // A load or page-tree failure returns its error before any page is read.
  auto k = pdf::Kaynak::bellekten(std::string(pdf));
  if (!k) return common::Basarisiz{k.hata()};
  auto sayfalar = k->sayfalar();
  if (!sayfalar) return common::Basarisiz{sayfalar.hata()};
  pdf::NesneDeposu depo(*k);
  pdf::IcerikYuruyucu y(depo);
  std::vector<CutDrawing> sonuc;
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint64_t>, std::size_t> gorulen;
  for (const pdf::Sayfa& s : *sayfalar) {
    const pdf::Dikdortgen kutu = medya_kutusu(depo, s);
    const auto metin = y.sayfa_icerigi(s);
    // A page whose content cannot be read gets no fingerprint, so it is always measured and never
    // shared.
    if (metin) {
      const auto anahtar = sayfa_imzasi(y, s, *metin, kutu, sayfa_donusu(depo, s)).anahtar();
      if (auto i = gorulen.find(anahtar); i != gorulen.end()) {
        // The copy repeats the earlier page's whole drawing, size included.
        sonuc.push_back(sonuc[i->second]);
        continue;
      }
      gorulen.emplace(anahtar, sonuc.size());
    }
    CutDrawing c{kutu.gen() / kPtMm, kutu.yuk() / kPtMm, {}, {}};
    // A line that ayni matches against one already on this page is skipped, so a cut stroked twice
    // yields one line.
    for (const OlculenYol& yol : sayfa_olc(*k, s, secim).yollar)
      for (KesimCizgisi& cizgi : duzlestir(yol, kutu))
        if (std::ranges::none_of(c.cizgiler, [&](const KesimCizgisi& v) { return ayni(v, cizgi); }))
          c.cizgiler.push_back(std::move(cizgi));
    sonuc.push_back(std::move(c));
  }
  return sonuc;
}

}  // namespace kolvex::labels
