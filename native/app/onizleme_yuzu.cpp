/*
 * Renders one sheet face to JPEG and works out the geometry drawn over it, in face millimetres.
 * yuz_resmi lays out the job's faces and composes only the chosen face, in preview mode and
 * without the slug. It then renders that face at a scale capped by the asked detail and a pixel
 * limit, and hands the picture and that scale to geometri. geometri describes cells, trims,
 * insets, mark lines and the bleed bands whose pixels look empty. kunye_yuzu keeps what
 * yuz_kunyesi later needs to place the slug for each request without rendering the face again.
 */
#include "app/onizleme_yuzu.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/yuz_basligi.h"
#include "compose/dizgi.h"
#include "compose/yazi_tipi.h"
#include "imposition/ayar.h"
#include "imposition/duzen.h"
#include "imposition/hucre_yerlesimi.h"
#include "imposition/isaretler/katlama.h"
#include "imposition/isaretler/kesim_isaretleri.h"
#include "imposition/isaretler/kunye.h"
#include "imposition/isaretler/serit.h"
#include "imposition/isaretler/sirt_isaretleri.h"
#include "imposition/motor.h"
#include "pdf/resim.h"
#include "render/basili_alan.h"
#include "store/pdf_iletisi.h"

namespace kolvex::app {

namespace {

using nlohmann::json;
constexpr double kMmPt = 72 / 25.4;
// Empty bleed is looked for only where the job asks for at least this much bleed.
constexpr double kEnAzTasma = 0.5;

// Turns two corners into the {x, y, w, h} shape the view reads.
json kutu(double x0, double y0, double x1, double y1) { return {{"x", x0}, {"y", y0}, {"w", x1 - x0}, {"h", y1 - y0}}; }
json kutu(const render::KutuMm& k) { return kutu(k.x0, k.y0, k.x1, k.y1); }

// The number on a filled cell: its position in the user's page list, with the record when
// variable data is on ("3 · #5", or "#5" when the list has one entry).
std::string hucre_etiketi(const imposition::Hucre& h, std::size_t listeBoyu, bool vdp) {
  // One-based; a cell with no list index falls back to its order index, so listIndex -1 with
  // orderIndex 6 gives "7".
  const int t = (h.listIndex >= 0 ? h.listIndex : h.orderIndex) + 1;
  if (!vdp || h.copy < 0) return std::to_string(t);
  const std::string kayit = "#" + std::to_string(h.copy + 1);
  return listeBoyu > 1 ? std::to_string(t) + " · " + kayit : kayit;
}

// The trim of a filled cell: the job's trim size centred in the cell (turned with the cell), or
// the cell itself when it carries its own bleed.
render::KutuMm kesim_kutusu(const imposition::Ayar& a, const imposition::Hucre& h) {
  if (imposition::var(h.bleed)) return {h.x, h.y, h.x + h.w, h.y + h.h};
  const bool donuk = h.rotation == 90 || h.rotation == 270;
  // A cell turned by 90 or 270 swaps the trim's sides: a 90×50 trim in such a cell is 50 wide and
  // 90 tall.
  const double w = donuk ? a.h : a.w, y = donuk ? a.w : a.h;
  const double cx = h.x + h.w / 2, cy = h.y + h.h / 2;
  return {cx - w / 2, cy - y / 2, cx + w / 2, cy + y / 2};
}

// Builds the face's JSON: captions, cells, and, for filled cells of an imposed job, trims, inset
// boxes, bleed bands and mark lines. pikselMm is pixels per millimetre of `g`, so that bands can
// be tested against the rendered pixels.
json geometri(const imposition::Ayar& a, const json& ayarlar, const imposition::YuzListesi& l, std::size_t i,
              const render::Goruntu& g, double pikselMm) {
  const imposition::Yuz& yuz = l.yuzler[i];
  // With no imposition mode each face is one page, so captions count faces (i + 1) rather than
  // sheets.
  const bool yok = a.mode == imposition::Kip::none;
  const std::string s = std::to_string(yuz.sheet + 1);
  json b;
  b["caption"] = yok ? "Sayfa " + std::to_string(i + 1) : "Tabaka " + s + (yuz.back ? " · Arka yüz" : " · Ön yüz");
  b["shortCaption"] = kisa_baslik(yok, yuz, i);
  b["alt"] = yok ? "Sayfa " + std::to_string(i + 1) + " önizlemesi"
                 : "Tabaka " + s + (yuz.back ? " arka önizlemesi" : " ön önizlemesi");
  const double inset = a.contentInset;
  const double tasma = a.bleed;
  // In an even grid with automatic bleed the composer cuts each cell's bleed halfway to its grid
  // neighbour; empty bleed on such a side is the narrow gap's doing, not the PDF's, and is
  // reported apart from the rest.
  const bool karisik = imposition::isMixedSize(a);
  const bool izgara = !yok && !karisik && !imposition::kitapcik_kipi(a.mode);
  const auto yuzHucreleri = l.hucreleri(yuz);
  b["sheet"] = yuz.sheet;
  b["back"] = yuz.back;
  // In a grid every cell has its slot, the key of a rotation given to that place on every sheet;
  // a back cell's slot is the front cell it is printed behind.
  std::optional<imposition::HucreOlcusu> yuvalar;
  // Column and row counts exist only for non-mixed imposed layouts; without them no cell gets a
  // slot.
  if (!yok && !karisik) yuvalar = imposition::cellSize(a);
  json hucreler = json::array(), kesimler = json::array(), icler = json::array(), bantlar = json::array(),
       kirpilanlar = json::array();
  for (std::size_t hi = 0; hi < yuzHucreleri.size(); ++hi) {
    const imposition::Hucre& h = yuzHucreleri[hi];
    json c = kutu(h.x, h.y, h.x + h.w, h.y + h.h);
    c["cell"] = h.cell;
    c["page"] = h.page;
    c["rotation"] = h.rotation;
    if (yuvalar)
      c["slot"] = yuz.back ? imposition::arka_yuvasi(a.backFlip == imposition::Cevirme::vertical, yuvalar->cols,
                                                     yuvalar->rows, h.cell)
                           : h.cell;
    // Record numbers are one-based and present only for cells that carry a copy.
    if (h.copy >= 0) c["record"] = h.copy + 1;
    if (!h.bos()) c["label"] = hucre_etiketi(h, a.order.size(), a.vdpAcik);
    if (!h.bos()) c["position"] = h.listIndex >= 0 ? h.listIndex : h.orderIndex;
    hucreler.push_back(std::move(c));
    // Empty cells, page 0 and the no-mode case get a cell entry only: no trim, inset or bleed
    // check.
    if (h.bos() || h.page == 0 || yok) continue;
    const render::KutuMm t = kesim_kutusu(a, h);
    kesimler.push_back(kutu(t));
    // The inset is clamped to just under half the cell's shorter side, so the inset box keeps a
    // positive size. With inset 5 and an 8×20 cell, m = 3.99 and the box is 0.02 wide. No box is
    // added when the inset is 0.
    if (const double m = std::min(inset, std::min(h.w, h.h) / 2 - 0.01); inset > 0 && m > 0)
      icler.push_back(kutu(h.x + m, h.y + m, h.x + h.w - m, h.y + h.h - m));
    // A cell's own bleed overrides the job's bleed for this cell.
    const double bu = imposition::var(h.bleed) ? h.bleed : tasma;
    // Below 0.5 mm of bleed no band is looked at.
    if (bu < kEnAzTasma) continue;
    // Grid cells get the side allowances the composer leaves them (in points). Other layouts get
    // the full bleed on each side, so their bands always land in `bantlar`.
    const imposition::Yanlar pay = izgara ? imposition::kirpma_paylari(a, yuzHucreleri, hi, yuz.height, false)
                                          : imposition::Yanlar{bu * kMmPt, bu * kMmPt, bu * kMmPt, bu * kMmPt};
    constexpr std::pair<render::Kenar, const char*> kenarlar[] = {{render::Kenar::Sol, "sol"},
                                                                  {render::Kenar::Sag, "sağ"},
                                                                  {render::Kenar::Ust, "üst"},
                                                                  {render::Kenar::Alt, "alt"}};
    for (const auto& [k, ad] : kenarlar) {
      // Only sides whose band looks empty in the rendered pixels go on.
      if (!render::tasma_bos_mu(g, pikselMm, {t, bu}, k)) continue;
      render::KutuMm bant = t;
      switch (k) {
        // Each band lies just outside the trim on its side, `bu` mm deep and as long as that side.
        case render::Kenar::Sol: bant = {t.x0 - bu, t.y0, t.x0, t.y1}; break;
        case render::Kenar::Sag: bant = {t.x1, t.y0, t.x1 + bu, t.y1}; break;
        case render::Kenar::Ust: bant = {t.x0, t.y0 - bu, t.x1, t.y0}; break;
        case render::Kenar::Alt: bant = {t.x0, t.y1, t.x1, t.y1 + bu}; break;
      }
      json j = kutu(bant);
      j["page"] = h.page;
      j["side"] = ad;
      const double kenarPayi = k == render::Kenar::Sol   ? pay.sol
                               : k == render::Kenar::Sag ? pay.sag
                               : k == render::Kenar::Ust ? pay.ust
                                                         : pay.alt;
      (kenarPayi < bu * kMmPt - 0.01 ? kirpilanlar : bantlar).push_back(std::move(j));
    }
  }
  b["cells"] = std::move(hucreler);
  b["trims"] = std::move(kesimler);
  b["insets"] = std::move(icler);
  // The crop-mark, fold-mark and spine-mark lines, without the checks that they stay on the sheet
  // (the picture shows them cut); and guides for the eye only: fold lines across brochure pages,
  // spine and hinge lines across covers.
  json kroslar = json::array(), katlar = json::array(), sirtlar = json::array(), katKilavuzlari = json::array(),
       sirtKilavuzlari = json::array();
  // Writes a segment's two end points.
  auto cizgi = [](const imposition::Parca& p) { return json{{"x1", p.x1}, {"y1", p.y1}, {"x2", p.x2}, {"y2", p.y2}}; };
  // With no imposition mode every mark and guide list stays empty.
  if (!yok) {
    const imposition::IsaretAyari ia = imposition::isaret_ayari_oku(ayarlar);
    for (const imposition::Parca& p : imposition::kesim_isaretleri(ia, yuz.width, yuz.height, yuzHucreleri).parcalar)
      kroslar.push_back(cizgi(p));
    // Fold marks may be absent altogether; then the list stays empty.
    if (auto k = imposition::katlama_isaretleri(ia, yuz.width, yuz.height, yuzHucreleri))
      for (const imposition::Parca& p : *k) katlar.push_back(cizgi(p));
    for (const imposition::SirtParcasi& p :
         imposition::sirt_isaretleri(ia, yuz.width, yuz.height, yuzHucreleri).parcalar)
      sirtlar.push_back(cizgi(p.parca));
    for (const imposition::Parca& p : imposition::katlama_kilavuzlari(ia, yuzHucreleri))
      katKilavuzlari.push_back(cizgi(p));
    for (const imposition::SirtKilavuzu& k : imposition::sirt_kilavuzlari(ia, yuzHucreleri)) {
      json j = cizgi(k.parca);
      // Guide kind and colour are passed through as the mark code gives them.
      j["kind"] = k.tur;
      j["color"] = k.renk;
      sirtKilavuzlari.push_back(std::move(j));
    }
  }
  b["marks"] = std::move(kroslar);
  b["foldMarks"] = std::move(katlar);
  b["spineMarks"] = std::move(sirtlar);
  b["foldGuides"] = std::move(katKilavuzlari);
  b["coverGuides"] = std::move(sirtKilavuzlari);
  b["bleedBands"] = std::move(bantlar);
  b["clippedBleedBands"] = std::move(kirpilanlar);
  return b;
}

}  // namespace

namespace {

// The face as the slug reads it, with the strip's box when the export prints the strip.
KunyeYuzu kunye_yuzu(const json& ayarlar, const imposition::YuzListesi& l, std::size_t i) {
  // Copies the face's size, sheet and side, and counts the job's front faces (faces not marked
  // back), which the slug context uses.
  const imposition::Yuz& yuz = l.yuzler[i];
  KunyeYuzu k;
  k.gen = yuz.width;
  k.yuk = yuz.height;
  k.tabaka = yuz.sheet;
  k.arka = yuz.back;
  k.onYuzler = static_cast<int>(
      std::count_if(l.yuzler.begin(), l.yuzler.end(), [](const imposition::Yuz& y) { return !y.back; }));
  const auto hucreler = l.hucreleri(yuz);
  // The cells are copied into the result, so it holds them independently of the face list.
  k.hucreler.assign(hucreler.begin(), hucreler.end());
  const imposition::IsaretAyari ia = imposition::isaret_ayari_oku(ayarlar);
  // The strip's box is looked for only when the strip is on; its placement takes the crop-mark
  // segments into account.
  if (ia.strip) {
    const auto kroslar = imposition::kesim_isaretleri(ia, k.gen, k.yuk, k.hucreler).parcalar;
    if (auto s = imposition::cmyk_seridi(ia, k.gen, k.yuk, k.hucreler, kroslar)) k.serit = s->kutu;
  }
  return k;
}

}  // namespace

// Works on a copy; a `slug` that is missing or not an object leaves the settings unchanged.
json kunyesiz(const json& ayarlar) {
  json a = ayarlar;
  if (a.contains("slug") && a["slug"].is_object()) a["slug"]["enabled"] = false;
  return a;
}

common::Sonuc<json> yuz_kunyesi(const json& ayarlar, const KunyeYuzu& y, std::int64_t an) {
  const imposition::IsaretAyari ia = imposition::isaret_ayari_oku(ayarlar);
  // A disabled slug is a success with null, not a failure.
  if (imposition::kunye_ayari(ia.slug)["enabled"] != json(true)) return json(nullptr);
  // The font is opened on each call; failing to open it is the only failure path here.
  auto yazi = compose::Yazi::ac();
  if (!yazi) return common::Basarisiz{"Künye yazı tipi yüklenemedi: " + yazi.hata()};
  const imposition::KunyeBaglami b{y.tabaka, y.onYuzler, y.arka, an};
  // Measures text width in millimetres at a given point size, for placing and boxing the slug
  // text.
  auto olc = [&](std::string_view t, double punto) { return (*yazi)->genislik_mm(t, punto); };
  const auto k = imposition::kunye(ia, b, y.gen, y.yuk, y.hucreler, y.serit, olc);
  if (!k) return json(nullptr);
  // The slug's notes are searched for two markers; each one found adds its user warning and
  // `outside` follows the first.
  const bool disarida = std::ranges::find(k->notlar, std::string(imposition::kKunyeDisarida)) != k->notlar.end();
  const bool isUstunde = std::ranges::find(k->notlar, std::string(imposition::kKunyeIsinUstunde)) != k->notlar.end();
  json uyarilar = json::array();
  if (disarida) uyarilar.push_back(kKunyeBasilmaz);
  if (isUstunde) uyarilar.push_back(kKunyeIsUstunde);
  // The size goes out in millimetres: 8 pt divided by kMmPt is about 2.82 mm.
  return json{{"text", k->metin},
              {"x", k->x},
              {"y", k->y},
              {"rotation", k->donus},
              {"size", k->punto / kMmPt},
              {"box", kutu(k->kutu.x, k->kutu.y, k->kutu.x + k->kutu.w, k->kutu.y + k->kutu.h)},
              {"outside", disarida},
              {"warnings", std::move(uyarilar)}};
}

namespace {

// Encodes the rendered pixels as three components per pixel at kJpegKalitesi; any encoder error
// becomes kOlusturulamadi.
common::Sonuc<std::string> jpeg(const render::Goruntu& g) {
  auto j = pdf::resim::jpeg_yaz(std::string_view(reinterpret_cast<const char*>(g.piksel.data()), g.piksel.size()),
                                static_cast<std::uint32_t>(g.genislik), static_cast<std::uint32_t>(g.yukseklik), 3,
                                kJpegKalitesi, pdf::resim::Adobe::Yok);
  if (!j) return common::Basarisiz{std::string(kOlusturulamadi)};
  return std::move(*j);
}

}  // namespace

// Renders a source page small through the workspace and encodes it with the same JPEG settings.
common::Sonuc<std::string> kucuk_resim(const std::filesystem::path& kaynakYolu, int sayfa) {
  auto g = workspace::kucuk_cizim(kaynakYolu, sayfa);
  if (!g) return common::Basarisiz{g.hata()};
  return jpeg(*g);
}

// Order: lay out faces, check the face index, open the source, compose the one face, render it,
// encode it, then attach geometry and slug data. Each step's failure is returned in user wording.
common::Sonuc<YuzResmi> yuz_resmi(const std::filesystem::path& kaynakYolu, const json& ayarlar, std::size_t yuz,
                                  int detay, render::Iptal& iptal) {
  auto liste = imposition::layoutFaces(ayarlar);
  if (!liste) return common::Basarisiz{liste.hata()};
  // An index past the last face fails before the source is even opened.
  if (yuz >= liste->yuzler.size()) return common::Basarisiz{std::string(compose::kTabakaYok)};
  auto kaynak = pdf::Kaynak::dosyadan(kaynakYolu);
  if (!kaynak) return common::Basarisiz{store::hata_iletisi(kaynak.hata())};

  compose::Notlar notlar;
  const std::size_t secim[] = {yuz};
  compose::DizgiSecenekleri secenek;
  // Time is fixed at 0 and preview mode is on, so problems become notes instead of failures.
  secenek.an = 0;
  secenek.onizleme = true;
  // Only the selected face is composed, and the slug is switched off; it is placed separately
  // through yuz_kunyesi.
  auto pdf = compose::yuzleri_diz(*kaynak, kunyesiz(ayarlar), *liste, secim, notlar, secenek);
  // Engine errors are worded by hata_iletisi; other compose errors keep their own text.
  if (!pdf) return common::Basarisiz{pdf.hata().pdf ? store::hata_iletisi(*pdf.hata().pdf) : pdf.hata().ileti};

  auto belge = render::Belge::bellekten(std::move(*pdf));
  if (!belge) return common::Basarisiz{std::string(kOlusturulamadi)};
  auto boyut = belge->sayfa_boyutu(0);
  // A missing or non-positive page size cannot give a picture.
  if (!boyut || boyut->first <= 0 || boyut->second <= 0) return common::Basarisiz{std::string(kOlusturulamadi)};
  const auto [w, h] = *boyut;
  // At scale f one point becomes f pixels. The first two terms make the longer side `detay`
  // pixels; the third keeps w·h·f² within kEnCokPiksel. For 842×1191 pt and detay 2000: 2000/1191
  // ≈ 1.679 against a cap of about 3.99, so f ≈ 1.679 and the picture is about 1414×2000.
  const double f = std::min({detay / w, detay / h, std::sqrt(kEnCokPiksel / (w * h))});
  auto g = belge->ciz(0, {.olcek = f, .iptal = &iptal});
  // A cancelled render gets its own message; every other render error is kOlusturulamadi.
  if (!g) return common::Basarisiz{std::string(g.hata() == render::kIptal ? kIptalEdildi : kOlusturulamadi)};
  auto resim = jpeg(*g);
  if (!resim) return common::Basarisiz{resim.hata()};

  YuzResmi r{std::move(*resim), g->genislik, g->yukseklik, {}, {}};
  // Pixels per millimetre is f times points per millimetre; f ≈ 1.679 gives about 4.76 px/mm.
  r.bilgi = geometri(imposition::ayar_oku(ayarlar), ayarlar, *liste, yuz, *g, f * kMmPt);
  // The page size is in points; dividing by kMmPt gives millimetres.
  r.bilgi["width"] = w / kMmPt;
  r.bilgi["height"] = h / kMmPt;
  r.bilgi["pixels"] = g->genislik * g->yukseklik;
  r.bilgi["warnings"] = notlar.liste();
  r.bilgi["detail"] = detay;
  // Kept with the picture so the slug can be placed again for any slug settings without rendering.
  r.kunyeYuzu = kunye_yuzu(ayarlar, *liste, yuz);
  return r;
}

}  // namespace kolvex::app
