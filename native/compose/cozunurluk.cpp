/*
 * Finds how finely each image is printed and marks images to shrink. Izleyici::sayfalar walks the
 * page tree and traces each page's q/Q/cm/Do through nested forms with the current transformation
 * matrix. It records each image's lowest ppi and draw count, plus the resources whose drawing
 * could not be followed. karar then counts every reference in the object table. It requests
 * downsampling only for images above the threshold that are drawn as often as they are referenced
 * and are not reachable from untraced resources. sayfalar must run before karar.
 */
#include "compose/cozunurluk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "common/ileti.h"
#include "pdf/icerik.h"
#include "pdf/icerik_okuma.h"

namespace kolvex::compose {

namespace {

// Limits form nesting during tracing, and also the recursion through resources in
// okunamayanlari_topla.
constexpr int kFormDerinligi = 24;
constexpr int kAgacDerinligi = 64;

// What the trace needs of a content stream.
struct Islem {
  enum class Tur : std::uint8_t { Kaydet, GeriAl, Donustur, Ciz } tur;
  pdf::Matris m{};
  std::string ad;
};
using Islemler = std::optional<std::vector<Islem>>;  // none: not read with certainty

// Only q, Q, cm and Do are kept; a cm operand that is not a number becomes 0. A stream that fails
// to parse gives nullopt, so its resources are treated as unknown.
Islemler islemlere(std::string_view veri) {
  std::vector<Islem> v;
  auto okundu = pdf::islecleri_oku(veri, [&](const pdf::Islec& i) {
    const auto& s = i.islenenler;
    if (i.ad == "q") {
      v.push_back({Islem::Tur::Kaydet, {}, {}});
    } else if (i.ad == "Q") {
      v.push_back({Islem::Tur::GeriAl, {}, {}});
    } else if (i.ad == "cm" && s.size() == 6) {
      double m[6];
      for (int k = 0; k < 6; ++k) m[k] = s[k].deger.sayi().value_or(0);
      v.push_back({Islem::Tur::Donustur, {m[0], m[1], m[2], m[3], m[4], m[5]}, {}});
    } else if (i.ad == "Do" && s.size() == 1 && s[0].deger.ad()) {
      v.push_back({Islem::Tur::Ciz, {}, *s[0].deger.ad()});
    }
    return pdf::Devam::Evet;
  });
  if (!okundu) return std::nullopt;
  return v;
}

class Izleyici {
 public:
  Izleyici(NesneTablosu& t, pdf::Kaynak& k) : t_(t), k_(k) {}

  // Without a catalog dictionary nothing is traced, so no image gets a ppi and no request is
  // written.
  void sayfalar() {
    auto kok = t_.trailer("Root");
    const pdf::Deger* katalog = t_.coz(kok ? &*kok : nullptr);
    if (!katalog || !katalog->sozluk()) return;
    agac(pdf::al(*katalog->sozluk(), "Pages"), 0);
  }

  // An image placed by other, untraced means would be referenced more often than it was drawn.
  // Example: an image in two pages' XObject dictionaries and drawn once on each has 2 references
  // and 2 draws and passes; if one page's content was undecodable, it has 2 references but 1 draw
  // and is skipped.
  KucultmeKarari karar() {
    KucultmeKarari k;
    std::map<std::uint32_t, std::uint64_t> refSayisi;
    for (const auto& [no, n] : t_.nesneler()) {
      std::vector<std::uint32_t> refler;
      refleri_topla(n.deger, refler);
      for (std::uint32_t r : refler) ++refSayisi[r];
    }
    for (const pdf::Deger* d : belirsiz_) okunamayanlari_topla(d, 0);
    for (const auto& [no, ppi] : ppi_) {
      // Images at or below 450 ppi are left alone without being counted as skipped.
      if (ppi <= kKucultmeEsigi) continue;
      if (okunamayan_.contains(no) || refSayisi[no] > cizim_[no]) {
        ++k.atlanan[kKullanimOkunamadi];
        continue;
      }
      if (istek_yaz(no, ppi)) ++k.istenen;
    }
    return k;
  }

 private:
  const pdf::Sozluk* sozluk(const pdf::Deger* d) const {
    d = t_.coz(d);
    return d ? d->sozluk() : nullptr;
  }

