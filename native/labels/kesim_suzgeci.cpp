/*
 * Sorts every painting operator of a PDF's content into cut content (painted in a selected spot
 * colour, or inside a selected optional-content layer) and other content, then measures the cut
 * paths, keeps only the cut content, or removes it, depending on `SuzgecKipi`. `Suzgec` holds the
 * state shared by one run: the object store, the content walker, the selection sets, the counters,
 * the next free object number and the caches. For each stream an `AkisZiyaretcisi` rebuilds the
 * text operator by operator. For forms and tiling patterns it calls back into `Suzgec::alt_akis`,
 * which filters their streams recursively through `suz` and stores each changed one as a new
 * object. `filterCutContent` drives this page by page and hands all new and replaced objects to
 * `degistirerek_yaz` in one write.
 */
#include "labels/kesim_suzgeci.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "common/ileti.h"
#include "labels/kesim_adlari.h"
#include "pdf/ayr.h"
#include "pdf/belge.h"
#include "pdf/degistirerek_yaz.h"
#include "pdf/icerik_yuruyucu.h"
#include "pdf/sinirlar.h"

namespace kolvex::labels {

namespace {

using Katmanlar = std::vector<std::vector<pdf::Ref>>;

// The four text-showing operators; each paints glyphs with the current text render mode, which
// `metin` inspects.
bool metin_islemi(std::string_view a) { return a == "Tj" || a == "TJ" || a == "'" || a == "\""; }
// Path-construction operators: they are buffered until a painting operator decides whether the
// path is written.
bool yol_islemi(std::string_view a) {
  return a == "m" || a == "l" || a == "c" || a == "v" || a == "y" || a == "re" || a == "h";
}

// A filtered stream: its new text, whether anything changed, whether anything painted is left,
// and the resources the new text adds (name → value text).
struct AkisSonucu {
  std::string metin;
  bool degisti = false;
  // Starts true and is cleared only when a painting operator other than "n", or a kept text, image
  // or form, is written out.
  bool bos = true;
  // Each entry is a new resource name such as "KVKesim1" with a value text like "12 0 R".
  std::vector<std::pair<std::string, std::string>> xobject, desen;
};

class Suzgec {
 public:
  // `ilkNo` is the first object number handed out by `ayir`; each call returns it and moves on by
  // one.
  Suzgec(pdf::Kaynak& k, const KesimSecimi& s, SuzgecKipi kip, std::uint32_t ilkNo)
      : depo_(k),
        y_(depo_),
        spot_(s.spot.begin(), s.spot.end()),
        katman_(s.katman.begin(), s.katman.end()),
        kip_(kip),
        sonrakiNo_(ilkNo) {}

  pdf::IcerikYuruyucu& yuruyucu() { return y_; }
  std::vector<std::pair<std::uint32_t, std::string>>& yeni_nesneler() { return yeni_; }
  std::uint32_t ayir() { return sonrakiNo_++; }
  // Running totals over every stream filtered so far; callers compare them before and after a page
  // to see what that page added.
  int kesim = 0, diger = 0, okunamayan = 0;
  std::vector<OlculenYol> yollar;

  // The spot name that makes this colour space cut, when it does.
  std::optional<std::string> spot_kesim(const pdf::RenkUzayi& u) const {
    // A Separation space is cut when its one colorant is selected. A DeviceN space is cut only
    // when every colorant other than "None" is selected, and the first such colorant names it. For
    // example, [Cut None] with "Cut" selected gives "Cut", [Cut Cyan] gives none, and all-"None"
    // gives none.
    if (u.tur == pdf::RenkUzayi::Tur::Separation && spot_.contains(u.adlar[0])) return u.adlar[0];
    if (u.tur != pdf::RenkUzayi::Tur::DeviceN) return std::nullopt;
    std::optional<std::string> ilk;
    for (const std::string& a : u.adlar) {
      if (a == "None") continue;
      if (!spot_.contains(a)) return std::nullopt;
      if (!ilk) ilk = a;
    }
    return ilk;
  }
  // The selected layer around the content, when there is one.
  std::optional<std::string> katman_kesim(const Katmanlar& k) {
    // `k` lists the optional-content groups at each nesting level; each group's name is looked up
    // once per object number and cached, and the first selected name met wins.
    for (const auto& seviye : k)
      for (pdf::Ref r : seviye) {
        auto [yer, yeni] = grupAdlari_.try_emplace(r.no);
        if (yeni) yer->second = grup_adi(depo_, r.no);
        if (katman_.contains(yer->second)) return yer->second;
      }
    return std::nullopt;
  }

