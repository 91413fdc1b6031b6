/*
 * Draws one cell's variable fields into a PDF content stream. Each field's template is resolved
 * for the cell's record. Text is laid out with a font measurer and written as positioned lines
 * that may be turned and slanted. Codes are looked up among barcodes prepared beforehand and
 * handed to the barcode drawing. AlanYazilari caches opened fonts by style key and gives each a
 * resource name and a reserved object; kaynaklar lists them for page resources, and yaz must write
 * them after drawing. A field that cannot be drawn goes to the cell's warning callback and is
 * skipped.
 */
#include "compose/alan_cizimi.h"

#include <cmath>
#include <numbers>

#include "common/ileti.h"
#include "compose/barkod_cizimi.h"
#include "imposition/geometri.h"
#include "vdp/alan_kutusu.h"
#include "vdp/barkod.h"
#include "vdp/kalip.h"
#include "vdp/tablo.h"

namespace kolvex::compose {

namespace {

constexpr std::string_view kDejavu = "dejavu-sans";

// Lets the text layout measure in millimetres with the field's opened font; it holds only a
// reference, so the font must outlive it.
class Olcu : public vdp::YaziOlcusu {
 public:
  explicit Olcu(Yazi& y) : y_(y) {}
  double genislik(std::string_view metin, double punto) override { return y_.genislik_mm(metin, punto); }
  double yukseklik(double punto) override { return y_.yukseklik_mm(punto); }

