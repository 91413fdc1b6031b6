/*
 * Composes the print PDF for a chosen set of sheet faces. yuzleri_diz opens the source through
 * DizgiKaynagi and copies its objects into a new pdf::Belge. For each face it sizes the page with
 * yuz_sayfasi, places each cell's source page as a form object with its clip and automatic bleed,
 * then adds fields and marks and writes the page with its boxes and resources. The page tree's
 * number is reserved first so every page can name its parent; the tree is written after the last
 * page, followed by the marks, fields and document finishing. Problems that stop an export become
 * notes in a preview.
 */
#include "compose/dizgi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "common/ileti.h"
#include "compose/alan_dizgisi.h"
#include "compose/belge_bitirme.h"
#include "compose/dizgi_kaynagi.h"
#include "compose/isaret_cizimi.h"
#include "compose/sayfa_formu.h"
#include "imposition/ayar.h"
#include "imposition/duzen.h"
#include "imposition/hucre_yerlesimi.h"
#include "imposition/tani.h"
#include "pdf/belge.h"

namespace kolvex::compose {

// A linear search keeps each message once, so a warning raised on every face is listed a single
// time, at the place it was first raised.
void Notlar::ekle(std::string ileti) {
  if (std::find(liste_.begin(), liste_.end(), ileti) == liste_.end()) liste_.push_back(std::move(ileti));
}

namespace {

using pdf::Dikdortgen;

// Slack for comparing box and cell edges, so rounding in converted coordinates does not cause a
// clip, a margin error or a dropped trim.
constexpr double kTolerans = 0.01;  // pt

// A composer message carries no reader error; okuma_hatasi below is the opposite, an empty message
// that carries the reader's error.
DizgiHatasi ileti_hatasi(std::string s) { return DizgiHatasi{std::move(s), std::nullopt}; }
DizgiHatasi okuma_hatasi(const pdf::Hata& h) { return DizgiHatasi{{}, h}; }

// A rectangle as PDF array text in x0 y0 x1 y1 order, used for /MediaBox, /BleedBox and /TrimBox.
std::string kutu_metni(const Dikdortgen& d) {
  return "[" + pdf::sayi_metni(d.x0) + " " + pdf::sayi_metni(d.y0) + " " + pdf::sayi_metni(d.x1) + " " +
         pdf::sayi_metni(d.y1) + "]";
}

// A face as it is printed: its size and cells, with mode "none" taking each page's own size, and
// the TrimBox its page gets (pt), if any.
struct YuzSayfasi {
  double gen = 0, yuk = 0;  // mm
  std::vector<imposition::Hucre> hucreler;
  std::optional<Dikdortgen> kesim;
};

// Starts from the face's own size and cells. Only mode none with sourceSize reshapes the face,
// working from the first cell whose page is above 0. `hucre` points into ys.hucreler, so its edits
// change the cell that is returned. A face with no such cell, or with a page past the source's
// end, keeps its layout size.
common::Sonuc<YuzSayfasi, DizgiHatasi> yuz_sayfasi(const imposition::Ayar& a, const imposition::YuzListesi& l,
                                                   const imposition::Yuz& y, DizgiKaynagi& k, bool karisik) {
  YuzSayfasi ys{y.width, y.height, {l.hucreleri(y).begin(), l.hucreleri(y).end()}, std::nullopt};
  if (a.mode != imposition::Kip::none || !a.sourceSize) return ys;
  auto hucre =
      std::find_if(ys.hucreler.begin(), ys.hucreler.end(), [](const imposition::Hucre& h) { return h.page > 0; });
  if (hucre == ys.hucreler.end() || hucre->page > k.sayfa_sayisi()) return ys;
  auto s = k.sayfa(hucre->page);
  if (!s) return common::Basarisiz{okuma_hatasi(s.hata())};
  const imposition::SayfaKutulari& kt = (*s)->kutular;
  // A rotation of 90 or 270 swaps the box's width and height on the printed face.
  const bool yan = (*s)->donus % 180 == 90;
  const Dikdortgen m{std::min(kt.media.x0, kt.media.x1), std::min(kt.media.y0, kt.media.y1),
                     std::max(kt.media.x0, kt.media.x1), std::max(kt.media.y0, kt.media.y1)};
  if (!karisik) {
    Dikdortgen kutu = imposition::secili_kutu(kt, a).kesisim(m);
    if (kutu.bos()) return common::Basarisiz{ileti_hatasi(imposition::kKirpmaKutusuGecersiz)};
    double n = 0;
    const bool kesimli = a.crop == imposition::Kirpma::trim || a.crop == imposition::Kirpma::custom;
    if (kesimli) {
      // The bleed is capped by the smallest gap between box and media on any side, so all four
      // sides get the same n and none reaches past the media. For example, if the bleed is larger
      // than 5 pt and the smallest gap is the trim's 5 pt on the left, then n is 5 pt on every
      // side. A box flush with the media gives 0.
      n = std::min({a.bleed * imposition::kMmPt, kutu.x0 - m.x0, kutu.y0 - m.y0, m.x1 - kutu.x1, m.y1 - kutu.y1});
      n = std::max(0.0, n);
    }
    double bw = yan ? kutu.yuk() : kutu.gen(), bh = yan ? kutu.gen() : kutu.yuk();
    ys.gen = (bw + 2 * n) / imposition::kMmPt;
    ys.yuk = (bh + 2 * n) / imposition::kMmPt;
    hucre->x = hucre->y = n / imposition::kMmPt;
    hucre->w = bw / imposition::kMmPt;
    hucre->h = bh / imposition::kMmPt;
    // With bleed, or with a trim or custom crop, the trim is the box placed at (n, n); otherwise
    // only the source's own TrimBox, if it has one, is carried over.
    if (n > 0 || kesimli) {
      ys.kesim = Dikdortgen{n, n, n + bw, n + bh};
    } else if (kt.trim) {
      // The source's own trim, turned with the page like the box it lies in.
      ys.kesim = imposition::dikdortgen(
          imposition::donmus_ic_kutu({kutu.x0, kutu.y0, kutu.x1, kutu.y1}, *kt.trim, (*s)->donus));
    }
    return ys;
  }
  // Mixed sizes: a cell showing the whole media keeps the face size and takes the source trim,
  // turned by cell, content and page rotation together. The sum is brought into 0..359, so -90
  // becomes 270.
  if (hucre->medya) {
    int toplam = ((hucre->rotation + a.contentRotation + (*s)->donus) % 360 + 360) % 360;
    if (kt.trim) ys.kesim = imposition::dikdortgen(imposition::donmus_ic_kutu(kt.media, *kt.trim, toplam));
    return ys;
  }
  // Other mixed-size cells grow the face by the cell's bleed b on each side and move to (b, b), so
  // that the cell's rectangle becomes the trim.
  const double b = imposition::hucre_tasmasi(a, *hucre);
  ys.gen += 2 * b;
  ys.yuk += 2 * b;
  hucre->x = hucre->y = b;
  ys.kesim = imposition::hucre_dikdortgeni(*hucre, ys.yuk);
  return ys;
}

// A cell outside the sheet margin (mode "none" has no sheet to leave).
bool tabakadan_tasar(const imposition::Ayar& a, const imposition::Hucre& h, double gen, double yuk) {
  // Margin and cell are both in mm; a cell passes only if every edge stays inside the margin,
  // within kTolerans.
  const double m = a.margin, t = kTolerans;
  return h.x < m - t || h.y < m - t || h.x + h.w > gen - m + t || h.y + h.h > yuk - m + t;
}

}  // namespace

common::Sonuc<std::string, DizgiHatasi> yuzleri_diz(pdf::Kaynak& kaynak, const json& ayarlar,
                                                    const imposition::YuzListesi& liste,
                                                    std::span<const std::size_t> secim, Notlar& notlar,
                                                    const DizgiSecenekleri& s) {
  const imposition::Ayar a = imposition::ayar_oku(ayarlar);
  const bool karisik = imposition::isMixedSize(a);
  const bool kitapcik = imposition::kitapcik_kipi(a.mode);

  // An empty selection means every face in list order; otherwise the given order is kept as it is.
  std::vector<std::size_t> yuzler(secim.begin(), secim.end());
  if (secim.empty())
    for (std::size_t i = 0; i < liste.yuzler.size(); ++i) yuzler.push_back(i);
  // No faces, or any index past the end of the list, is an error before any output is built.
  if (yuzler.empty()) return common::Basarisiz{ileti_hatasi(kTabakaYok)};
  for (std::size_t i : yuzler)
    if (i >= liste.yuzler.size()) return common::Basarisiz{ileti_hatasi(kTabakaYok)};
  if (auto engel = imposition::cikti_engeli(a, liste)) {
    if (!s.onizleme) return common::Basarisiz{ileti_hatasi(*engel)};
    notlar.ekle(kOnizlemeTasiyor);
  }

  // The cut file never gets PDF/X, and PDF/X without an output intent is refused. An intent given
  // without PDF/X is still read, and its profile goes to the finishing.
  const bool pdfx = s.pdfx && !s.kesimDosyasi;
  if (pdfx && !s.ciktiAmaci) return common::Basarisiz{ileti_hatasi(kProfilYok)};
  std::optional<ProfilBilgisi> profil;
  if (s.ciktiAmaci) {
    auto p = cmyk_profili(*s.ciktiAmaci);
    if (!p) return common::Basarisiz{ileti_hatasi(p.hata())};
    profil = *p;
  }
  // Only uniform-size multi layouts without automatic bleed are checked. Neighbouring bleeds
  // overlap when a gap is under two bleeds: a 3 mm bleed with a 5 mm column gap and two or more
  // columns gives the note.
  if (a.mode == imposition::Kip::multi && !karisik && !a.otoTasmali() &&
      ((a.cols > 1 && a.gx < 2 * a.bleed - 0.001) || (a.rows > 1 && a.gy < 2 * a.bleed - 0.001)))
    notlar.ekle(kTasmalarCakisiyor);

  auto dk = DizgiKaynagi::ac(kaynak);
  if (!dk) return common::Basarisiz{okuma_hatasi(dk.hata())};
  pdf::Belge belge(pdfx ? "1.6" : "1.7");
  // Groups that are off stay off in the output: their copies carry the mark the finishing reads.
  const int kn = belge.kaynak_ekle(kaynak, [&](std::uint32_t no, const pdf::Nesne&) {
    return dk->kapali(no) ? std::string("/KolvexKapali true") : std::string();
  });
  SayfaFormlari formlar(belge, kn, *dk);
  // Reserved now so that each page can name it as /Parent; the tree object itself is written only
  // after every page exists.
  const pdf::Ref agac = belge.ayir();
  std::vector<pdf::Ref> sayfalar;
  // Collects each source page placed on any face, blank pages included, for the finishing.
  std::set<int> gorulen;
  IsaretCizici isaretler(ayarlar, liste, belge, notlar, s);
  // The cut file carries no print, so no fields.
  auto alanlar = s.kesimDosyasi ? common::Sonuc<std::unique_ptr<AlanDizgisi>>(std::unique_ptr<AlanDizgisi>())
                                : AlanDizgisi::hazirla(ayarlar, liste, yuzler, notlar, belge);
  if (!alanlar && !s.onizleme) return common::Basarisiz{ileti_hatasi(alanlar.hata())};
  // A preview shows what stops the export among its warnings, drawn without the fields.
  if (!alanlar) {
    notlar.ekle(alanlar.hata());
    alanlar = std::unique_ptr<AlanDizgisi>();
  }

  for (std::size_t sira = 0; sira < yuzler.size(); ++sira) {
    // Progress is reported before each face with the number already done. The closing (total,
    // total) call comes only after the finishing succeeds.
    if (s.ilerleme) s.ilerleme(sira, yuzler.size());
    const imposition::Yuz& y = liste.yuzler[yuzler[sira]];
    auto ys = yuz_sayfasi(a, liste, y, *dk, karisik);
    if (!ys) return common::Basarisiz{ys.hata()};
    const double W = ys->gen * imposition::kMmPt, H = ys->yuk * imposition::kMmPt;
    pdf::Icerik icerik;
    std::string xobjeler;
    std::set<std::uint32_t> adlanan;

    std::vector<Dikdortgen> dolu;  // the trims of the face's pages, for booklet neighbours
    for (const imposition::Hucre& h : ys->hucreler)
      if (!h.bos() && h.page > 0) dolu.push_back(imposition::hucre_dikdortgeni(h, ys->yuk));

    for (std::size_t i = 0; i < ys->hucreler.size(); ++i) {
      const imposition::Hucre& h = ys->hucreler[i];
      if (h.bos() || h.page == 0) continue;
      // A cell naming a page past the source's end stops composition, even in a preview.
      if (h.page > dk->sayfa_sayisi()) return common::Basarisiz{ileti_hatasi(kKaynakSayfaYok)};
      if (a.mode != imposition::Kip::none && tabakadan_tasar(a, h, ys->gen, ys->yuk)) {
        if (!s.onizleme) return common::Basarisiz{ileti_hatasi(imposition::kSigmiyorIletisi)};
        notlar.ekle(kOnizlemeTasiyor);
      }
      auto sb = dk->sayfa(h.page);
      if (!sb) return common::Basarisiz{okuma_hatasi(sb.hata())};
      // The page is marked as seen before the blank check, so a blank page reaches the finishing
      // but draws nothing.
      gorulen.insert(h.page);
      if ((*sb)->bos) continue;

      imposition::HucreGirdisi g{a, (*sb)->kutular, (*sb)->donus, karisik, s.kesimDosyasi};
      // hucre_yerlestir derives the form region, the source-to-face matrix and the clip from the
      // page boxes, the cell and its crop allowances toward its neighbours.
      imposition::Yanlar pay = imposition::kirpma_paylari(a, ys->hucreler, i, ys->yuk, karisik);
      auto c = imposition::hucre_yerlestir(g, h, liste.kirpma(h), ys->yuk, pay);
      if (!c) return common::Basarisiz{ileti_hatasi(c.hata())};
      auto form = formlar.form(h.page, **sb, c->bolge);
      if (!form) return common::Basarisiz{okuma_hatasi(form.hata())};
      const std::string ad = common::ileti("Fm{}", form->no);
      // Each form goes into the face's /XObject resources once, however many cells on the face
      // draw it.
      if (adlanan.insert(form->no).second) xobjeler += pdf::ad_metni(ad) + common::ileti(" {} 0 R ", form->no);

      // The form's BBox clips too: a clip that holds all of it is left out.
      const Dikdortgen gorunen = c->bolge.donustur(c->matris);
      icerik.kaydet();
      if (gorunen.x0 < c->kirpma.x0 - kTolerans || gorunen.y0 < c->kirpma.y0 - kTolerans ||
          gorunen.x1 > c->kirpma.x1 + kTolerans || gorunen.y1 > c->kirpma.y1 + kTolerans)
        icerik.dikdortgen(c->kirpma).kirp();
      icerik.donustur(c->matris).nesne_ciz(ad).geri();
      // Automatic bleed draws the form again through each piece's clip and matrix. Neighbours are
      // every other filled cell's trim; a cell with exactly the same rectangle counts as this one.
      // Skipped for the cut file and for mode none.
      if (!s.kesimDosyasi && a.mode != imposition::Kip::none) {
        std::vector<Dikdortgen> komsular;
        const Dikdortgen bu = imposition::hucre_dikdortgeni(h, ys->yuk);
        for (const auto& n : dolu)
          if (n.x0 != bu.x0 || n.y0 != bu.y0 || n.x1 != bu.x1 || n.y1 != bu.y1) komsular.push_back(n);
        for (const auto& p : imposition::tasma_parcalari(*c, a.otoTasma, kitapcik, komsular))
          icerik.kaydet().dikdortgen(p.kirpma).kirp().donustur(p.matris).nesne_ciz(ad).geri();
      }
      // Only cells that were actually drawn are recorded; blank pages are left out.
      if (s.yerlesimler) s.yerlesimler->push_back({h.page, c->matris, c->kirpma, H});
    }
    // Fields are drawn after all cells, and marks after the fields, so each layer lies above the
    // one before it.
    if (*alanlar)
      for (const imposition::Hucre& h : ys->hucreler) (*alanlar)->hucre(icerik, h, ys->yuk, y.back);
    // The mark drawer is told the face before its page, edge and info marks are drawn, in that
    // order; a failing info mark stops composition.
    isaretler.yuz_basla(y, ys->gen, ys->yuk, ys->hucreler);
    isaretler.sayfa_isaretleri(icerik);
    isaretler.kenar_isaretleri(icerik);

    if (auto b = isaretler.bilgi_isaretleri(icerik); !b) return common::Basarisiz{ileti_hatasi(b.hata())};
    const std::string yazilar = isaretler.yazi_kaynaklari() + (*alanlar ? (*alanlar)->yazi_kaynaklari() : "");
    const std::string ozellikler = isaretler.ozellik_kaynaklari();

    pdf::Ref akis = belge.akis("", icerik.metin());
    const Dikdortgen sayfa{0, 0, W, H};
    std::string kutular = " /MediaBox " + kutu_metni(sayfa);
    // The trim is kept only if it lies inside the page within kTolerans and is more than 0.1 pt
    // smaller in width or height. On a 600 × 800 pt page, a 599.95 × 799.95 trim is dropped, and
    // the page then gets no TrimBox unless PDF/X is on.
    std::optional<Dikdortgen> kesim = ys->kesim;
    if (kesim) {
      const bool icinde = kesim->x0 >= -kTolerans && kesim->y0 >= -kTolerans && kesim->x1 <= W + kTolerans &&
                          kesim->y1 <= H + kTolerans;
      const bool kucuk = W - kesim->gen() > 0.1 || H - kesim->yuk() > 0.1;
      if (!icinde || !kucuk) kesim.reset();
    }
    if (kesim || pdfx) {
      // PDF/X: both boxes are always stated, the bleed being the whole page.
      kutular += " /BleedBox " + kutu_metni(sayfa) + " /TrimBox " + kutu_metni(kesim ? kesim->kesisim(sayfa) : sayfa);
    }
    std::string kaynaklar = "<<";
    if (!xobjeler.empty()) kaynaklar += " /XObject << " + xobjeler + ">>";
    if (!yazilar.empty()) kaynaklar += " /Font << " + yazilar + ">>";
    if (!ozellikler.empty()) kaynaklar += " /Properties << " + ozellikler + ">>";
    kaynaklar += " >>";
    sayfalar.push_back(belge.nesne(common::ileti("<< /Type /Page /Parent {} 0 R", agac.no) + kutular + " /Resources " +
                                   kaynaklar + common::ileti(" /Contents {} 0 R >>", akis.no)));
  }

  // Kids follow the order in which faces were composed, which is the order of yuzler.
  std::string cocuklar;
  for (const auto& r : sayfalar) cocuklar += common::ileti("{} 0 R ", r.no);
  belge.yaz(agac, "<< /Type /Pages /Kids [" + cocuklar + common::ileti("] /Count {} >>", sayfalar.size()));

  // Marks are finished before fields. A failure to finish the fields, like a failure to prepare
  // them, stops an export but is only noted in a preview.
  if (auto b = isaretler.bitir(); !b) return common::Basarisiz{ileti_hatasi(b.hata())};
  if (*alanlar)
    if (auto b = (*alanlar)->bitir(notlar); !b) {
      if (!s.onizleme) return common::Basarisiz{ileti_hatasi(b.hata())};
      notlar.ekle(b.hata());
    }
  // The time stamp falls back to now, in milliseconds. The PDF/X title goes to the finishing only
  // when PDF/X is on; the profile goes only when an intent was given, paired with the profile read
  // above.
  Bitirme bt{.belge = belge,
             .kaynakNo = kn,
             .kaynak = *dk,
             .notlar = notlar,
             .an = s.an.value_or(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count()),
             .agac = agac,
             .gorulen = std::move(gorulen),
             .yuzler = yuzler,
             .kesim = s.kesimDosyasi,
             .pdfx = pdfx ? s.pdfx : std::nullopt,
             .profil = s.ciktiAmaci ? std::optional(std::pair(*s.ciktiAmaci, *profil)) : std::nullopt,
             .katmanlar = isaretler.katmanlar()};
  auto sonuc = belgeyi_bitir(std::move(bt));
  if (!sonuc) return common::Basarisiz{okuma_hatasi(sonuc.hata())};
  if (s.ilerleme) s.ilerleme(yuzler.size(), yuzler.size());
  return std::move(*sonuc);
}

// Lays out the face list from the settings, reporting a layout failure as a message, then composes
// exactly as yuzleri_diz does.
common::Sonuc<std::string, DizgiHatasi> composeSheets(pdf::Kaynak& kaynak, const json& ayarlar,
                                                      std::span<const std::size_t> yuzler, Notlar& notlar,
                                                      const DizgiSecenekleri& s) {
  auto liste = imposition::layoutFaces(ayarlar);
  if (!liste) return common::Basarisiz{ileti_hatasi(liste.hata())};
  return yuzleri_diz(kaynak, ayarlar, *liste, yuzler, notlar, s);
}

}  // namespace kolvex::compose
