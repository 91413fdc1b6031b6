/*
 * Reads what the composer needs from a source PDF for each page, and the document's
 * optional-content groups. ac takes the page list and works out which groups are off. sayfa reads
 * a page's boxes, rotation, resources, group, content streams and printable annotations on first
 * use and caches them by page number, so each page is parsed once. The helpers resolve references
 * and read numbers, rectangles and matrices; a malformed value gives nothing instead of an error.
 */
#include "compose/dizgi_kaynagi.h"

#include <algorithm>
#include <array>

#include "imposition/kaynak_geometrisi.h"

namespace kolvex::compose {

namespace {

// A value with references followed (a short chain at most).
std::optional<pdf::Deger> coz(pdf::Kaynak& k, const pdf::Deger* d) {
  if (!d) return std::nullopt;
  pdf::Deger v = *d;
  // At most eight references are followed; a longer chain such as a cycle, or a missing object,
  // gives nothing.
  for (int i = 0; i < 8; ++i) {
    auto r = v.ref();
    if (!r) return v;
    auto n = k.nesne(r->no);
    if (!n) return std::nullopt;
    v = std::move(n->deger);
  }
  return std::nullopt;
}

// The refs of an array value (or of the array it refers to).
std::vector<std::uint32_t> refler(pdf::Kaynak& k, const pdf::Deger* d) {
  std::vector<std::uint32_t> v;
  if (!d) return v;
  // A reference to an array yields the references inside it. A reference to anything else is taken
  // as the one item, as with a single /Contents stream. Direct items that are not references are
  // skipped.
  if (auto r = d->ref()) {
    auto n = k.nesne(r->no);
    if (n && n->deger.dizi()) {
      for (const auto& o : *n->deger.dizi())
        if (auto rr = o.deger.ref()) v.push_back(rr->no);
    } else {
      v.push_back(r->no);
    }
    return v;
  }
  if (const pdf::Dizi* a = d->dizi())
    for (const auto& o : *a)
      if (auto r = o.deger.ref()) v.push_back(r->no);
  return v;
}

std::optional<Metinli> metinli(std::string_view metin) {
  auto d = pdf::govde_ayristir(metin);
  if (!d) return std::nullopt;
  return Metinli{std::string(metin), std::move(*d)};
}

// The page's own entry, else the inherited one, as text of its own.
std::optional<Metinli> girdi(const pdf::Nesne& n, const pdf::Sayfa& s, std::string_view ad) {
  // The page's own dictionary wins over inherited entries. The text is parsed again, so the result
  // carries both the text and its value.
  if (const pdf::Sozluk* d = n.sozluk()) {
    for (const auto& o : *d)
      if (o.anahtar == ad) return metinli(pdf::deger_metni(n.ham, o));
  }
  for (const auto& m : s.miras)
    if (m.anahtar == ad) return metinli(m.metin);
  return std::nullopt;
}

std::optional<double> sayi_al(pdf::Kaynak& k, const pdf::Deger& d) {
  auto c = coz(k, &d);
  return c ? c->sayi() : std::nullopt;
}

// An array of exactly N numbers, references resolved.
template <std::size_t N>
std::optional<std::array<double, N>> sayilar(pdf::Kaynak& k, const pdf::Deger* d) {
  auto c = coz(k, d);
  const pdf::Dizi* a = c ? c->dizi() : nullptr;
  // A wrong length, or any item that is not a number, rejects the whole array.
  if (!a || a->size() != N) return std::nullopt;
  std::array<double, N> v;
  for (std::size_t i = 0; i < N; ++i) {
    auto s = sayi_al(k, (*a)[i].deger);
    if (!s) return std::nullopt;
    v[i] = *s;
  }
  return v;
}

std::optional<pdf::Dikdortgen> dikdortgen(pdf::Kaynak& k, const pdf::Deger* d) {
  auto v = sayilar<4>(k, d);
  if (!v) return std::nullopt;
  auto& [x0, y0, x1, y1] = *v;
  // Corners are reordered so that x0 ≤ x1 and y0 ≤ y1, whatever order the file uses.
  return pdf::Dikdortgen{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

std::optional<pdf::Matris> matris(pdf::Kaynak& k, const pdf::Deger* d) {
  auto v = sayilar<6>(k, d);
  if (!v) return std::nullopt;
  auto& [a, b, c, e, f, g] = *v;
  return pdf::Matris{a, b, c, e, f, g};
}

// The Hidden and Print annotation flag bits of the PDF standard.
constexpr std::int64_t kGizli = 2, kBasilir = 4;

// The entry of a state dictionary for the widget's current state /AS.
std::optional<std::uint32_t> durum_sec(const pdf::Sozluk* durumlar, const pdf::Sozluk& a) {
  const pdf::Deger* as = pdf::al(a, "AS");
  const std::string* ad = as ? as->ad() : nullptr;
  // The /AS name must be a key of the states whose entry is a reference; any other shape gives no
  // appearance.
  const pdf::Deger* s = durumlar && ad ? pdf::al(*durumlar, *ad) : nullptr;
  auto r = s ? s->ref() : std::nullopt;
  return r ? std::optional(r->no) : std::nullopt;
}

// The normal appearance stream of a widget: /AP /N itself, or its entry for /AS.
std::optional<std::uint32_t> normal_gorunum(pdf::Kaynak& k, const pdf::Sozluk& a) {
  auto ap = coz(k, pdf::al(a, "AP"));
  const pdf::Sozluk* aps = ap ? ap->sozluk() : nullptr;
  const pdf::Deger* nd = aps ? pdf::al(*aps, "N") : nullptr;
  if (!nd) return std::nullopt;
  auto r = nd->ref();
  // /N may be a direct state dictionary, a reference to the stream itself, or a reference to a
  // state dictionary.
  if (!r) return durum_sec(nd->sozluk(), a);
  auto n = k.nesne(r->no);
  if (!n) return std::nullopt;
  if (n->akis) return r->no;
  return durum_sec(n->sozluk(), a);
}

// Annotations: widgets to flatten or count, comments to count.
void notlari_oku(pdf::Kaynak& k, const pdf::Sozluk& sayfa, SayfaBilgisi& b) {
  for (std::uint32_t no : refler(k, pdf::al(sayfa, "Annots"))) {
    auto n = k.nesne(no);
    const pdf::Sozluk* a = n ? n->sozluk() : nullptr;
    if (!a) continue;
    std::int64_t f = pdf::sayi(*a, "F", 0);
    // Only annotations flagged printable and not hidden count. Links and popups are ignored, and
    // other non-widgets are counted as comments.
    if (!(f & kBasilir) || (f & kGizli)) continue;
    const pdf::Deger* tur = pdf::al(*a, "Subtype");
    if (pdf::ad_mi(tur, "Link") || pdf::ad_mi(tur, "Popup")) continue;
    if (!pdf::ad_mi(tur, "Widget")) {
      ++b.yorum;
      continue;
    }
    auto form = normal_gorunum(k, *a);
    auto rect = dikdortgen(k, pdf::al(*a, "Rect"));
    std::optional<pdf::Nesne> fn;
    if (form) {
      auto f2 = k.nesne(*form);
      if (f2 && f2->sozluk()) fn = std::move(*f2);
    }
    auto bbox = fn ? dikdortgen(k, pdf::al(*fn->sozluk(), "BBox")) : std::nullopt;
    // Widgets lacking an appearance stream, a /Rect or a /BBox are counted in gorunumsuz instead
    // of being flattened.
    if (!fn || !rect || !bbox) {
      ++b.gorunumsuz;
      continue;
    }
    pdf::Matris fm = matris(k, pdf::al(*fn->sozluk(), "Matrix")).value_or(pdf::Matris{});
    pdf::Dikdortgen kutu = bbox->donustur(fm);
    if (kutu.gen() <= 0 || kutu.yuk() <= 0) continue;  // an empty appearance draws nothing
    // The matrix maps the transformed BBox onto /Rect. With no /Matrix, a BBox of 0 0 50 20 and a
    // Rect of 100 200 200 240 give sx = 2, sy = 2 and a translation of (100, 200).
    double sx = rect->gen() / kutu.gen(), sy = rect->yuk() / kutu.yuk();
    b.widgetlar.push_back({*form, pdf::Matris{sx, 0, 0, sy, rect->x0 - kutu.x0 * sx, rect->y0 - kutu.y0 * sy}});
  }
}

// Optional-content groups and the ones that are off: in the default configuration's /OFF, not in
// /ON when /BaseState is /OFF, or with /Usage /Print /PrintState /OFF.
void katmanlari_oku(pdf::Kaynak& k, std::vector<std::uint32_t>& ocgler, std::unordered_set<std::uint32_t>& kapali) {
  auto kok = k.kok();
  if (!kok) return;
  auto katalog = k.nesne(*kok);
  if (!katalog || !katalog->sozluk()) return;
  auto oc = coz(k, pdf::al(*katalog->sozluk(), "OCProperties"));
  if (!oc || !oc->sozluk()) return;
  ocgler = refler(k, pdf::al(*oc->sozluk(), "OCGs"));
  auto d = coz(k, pdf::al(*oc->sozluk(), "D"));
  if (d && d->sozluk()) {
    // Groups in /OFF are off. With /BaseState /OFF, every group missing from /ON is off too. Any
    // group whose print usage is /OFF is then added. A missing catalog or /OCProperties leaves
    // both lists empty.
    for (std::uint32_t no : refler(k, pdf::al(*d->sozluk(), "OFF"))) kapali.insert(no);
    if (pdf::ad_mi(pdf::al(*d->sozluk(), "BaseState"), "OFF")) {
      auto acik = refler(k, pdf::al(*d->sozluk(), "ON"));
      for (std::uint32_t no : ocgler)
        if (std::find(acik.begin(), acik.end(), no) == acik.end()) kapali.insert(no);
    }
  }
  for (std::uint32_t no : ocgler) {
    auto n = k.nesne(no);
    if (!n || !n->sozluk()) continue;
    auto kullanim = coz(k, pdf::al(*n->sozluk(), "Usage"));
    auto baski = kullanim && kullanim->sozluk() ? coz(k, pdf::al(*kullanim->sozluk(), "Print")) : std::nullopt;
    if (baski && baski->sozluk() && pdf::ad_mi(pdf::al(*baski->sozluk(), "PrintState"), "OFF")) kapali.insert(no);
  }
}

}  // namespace

common::Sonuc<DizgiKaynagi, pdf::Hata> DizgiKaynagi::ac(pdf::Kaynak& k) {
  DizgiKaynagi d;
  // The source is held by pointer, so it must outlive this object and every page read from it.
  d.k_ = &k;
  auto s = k.sayfalar();
  if (!s) return common::Basarisiz{s.hata()};
  d.sayfalar_ = std::move(*s);
  katmanlari_oku(k, d.ocgler_, d.kapali_);
  return d;
}

common::Sonuc<const SayfaBilgisi*, pdf::Hata> DizgiKaynagi::sayfa(int no) {
  if (auto it = okunan_.find(no); it != okunan_.end()) return it->second.get();
  // Page numbers start at 1, and at() throws std::out_of_range outside the list, so the composer
  // checks numbers against sayfa_sayisi first.
  const pdf::Sayfa& s = sayfalar_.at(no - 1);
  auto n = k_->sayfa_nesnesi(s);
  if (!n) return common::Basarisiz{n.hata()};
  static const pdf::Sozluk bos;
  // A page object that is not a dictionary is read as one shared, empty dictionary.
  const pdf::Sozluk& d = n->sozluk() ? *n->sozluk() : bos;
  auto b = std::make_unique<SayfaBilgisi>();
  b->kutular = imposition::sayfa_kutulari(*k_, s, d);
  imposition::kutulari_temizle(b->kutular);
  int r = b->kutular.rotate;
  // Only multiples of 90 are kept, brought into 0–270: -90 becomes 270, and 45 becomes 0.
  b->donus = r % 90 == 0 ? ((r % 360) + 360) % 360 : 0;
  b->bos = b->kutular.bos;
  b->kaynaklar = girdi(*n, s, "Resources");
  b->grup = girdi(*n, s, "Group");
  b->icerik = refler(*k_, pdf::al(d, "Contents"));
  notlari_oku(*k_, d, *b);
  auto* p = b.get();
  // The object owned by the unique_ptr does not move, so the returned pointer stays valid as more
  // pages are cached.
  okunan_[no] = std::move(b);
  return p;
}

}  // namespace kolvex::compose