  // Nodes are visited once each by object number, which stops cycles and repeated shared nodes; a
  // direct (unreferenced) node is ignored. A node with Kids is treated as interior; any other node
  // is treated as a page.
  void agac(const pdf::Deger* dugum, int derinlik) {
    auto ref = dugum ? dugum->ref() : std::nullopt;
    if (!ref || derinlik > kAgacDerinligi || !gezilen_.insert(ref->no).second) return;
    const pdf::Sozluk* s = sozluk(dugum);
    if (!s) return;
    if (const pdf::Deger* cocuklar = t_.coz(pdf::al(*s, "Kids")); cocuklar && cocuklar->dizi()) {
      for (const auto& c : *cocuklar->dizi()) agac(&c.deger, derinlik + 1);
      return;
    }
    const pdf::Deger* kaynaklar = pdf::al(*s, "Resources");
    const pdf::Deger* icerik = t_.coz(pdf::al(*s, "Contents"));
    std::vector<const pdf::Deger*> akislar;
    if (icerik && icerik->dizi()) {
      for (const auto& o : *icerik->dizi()) akislar.push_back(&o.deger);
    } else if (auto r = pdf::al(*s, "Contents")) {
      akislar.push_back(r);
    }
    std::string veri;
    for (const pdf::Deger* a : akislar) {
      auto c = coz_veri(a);
      // One undecodable stream marks the page's resources as uncertain and abandons the whole
      // page, so its images are later excluded.
      if (!c) {
        belirsiz_.insert(kaynaklar);
        return;
      }
      veri += *c;
      // The newline keeps the last token of one stream from running into the first token of the
      // next.
      veri += '\n';
    }
    auto islemler = islemlere(veri);
    if (!islemler) {
      belirsiz_.insert(kaynaklar);
      return;
    }
    // Tracing starts from the identity matrix, so ppi is measured against default user space at 72
    // units per inch.
    izle(*islemler, kaynaklar, pdf::Matris{}, 0);
  }

  // A stream's decoded data.
  std::optional<std::string> coz_veri(const pdf::Deger* d) {
    auto ref = d ? d->ref() : std::nullopt;
    return ref ? coz_veri(ref->no) : std::nullopt;
  }
  std::optional<std::string> coz_veri(std::uint32_t no) {
    const BellekNesnesi* n = t_.nesne(no);
    if (!n || !n->yer || !n->sozluk()) return std::nullopt;
    auto v = k_.akis_coz(*n->sozluk(), *n->yer);
    if (!v) return std::nullopt;
    return std::move(*v);
  }

  // Each form is parsed once per object number; a failed parse is cached too, as nullopt.
  const Islemler& form_islemleri(std::uint32_t no) {
    auto it = formlar_.find(no);
    if (it != formlar_.end()) return it->second;
    auto v = coz_veri(no);
    return formlar_.emplace(no, v ? islemlere(*v) : std::nullopt).first->second;
  }

  void izle(const std::vector<Islem>& islemler, const pdf::Deger* kaynaklar, pdf::Matris ctm, int derinlik) {
    std::vector<pdf::Matris> yigin;
    const pdf::Sozluk* ks = sozluk(kaynaklar);
    const pdf::Sozluk* xobjeler = ks ? sozluk(pdf::al(*ks, "XObject")) : nullptr;
    for (const Islem& i : islemler) {
      switch (i.tur) {
        case Islem::Tur::Kaydet: yigin.push_back(ctm); break;
        // An unbalanced Q is ignored instead of emptying the state.
        case Islem::Tur::GeriAl:
          if (!yigin.empty()) {
            ctm = yigin.back();
            yigin.pop_back();
          }
          break;
        case Islem::Tur::Donustur: ctm = i.m.sonra(ctm); break;
        case Islem::Tur::Ciz: {
          // A name missing from the XObject dictionary, or bound to a direct object, draws nothing
          // that can be traced.
          const pdf::Deger* x = xobjeler ? pdf::al(*xobjeler, i.ad) : nullptr;
          if (auto r = x ? x->ref() : std::nullopt) ciz(r->no, kaynaklar, ctm, derinlik);
          break;
        }
      }
    }
  }

  void ciz(std::uint32_t no, const pdf::Deger* kaynaklar, const pdf::Matris& ctm, int derinlik) {
    const BellekNesnesi* n = t_.nesne(no);
    if (!n || !n->sozluk()) return;
    const pdf::Sozluk& s = *n->sozluk();
    const pdf::Deger* alt = pdf::al(s, "Subtype");
    // Every image draw is counted, even a degenerate one, but only a draw with positive scale and
    // size records ppi. The lower axis wins and the lowest placement wins. Example: 3000 px across
    // drawn 360 units wide (5 in) gives 3000 / 5 = 600 ppi.
    if (pdf::ad_mi(alt, "Image")) {
      ++cizim_[no];
      const double x = std::hypot(ctm.a, ctm.b), y = std::hypot(ctm.c, ctm.d);
      const double w = olcu(s, "Width"), h = olcu(s, "Height");
      if (x <= 0 || y <= 0 || w <= 0 || h <= 0) return;
      const double ppi = std::min(w / (x / 72), h / (y / 72));
      auto [it, yeni] = ppi_.emplace(no, ppi);
      if (!yeni) it->second = std::min(it->second, ppi);
      return;
    }
    if (!pdf::ad_mi(alt, "Form")) return;
    const pdf::Deger* kendi = pdf::al(s, "Resources");
    // A form without its own Resources uses those of whatever drew it.
    const pdf::Deger* formKaynaklari = kendi ? kendi : kaynaklar;
    auto matris = form_matrisi(s);
    // Too deep nesting, a malformed Matrix or a form already on the current chain (drawing itself)
    // leaves its resources untraced.
    if (derinlik >= kFormDerinligi || !matris || std::count(zincir_.begin(), zincir_.end(), no)) {
      belirsiz_.insert(formKaynaklari);
      return;
    }
    const Islemler& islemler = form_islemleri(no);
    if (!islemler) {
      belirsiz_.insert(formKaynaklari);
      return;
    }
    zincir_.push_back(no);
    izle(*islemler, formKaynaklari, matris->sonra(ctm), derinlik + 1);
    zincir_.pop_back();
  }

