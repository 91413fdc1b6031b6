/*
 * Builds source PDFs object by object, composes them with composeSheets, and reads the results
 * back through the content stream, pixel renders and `qpdf --check`. A helper that cannot open or
 * compose a file flags the failure with EXPECT and returns an empty value, so the calling test
 * keeps running and fails on its own checks.
 */
#include "dizgi_ortak.h"

#include <gtest/gtest.h>

#include <cmath>

#include "imposition/ayarlar.h"
#include "imposition/kaynak_geometrisi.h"
#include "ortak/pdf_yapici.h"
#include "ortak/qpdf.h"

namespace kolvex::compose::deneme {

namespace {

std::string kutu(const pdf::Dikdortgen& d) {
  return "[" + pdf::sayi_metni(d.x0) + " " + pdf::sayi_metni(d.y0) + " " + pdf::sayi_metni(d.x1) + " " +
         pdf::sayi_metni(d.y1) + "]";
}

// Bottom-left red, bottom-right green, top-left blue, top-right yellow.
std::string ceyrekler(const pdf::Dikdortgen& m) {
  // Halves are taken from the box's own origin, so a MediaBox that does not start at 0, 0 is still
  // split evenly.
  const double w = m.gen() / 2, h = m.yuk() / 2;
  pdf::Icerik c;
  c.dolgu_rengi(pdf::Renk::rgb(1, 0, 0)).dikdortgen({m.x0, m.y0, m.x0 + w, m.y0 + h}).doldur();
  c.dolgu_rengi(pdf::Renk::rgb(0, 1, 0)).dikdortgen({m.x0 + w, m.y0, m.x1, m.y0 + h}).doldur();
  c.dolgu_rengi(pdf::Renk::rgb(0, 0, 1)).dikdortgen({m.x0, m.y0 + h, m.x0 + w, m.y1}).doldur();
  c.dolgu_rengi(pdf::Renk::rgb(1, 1, 0)).dikdortgen({m.x0 + w, m.y0 + h, m.x1, m.y1}).doldur();
  return c.metin();
}

}  // namespace

std::string kaynak_pdf(const std::vector<SayfaTanimi>& sayfalar, const std::string& katalogEki,
                       const std::vector<std::string>& nesneler) {
  kolvex::deneme::PdfYapici y;
  std::string kids;
  // Page i is object 3 + 2i and its content 4 + 2i. For three pages the pages are 3, 5, 7 and the
  // contents 4, 6, 8. Extra objects start at 100, which stays clear of the pages while there are
  // at most 48 of them.
  for (std::size_t i = 0; i < sayfalar.size(); ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R " + katalogEki + " >>");
  y.nesne(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sayfalar.size()) + " >>");
  for (std::size_t i = 0; i < sayfalar.size(); ++i) {
    const SayfaTanimi& s = sayfalar[i];
    std::string d = "<< /Type /Page /Parent 2 0 R /MediaBox " + kutu(s.media);
    if (s.crop) d += " /CropBox " + kutu(*s.crop);
    if (s.trim) d += " /TrimBox " + kutu(*s.trim);
    if (s.bleed) d += " /BleedBox " + kutu(*s.bleed);
    if (s.art) d += " /ArtBox " + kutu(*s.art);
    if (s.rotate) d += " /Rotate " + std::to_string(s.rotate);
    // `ek` goes in before /Contents; an empty `ek` only adds a space.
    d += " " + s.ek + " /Contents " + std::to_string(4 + 2 * i) + " 0 R >>";
    y.nesne(3 + 2 * i, d);
    // The stream is written with no extra dictionary entries; an empty `icerik` draws the
    // quadrants of the page's MediaBox.
    y.akis(4 + 2 * i, "", s.icerik.empty() ? ceyrekler(s.media) : s.icerik);
  }
  for (std::size_t i = 0; i < nesneler.size(); ++i) y.nesne(100 + i, nesneler[i]);
  y.xref("/Root 1 0 R");
  return y.metin;
}

nlohmann::json ayarlar(const std::string& pdf, const nlohmann::json& yama) {
  auto k = pdf::Kaynak::bellekten(pdf);
  EXPECT_TRUE(k);
  // The record gets a fixed file name; its defaults are then patched with `yama`.
  auto kayit = imposition::kaynak_kaydi(*k, "deneme.pdf");
  EXPECT_TRUE(kayit);
  return imposition::kayitli_ayarlari_ac(*kayit, yama);
}

std::string diz(const std::string& pdf, const nlohmann::json& ayar, Notlar* notlar, const DizgiSecenekleri& s) {
  auto k = pdf::Kaynak::bellekten(pdf);
  EXPECT_TRUE(k);
  Notlar n;
  // A local `Notlar` takes the notes when the caller gives none, because composeSheets needs one
  // either way.
  auto c = composeSheets(*k, ayar, {}, notlar ? *notlar : n, s);
  EXPECT_TRUE(c) << (c ? "" : c.hata().ileti);
  return c ? *c : std::string();
}

std::string hata(const std::string& pdf, const nlohmann::json& ayar, const DizgiSecenekleri& s) {
  auto k = pdf::Kaynak::bellekten(pdf);
  EXPECT_TRUE(k);
  Notlar n;
  auto c = composeSheets(*k, ayar, {}, n, s);
  return c ? std::string() : c.hata().ileti;
}

std::string sayfa_icerigi(const std::string& pdf, int sayfa) {
  auto k = pdf::Kaynak::bellekten(pdf);
  // A source that fails to open becomes a failed page list, so a single check below covers both
  // failures.
  auto sayfalar = k ? k->sayfalar() : common::Sonuc<std::vector<pdf::Sayfa>, pdf::Hata>(common::Basarisiz{k.hata()});
  if (!sayfalar || sayfa >= int(sayfalar->size())) return {};
  auto n = k->nesne((*sayfalar)[sayfa].ref.no);
  const pdf::Deger* c = n && n->sozluk() ? pdf::al(*n->sozluk(), "Contents") : nullptr;
  // Only a /Contents given as a reference is followed; a missing entry, or one that is not a
  // reference, gives "".
  auto a = c && c->ref() ? k->nesne(c->ref()->no)
                         : common::Sonuc<pdf::Nesne, pdf::Hata>(common::Basarisiz{pdf::Hata::bozuk("yok")});
  if (!a || !a->akis) return {};
  auto v = k->akis_coz(*a->sozluk(), *a->akis);
  return v ? *v : std::string();
}

render::Goruntu ciz(const std::string& pdf, int sayfa, double olcek) {
  auto b = render::Belge::bellekten(pdf);
  EXPECT_TRUE(b) << (b ? "" : b.hata());
  if (!b) return {};
  auto g = b->ciz(sayfa, {.olcek = olcek});
  EXPECT_TRUE(g) << (g ? "" : g.hata());
  return g ? *g : render::Goruntu{};
}

double fark(const render::Goruntu& a, int x, int y, const render::Goruntu& b) {
  // An empty `b`, or a window that falls outside `a`, scores 255, the largest per-channel
  // difference, so the caller's small threshold fails.
  if (b.genislik == 0 || x < 0 || y < 0 || x + b.genislik > a.genislik || y + b.yukseklik > a.yukseklik) return 255;
  double toplam = 0;
  for (int j = 0; j < b.yukseklik; ++j)
    for (int i = 0; i < b.genislik; ++i)
      for (int c = 0; c < 3; ++c)
        toplam += std::abs(int(a.piksel[((y + j) * a.genislik + x + i) * a.kanal + c]) -
                           int(b.piksel[(j * b.genislik + i) * b.kanal + c]));
  // Divided by width × height × 3, since only the RGB channels are summed.
  return toplam / (double(b.genislik) * b.yukseklik * 3);
}

render::Goruntu yatay_aynala(const render::Goruntu& g) {
  render::Goruntu a = g;
  for (int j = 0; j < g.yukseklik; ++j)
    for (int i = 0; i < g.genislik; ++i)
      for (int c = 0; c < g.kanal; ++c)
        a.piksel[(j * g.genislik + i) * g.kanal + c] = g.piksel[(j * g.genislik + g.genislik - 1 - i) * g.kanal + c];
  return a;
}

std::string renk(const render::Goruntu& g, int x, int y) {
  // Reads only the first three channels; x and y are not bounds-checked.
  auto p = [&](int c) { return std::to_string(g.piksel[(y * g.genislik + x) * g.kanal + c]); };
  return p(0) + "," + p(1) + "," + p(2);
}

bool qpdf_temiz(const std::string& pdf, std::string* cikti) {
  const std::string c = kolvex::deneme::qpdf_denetle(pdf);
  if (cikti) *cikti = c;
  // The verdict comes from `qpdf_temiz_mi` on the captured output, which is handed back first when
  // `cikti` is given.
  return kolvex::deneme::qpdf_temiz_mi(c);
}

}  // namespace kolvex::compose::deneme
