/*
 * Builds a PDF with one page per nested sheet, each page the size of the sheet. For each chosen
 * sheet it walks the nesting's placements, draws each sticker's source page as a form XObject
 * mapped into its placement and clipped by `z.tasmaYollari`, then adds the knife lines through
 * `KesimCizgisiYazici`. The page tree object is allocated before any page is written so every page
 * can name its parent. The catalog carries an optional content group only when the cut writer has
 * a layer.
 */
#include "compose/sticker_tabakalari.h"

#include <cmath>
#include <map>

#include "common/ileti.h"
#include "compose/dizgi_kaynagi.h"
#include "compose/kesim_cizgisi.h"
#include "compose/sayfa_formu.h"
#include "imposition/hucre_yerlesimi.h"
#include "labels/yerlesim_donusumu.h"
#include "pdf/belge.h"

namespace kolvex::compose {

namespace {

// The factor that turns each millimetre coordinate of the sheet and its placements into PDF units.
constexpr double k = imposition::kMmPt;

DizgiHatasi okuma(const pdf::Hata& h) { return DizgiHatasi{{}, h}; }

// Points with at most four decimals.
double nokta(double x) { return std::round(x * 1e4) / 1e4; }

// From the page's user space to the page as shown (its /Rotate applied), origin at the bottom-left
// of the shown region.
pdf::Matris gosterim(const pdf::Dikdortgen& b, int donus) {
  // Shown width and height swap for 90 and 270. Example for 90 with a box of 0..100 by 0..200: (x,
  // y) goes to (y − y0, x1 − x), so (0, 0) lands at (0, 100) and (100, 200) lands at (200, 0),
  // inside a 200 × 100 region.
  switch (donus) {
    case 90: return {0, -1, 1, 0, -b.y0, b.x1};
    case 180: return {-1, 0, 0, -1, b.x1, b.y1};
    case 270: return {0, 1, -1, 0, b.y1, -b.x0};
    default: return pdf::Matris::oteleme(-b.x0, -b.y0);
  }
}

}  // namespace

// Returns the finished PDF bytes. Any failure to read the source is wrapped as a `DizgiHatasi`
// with only its reading part set.
common::Sonuc<std::string, DizgiHatasi> stickerSheetsPdf(pdf::Kaynak& kaynak, const labels::StickerHesabi& h,
                                                         const StickerTabakaSecenekleri& s) {
  const double W = h.girdi.tabaka.w, H = h.girdi.tabaka.h;
  const auto izler = h.izler();
  std::vector<std::size_t> tabakalar;
  // Without a nesting there are no sheets, and the result is a PDF whose page tree has `/Count 0`.
  const std::size_t tabakaSayisi = h.dizim ? h.dizim->sonuc.tabakalar.size() : 0;
  // An explicit list keeps its order and any repeats; indices past the last sheet are dropped.
  if (s.tabakalar) {
    for (std::size_t t : *s.tabakalar)
      if (t < tabakaSayisi) tabakalar.push_back(t);
  } else {
    for (std::size_t t = 0; t < tabakaSayisi; ++t) tabakalar.push_back(t);
  }

  auto dk = DizgiKaynagi::ac(kaynak);
  if (!dk) return common::Basarisiz{okuma(dk.hata())};
  pdf::Belge belge("1.7");
  const int kn = belge.kaynak_ekle(kaynak);
  SayfaFormlari formlar(belge, kn, *dk);
  std::optional<KesimCizgisiYazici> kesim;
  if (s.cizgi) kesim.emplace(belge, KesimCizgisiAyari{.katman = "CutContour"});
  // Allocated first because each page dictionary below refers to it as `/Parent`; its body is
  // written only after all pages exist.
  const pdf::Ref agac = belge.ayir();
  std::vector<pdf::Ref> sayfalar;

  for (std::size_t t : tabakalar) {
    pdf::Icerik icerik, cizgiler;
    std::string xobjeler;
    // Form numbers already listed in this page's `/XObject` dictionary, so a sticker placed many
    // times on one sheet is listed once.
    std::map<std::uint32_t, bool> adlanan;
    for (const labels::Yerlesim& y : h.dizim->sonuc.yerlesimler) {
      if (y.tabaka != t) continue;
      auto iz = izler.find(y.id);
      if (iz == izler.end()) continue;
      const labels::StickerIzi& z = *iz->second;
      const labels::Matris M = labels::yerlesim_matrisi(z.yollar, y.x, y.y, y.donme, y.olcek);
      if (s.resim) {
        // The placement id, after its first character, is read as the source page number.
        const int no = std::stoi(y.id.substr(1));
        auto sb = dk->sayfa(no);
        if (!sb) return common::Basarisiz{okuma(sb.hata())};
        // With artwork on, a blank source page skips the whole placement, knife lines included;
        // with artwork off, knife lines are still drawn.
        if ((*sb)->bos) continue;
        const imposition::SayfaKutulari& kt = (*sb)->kutular;
        // The crop box is preferred; the media box is used when the page has none.
        const pdf::Dikdortgen bolge = imposition::dikdortgen(kt.crop ? *kt.crop : kt.media);
        auto form = formlar.form(no, **sb, bolge);
        if (!form) return common::Basarisiz{okuma(form.hata())};
        const std::string ad = common::ileti("Stk{}", form->no);
        if (!adlanan[form->no]) {
          adlanan[form->no] = true;
          xobjeler += pdf::ad_metni(ad) + common::ileti(" {} 0 R ", form->no);
        }
        // For a turned page the shown width is the box's height, so the scales below compare like
        // with like.
        const bool dik = (*sb)->donus == 90 || (*sb)->donus == 270;
        const double fw = dik ? bolge.yuk() : bolge.gen(), fh = dik ? bolge.gen() : bolge.yuk();
        // `sx` and `sy` scale the shown page in points to the artwork size in mm. `m` is the
        // artwork height, used to turn its y-up space into the y-down space `M` works in.
        const double sx = z.resimMm.w / fw, sy = z.resimMm.h / fh, m = z.resimMm.h;
        // Composed as: artwork y flipped (Y = m − sy·v), then `M`, then the sheet flipped back to
        // PDF's y-up with `H` and scaled by `k`. Expanding gives exactly these six terms, e.g. f =
        // k(H − M.d·m − M.f).
        const pdf::Matris yer{k * M.a * sx, -k * M.b * sx,       -k * M.c * sy,
                              k * M.d * sy, k * (M.c * m + M.e), k * (H - M.d * m - M.f)};
        // The save and restore bracket each sticker so its clip does not reach the next one.
        icerik.kaydet();
        for (const labels::Cokgen& c : labels::donustur(z.tasmaYollari, M)) {
          // Fewer than three points encloses no area and would add nothing to the clip.
          if (c.size() < 3) continue;
          icerik.git(nokta(c[0].x * k), nokta((H - c[0].y) * k));
          for (std::size_t i = 1; i < c.size(); ++i) icerik.cizgi(nokta(c[i].x * k), nokta((H - c[i].y) * k));
          icerik.ham("h\n");
        }
        // The mapping from user space to shown page runs first, then the placement.
        icerik.kirp().donustur(gosterim(bolge, (*sb)->donus).sonra(yer)).nesne_ciz(ad).geri();
      }
      if (kesim) {
        // Outer outlines and holes go to the cut writer together, in one pass per sticker.
        std::vector<labels::Cokgen> bicak = labels::donustur(z.yollar, M);
        for (labels::Cokgen& d : labels::donustur(z.delikler, M)) bicak.push_back(std::move(d));
        kesim->ciz(cizgiler, bicak, H);
      }
    }
    // Artwork is written before the cut lines, so the lines lie on top of it.
    const pdf::Ref akis = belge.akis("", icerik.metin() + cizgiler.metin());
    std::string kaynaklar = "<<";
    if (!xobjeler.empty()) kaynaklar += " /XObject << " + xobjeler + ">>";
    // Cut colour, graphics state and layer resources are added only when this sheet actually drew
    // a line.
    if (kesim && !cizgiler.bos()) {
      kaynaklar += " /ColorSpace << " + kesim->renk_uzayi() + " >> /ExtGState << " + kesim->grafik_durumu() + " >>";
      if (kesim->katman()) kaynaklar += " /Properties << " + kesim->ozellikler() + " >>";
    }
    kaynaklar += " >>";
    sayfalar.push_back(belge.nesne(common::ileti("<< /Type /Page /Parent {} 0 R /MediaBox [0 0 {} {}] /Resources ",
                                                 agac.no, pdf::sayi_metni(W * k), pdf::sayi_metni(H * k)) +
                                   kaynaklar + common::ileti(" /Contents {} 0 R >>", akis.no)));
  }
  std::string cocuklar;
  for (const pdf::Ref& r : sayfalar) cocuklar += common::ileti("{} 0 R ", r.no);
  belge.yaz(agac, "<< /Type /Pages /Kids [" + cocuklar + common::ileti("] /Count {} >>", sayfalar.size()));
  std::string katalog = common::ileti("<< /Type /Catalog /Pages {} 0 R", agac.no);
  // The cut layer is listed as on in the default configuration, so it shows when the file is
  // opened.
  if (kesim && kesim->katman()) {
    const std::uint32_t oc = kesim->katman()->no;
    katalog += common::ileti(" /OCProperties << /OCGs [{} 0 R] /D << /ON [{} 0 R] /OFF [] >> >>", oc, oc);
  }
  const pdf::Ref kok = belge.nesne(katalog + " >>");
  const pdf::Ref bilgi = belge.nesne("<< /Producer (Kolvex) /Creator (Kolvex) >>");
  return std::move(belge).bitir({.kok = kok, .bilgi = bilgi});
}

}  // namespace kolvex::compose