  double olcu(const pdf::Sozluk& s, std::string_view anahtar) const {
    const pdf::Deger* d = t_.coz(pdf::al(s, anahtar));
    return d && d->sayi() ? *d->sayi() : 0;
  }

  // A missing Matrix means identity; a Matrix that is present but not six numbers gives nullopt.
  std::optional<pdf::Matris> form_matrisi(const pdf::Sozluk& s) const {
    const pdf::Deger* m = t_.coz(pdf::al(s, "Matrix"));
    if (!m) return pdf::Matris{};
    const pdf::Dizi* d = m->dizi();
    if (!d || d->size() != 6) return std::nullopt;
    double v[6];
    for (int i = 0; i < 6; ++i) {
      auto x = (*d)[static_cast<std::size_t>(i)].deger.sayi();
      if (!x) return std::nullopt;
      v[i] = *x;
    }
    return pdf::Matris{v[0], v[1], v[2], v[3], v[4], v[5]};
  }

  // Images under resources whose drawing was not followed, through their forms.
  void okunamayanlari_topla(const pdf::Deger* kaynaklar, int derinlik) {
    const pdf::Sozluk* ks = sozluk(kaynaklar);
    const pdf::Sozluk* xobjeler = ks ? sozluk(pdf::al(*ks, "XObject")) : nullptr;
    if (!xobjeler || derinlik > kFormDerinligi) return;
    for (const auto& o : *xobjeler) {
      auto r = o.deger.ref();
      const BellekNesnesi* n = r ? t_.nesne(r->no) : nullptr;
      // okunan_ is shared by every call, so each object is examined once even when it is reachable
      // from many uncertain resources.
      if (!n || !n->sozluk() || !okunan_.insert(r->no).second) continue;
      if (pdf::ad_mi(pdf::al(*n->sozluk(), "Subtype"), "Image")) okunamayan_.insert(r->no);
      if (const pdf::Deger* alt = pdf::al(*n->sozluk(), "Resources")) okunamayanlari_topla(alt, derinlik + 1);
    }
  }

  // Example: 3000 px at 600 ppi → round(3000 × 350 / 600) = 1750; the result never drops below 1.
  static std::uint64_t yeni_olcu(double olcu, double ppi) {
    return static_cast<std::uint64_t>(std::max(1.0, std::round(olcu * kHedefPpi / ppi)));
  }

  bool istek_yaz(std::uint32_t no, double ppi) {
    const pdf::Sozluk& s = *t_.nesne(no)->sozluk();
    const double w = olcu(s, "Width"), h = olcu(s, "Height");
    const std::uint64_t yw = yeni_olcu(w, ppi), yh = yeni_olcu(h, ppi);
    // No request is made unless at least one side actually gets smaller.
    if (double(yw) >= w && double(yh) >= h) return false;
    const pdf::Deger* renk = pdf::al(s, "ColorSpace");
    // The components are 0 when there is no ColorSpace or its count cannot be found.
    const int bilesen = renk ? pdf::bilesen_sayisi(*renk, t_.bulucu()).value_or(0) : 0;
    std::optional<std::uint32_t> maske;
    if (auto m = pdf::al(s, "SMask") ? pdf::al(s, "SMask")->ref() : std::nullopt; m && t_.nesne(m->no)) maske = m->no;
    t_.ekle(no, "KVKucult", common::ileti("[{} {} {}]", yw, yh, bilesen));
    if (maske) {
      const pdf::Sozluk& ms = *t_.nesne(*maske)->sozluk();
      const double mw = olcu(ms, "Width"), mh = olcu(ms, "Height");
      // A mask the same size as its image gets exactly the image's target; any other size is
      // scaled by the image's ppi. A mask is always requested with 1 component.
      const bool ayni = mw == w && mh == h;
      t_.ekle(*maske, "KVKucult",
              common::ileti("[{} {} 1]", ayni ? yw : yeni_olcu(mw, ppi), ayni ? yh : yeni_olcu(mh, ppi)));
    }
    return true;
  }

  NesneTablosu& t_;
  pdf::Kaynak& k_;
  std::set<std::uint32_t> gezilen_, okunan_, okunamayan_;
  std::set<const pdf::Deger*> belirsiz_;
  std::map<std::uint32_t, Islemler> formlar_;
  std::vector<std::uint32_t> zincir_;
  std::map<std::uint32_t, double> ppi_;
  std::map<std::uint32_t, std::uint64_t> cizim_;
};

}  // namespace

// The requests are written into t in place; the returned decision only counts them.
KucultmeKarari kucultme_istekleri(NesneTablosu& t, pdf::Kaynak& k) {
  Izleyici iz(t, k);
  iz.sayfalar();
  return iz.karar();
}

}  // namespace kolvex::compose
