/*
 * Draws the marks of each face into its content stream and records the resources they need. The
 * constructor reads the mark settings once and counts front faces and sheets. For every face,
 * yuz_basla must come first to reset the per-face state. Then sayfa_isaretleri, kenar_isaretleri
 * and bilgi_isaretleri draw in that order, the last one using the strip box kept by the one before
 * it. The marks' font is loaded on first need and embedded by bitir after the last face, and the
 * barcode's optional-content group is made once and shared by all faces.
 */
#include "compose/isaret_cizimi.h"

#include <algorithm>
#include <chrono>

#include "common/ileti.h"
#include "compose/barkod_cizimi.h"
#include "compose/is_barkodu.h"
#include "imposition/isaretler/katlama.h"
#include "imposition/isaretler/kesim_isaretleri.h"
#include "imposition/isaretler/kunye.h"
#include "imposition/isaretler/serit.h"
#include "imposition/isaretler/sirt_isaretleri.h"

namespace kolvex::compose {

namespace {

const pdf::Renk kSiyah = pdf::Renk::cmyk(0, 0, 0, 1);

}  // namespace

IsaretCizici::IsaretCizici(const json& ayarlar, const imposition::YuzListesi& liste, pdf::Belge& belge, Notlar& notlar,
                           const DizgiSecenekleri& s)
    : a_(imposition::isaret_ayari_oku(ayarlar)), belge_(belge), notlar_(notlar), s_(s) {
  // A time given in the options is used instead of the clock, in milliseconds since the epoch; the
  // slug receives it.
  an_ = s.an.value_or(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  onYuzler_ = static_cast<int>(
      std::count_if(liste.yuzler.begin(), liste.yuzler.end(), [](const imposition::Yuz& y) { return !y.back; }));
  tabakaSayisi_ = liste.tabaka_sayisi();
  // Decided once for the whole job: with more sheets than the barcode's sheet field holds, no face
  // gets a barcode.
  barkodTekrarlar_ = tabakaSayisi_ > kBarkodTabakaSiniri;
}

IsaretCizici::~IsaretCizici() = default;

// Mark geometry is in mm from the top-left with y down; X and Y turn it into points with y up, so
// Y depends on the face height set by yuz_basla.
double IsaretCizici::X(double mm) const { return mm * imposition::kMmPt; }
double IsaretCizici::Y(double mm) const { return (yuk_ - mm) * imposition::kMmPt; }

void IsaretCizici::yuz_basla(const imposition::Yuz& y, double gen, double yuk,
                             std::span<const imposition::Hucre> hucreler) {
  yuz_ = &y;
  gen_ = gen, yuk_ = yuk;
  hucreler_ = hucreler;
  // Cleared so that a face never reuses the previous face's crop marks, strip box or resource
  // flags.
  kesimler_.clear();
  serit_.reset();
  yaziVar_ = barkodVar_ = false;
}

void IsaretCizici::cizgiler(pdf::Icerik& ic, std::span<const imposition::Parca> p) const {
  // Each segment becomes its own subpath; the caller strokes them.
  for (const auto& m : p) ic.git(X(m.x1), Y(m.y1)).cizgi(X(m.x2), Y(m.y2));
}

void IsaretCizici::sayfa_isaretleri(pdf::Icerik& ic) {
  // With s_.kesimDosyasi set, neither spine nor fold marks are drawn.
  if (s_.kesimDosyasi) return;
  imposition::SirtIsaretleri sirt = imposition::sirt_isaretleri(a_, gen_, yuk_, hucreler_);
  // A message flagged olcuHatasi stands alone; any other gets the clipped suffix, because the
  // marks are still drawn.
  if (!sirt.ileti.empty()) notlar_.ekle(sirt.olcuHatasi ? sirt.ileti : sirt.ileti + imposition::kKirpildiEki);
  if (!sirt.parcalar.empty()) {
    ic.kaydet().cizgi_kalinligi(sirt.kalinlik * imposition::kMmPt);
    // Each spine part is stroked on its own because each carries its own colour.
    for (const auto& p : sirt.parcalar) {
      ic.cizgi_rengi(p.renk);
      cizgiler(ic, std::span(&p.parca, 1));
      ic.ciz();
    }
    ic.geri();
  }
  auto katlama = imposition::katlama_isaretleri(a_, gen_, yuk_, hucreler_);
  if (!katlama) {
    notlar_.ekle(katlama.hata() + imposition::kKatlamaBasilmadi);
  } else if (!katlama->empty()) {
    ic.kaydet().cizgi_kalinligi(imposition::kKesimCizgisiPt).cizgi_rengi(kSiyah);
    // The dash pattern is set inside the saved state, so strokes after geri are solid again.
    ic.ham("[" + pdf::sayi_metni(imposition::kKatlamaKesik) + " " + pdf::sayi_metni(imposition::kKatlamaBosluk) +
           "] 0 d\n");
    cizgiler(ic, *katlama);
    ic.ciz().geri();
  }
}

void IsaretCizici::kenar_isaretleri(pdf::Icerik& ic) {
  if (s_.kesimDosyasi) return;
  imposition::IsaretSonucu kesim = imposition::kesim_isaretleri(a_, gen_, yuk_, hucreler_);
  if (!kesim.ileti.empty()) notlar_.ekle(kesim.ileti + imposition::kKirpildiEki);
  if (!kesim.parcalar.empty()) {
    ic.kaydet().cizgi_kalinligi(imposition::kKesimCizgisiPt).cizgi_rengi(kSiyah);
    cizgiler(ic, kesim.parcalar);
    ic.ciz().geri();
  }
  // Kept for the CMYK strip, which is placed with the crop marks in view.
  kesimler_ = std::move(kesim.parcalar);
  if (!a_.strip) return;
  // A failing strip is left out with a note; the crop marks already drawn stay.
  auto serit = imposition::cmyk_seridi(a_, gen_, yuk_, hucreler_, kesimler_);
  if (!serit) {
    notlar_.ekle(serit.hata() + imposition::kSeritBasilmadi);
    return;
  }
  // Remembered for the slug, which bilgi_isaretleri places afterwards.
  serit_ = serit->kutu;
  ic.kaydet();
  for (const auto& d : serit->alanlar)
    ic.dolgu_rengi(d.renk)
        .dikdortgen({X(d.alan.x), Y(d.alan.y + d.alan.h), X(d.alan.x + d.alan.w), Y(d.alan.y)})
        .doldur();
  ic.geri();
}

common::Sonuc<Yazi*, std::string> IsaretCizici::yazi(const char* amac) {
  // Loaded once per document. A failed load is not kept, so a later call tries again. The object
  // number is reserved now, and bitir writes the font into it.
  if (!yazi_) {
    auto y = Yazi::ac();
    if (!y) return common::Basarisiz{std::string(amac) + " yazı tipi yüklenemedi: " + y.hata()};
    yazi_ = std::move(*y);
    yaziRef_ = belge_.ayir();
    // Only the first purpose is recorded, so that a failure in bitir names it.
    yaziAmaci_ = amac;
  }
  return yazi_.get();
}

// "{sheet} / A" on a front, "… / B" on a back, 7 pt at (8 pt, 5 pt) from the bottom-left corner,
// 25 % grey.
common::Sonuc<void, std::string> IsaretCizici::tabaka_numarasi(pdf::Icerik& ic) {
  if (!a_.pageNumbers) return {};
  auto y = yazi("Tabaka numarası");
  if (!y) return common::Basarisiz{y.hata()};
  // Sheets are shown from 1, with A for a front and B for a back.
  const Yazi::Dizim d = (*y)->diz(common::ileti("{} / {}", yuz_->sheet + 1, yuz_->back ? "B" : "A"));
  ic.kaydet()
      .dolgu_rengi(s_.pdfx ? pdf::Renk::gri(0.25) : pdf::Renk::rgb(0.25, 0.25, 0.25))
      .yazi("KVYazi", 7, 8, 5, d.kodlar)
      .geri();
  yaziVar_ = true;
  return {};
}

common::Sonuc<void, std::string> IsaretCizici::bilgi_isaretleri(pdf::Icerik& ic) {
  if (s_.kesimDosyasi) return {};
  if (auto n = tabaka_numarasi(ic); !n) return n;
  // The slug is drawn only when its settings hold enabled as exactly true.
  if (imposition::kunye_ayari(a_.slug)["enabled"] == json(true)) {
    auto y = yazi("Künye");
    if (!y) return common::Basarisiz{y.hata()};
    imposition::KunyeBaglami b{yuz_->sheet, onYuzler_, yuz_->back, an_};
    // Lets the slug generator measure text in the marks' font, in mm.
    auto olc = [&](std::string_view t, double punto) { return (*y)->genislik_mm(t, punto); };
    // When the generator returns nothing, no slug is drawn and no note is added.
    if (auto kunyesi = imposition::kunye(a_, b, gen_, yuk_, hucreler_, serit_, olc)) {
      for (const auto& n : kunyesi->notlar) notlar_.ekle(n);
      const Yazi::Dizim d = (*y)->diz(kunyesi->metin);
      // Turned clockwise on the page: in PDF space (y up) that is the negative angle.
      const pdf::Matris donus = pdf::Matris::dik_donus(-kunyesi->donus);
      ic.kaydet()
          .donustur(donus.sonra(pdf::Matris::oteleme(X(kunyesi->x), Y(kunyesi->y))))
          .dolgu_rengi(kSiyah)
          .yazi("KVYazi", kunyesi->punto, 0, 0, d.kodlar)
          .geri();
      yaziVar_ = true;
    }
  }

  // Past the sheet limit, every front face adds the explanation instead of a barcode; back faces
  // go on to is_barkodu, which returns nothing for them.
  if (!yuz_->back && a_.isBarkodu.is_object() && barkodTekrarlar_) {
    notlar_.ekle(barkod_tabaka_iletisi(tabakaSayisi_));
    return {};
  }
  auto barkod = is_barkodu(a_, yuz_->sheet, yuz_->back, gen_, yuk_, hucreler_);
  // No value means no barcode for this face; a value holding a failure becomes a note, not an
  // error.
  if (!barkod) return {};
  if (!*barkod) {
    notlar_.ekle(barkod->hata());
    return {};
  }
  const IsBarkodu& b = **barkod;
  for (const auto& n : b.notlar) notlar_.ekle(n);
  auto y = yazi("İş barkodu");
  if (!y) return common::Basarisiz{y.hata()};
  // One group for the whole document, created by the first barcode drawn.
  if (!katman_) katman_ = belge_.nesne("<< /Type /OCG /Name (Barkod) >>");
  BarkodCizimi c;
  c.kutu = b.kutu, c.yuk = yuk_, c.yaziVar = true, c.renk = kSiyah;
  // The marked-content name resolves through the /Properties entry that ozellik_kaynaklari
  // supplies.
  ic.ham("/OC /KVBarkod0 BDC\n");
  barkod_ciz(ic, b.art, vdp::sembologi(kIsBarkoduSembolu).sessiz, c, *y, "KVYazi");
  ic.ham("EMC\n");
  yaziVar_ = barkodVar_ = true;
  return {};
}

std::string IsaretCizici::yazi_kaynaklari() const {
  // Empty unless this face drew text, so a face without text marks does not name the font.
  return yaziVar_ ? common::ileti("/KVYazi {} 0 R ", yaziRef_->no) : std::string();
}

std::string IsaretCizici::ozellik_kaynaklari() const {
  return barkodVar_ ? common::ileti("/KVBarkod0 {} 0 R ", katman_->no) : std::string();
}

common::Sonuc<void, std::string> IsaretCizici::bitir() {
  // Nothing to embed when no mark ever needed text.
  if (!yazi_) return {};
  auto s = yazi_->yaz(belge_, *yaziRef_);
  if (!s) return common::Basarisiz{std::string(yaziAmaci_) + " yazı tipi yüklenemedi: " + s.hata()};
  return {};
}

std::vector<pdf::Ref> IsaretCizici::katmanlar() const {
  return katman_ ? std::vector<pdf::Ref>{*katman_} : std::vector<pdf::Ref>{};
}

}  // namespace kolvex::compose