  AkisSonucu suz(std::string_view metin, const pdf::AkisBaglami& b, pdf::GrafikDurumu d, Katmanlar k);
  // The appearance streams of a page's annotations filtered like forms; a changed one is written
  // again under its own number, so that the annotations stay as they are.
  void gorunumleri_suz(const pdf::Cozulen& sayfa, const pdf::Cozulen& kaynaklar);
  std::vector<pdf::YeniNesne>& yerine_yazilanlar() { return yerine_; }
  // A form or tiling pattern filtered under the state it is used in; its new object, or none
  // when it stays as it is; `bos` when nothing is left of it.
  std::optional<std::uint32_t> alt_akis(pdf::Ref no, const pdf::AkisBaglami& ust, const pdf::GrafikDurumu& d,
                                        const Katmanlar& k, bool& bos);

 private:
  pdf::NesneDeposu depo_;
  pdf::IcerikYuruyucu y_;
  std::set<std::string> spot_, katman_;
  SuzgecKipi kip_;
  std::uint32_t sonrakiNo_;
  std::unordered_map<std::uint32_t, std::string> grupAdlari_;
  std::vector<std::pair<std::uint32_t, std::string>> yeni_;
  std::vector<pdf::YeniNesne> yerine_;
  // Keeps each annotation appearance from being filtered and rewritten twice when several
  // annotations or states share it.
  std::set<std::uint32_t> gorunumler_;  // appearance streams already filtered
  struct Onbellekte {
    std::optional<std::uint32_t> no;
    bool bos;
  };
  // Keyed by form number, both colour spaces and the enclosing cut layer (see `alt_akis`).
  std::map<std::string, Onbellekte> altlar_;
};

// Builds a cache key from the space type's integer followed by "/name" for each colorant, so two
// spaces compare equal only when type and names match.
std::string uzay_anahtari(const pdf::RenkUzayi& u) {
  std::string s = std::to_string(static_cast<int>(u.tur));
  for (const std::string& a : u.adlar) s += "/" + a;
  return s;
}

// One stream's visitor: rebuilds its text operator by operator.
class AkisZiyaretcisi final : public pdf::IcerikYuruyucu::Ziyaretci {
 public:
  // `derinlik` is the nesting depth of the stream this visitor rebuilds; only operators at that
  // depth are copied.
  AkisZiyaretcisi(Suzgec& s, std::string_view metin, int derinlik, SuzgecKipi kip)
      : s_(s), metin_(metin), derinlik_(derinlik), kip_(kip) {}
  AkisSonucu sonuc;
  bool okunamadi_ = false;

  // One unreadable part marks the whole stream; `suz` then discards the rebuilt text.
  void okunamadi(std::optional<pdf::Ref>) override { okunamadi_ = true; }
  // The walker descends into forms only when measuring; otherwise `nesne` filters a form through
  // `alt_akis` and rewrites its `Do`.
  bool forma_gir(pdf::Ref, const pdf::GrafikDurumu&, const pdf::AkisBaglami&) override {
    return kip_ == SuzgecKipi::olc;
  }

  pdf::Devam islec(const pdf::Islec& is, const pdf::GrafikDurumu& d, const Katmanlar& k,
                   const pdf::AkisBaglami& b) override {
    const std::string_view a = is.ad;
    // Measuring walks into forms, whose operators come from their own streams: only this
    // stream's operators have text here (nothing is written while measuring).
    const std::string_view yazi = b.derinlik == derinlik_ ? metin_.substr(is.bas, is.son - is.bas) : std::string_view();
    // The path text is held in `yol_` rather than written, since the following paint may drop it.
    if (yol_islemi(a)) {
      yol_ += yazi;
      yol_ += '\n';
      if (kip_ == SuzgecKipi::olc) olc_yol(is, d);
      return pdf::Devam::Evet;
    }
    if (a == "W" || a == "W*") {
      yol_ += yazi;
      yol_ += '\n';
      // Remembered so that a path whose paint is dropped still writes its clip (see `boya`).
      kirpma_ = true;
      return pdf::Devam::Evet;
    }
    if (pdf::Boyama bo = pdf::boyama(a); bo.yol) {
      boya(a, bo, d, k);
      return pdf::Devam::Evet;
    }
    if (metin_islemi(a)) {
      metin(yazi, d, k);
      return pdf::Devam::Evet;
    }
    if (a == "BI" || a == "Do" || a == "sh") {
      nesne(is, yazi, d, k, b);
      return pdf::Devam::Evet;
    }
    // A colour-setting operator whose last operand is a name selects a pattern; only then does
    // `desen` look for a tiling pattern.
    if ((a == "scn" || a == "SCN") && kip_ != SuzgecKipi::olc && !is.islenenler.empty() &&
        is.islenenler.back().deger.ad()) {
      desen(is, yazi, d, k, b);
      return pdf::Devam::Evet;
    }
    // Everything else (state, text positioning, marked content, other colour setting) is copied
    // unchanged.
    yaz(yazi);
    return pdf::Devam::Evet;
  }