 private:
  Yazi& y_;
};

// Field colours are percentages and the PDF operator wants fractions, so {0, 50, 100, 0} becomes
// 0, 0.5, 1, 0.
pdf::Renk renk(const vdp::Cmyk& c) { return pdf::Renk::cmyk(c.c / 100.0, c.m / 100.0, c.y / 100.0, c.k / 100.0); }

void metin_ciz(pdf::Icerik& ic, const vdp::Alan& a, const vdp::MetinYerlesimi& y, Yazi& yazi,
               const std::string& kaynakAdi, const YaziSecimi& s, double yuzYuk) {
  // The turn is negated because face y runs down while PDF y runs up; q is the shear of a 12
  // degree synthetic slant, and zero for upright text.
  const double t = -y.donus * std::numbers::pi / 180, ct = std::cos(t), st = std::sin(t);
  const double q = s.sentetikItalik ? std::tan(12 * std::numbers::pi / 180) : 0;
  const pdf::Renk r = renk(a.color);
  const double punto = y.punto;
  ic.kaydet().dolgu_rengi(r);
  // Synthetic bold strokes the glyph outlines in the fill colour (render mode 2 below), with a
  // line width of 3% of the size: 0.36 pt at 12 pt.
  if (s.sentetikKalin) ic.cizgi_rengi(r).cizgi_kalinligi(0.03 * punto);
  for (const vdp::MetinSatiri& satir : y.satirlar) {
    if (satir.metin.empty()) continue;
    const double x = satir.x * imposition::kMmPt, yy = (yuzYuk - satir.y) * imposition::kMmPt;
    // The text matrix is the rotation by t with the slant applied along the text's own x; for
    // donus 0 with italic it is [1 0 q 1 x yy].
    ic.ham("BT\n" + pdf::ad_metni(kaynakAdi) + " " + pdf::sayi_metni(punto) + " Tf\n" +
           (s.sentetikKalin ? "2 Tr\n" : "") + pdf::sayi_metni(ct) + " " + pdf::sayi_metni(st) + " " +
           pdf::sayi_metni(q * ct - st) + " " + pdf::sayi_metni(q * st + ct) + " " + pdf::sayi_metni(x) + " " +
           pdf::sayi_metni(yy) + " Tm\n" + pdf::bayt_dizesi(yazi.diz(satir.metin).kodlar) + " Tj\nET\n");
    if (!a.underline) continue;
    const double konum = yazi.alt_cizgi_konumu_mm(punto), kalin = yazi.alt_cizgi_kalinligi_mm(punto);
    // A zero metric falls back to 5% of the point size for thickness and 10% for offset, both
    // turned into mm, and the thickness is never under 0.08 mm. The bar is drawn in the line's
    // turned frame, centred that far below the baseline, across the laid-out line width.
    const double k = std::max(0.08, kalin > 0 ? kalin : 0.05 * punto / imposition::kMmPt) * imposition::kMmPt;
    const double alt = (konum > 0 ? konum : 0.1 * punto / imposition::kMmPt) * imposition::kMmPt;
    ic.kaydet()
        .donustur({ct, st, -st, ct, x, yy})
        .dikdortgen({0, -alt - k / 2, satir.genislik * imposition::kMmPt, -alt + k / 2})
        .doldur()
        .geri();
  }
  ic.geri();
}

}  // namespace

YaziSecimi resolveFont(const vdp::Alan& a) {
  YaziSecimi s;
  const std::string& f = a.font;
  if (f == kDejavu) {
    // The two files delivered with the program: italic is always synthesised.
    s.kaynak = std::string(kDejavu) + (a.bold ? "/kalin" : "/normal");
    s.sentetikItalik = a.italic;
    s.ad = "DejaVu Sans";
    return s;
  }
  // Other families come from outside the program; their four slots are read when they are opened.
  s.kaynak = f + (a.bold ? (a.italic ? "/kalin-italik" : "/kalin") : a.italic ? "/italik" : "/normal");
  // Strips the 7-character "sistem:" or the 6-character "yuklu:" prefix: "sistem:Arial" with bold
  // and italic gives the key "sistem:Arial/kalin-italik" and the name "Arial".
  s.ad = f.starts_with("sistem:") ? f.substr(7) : f.starts_with("yuklu:") ? f.substr(6) : f;
  return s;
}

common::Sonuc<AlanYazilari::Acik> AlanYazilari::ac(const YaziSecimi& s) {
  // Cached by style key, so each style is opened and embedded once; a failure is not cached, so a
  // later call for the same key tries again.
  if (auto it = yazilar_.find(s.kaynak); it != yazilar_.end()) return Acik{it->second.yazi.get(), it->second.ad};
  std::string_view bayt;
  // Only the two built-in DejaVu styles have bytes here; every other key fails, with a message
  // chosen by its family prefix.
  if (s.kaynak == "dejavu-sans/normal") {
    bayt = dejavu_sans();
  } else if (s.kaynak == "dejavu-sans/kalin") {
    bayt = dejavu_sans_kalin();
  } else {
    // The family is everything before the last '/', which is where resolveFont appended the style.
    const std::string aile = s.kaynak.substr(0, s.kaynak.rfind('/'));
    if (aile.starts_with("yuklu:"))
      return common::Basarisiz{common::ileti("yüklenen yazı tipi bu işte yok ({})", aile.substr(6))};
    if (aile.starts_with("sistem:"))
      return common::Basarisiz{common::ileti("\"{}\" yazı tipi bu bilgisayarda kurulu değil", aile.substr(7))};
    return common::Basarisiz{common::ileti("{} yerleşik yazı tipi değil", aile)};
  }
  auto y = Yazi::ac(bayt);
  if (!y) return common::Basarisiz{y.hata()};
  // Each new font gets a reserved object and the next resource name, so the first is KVAlan1 and
  // the second KVAlan2.
  Kayit k{std::move(*y), belge_.ayir(), common::ileti("KVAlan{}", yazilar_.size() + 1)};
  Acik a{k.yazi.get(), k.ad};
  yazilar_.emplace(s.kaynak, std::move(k));
  return a;
}

std::string AlanYazilari::kaynaklar() const {
  std::string o;
  // Entries follow the map's key order, not the order in which the fonts were opened.
  for (const auto& [kaynak, k] : yazilar_) o += pdf::ad_metni(k.ad) + common::ileti(" {} 0 R ", k.ref.no);
  return o;
}

common::Sonuc<void> AlanYazilari::yaz() {
  // Writes each font at the object reserved for it when it was opened; the first failure stops the
  // rest.
  for (const auto& [kaynak, k] : yazilar_)
    if (auto s = k.yazi->yaz(belge_, k.ref); !s) return s;
  return {};
}

std::string alan_metni(const vdp::Alan& a, const vdp::KayitDegerleri& degerler,
                       const std::vector<std::string>& sutunlar) {
  std::string m = vdp::resolveTemplate(a.kalip, degerler, sutunlar);
  // Letter case applies to text only; a code keeps its resolved value unchanged.
  return a.kind == vdp::AlanTuru::text ? vdp::harf_uygula(m, a.harf) : m;
}

void drawCellFields(pdf::Icerik& ic, const HucreAlanlari& h) {
  for (const vdp::Alan& a : *h.alanlar) {
    // A field not printed on this face, or one whose text trims to nothing, is skipped without a
    // warning.
    if (!vdp::yuzde_basilir(a, h.arka)) continue;
    const std::string metin = alan_metni(a, *h.degerler, *h.sutunlar);
    if (vdp::kirp(metin).empty()) continue;
    const vdp::HucreKutusu k = vdp::fieldBox(a, h.hucre, h.kesimW, h.kesimH, h.donus);
    if (a.kind == vdp::AlanTuru::text) {
      const YaziSecimi s = resolveFont(a);
      auto y = h.yazilar->ac(s);
      if (!y) {
        h.uyari(a, y.hata());
        continue;
      }
      Olcu olcu(*y->yazi);
      const vdp::MetinYerlesimi yer = vdp::layoutText(metin, a, k.kutu, k.donus, k.kesim, olcu);
      // The fit callback is optional; when set, it sees the final layout before drawing.
      if (h.sigdirma) h.sigdirma(a, yer);
      metin_ciz(ic, a, yer, *y->yazi, y->kaynakAdi, s, h.yuzYuk);
    } else if (a.kind == vdp::AlanTuru::code) {
      // Barcodes are keyed by symbology and value; a missing key or a failed preparation becomes a
      // warning, not a stop.
      const auto it = h.barkodlar->find(vdp::barkod_anahtari(a.symbology, metin));
      if (it == h.barkodlar->end() || !it->second) {
        h.uyari(a, it == h.barkodlar->end() ? std::string("barkod hazırlanmadı") : it->second.hata());
        continue;
      }
      Yazi* yazi = nullptr;
      std::string kaynakAdi;
      // A caption is drawn only under linear symbols, in the font a default field resolves to; if
      // that font fails, the whole code is skipped.
      if (a.showValue && !it->second->twoD) {
        auto y = h.yazilar->ac(resolveFont(vdp::Alan{}));
        if (!y) {
          h.uyari(a, y.hata());
          continue;
        }
        yazi = y->yazi, kaynakAdi = y->kaynakAdi;
      }
      BarkodCizimi c{.kutu = k.kutu,
                     .yuk = h.yuzYuk,
                     .donus = k.donus,
                     .sessiz = a.quiet,
                     .zemin = a.background,
                     .yaziVar = a.showValue,
                     .renk = renk(a.color)};
      barkod_ciz(ic, *it->second, vdp::sembologi(a.symbology).sessiz, c, yazi, kaynakAdi);
    }
  }
}

}  // namespace kolvex::compose
