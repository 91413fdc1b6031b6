/*
 * Exports stickers in two stages. The sticker sheets are first rendered to a temporary PDF. The
 * regular export then runs over that file with a layout that puts each sheet on its own one-cell
 * page of the sticker sheet size. `sticker_duzeni` builds those settings, `kesim_baskida` decides
 * whether cut lines are printed, and `sticker_disa_aktar` chains both, relaying progress and
 * building the summary message.
 */
#include "compose/sticker_disa_aktarim.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "common/ileti.h"
#include "compose/sticker_tabakalari.h"
#include "imposition/geometri.h"
#include "imposition/hucre_yerlesimi.h"

namespace kolvex::compose {

namespace {

// A file of the sheets PDF for the length of one export.
class GeciciDosya {
 public:
  GeciciDosya() {
    // The process id plus an incrementing counter keeps names apart across calls and across
    // processes.
    static std::atomic<unsigned> sayac{0};
    yol_ = fs::temp_directory_path() / common::ileti("kolvex-sticker-{}-{}.pdf", ::getpid(), ++sayac);
  }
  ~GeciciDosya() {
    // Removal errors are ignored.
    std::error_code h;
    fs::remove(yol_, h);
  }
  GeciciDosya(const GeciciDosya&) = delete;
  GeciciDosya& operator=(const GeciciDosya&) = delete;
  const fs::path& yol() const { return yol_; }

 private:
  fs::path yol_;
};

}  // namespace

json sticker_duzeni(const json& ayarlar, int sayfaSayisi) {
  json a = ayarlar;
  // Sticker sheet size in millimetres (0 when missing), converted to points below with kMmPt.
  const double W = a.value("sw", 0.0), H = a.value("sh", 0.0);
  const json duzen = {{"mode", "multi"},
                      {"pattern", "unique"},
                      {"cols", 1},
                      {"rows", 1},
                      {"gx", 0},
                      {"gy", 0},
                      {"margin", 0},
                      {"bleed", 0},
                      {"marks", false},
                      {"crop", "media"},
                      {"scale", "off"},
                      {"scalePercent", 100},
                      {"rotation", 0},
                      {"contentRotation", 0},
                      {"autoRotate", false},
                      {"copies", 1},
                      {"quantities", json::object()},
                      {"otoTasma", "kapali"},
                      {"sourceSize", false},
                      {"w", W},
                      {"h", H}};
  // `update` overwrites any layout keys the settings already had.
  a.update(duzen);
  // Per-page and per-copy overrides do not apply to the sheets, so they are removed.
  for (const char* k : {"artW", "artH", "pageOverrides", "copyOverrides", "rotations", "splitEvery"}) a.erase(k);
  json sira = json::array(), geometriler = json::array();
  imposition::SayfaKutulari kutular;
  kutular.media = {0, 0, W * imposition::kMmPt, H * imposition::kMmPt};
  // One geometry, built from the sheet's media box, is shared by every page.
  const json geometri = imposition::geometri_json(imposition::sayfa_geometrisi(kutular));
  for (int i = 1; i <= sayfaSayisi; ++i) {
    sira.push_back(i);
    geometriler.push_back(geometri);
  }
  a["order"] = std::move(sira);
  a["pageGeometries"] = std::move(geometriler);
  return a;
}

bool kesim_baskida(const json& ayarlar) {
  const json k = ayarlar.value("kesim", json::object());
  // A `kesim` value that is not an object means cut lines are printed.
  if (!k.is_object()) return true;
  const json b = k.value("baskida", json());
  // A string `baskida` prints the lines only when it is "kalsin".
  if (b.is_string()) return b == "kalsin";
  // Otherwise the lines are printed unless `ayriDosya` is true.
  return k.value("ayriDosya", json(false)) != json(true);
}

common::Sonuc<DisaAktarimSonucu, DizgiHatasi> sticker_disa_aktar(const DisaAktarimGirdisi& g,
                                                                 const labels::StickerHesabi& h, DisaHedef& hedef,
                                                                 const DisaIlerleme& ilerleme) {
  const std::size_t tabakaSayisi = h.dizim ? h.dizim->sonuc.tabakalar.size() : 0;
  if (tabakaSayisi == 0) return common::Basarisiz{DizgiHatasi{kStickerYok, std::nullopt}};
  if (ilerleme) ilerleme(0, "Sticker tabakaları hazırlanıyor…");
  StickerTabakaSecenekleri s;
  s.cizgi = kesim_baskida(g.ayarlar);
  // Example: with 5 sheets, prova 2 exports 2 sheets; prova 0 exports all 5.
  const std::size_t tabaka = g.prova > 0 ? std::min(tabakaSayisi, static_cast<std::size_t>(g.prova)) : tabakaSayisi;
  s.tabakalar.emplace();
  for (std::size_t i = 0; i < tabaka; ++i) s.tabakalar->push_back(i);
  GeciciDosya dosya;
  {
    auto kaynak = pdf::Kaynak::dosyadan(g.kaynak);
    if (!kaynak) return common::Basarisiz{DizgiHatasi{{}, kaynak.hata()}};
    auto pdf = stickerSheetsPdf(*kaynak, h, s);
    if (!pdf) return common::Basarisiz{pdf.hata()};
    std::ofstream yaz(dosya.yol(), std::ios::binary);
    yaz.write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
    // A failed flush is the only write failure checked.
    if (!yaz.flush()) return common::Basarisiz{DizgiHatasi{"Sticker tabakaları yazılamadı.", std::nullopt}};
  }
  DisaAktarimGirdisi d = g;
  d.kaynak = dosya.yol();
  d.ayarlar = sticker_duzeni(g.ayarlar, static_cast<int>(tabaka));
  // Set to 0 so the sheets export as one file rather than being split.
  d.splitEvery = 0;
  auto r = disa_aktar(d, hedef, [&](double oran, const std::string& metin) {
    // Non-empty progress text is replaced by a fixed message; empty text passes through as it is.
    if (ilerleme) ilerleme(oran, metin.empty() ? metin : "PDF hazırlanıyor…");
  });
  // Failures and unsaved results are returned unchanged, without the sticker summary.
  if (!r || !r->kaydedildi) return r;
  std::size_t sticker = 0;
  // Counts only placements on the sheets that were actually exported.
  for (const labels::Yerlesim& y : h.dizim->sonuc.yerlesimler) sticker += y.tabaka < tabaka ? 1 : 0;
  r->ileti = common::ileti("{} sticker, {} tabaka PDF hazır. {}", sticker, tabaka, r->rapor);
  return r;
}

}  // namespace kolvex::compose
