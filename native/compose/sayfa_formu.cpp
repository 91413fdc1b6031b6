/*
 * Turns source-page regions into form XObjects in the output document. `form` copies each widget's
 * appearance form and builds the form dictionary: BBox, a Matrix when the page has a user unit,
 * Resources from `kaynaklar`, and Group. It then either passes one content stream's encoded bytes
 * through, or decodes and joins every content stream, appends widget drawing code and compresses
 * the result with Flate. `kaynaklar` copies the page's resource dictionary and, when there are
 * widgets, adds their names to its XObject subdictionary, following references for both
 * dictionaries. Results are cached in `onbellek_` by page and region.
 */
#include "compose/sayfa_formu.h"

#include <string_view>

#include "common/ileti.h"
#include "pdf/icerik.h"

namespace kolvex::compose {

namespace {

// Written as [x0 y0 x1 y1].
std::string kutu_metni(const pdf::Dikdortgen& d) {
  return "[" + pdf::sayi_metni(d.x0) + " " + pdf::sayi_metni(d.y0) + " " + pdf::sayi_metni(d.x1) + " " +
         pdf::sayi_metni(d.y1) + "]";
}

// Names are 1-based: index 0 gives FlatWidget1.
std::string widget_adi(std::size_t i) { return common::ileti("FlatWidget{}", i + 1); }

// Inserts `ek` before the closing >> of a dictionary's text.
void sozluge_ekle(std::string& sozluk, std::string_view ek) {
  auto k = sozluk.rfind(">>");
  // Text without ">>" is left unchanged.
  if (k != std::string::npos) sozluk.insert(k, std::string(ek) + " ");
}

}  // namespace

common::Sonuc<std::string, pdf::Hata> SayfaFormlari::kaynaklar(const SayfaBilgisi& s,
                                                               const std::vector<pdf::Ref>& widgetlar) {
  std::string ek;
  // Builds a name and reference pair for each copied widget, numbered in widget order.
  for (std::size_t i = 0; i < widgetlar.size(); ++i)
    ek += pdf::ad_metni(widget_adi(i)) + common::ileti(" {} 0 R ", widgetlar[i].no);
  // A page without resources gets an XObject dictionary of widgets only, or an empty string, which
  // makes `form` write no /Resources.
  if (!s.kaynaklar) return widgetlar.empty() ? std::string() : "<< /XObject << " + ek + ">> >>";
  // With no widgets, the page's resources are copied as they are, whether direct or a reference.
  if (widgetlar.empty()) return b_.deger_kopyala(kaynakNo_, s.kaynaklar->metin, s.kaynaklar->deger);

  // The widgets' forms join the page's own XObjects: both dictionaries may be references.
  pdf::Kaynak& k = k_.kaynak();
  Metinli sozluk = *s.kaynaklar;
  // A referenced resource dictionary is replaced by the source object's own text and value.
  if (auto r = sozluk.deger.ref()) {
    auto n = k.nesne(r->no);
    if (!n) return common::Basarisiz{n.hata()};
    sozluk = Metinli{n->ham, n->deger};
  }
  // Resources that are not a dictionary are dropped; only the widgets' XObjects are written.
  if (!sozluk.deger.sozluk()) return "<< /XObject << " + ek + ">> >>";
  static constexpr std::string_view kXObject[] = {"XObject"};
  // `kXObject` names the one key whose value this function builds itself and adds below.
  auto metin = b_.deger_kopyala(kaynakNo_, sozluk.metin, sozluk.deger, kXObject);
  if (!metin) return metin;
  // Default when the page has no usable XObject entry.
  std::string xobject = "<< >>";
  for (const auto& o : *sozluk.deger.sozluk()) {
    if (o.anahtar != "XObject") continue;
    Metinli x{std::string(pdf::deger_metni(sozluk.metin, o)), {}};
    auto d = pdf::govde_ayristir(x.metin);
    // A value that fails to parse, or is not a dictionary, stops the search, leaving the empty
    // dictionary so that only widget names go in.
    if (!d) break;
    x.deger = std::move(*d);
    if (auto r = x.deger.ref()) {
      auto n = k.nesne(r->no);
      if (!n) return common::Basarisiz{n.hata()};
      x = Metinli{n->ham, n->deger};
    }
    if (!x.deger.sozluk()) break;
    auto xm = b_.deger_kopyala(kaynakNo_, x.metin, x.deger);
    if (!xm) return xm;
    xobject = std::move(*xm);
    break;
  }
  // Widget names go into the page's own XObjects, and that dictionary is then added to the copied
  // resources.
  sozluge_ekle(xobject, ek);
  sozluge_ekle(*metin, "/XObject " + xobject);
  return metin;
}

common::Sonuc<pdf::Ref, pdf::Hata> SayfaFormlari::form(int sayfa, const SayfaBilgisi& s, const pdf::Dikdortgen& bolge) {
  // The region's exact doubles are part of the key, so the same page with a slightly different
  // region gets a new form.
  auto anahtar = std::tuple(sayfa, bolge.x0, bolge.y0, bolge.x1, bolge.y1);
  if (auto it = onbellek_.find(anahtar); it != onbellek_.end()) return it->second;
  pdf::Kaynak& k = k_.kaynak();

  std::vector<pdf::Ref> widgetlar;
  std::vector<pdf::Matris> matrisler;
  for (const auto& w : s.widgetlar) {
    auto r = b_.kopyala(kaynakNo_, w.form);
    if (!r) return common::Basarisiz{r.hata()};
    // A widget whose copy gives no object is skipped together with its matrix, keeping `widgetlar`
    // and `matrisler` index-aligned.
    if (!r->no) continue;
    widgetlar.push_back(*r);
    matrisler.push_back(w.matris);
  }
  auto res = kaynaklar(s, widgetlar);
  if (!res) return common::Basarisiz{res.hata()};
  // The region is in points; a page with a /UserUnit draws in units of its own, which the form's
  // matrix turns into points.
  const double u = s.kutular.birim;
  // Example: with UserUnit 2 and a region of [0 0 200 100] points, BBox is [0 0 100 50] and Matrix
  // is [2 0 0 2 0 0].
  std::string sozluk = " /Subtype /Form /BBox " + kutu_metni({bolge.x0 / u, bolge.y0 / u, bolge.x1 / u, bolge.y1 / u});
  if (u != 1) sozluk += " /Matrix [" + pdf::sayi_metni(u) + " 0 0 " + pdf::sayi_metni(u) + " 0 0]";
  if (!res->empty()) sozluk += " /Resources " + *res;
  if (s.grup) {
    auto g = b_.deger_kopyala(kaynakNo_, s.grup->metin, s.grup->deger);
    if (!g) return common::Basarisiz{g.hata()};
    sozluk += " /Group " + *g;
  }

  pdf::Ref form = b_.ayir();
  // Pass-through case: the stored bytes are reused without decoding.
  if (s.icerik.size() == 1 && widgetlar.empty()) {
    auto n = k.nesne(s.icerik[0]);
    if (!n) return common::Basarisiz{n.hata()};
    if (n->akis && n->sozluk()) {
      for (const auto& o : *n->sozluk()) {
        // Only Filter and DecodeParms are carried over, which is what keeps the reused encoded
        // bytes decodable.
        if (o.anahtar != "Filter" && o.anahtar != "DecodeParms") continue;
        auto m = pdf::govde_ayristir(pdf::deger_metni(n->ham, o));
        // An entry that fails to parse is left out.
        if (!m) continue;
        auto v = b_.deger_kopyala(kaynakNo_, pdf::deger_metni(n->ham, o), *m);
        if (!v) return common::Basarisiz{v.hata()};
        sozluk += " /" + o.anahtar + " " + *v;
      }
      auto y = b_.ham_akis_yaz(kaynakNo_, form, sozluk, *n->akis);
      if (!y) return common::Basarisiz{y.hata()};
      onbellek_[anahtar] = form;
      return form;
    }
  }

  // Several streams (or widgets on top): decoded and joined, the page's own state closed off
  // before the widgets are drawn.
  std::string icerik = widgetlar.empty() ? "" : "q\n";
  for (std::uint32_t no : s.icerik) {
    auto n = k.nesne(no);
    if (!n) return common::Basarisiz{n.hata()};
    // Entries that are not streams with a dictionary are skipped.
    if (!n->akis || !n->sozluk()) continue;
    auto veri = k.akis_coz(*n->sozluk(), *n->akis);
    if (!veri) return common::Basarisiz{veri.hata()};
    icerik += *veri;
    icerik += '\n';
  }
  if (!widgetlar.empty()) {
    icerik += "Q\n";
    pdf::Icerik c;
    for (std::size_t i = 0; i < widgetlar.size(); ++i)
      c.kaydet().donustur(matrisler[i]).nesne_ciz(widget_adi(i)).geri();
    icerik += c.metin();
  }
  // An empty compression result makes the content be written uncompressed.
  std::string sikisik = pdf::flate_sikistir(icerik);
  if (!sikisik.empty()) {
    b_.akis_yaz(form, sozluk + " /Filter /FlateDecode", sikisik);
  } else {
    b_.akis_yaz(form, sozluk, icerik);
  }
  // Cached so the same page and region return this reference next time.
  onbellek_[anahtar] = form;
  return form;
}

}  // namespace kolvex::compose