 private:
  void yaz(std::string_view t) {
    sonuc.metin += t;
    sonuc.metin += '\n';
  }
  void degisti() { sonuc.degisti = true; }
  // The cut name this paint carries, if any: a selected layer around it or a selected spot.
  std::optional<std::string> kesim_adi(const pdf::RenkUzayi* u, const Katmanlar& k) {
    if (auto l = s_.katman_kesim(k)) return l;
    return u ? s_.spot_kesim(*u) : std::nullopt;
  }

  // Puts the current path into page space through the CTM; a missing or non-numeric operand counts
  // as 0, and a point whose operands run past the end is (0,0).
  void olc_yol(const pdf::Islec& is, const pdf::GrafikDurumu& d) {
    std::vector<double> v;
    for (const pdf::Ogeli& o : is.islenenler) v.push_back(o.deger.sayi().value_or(0));
    auto nokta = [&](std::size_t i, double* h) {
      double x = i + 1 < v.size() ? v[i] : 0, y = i + 1 < v.size() ? v[i + 1] : 0;
      d.ctm.uygula(x, y);
      h[0] = x;
      h[1] = y;
    };
    using T = YolParcasi::Tur;
    auto ekle = [&](T t) -> YolParcasi& { return parcalar_.emplace_back(YolParcasi{t, {}}); };
    const std::string_view a = is.ad;
    if (a == "m" || a == "l") {
      YolParcasi& p = ekle(a == "m" ? T::Git : T::Cizgi);
      nokta(0, p.p);
      simdiki_[0] = p.p[0], simdiki_[1] = p.p[1];
      if (a == "m") bas_[0] = p.p[0], bas_[1] = p.p[1];
    } else if (a == "c" || a == "v" || a == "y") {
      YolParcasi& p = ekle(T::Egri);
      if (a == "c") {
        nokta(0, p.p), nokta(2, p.p + 2), nokta(4, p.p + 4);
      } else if (a == "v") {
        p.p[0] = simdiki_[0], p.p[1] = simdiki_[1];
        nokta(0, p.p + 2), nokta(2, p.p + 4);
      } else {
        nokta(0, p.p), nokta(2, p.p + 4);
        p.p[2] = p.p[4], p.p[3] = p.p[5];
      }
      simdiki_[0] = p.p[4], simdiki_[1] = p.p[5];
    } else if (a == "re" && v.size() == 4) {
      const double x = v[0], y = v[1], w = v[2], h = v[3];
      const double k[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
      for (int i = 0; i < 4; ++i) {
        YolParcasi& p = ekle(i == 0 ? T::Git : T::Cizgi);
        p.p[0] = k[i][0], p.p[1] = k[i][1];
        d.ctm.uygula(p.p[0], p.p[1]);
      }
      ekle(T::Kapat);
      simdiki_[0] = parcalar_[parcalar_.size() - 5].p[0], simdiki_[1] = parcalar_[parcalar_.size() - 5].p[1];
      bas_[0] = simdiki_[0], bas_[1] = simdiki_[1];
    } else if (a == "h") {
      ekle(T::Kapat);
      simdiki_[0] = bas_[0], simdiki_[1] = bas_[1];
    }
  }

  void boya(std::string_view a, const pdf::Boyama& bo, const pdf::GrafikDurumu& d, const Katmanlar& k) {
    const auto cizgiAdi = bo.cizgi ? kesim_adi(&d.cizgi, k) : std::nullopt;
    const auto dolguAdi = bo.dolgu ? kesim_adi(&d.dolgu, k) : std::nullopt;
    const bool cizgiKesim = cizgiAdi.has_value(), dolguKesim = dolguAdi.has_value();
    const bool kesimVar = cizgiKesim || dolguKesim;
    // A paint that both strokes and fills can count once as cut and once as other, when only one
    // of its colours is selected.
    const bool digerVar = (bo.cizgi && !cizgiKesim) || (bo.dolgu && !dolguKesim);
    // "n" paints nothing and is counted neither way.
    if (bo.cizgi || bo.dolgu) {
      s_.kesim += kesimVar;
      s_.diger += digerVar;
    }
    // Each paint consumes the buffered path and clip flag, whatever the mode, so the next path
    // starts empty.
    std::string yol = std::move(yol_);
    yol_.clear();
    const bool kirpma = kirpma_;
    kirpma_ = false;
    if (kip_ == SuzgecKipi::olc) {
      // The whole buffered path is stored under the stroke's cut name when the stroke is cut, else
      // under the fill's. Its box covers every point, curve controls included, so it can be larger
      // than the drawn curve.
      if (kesimVar) {
        if (bo.kapat) parcalar_.push_back({YolParcasi::Tur::Kapat, {}});
        OlculenYol o{std::move(parcalar_), {}, cizgiKesim ? *cizgiAdi : *dolguAdi};
        bool ilk = true;
        for (const YolParcasi& p : o.parcalar) {
          const int n = p.tur == YolParcasi::Tur::Egri ? 3 : p.tur == YolParcasi::Tur::Kapat ? 0 : 1;
          for (int i = 0; i < n; ++i) {
            const double x = p.p[2 * i], y = p.p[2 * i + 1];
            o.kutu = ilk ? pdf::Dikdortgen{x, y, x, y}
                         : pdf::Dikdortgen{std::min(o.kutu.x0, x), std::min(o.kutu.y0, y), std::max(o.kutu.x1, x),
                                           std::max(o.kutu.y1, y)};
            ilk = false;
          }
        }
        s_.yollar.push_back(std::move(o));
      }
      parcalar_.clear();
      return;
    }
    // Removing keeps the parts that are not cut, and keeping alone keeps the cut parts: a part
    // stays when its being cut equals `tut`.
    const bool tut = kip_ == SuzgecKipi::yalniz;
    const bool cizgiKalir = bo.cizgi && (cizgiKesim == tut);
    const bool dolguKalir = bo.dolgu && (dolguKesim == tut);
    const bool eoDolgu = a.ends_with('*');
    std::string_view yeni;
    // When both parts stay, the operator is unchanged. For example, "B" with only the stroke cut
    // becomes "f" when removing and "S" when keeping alone, and "b" becomes "s" when only its
    // stroke stays. When neither part stays, `yeni` remains empty.
    if (!bo.cizgi && !bo.dolgu)
      yeni = a;  // "n"
    else if (cizgiKalir && dolguKalir)
      yeni = a;
    else if (cizgiKalir)
      yeni = bo.kapat ? "s" : "S";
    else if (dolguKalir)
      yeni = eoDolgu ? "f*" : "f";
    if (yeni != a) degisti();
    if (!yeni.empty()) {
      if (yeni != "n") sonuc.bos = false;
      // A closing fill operator ("b", "b*") reduced to a plain fill keeps its close as an explicit
      // "h" before the path's paint.
      if (bo.kapat && bo.dolgu && yeni != a && (yeni == "f" || yeni == "f*")) yol += "h\n";
      sonuc.metin += yol;
      yaz(yeni);
    } else if (kirpma) {
      sonuc.metin += yol;
      yaz("n");
    }
  }

  void metin(std::string_view yazi, const pdf::GrafikDurumu& d, const Katmanlar& k) {
    const int kip = d.metin_kipi;
    // Modes 3 and 7 are not counted and are never rewritten.
    if (kip == 3 || kip == 7) {  // paints nothing
      if (kip_ != SuzgecKipi::olc) yaz(yazi);
      return;
    }
    // Modes 0–2 fill, stroke, or do both; modes 4–6 are the same with clipping added.
    const bool dolgu = kip == 0 || kip == 2 || kip == 4 || kip == 6;
    const bool cizgi = kip == 1 || kip == 2 || kip == 5 || kip == 6;
    const bool kesimVar = s_.katman_kesim(k) || (dolgu && s_.spot_kesim(d.dolgu)) || (cizgi && s_.spot_kesim(d.cizgi));
    s_.kesim += kesimVar;
    s_.diger += !kesimVar;
    if (kip_ == SuzgecKipi::olc) return;
    if (kesimVar == (kip_ == SuzgecKipi::yalniz)) {
      yaz(yazi);
      sonuc.bos = false;
      return;
    }
    // Drawn invisibly, so that the text position moves on as before.
    degisti();
    // Mode 7 replaces a clipping mode so the clip is still added; then the original mode is
    // restored. For example, mode 6 gives "7 Tr", the text, then "6 Tr".
    yaz(kip >= 4 ? "7 Tr" : "3 Tr");
    yaz(yazi);
    yaz(common::ileti("{} Tr", kip));
  }

  // An image, a shading or a form.
  void nesne(const pdf::Islec& is, std::string_view yazi, const pdf::GrafikDurumu& d, const Katmanlar& k,
             const pdf::AkisBaglami& b) {
    pdf::IcerikYuruyucu& y = s_.yuruyucu();
    const std::string* ad = is.islenenler.empty() ? nullptr : is.islenenler.front().deger.ad();
    std::optional<std::string> kesimAdi = s_.katman_kesim(k);
    if (is.ad == "BI") {
      const pdf::Deger* im = pdf::al(is.resim, "IM");
      const pdf::Deger* cs = pdf::al(is.resim, "CS");
      // An inline image mask paints in the fill colour; otherwise a named colour space is looked
      // up in the resources.
      if (!kesimAdi && im && im->mantik().value_or(false)) kesimAdi = s_.spot_kesim(d.dolgu);
      if (!kesimAdi && cs && cs->ad()) kesimAdi = s_.spot_kesim(y.renk_uzayi(b.kaynaklar, *cs->ad()));
    } else if (ad) {
      const bool golge = is.ad == "sh";
      auto [ref, refMetin] = y.kaynak_girdisi(b.kaynaklar, golge ? "Shading" : "XObject", *ad);
      pdf::Cozulen x = ref ? y.depo().coz(*ref, refMetin) : pdf::Cozulen{};
      const pdf::Sozluk* xs = x.sozluk();
      const bool form = xs && pdf::ad_mi(pdf::al(*xs, "Subtype"), "Form");
      // No count here: the walker enters the form and counts what it paints.
      if (form && kip_ == SuzgecKipi::olc) return;  // the walker measures inside it
      if (form && !kesimAdi) {
        if (const pdf::Deger* oc = pdf::al(*xs, "OC")) {
          // The form's own /OC becomes one more level inside the enclosing layers.
          Katmanlar ic = k;
          ic.push_back(y.oc_gruplari(*oc, x.metin));
          kesimAdi = s_.katman_kesim(ic);
        }
      }
      // A form that is not a cut layer is filtered itself: if nothing is left its `Do` is dropped,
      // if it is unchanged the original `Do` is written, and otherwise a new resource name points
      // at the rewritten copy.
      if (form && !kesimAdi) {
        bool bos = true;
        auto yeni = ref->ref() ? s_.alt_akis(*ref->ref(), b, d, k, bos) : std::nullopt;
        if (bos) {
          degisti();
          return;
        }
        sonuc.bos = false;
        if (!yeni) {
          yaz(yazi);
          return;
        }
        degisti();
        // The number counts the names this stream has added to both lists, so XObject and Pattern
        // names never repeat within a stream: "KVKesim1", "KVKesim2", and so on.
        const std::string yeniAd = common::ileti("KVKesim{}", sonuc.xobject.size() + sonuc.desen.size() + 1);
        sonuc.xobject.emplace_back(yeniAd, common::ileti("{} 0 R", *yeni));
        yaz(common::ileti("/{} Do", yeniAd));
        return;
      }
      // An image, a shading, or a form in a selected layer reaches here and is treated whole: a
      // mask image takes the fill colour, and anything else takes its own ColorSpace.
      if (!kesimAdi && xs) {
        const pdf::Deger* mask = pdf::al(*xs, "ImageMask");
        if (mask && mask->mantik().value_or(false))
          kesimAdi = s_.spot_kesim(d.dolgu);
        else if (pdf::Cozulen cs = y.depo().al(x, "ColorSpace"); cs.deger)
          kesimAdi = s_.spot_kesim(y.renk_uzayi_degeri(cs));
      }
    }
    s_.kesim += kesimAdi.has_value();
    s_.diger += !kesimAdi;
    if (kip_ == SuzgecKipi::olc) return;
    // Kept whole or dropped whole, the same way as a paint in `boya`.
    if (kesimAdi.has_value() == (kip_ == SuzgecKipi::yalniz)) {
      sonuc.bos = false;
      yaz(yazi);
    } else {
      degisti();
    }
  }

  // Painting with a tiling pattern: the pattern's own content is filtered like a form's.
  void desen(const pdf::Islec& is, std::string_view yazi, const pdf::GrafikDurumu& d, const Katmanlar& k,
             const pdf::AkisBaglami& b) {
    pdf::IcerikYuruyucu& y = s_.yuruyucu();
    const std::string& ad = *is.islenenler.back().deger.ad();
    auto [ref, refMetin] = y.kaynak_girdisi(b.kaynaklar, "Pattern", ad);
    pdf::Cozulen p = ref ? y.depo().coz(*ref, refMetin) : pdf::Cozulen{};
    // Only a tiling pattern (PatternType 1) given by reference is filtered; anything else keeps
    // its operator as written.
    if (!p.sozluk() || !ref->ref() || pdf::sayi(*p.sozluk(), "PatternType", 0) != 1) {
      yaz(yazi);
      return;
    }
    // The pattern's content runs in a fresh graphics state that carries over only the CTM.
    pdf::GrafikDurumu ic;
    ic.ctm = d.ctm;
    bool bos = true;
    auto yeni = s_.alt_akis(*ref->ref(), b, ic, k, bos);
    // When `alt_akis` gives no new object, the operator is written unchanged.
    if (!yeni) {
      yaz(yazi);
      return;
    }
    degisti();
    const std::string yeniAd = common::ileti("KVKesim{}", sonuc.xobject.size() + sonuc.desen.size() + 1);
    sonuc.desen.emplace_back(yeniAd, common::ileti("{} 0 R", *yeni));
    // The text before the last operand, such as an uncoloured pattern's colour components, is
    // kept, and only the pattern name is replaced.
    std::string t(yazi.substr(0, is.islenenler.back().bas - is.bas));
    yaz(t + "/" + yeniAd + " " + std::string(is.ad));
  }

  Suzgec& s_;
  std::string_view metin_;
  int derinlik_;
  SuzgecKipi kip_;
  std::string yol_;
  bool kirpma_ = false;
  std::vector<YolParcasi> parcalar_;
  double simdiki_[2] = {0, 0}, bas_[2] = {0, 0};
};

AkisSonucu Suzgec::suz(std::string_view metin, const pdf::AkisBaglami& b, pdf::GrafikDurumu d, Katmanlar k) {
  // The walker drives the visitor over `metin`; forms are entered only when measuring.
  AkisZiyaretcisi z(*this, metin, b.derinlik, kip_);
  y_.akis_yuru(metin, b, std::move(d), std::move(k), z);
  if (z.okunamadi_) {
    // An unreadable stream keeps its cut content when it is removed; alone, nothing of it is kept.
    ++okunamayan;
    const bool yalniz = kip_ == SuzgecKipi::yalniz;
    z.sonuc = AkisSonucu{};
    // In keep-alone mode the stream becomes empty and changed, so it is written with no content.
    // When removing it counts as unchanged and non-empty, so the original stays.
    z.sonuc.degisti = z.sonuc.bos = yalniz;
  }
  return std::move(z.sonuc);
}

// The dictionary `s` (its entries' text from `metin`) written again without the keys in
// `atilan`, with `ekler` appended.
std::string sozluk_metni(const pdf::Cozulen& s, std::initializer_list<std::string_view> atilan,
                         std::string_view ekler) {
  // Each kept entry is copied as its original text; callers pass "" for a key slot they do not
  // need dropped.
  std::string t = "<<";
  if (const pdf::Sozluk* sz = s.sozluk())
    for (const pdf::Oge& o : *sz)
      if (std::ranges::find(atilan, o.anahtar) == atilan.end()) {
        t += ' ';
        t += pdf::oge_metni(s.metin, o);
      }
  t += ' ';
  t += ekler;
  t += ">>";
  return t;
}

// Resources with the new forms and patterns of a filtered stream added.
std::string kaynak_metni(pdf::NesneDeposu& depo, const pdf::Cozulen& kaynaklar, const AkisSonucu& a) {
  // The category's existing dictionary, if any, is copied with the new entries appended. For
  // example: "/XObject << /Im0 5 0 R /KVKesim1 12 0 R >> ".
  auto kategori = [&](std::string_view tur, const std::vector<std::pair<std::string, std::string>>& ekler) {
    std::string e;
    for (const auto& [ad, deger] : ekler) e += common::ileti("/{} {} ", ad, deger);
    return common::ileti("/{} {} ", tur, sozluk_metni(depo.al(kaynaklar, tur), {}, e));
  };
  std::string ek;
  if (!a.xobject.empty()) ek += kategori("XObject", a.xobject);
  if (!a.desen.empty()) ek += kategori("Pattern", a.desen);
  // Only the categories that gain entries are dropped from the copy and written again.
  return sozluk_metni(kaynaklar, {a.xobject.empty() ? "" : "XObject", a.desen.empty() ? "" : "Pattern"}, ek);
}

// The data is Flate-compressed and /Length is the compressed size; `sozluk` holds the other
// entries without their "<<" ">>".
std::string akis_nesnesi(std::string_view sozluk, std::string_view veri) {
  const std::string sikistirilmis = pdf::flate_sikistir(veri);
  return common::ileti("<< {} /Filter /FlateDecode /Length {} >>\nstream\n{}\nendstream", sozluk, sikistirilmis.size(),
                       sikistirilmis);
}

std::optional<std::uint32_t> Suzgec::alt_akis(pdf::Ref no, const pdf::AkisBaglami& ust, const pdf::GrafikDurumu& d,
                                              const Katmanlar& k, bool& bos) {
  // The same form is filtered once for each mix of stroke space, fill space and enclosing cut
  // layer, since each can decide which of its paints are cut.
  const std::string anahtar =
      common::ileti("{} {} {} {}", no.no, uzay_anahtari(d.cizgi), uzay_anahtari(d.dolgu), katman_kesim(k).value_or(""));
  if (auto i = altlar_.find(anahtar); i != altlar_.end()) {
    bos = i->second.bos;
    return i->second.no;
  }
  // The placeholder is set before filtering, so a form reached again inside its own content hits
  // the cache and stays as it is, counted as not empty.
  altlar_[anahtar] = {std::nullopt, false};  // a form met again inside itself stays as it is
  const pdf::Nesne* n = depo_.nesne(no.no);
  bos = false;
  // A missing object or a form past the depth limit stays as it is; the placeholder stays cached.
  if (!n || ust.derinlik >= pdf::sinir::kFormDerinligi) return std::nullopt;
  auto veri = depo_.veri(*n);
  if (!veri) {
    ++okunamayan;
    return std::nullopt;
  }
  pdf::Cozulen form{&n->deger, n->ham, no.no};
  pdf::GrafikDurumu ic = d;
  pdf::Cozulen kaynaklar = depo_.al(form, "Resources");
  // A form without its own /Resources uses its parent's.
  pdf::AkisBaglami b{kaynaklar.deger ? kaynaklar : ust.kaynaklar, no, ust.derinlik + 1};
  AkisSonucu a = suz(*veri, b, ic, k);
  bos = a.bos;
  std::optional<std::uint32_t> yeni;
  // An emptied form gets no new object; its caller drops the use instead.
  if (a.degisti && !a.bos) {
    yeni = ayir();
    const std::string ek = "/Resources " + kaynak_metni(depo_, b.kaynaklar, a);
    const std::string sozluk = sozluk_metni(form, {"Length", "Filter", "DecodeParms", "Resources"}, ek);
    // `sozluk_metni` always starts with "<<" and ends with ">>"; removing two characters at each
    // end leaves only the entries.
    yeni_.emplace_back(*yeni, akis_nesnesi(sozluk.substr(2, sozluk.size() - 4), a.metin));
  }
  altlar_[anahtar] = {yeni, bos};
  return yeni;
}

// Called only when removing, once per page, with the page's resources as the fallback for
// appearance streams that have none.
void Suzgec::gorunumleri_suz(const pdf::Cozulen& sayfa, const pdf::Cozulen& kaynaklar) {
  const pdf::Cozulen notlar = depo_.al(sayfa, "Annots");
  const pdf::Dizi* dizi = notlar.deger ? notlar.deger->dizi() : nullptr;
  if (!dizi) return;
  auto akis = [&](const pdf::Deger& d) {
    auto r = d.ref();
    const pdf::Nesne* n = r ? depo_.nesne(r->no) : nullptr;
    if (!n || !n->akis || !gorunumler_.insert(r->no).second) return;
    bool bos = true;
    const auto yeni = alt_akis(*r, pdf::AkisBaglami{kaynaklar, std::nullopt, 0}, {}, {}, bos);
    const pdf::Cozulen form{&n->deger, n->ham, n->no};
    // An emptied appearance is rewritten under its own number as an empty stream with its other
    // entries. A changed one takes the body of the object `alt_akis` added, which is also written
    // under its new number.
    if (bos) {
      const std::string sozluk = sozluk_metni(form, {"Length", "Filter", "DecodeParms"}, "");
      yerine_.push_back({n->no, n->kusak, akis_nesnesi(sozluk.substr(2, sozluk.size() - 4), "")});
    } else if (yeni) {
      // The new object is in `yeni_` even when `alt_akis` answered from its cache, since every new
      // form is recorded there when it is made.
      auto i = std::ranges::find(yeni_, *yeni, &std::pair<std::uint32_t, std::string>::first);
      yerine_.push_back({n->no, n->kusak, i->second});
    }
  };
  for (const pdf::Ogeli& o : *dizi) {
    const pdf::Cozulen not_ = depo_.coz(o.deger, notlar.metin);
    const pdf::Cozulen ap = depo_.al(not_, "AP");
    for (const char* tur : {"N", "R", "D"}) {
      const pdf::Cozulen g = depo_.al(ap, tur);
      if (!g.deger) continue;
      // A dictionary without a Subtype is read as a map of appearance states. Otherwise the
      // unresolved entry of AP is passed, since `akis` needs its reference.
      if (const pdf::Sozluk* durumlar = g.deger->sozluk(); durumlar && !pdf::al(*durumlar, "Subtype")) {
        for (const pdf::Oge& d : *durumlar) akis(d.deger);
      } else if (const pdf::Deger* ham = ap.sozluk() ? pdf::al(*ap.sozluk(), tur) : nullptr) {
        akis(*ham);
      }
    }
  }
}

}  // namespace

common::Sonuc<KesimSuzmesi, pdf::Hata> filterCutContent(std::string_view pdf, const KesimSecimi& secim,
                                                        SuzgecKipi kip) {
  auto k = pdf::Kaynak::bellekten(std::string(pdf));
  if (!k) return common::Basarisiz{k.hata()};
  auto sayfalar = k->sayfalar();
  if (!sayfalar) return common::Basarisiz{sayfalar.hata()};
  // New objects are numbered after the last entry of the source's cross-reference table.
  const std::uint32_t ilk = k->tablo().empty() ? 1 : k->tablo().back().first + 1;
  Suzgec s(*k, secim, kip, ilk);
  pdf::IcerikYuruyucu& y = s.yuruyucu();
  KesimSuzmesi sonuc;
  std::vector<pdf::YeniNesne> nesneler;
  for (std::size_t i = 0; i < sayfalar->size(); ++i) {
    const pdf::Sayfa& sayfa = (*sayfalar)[i];
    // Taken before the page is filtered, so the page is listed below only when it added cut
    // objects or cut paths.
    const int onceki = s.kesim;
    const std::size_t yolBasi = s.yollar.size();
    pdf::Cozulen kaynaklar = y.sayfa_kaynaklari(sayfa);
    auto metin = y.sayfa_icerigi(sayfa);
    AkisSonucu a;
    if (metin) {
      a = s.suz(*metin, pdf::AkisBaglami{kaynaklar, std::nullopt, 0}, {}, {});
    } else {
      ++s.okunamayan;
      // When removing, the page stays untouched.
      a.degisti = kip == SuzgecKipi::yalniz;  // a page that cannot be read keeps nothing of it
    }
    // Pages with `icerde` set get no object here, so their content is never rewritten; only their
    // appearances are filtered.
    const pdf::Nesne* n = sayfa.icerde ? nullptr : y.depo().nesne(sayfa.ref.no);
    if (kip == SuzgecKipi::cikar) {
      const pdf::Nesne* sn = sayfa.icerde ? sayfa.icerde.get() : n;
      if (sn) s.gorunumleri_suz(pdf::Cozulen{&sn->deger, sn->ham, sn->no}, kaynaklar);
    }
    // Page numbers are 1-based.
    if (s.kesim > onceki || s.yollar.size() > yolBasi) sonuc.sayfalar.push_back(static_cast<int>(i) + 1);
    if (kip == SuzgecKipi::olc) {
      sonuc.yollar.emplace_back(std::make_move_iterator(s.yollar.begin() + static_cast<std::ptrdiff_t>(yolBasi)),
                                std::make_move_iterator(s.yollar.end()));
      continue;
    }
    // When keeping alone, a page with annotations is rewritten even if its content is unchanged,
    // so that its /Annots is dropped.
    const bool notlar = kip == SuzgecKipi::yalniz && n && n->sozluk() && pdf::al(*n->sozluk(), "Annots");
    if (!(a.degisti || notlar) || !n) continue;
    const std::uint32_t icerik = s.ayir();
    // The page's new content is one stream under a fresh number, with generation 0.
    nesneler.push_back({icerik, 0, akis_nesnesi("", a.metin)});
    const pdf::Cozulen sayfaD{&n->deger, n->ham, n->no};
    const std::string ek =
        common::ileti("/Contents {} 0 R /Resources {}", icerik, kaynak_metni(y.depo(), kaynaklar, a));
    nesneler.push_back(
        {n->no, n->kusak,
         sozluk_metni(sayfaD, {"Contents", "Resources", kip == SuzgecKipi::yalniz ? "Annots" : ""}, ek)});
  }
  // The catalog is rewritten without /AcroForm. If there are optional-content groups,
  // /OCProperties keeps only the /OCGs text with an empty default configuration.
  if (kip == SuzgecKipi::yalniz) {
    // Nothing of the cut PDF may stay hidden or be covered by form fields.
    auto kok = k->kok();
    const pdf::Nesne* katalog = kok ? y.depo().nesne(*kok) : nullptr;
    if (katalog) {
      const pdf::Cozulen kat{&katalog->deger, katalog->ham, *kok};
      std::string ek;
      if (const pdf::Sozluk* ocp = y.depo().al(kat, "OCProperties").sozluk())
        if (const pdf::Oge* g = [&]() -> const pdf::Oge* {
              for (const pdf::Oge& o : *ocp)
                if (o.anahtar == "OCGs") return &o;
              return nullptr;
            }())
          ek = common::ileti("/OCProperties << /OCGs {} /D << >> >>",
                             pdf::deger_metni(y.depo().al(kat, "OCProperties").metin, *g));
      nesneler.push_back({katalog->no, katalog->kusak, sozluk_metni(kat, {"AcroForm", "OCProperties"}, ek)});
    }
  }
  // Forms, patterns and emptied appearances follow the page and catalog objects; replaced
  // appearances come last.
  for (auto& [no, govde] : s.yeni_nesneler()) nesneler.push_back({no, 0, std::move(govde)});
  for (pdf::YeniNesne& n : s.yerine_yazilanlar()) nesneler.push_back(std::move(n));
  sonuc.kesim = s.kesim;
  sonuc.diger = s.diger;
  sonuc.okunamayan = s.okunamayan;
  if (kip != SuzgecKipi::olc) {
    // With nothing to write, the source bytes are returned as they are.
    if (nesneler.empty()) {
      sonuc.bytes = pdf;
    } else {
      auto yazi = pdf::degistirerek_yaz(*k, std::move(nesneler));
      if (!yazi) return common::Basarisiz{yazi.hata()};
      sonuc.bytes = std::move(*yazi);
    }
  }
  return sonuc;
}

SayfaOlcumu sayfa_olc(pdf::Kaynak& k, const pdf::Sayfa& sayfa, const KesimSecimi& secim) {
  // Measuring never allocates an object number, so starting at 0 has no effect.
  Suzgec s(k, secim, SuzgecKipi::olc, 0);
  pdf::IcerikYuruyucu& y = s.yuruyucu();
  SayfaOlcumu o;
  if (auto metin = y.sayfa_icerigi(sayfa))
    s.suz(*metin, pdf::AkisBaglami{y.sayfa_kaynaklari(sayfa), std::nullopt, 0}, {}, {});
  else
    ++s.okunamayan;
  o.yollar = std::move(s.yollar);
  o.kesim = s.kesim;
  o.diger = s.diger;
  o.okunamayan = s.okunamayan;
  return o;
}

}  // namespace kolvex::labels
