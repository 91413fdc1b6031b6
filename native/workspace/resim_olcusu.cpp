/*
 * Gives chosen pages of a stored job PDF a new print size. After the size and page numbers are
 * checked, the source and its page list go to Birlestirici with the `yerine` callback, which
 * answers a new page dictionary for each chosen page and nothing for the rest. Each new page draws
 * the old one as a form through the matrix from `sigdir`. The answer is the count of distinct
 * chosen pages.
 */
#include "workspace/resim_olcusu.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "common/ileti.h"
#include "compose/dizgi_kaynagi.h"
#include "compose/sayfa_formu.h"
#include "labels/resim_pdfi.h"
#include "pdf/belge.h"
#include "pdf/icerik.h"
#include "store/kaynak_depo.h"
#include "workspace/birlestirme.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

namespace {

// Points per millimetre: 100 mm gives about 283.46 pt.
constexpr double kPtMm = 72 / 25.4;

// The part of the page a reader shows: the CropBox within the MediaBox.
pdf::Dikdortgen gorunen(const imposition::SayfaKutulari& k) {
  pdf::Dikdortgen m{k.media.x0, k.media.y0, k.media.x1, k.media.y1};
  if (!k.crop) return m;
  pdf::Dikdortgen c = pdf::Dikdortgen{k.crop->x0, k.crop->y0, k.crop->x1, k.crop->y1}.kesisim(m);
  return c.bos() ? m : c;
}

// The matrix that shows `bolge` turned by `donus` (clockwise, as /Rotate), fitted into W × H
// points and centred.
pdf::Matris sigdir(const pdf::Dikdortgen& bolge, int donus, double W, double H) {
  // Turning by (360 − donus) % 360 keeps /Rotate 0 at 0 and gives 270 for /Rotate 90.
  pdf::Matris m = pdf::Matris::oteleme(-bolge.x0, -bolge.y0).sonra(pdf::Matris::dik_donus((360 - donus) % 360));
  pdf::Dikdortgen d = bolge.donustur(m);
  m = m.sonra(pdf::Matris::oteleme(-d.x0, -d.y0));
  // Example: a 200 × 100 region turned 90 is 100 × 200; in 300 × 300 the scale is min(3, 1.5) =
  // 1.5, giving 150 × 300 moved 75 across to centre it.
  const double s = std::min(W / d.gen(), H / d.yuk());
  return m.sonra(pdf::Matris::olcek(s, s)).sonra(pdf::Matris::oteleme((W - d.gen() * s) / 2, (H - d.yuk() * s) / 2));
}

}  // namespace

common::Sonuc<int> resizeImagePages(const std::filesystem::path& depo, std::string_view kimlik,
                                    const std::vector<int>& sayfalar, double wMm, double hMm) {
  // Negated so that a NaN size, for which every comparison is false, fails too.
  if (!(wMm > 0 && hMm > 0 && wMm <= kEnBuyukResimMm && hMm <= kEnBuyukResimMm))
    return common::Basarisiz{std::string(labels::kOlcuGecersiz)};
  auto yol = store::kaynak_yolu(depo, kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  auto k = pdf::Kaynak::dosyadan(*yol);
  if (!k) return common::Basarisiz{adli_pdf_iletisi(k.hata(), "")};
  auto liste = k->sayfalar();
  if (!liste) return common::Basarisiz{adli_pdf_iletisi(liste.hata(), "")};
  std::set<int> secilen;
  for (int n : sayfalar) {
    // Out-of-range numbers are dropped and the set merges repeats: [2, 2, 9] on a 3-page document
    // selects page 2 only.
    if (n >= 1 && static_cast<std::size_t>(n) <= liste->size()) secilen.insert(n);
  }
  if (secilen.empty()) return 0;
  auto dizgi = compose::DizgiKaynagi::ac(*k);
  if (!dizgi) return common::Basarisiz{adli_pdf_iletisi(dizgi.hata(), "")};

  const double W = wMm * kPtMm, H = hMm * kPtMm;
  std::optional<compose::SayfaFormlari> formlar;
  auto yerine = [&](std::size_t j, pdf::Belge& b,
                    int kaynakNo) -> common::Sonuc<std::optional<std::string>, pdf::Hata> {
    const int no = static_cast<int>(j) + 1;
    if (!secilen.contains(no)) return std::optional<std::string>();
    auto s = dizgi->sayfa(no);
    if (!s) return common::Basarisiz{s.hata()};
    const pdf::Dikdortgen bolge = gorunen((*s)->kutular);
    // Made on the first chosen page with that call's document and source number, then reused for
    // every later chosen page.
    if (!formlar) formlar.emplace(b, kaynakNo, *dizgi);
    auto form = formlar->form(no, **s, bolge);
    if (!form) return common::Basarisiz{form.hata()};
    pdf::Icerik icerik;
    icerik.kaydet().donustur(sigdir(bolge, (*s)->donus, W, H)).nesne_ciz("Sayfa").geri();
    pdf::Ref akis = b.akis("", icerik.metin());
    return std::optional(
        common::ileti("<< /Type /Page /MediaBox [0 0 {} {}] /Resources << /XObject << /Sayfa {} 0 R >> >> "
                      "/Contents {} 0 R >>",
                      pdf::sayi_metni(W), pdf::sayi_metni(H), form->no, akis.no));
  };
  // std::max compares text here: a 1.4 source is written as 1.7, and a higher version keeps its
  // own.
  Birlestirici b(depo, kimlik, k->uzunluk(), std::max<std::string>("1.7", k->surum()));
  auto eklendi = b.ekle(*k, *liste, "", nullptr, true, yerine);
  if (!eklendi) return common::Basarisiz{eklendi.hata()};
  auto bitti = b.bitir();
  if (!bitti) return common::Basarisiz{bitti.hata()};
  return static_cast<int>(secilen.size());
}

}  // namespace kolvex::workspace
