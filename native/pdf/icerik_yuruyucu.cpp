/*
 * NesneDeposu loads each object once, caching it, and follows references. IcerikYuruyucu uses it
 * to find a page's resources and content, joins the content streams, and walks them with
 * islecleri_oku. Before each operator takes effect, the visitor gets the graphics state (q/Q
 * stack, cm, colour spaces, pattern names, text mode) and the marked-content groups. A Do naming a
 * form XObject recurses through form_yuru with the form's matrix, /OC groups and resources. yol_
 * holds the forms on the current path to stop cycles, and uzaylar_ caches colour-space lookups.
 */
#include "pdf/icerik_yuruyucu.h"

#include <algorithm>

#include "pdf/sinirlar.h"

namespace kolvex::pdf {

const Nesne* NesneDeposu::nesne(std::uint32_t no) {
  // try_emplace leaves a null entry on the first request, so an unreadable object stays cached as
  // null and is never read again.
  auto [yer, yeni] = nesneler_.try_emplace(no);
  if (yeni) {
    auto n = k_.nesne(no);
    if (n) yer->second = std::make_unique<const Nesne>(std::move(*n));
  }
  return yer->second.get();
}

Cozulen NesneDeposu::coz(const Deger& d, std::string_view metin) {
  Cozulen c{&d, metin, std::nullopt};
  // Follows at most kCozumDerinligi references. Each step switches metin to the object's raw text
  // and no to its number.
  for (int i = 0; i < sinir::kCozumDerinligi && c.deger; ++i) {
    auto r = c.deger->ref();
    // A direct value comes back as it is, with the caller's text.
    if (!r) return c;
    const Nesne* n = nesne(r->no);
    // An unreadable referenced object gives an empty result.
    if (!n) return {};
    c = Cozulen{&n->deger, n->ham, r->no};
  }
  // A value that is still a reference after the limit, such as a long chain or a cycle, gives
  // nothing.
  return c.deger && c.deger->ref() ? Cozulen{} : c;
}

Cozulen NesneDeposu::al(const Cozulen& s, std::string_view anahtar) {
  const Sozluk* sz = s.sozluk();
  const Deger* d = sz ? pdf::al(*sz, anahtar) : nullptr;
  if (!d) return {};
  Cozulen c = coz(*d, s.metin);
  if (c.deger == d) c.no = s.no;  // a direct value lives in its holder's object
  return c;
}

Cozulen NesneDeposu::metinden(std::string metin) {
  auto d = govde_ayristir(metin);
  if (!d) return {};
  // Each text and its value sit behind a unique_ptr, so their addresses survive growth of the
  // vector and the returned Cozulen stays valid.
  auto& p = metinler_.emplace_back(std::make_unique<std::pair<std::string, Deger>>(std::move(metin), std::move(*d)));
  return coz(p->second, p->first);
}

common::Sonuc<std::string, Hata> NesneDeposu::veri(const Nesne& n) {
  if (!n.akis || !n.sozluk()) return common::Basarisiz{Hata::bozuk("akış değil")};
  return k_.akis_coz(*n.sozluk(), *n.akis);
}

// Fields are cizgi, dolgu, kapat, yol. "s" closes and strokes, "b" closes, fills and strokes, and
// "n" ends a path without painting; any other name gives all false.
Boyama boyama(std::string_view s) {
  if (s == "S") return {true, false, false, true};
  if (s == "s") return {true, false, true, true};
  if (s == "f" || s == "F" || s == "f*") return {false, true, false, true};
  if (s == "B" || s == "B*") return {true, true, false, true};
  if (s == "b" || s == "b*") return {true, true, true, true};
  if (s == "n") return {false, false, false, true};
  return {};
}

std::optional<Matris> matris(const Dizi& s) {
  // Exactly six numbers are required. This serves both a /Matrix array and the operands of cm.
  if (s.size() != 6) return std::nullopt;
  double v[6];
  for (int i = 0; i < 6; ++i) {
    auto x = s[static_cast<std::size_t>(i)].deger.sayi();
    if (!x) return std::nullopt;
    v[i] = *x;
  }
  return Matris{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::pair<const Deger*, std::string_view> IcerikYuruyucu::kaynak_girdisi(const Cozulen& kaynaklar, std::string_view tur,
                                                                         std::string_view ad) {
  Cozulen kategori = depo_.al(kaynaklar, tur);
  // The entry is left unresolved so callers can still see its reference. The text returned is that
  // of the category dictionary holding it.
  const Deger* d = kategori.sozluk() ? pdf::al(*kategori.sozluk(), ad) : nullptr;
  return {d, kategori.metin};
}

Cozulen IcerikYuruyucu::kaynak(const Cozulen& kaynaklar, std::string_view tur, std::string_view ad) {
  return depo_.al(depo_.al(kaynaklar, tur), ad);
}

// A dictionary typed OCMD stands for its /OCGs: either a single group given by reference, or each
// referenced element of an array. Any other value counts as a group only when it is written as a
// reference.
std::vector<Ref> IcerikYuruyucu::oc_gruplari(const Deger& d, std::string_view metin) {
  std::vector<Ref> g;
  auto r = d.ref();
  Cozulen c = depo_.coz(d, metin);
  const Sozluk* s = c.sozluk();
  if (!s) return g;
  if (ad_mi(pdf::al(*s, "Type"), "OCMD")) {
    Cozulen ocg = depo_.al(c, "OCGs");
    if (!ocg.deger) return g;
    // The /OCGs entry as written supplies the reference. It is kept only when it resolves to a
    // dictionary, which is a single group rather than an array.
    if (auto t = pdf::al(*s, "OCGs")->ref(); t && ocg.sozluk()) g.push_back(*t);
    if (const Dizi* dz = ocg.deger->dizi())
      for (const Ogeli& o : *dz)
        if (auto t = o.deger.ref()) g.push_back(*t);
  } else if (r) {
    g.push_back(*r);
  }
  return g;
}

RenkUzayi IcerikYuruyucu::renk_uzayi_degeri(const Cozulen& c) {
  RenkUzayi u;
  if (!c.deger) return u;
  // For a name, Pattern gives Desen, device names and their abbreviations keep the default Aygit,
  // and any other name gives Diger.
  if (const std::string* ad = c.deger->ad()) {
    if (*ad == "Pattern")
      u.tur = RenkUzayi::Tur::Desen;
    else if (*ad != "DeviceGray" && *ad != "DeviceRGB" && *ad != "DeviceCMYK" && *ad != "G" && *ad != "RGB" &&
             *ad != "CMYK")
      u.tur = RenkUzayi::Tur::Diger;
    return u;
  }
  const Dizi* d = c.deger->dizi();
  const std::string* tur = d && !d->empty() ? (*d)[0].deger.ad() : nullptr;
  // Arrays default to Diger, for example [/ICCBased …] or [/Indexed …], unless they turn out to be
  // Separation, DeviceN or Pattern.
  u.tur = RenkUzayi::Tur::Diger;
  if (!tur || d->size() < 2) return u;
  // The second element is resolved: for Separation it must be the colourant name, for DeviceN an
  // array of names.
  Cozulen ikinci = depo_.coz((*d)[1].deger, c.metin);
  if (*tur == "Separation") {
    if (const std::string* ad = ikinci.deger ? ikinci.deger->ad() : nullptr) {
      u.tur = RenkUzayi::Tur::Separation;
      u.adlar.push_back(*ad);
    }
  } else if (*tur == "DeviceN") {
    const Dizi* adlar = ikinci.deger ? ikinci.deger->dizi() : nullptr;
    if (adlar) {
      u.tur = RenkUzayi::Tur::DeviceN;
      for (const Ogeli& o : *adlar)
        if (const std::string* ad = o.deger.ad()) u.adlar.push_back(*ad);
    }
  } else if (*tur == "Pattern") {
    u.tur = RenkUzayi::Tur::Desen;
  }
  return u;
}

RenkUzayi IcerikYuruyucu::renk_uzayi(const Cozulen& kaynaklar, const std::string& ad) {
  // Device names and Pattern are answered without a lookup. The cache key is the address of the
  // resources value, which the store keeps alive.
  if (ad == "DeviceGray" || ad == "DeviceRGB" || ad == "DeviceCMYK") return {};
  if (ad == "Pattern") return {RenkUzayi::Tur::Desen, {}};
  auto anahtar = std::make_pair(static_cast<const void*>(kaynaklar.deger), ad);
  if (auto i = uzaylar_.find(anahtar); i != uzaylar_.end()) return i->second;
  Cozulen c = kaynak(kaynaklar, "ColorSpace", ad);
  // A name missing from the resources counts as Diger.
  RenkUzayi u = c.deger ? renk_uzayi_degeri(c) : RenkUzayi{RenkUzayi::Tur::Diger, {}};
  uzaylar_.emplace(std::move(anahtar), u);
  return u;
}

Cozulen IcerikYuruyucu::sayfa_kaynaklari(const Sayfa& s) {
  const Nesne* n = s.icerde ? s.icerde.get() : depo_.nesne(s.ref.no);
  if (!n) return {};
  Cozulen sayfa{&n->deger, n->ham, n->no};
  // The page's own /Resources come first; otherwise the inherited text is parsed once through
  // metinden.
  if (Cozulen k = depo_.al(sayfa, "Resources"); k.deger) return k;
  for (const MetinOge& m : s.miras)
    if (m.anahtar == "Resources") return depo_.metinden(m.metin);
  return {};
}

std::optional<std::string> IcerikYuruyucu::sayfa_icerigi(const Sayfa& s) {
  const Nesne* n = s.icerde ? s.icerde.get() : depo_.nesne(s.ref.no);
  if (!n) return std::nullopt;
  Cozulen icerik = depo_.al(Cozulen{&n->deger, n->ham, n->no}, "Contents");
  // A page without /Contents gives empty text, which walks as no operators.
  if (!icerik.deger) return std::string();
  std::vector<const Deger*> akislar;
  if (const Dizi* d = icerik.deger->dizi()) {
    for (const Ogeli& o : *d) akislar.push_back(&o.deger);
  } else {
    // A single stream is taken as written, because the resolved value has lost the reference
    // needed below.
    akislar.push_back(pdf::al(*n->sozluk(), "Contents"));
  }
  std::string metin;
  for (const Deger* d : akislar) {
    auto r = d->ref();
    const Nesne* a = r ? depo_.nesne(r->no) : nullptr;
    // Any element that is not a reference to a readable object fails the whole content.
    if (!a) return std::nullopt;
    auto v = depo_.veri(*a);
    if (!v) return std::nullopt;
    metin += *v;
    metin += '\n';  // streams of a page may split between tokens, never within one
  }
  return metin;
}

void IcerikYuruyucu::sayfa_yuru(const Sayfa& s, Ziyaretci& z) {
  // A page has no stream of its own and starts at depth 0.
  AkisBaglami b{sayfa_kaynaklari(s), std::nullopt, 0};
  auto metin = sayfa_icerigi(s);
  if (!metin) {
    // No reference is passed, because a page's joined content has none.
    z.okunamadi(std::nullopt);
    return;
  }
  akis_yuru(*metin, b, {}, {}, z);
}

void IcerikYuruyucu::form_yuru(const Cozulen& form, Ref no, const AkisBaglami& ust, GrafikDurumu d,
                               std::vector<std::vector<Ref>> katmanlar, Ziyaretci& z) {
  // Stops silently at the depth limit or when the form is already on the path, for example a form
  // that draws itself.
  if (ust.derinlik >= sinir::kFormDerinligi || std::ranges::count(yol_, no.no) > 0) return;
  const Nesne* n = depo_.nesne(no.no);
  // A missing object is handled like a stream that cannot be decoded.
  auto veri = n ? depo_.veri(*n) : common::Sonuc<std::string, Hata>(common::Basarisiz{Hata::bozuk("")});
  if (!veri) {
    z.okunamadi(no);
    return;
  }
  if (Cozulen m = depo_.al(form, "Matrix"); m.deger && m.deger->dizi())
    if (auto mt = matris(*m.deger->dizi())) d.ctm = mt->sonra(d.ctm);
  // form.sozluk() is non-null here, because the Do branch checked it before calling.
  if (const Deger* oc = pdf::al(*form.sozluk(), "OC")) katmanlar.push_back(oc_gruplari(*oc, form.metin));
  Cozulen kaynaklar = depo_.al(form, "Resources");
  // A form without its own /Resources uses its parent's.
  AkisBaglami b{kaynaklar.deger ? kaynaklar : ust.kaynaklar, no, ust.derinlik + 1};
  // Pushed before the walk and popped after it, so only forms on the current path count for
  // cycles.
  yol_.push_back(no.no);
  akis_yuru(*veri, b, std::move(d), std::move(katmanlar), z);
  yol_.pop_back();
}

void IcerikYuruyucu::akis_yuru(std::string_view metin, const AkisBaglami& b, GrafikDurumu d,
                               std::vector<std::vector<Ref>> katmanlar, Ziyaretci& z) {
  std::vector<GrafikDurumu> yigin;
  // Groups inherited from enclosing forms. EMC never pops below this mark, so an unbalanced EMC
  // inside a form cannot close its caller's marked content.
  const std::size_t tabanKatman = katmanlar.size();
  auto ilk_ad = [](const Islec& is) -> const std::string* {
    return is.islenenler.empty() ? nullptr : is.islenenler.front().deger.ad();
  };
  auto son_ad = [](const Islec& is) -> const std::string* {
    return is.islenenler.empty() ? nullptr : is.islenenler.back().deger.ad();
  };
  auto okuma = islecleri_oku(metin, [&](const Islec& is) {
    // The visitor sees the state before the operator changes it; Dur stops reading the stream.
    if (z.islec(is, d, katmanlar, b) == Devam::Dur) return Devam::Dur;
    const std::string_view a = is.ad;
    if (a == "q") {
      yigin.push_back(d);
    } else if (a == "Q") {
      // An unmatched Q is ignored and the state is left as it is.
      if (!yigin.empty()) {
        d = std::move(yigin.back());
        yigin.pop_back();
      }
    } else if (a == "cm") {
      if (auto m = matris(is.islenenler)) d.ctm = m->sonra(d.ctm);
    } else if (a == "CS" || a == "cs") {
      if (const std::string* ad = ilk_ad(is)) {
        (a == "CS" ? d.cizgi : d.dolgu) = renk_uzayi(b.kaynaklar, *ad);
        (a == "CS" ? d.cizgi_deseni : d.dolgu_deseni).clear();
      }
    } else if (a == "SCN" || a == "scn") {
      // The last operand names the pattern: "0.5 /P1 scn" sets dolgu_deseni to P1.
      if (const std::string* ad = son_ad(is)) (a == "SCN" ? d.cizgi_deseni : d.dolgu_deseni) = *ad;
    } else if (a == "G" || a == "RG" || a == "K") {
      // Gray, RGB and CMYK operators imply a device space, which is the default RenkUzayi.
      d.cizgi = {};
      d.cizgi_deseni.clear();
    } else if (a == "g" || a == "rg" || a == "k") {
      d.dolgu = {};
      d.dolgu_deseni.clear();
    } else if (a == "Tr") {
      // A mode that is not an integer becomes 0.
      if (!is.islenenler.empty()) d.metin_kipi = static_cast<int>(is.islenenler[0].deger.tam().value_or(0));
    } else if (a == "BDC" || a == "BMC") {
      std::vector<Ref> g;
      const std::string* etiket = ilk_ad(is);
      // Every BMC and BDC pushes an entry, even an empty one, so each EMC pops its own. Only "/OC
      // /name BDC" yields groups, found through /Properties.
      if (a == "BDC" && etiket && *etiket == "OC" && is.islenenler.size() == 2) {
        const Deger& p = is.islenenler[1].deger;
        if (const std::string* ad = p.ad()) {
          auto [ham, hamMetin] = kaynak_girdisi(b.kaynaklar, "Properties", *ad);
          if (ham) g = oc_gruplari(*ham, hamMetin);
        }
      }
      katmanlar.push_back(std::move(g));
    } else if (a == "EMC") {
      if (katmanlar.size() > tabanKatman) katmanlar.pop_back();
    } else if (a == "Do") {
      const std::string* ad = ilk_ad(is);
      auto [ref, refMetin] =
          ad ? kaynak_girdisi(b.kaynaklar, "XObject", *ad) : std::pair<const Deger*, std::string_view>{};
      Cozulen x = ref ? depo_.coz(*ref, refMetin) : Cozulen{};
      const Sozluk* xs = x.sozluk();
      // Walks in only when the entry is a reference (needed for the cycle check), the subtype is
      // Form, and the visitor agrees.
      if (xs && ref->ref() && ad_mi(pdf::al(*xs, "Subtype"), "Form") && z.forma_gir(*ref->ref(), d, b))
        form_yuru(x, *ref->ref(), b, d, katmanlar, z);
    }
    return Devam::Evet;
  });
  // After a parse fault, the operators before it have already been handed over. The visitor is
  // told the stream's reference, which is none for a page.
  if (!okuma) z.okunamadi(b.akis);
}

}  // namespace kolvex::pdf
