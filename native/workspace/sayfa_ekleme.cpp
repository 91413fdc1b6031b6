#include "workspace/sayfa_ekleme.h"

#include "store/kaynak_depo.h"
#include "workspace/kayit.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

using nlohmann::json;

namespace {
constexpr int kYazmaDenemesi = 3;
constexpr const char* kAraDegisti = "İş bu sırada başka yerden değişti; sayfaları yeniden ekle.";
}  // namespace

common::Sonuc<EklenenSayfalar> pdf_sayfalari_ekle(Kutuphane& k, const std::string& id,
                                                  const std::vector<BirlestirilecekPdf>& pdfler,
                                                  const BirlestirmeDinleyici& dinleyici) {
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  auto is = k.isi_oku(id);
  if (!is) return common::Basarisiz{is.hata()};
  const json eski = is->value("source", json::object());
  const std::string ad = eski.value("name", is->value("name", std::string()));
  auto yol = store::kaynak_yolu(k.depo(), id);
  if (!yol) return common::Basarisiz{yol.hata()};
  auto boyut = store::boyut(k.depo(), id);
  if (!boyut || !*boyut) return common::Basarisiz{store::kDiskteYok};

  // The job's own pages first, so their numbers stay.
  std::vector<BirlestirilecekPdf> hepsi{{ad, *yol, **boyut}};
  hepsi.insert(hepsi.end(), pdfler.begin(), pdfler.end());
  auto birlesik = pdfleri_birlestir(k.depo(), id, hepsi, dinleyici);
  if (!birlesik) return common::Basarisiz{birlesik.hata()};

  auto kaynak = kaynak_kaydi_oku(*yol, ad);
  if (!kaynak) return common::Basarisiz{kaynak.hata()};
  // The first page is the same: its thumbnail stays.
  if (eski.contains("thumbnails")) (*kaynak)["thumbnails"] = eski["thumbnails"];
  const int onceki = eski.value("pageCount", 0);
  const int simdi = kaynak->value("pageCount", 0);
  // Only the source changes. Settings stored meanwhile by the editor are kept: the write is
  // based on the revision it read and tried again on the newer record.
  json kayit = std::move(*is);
  for (int deneme = 0;; ++deneme) {
    kayit["source"] = *kaynak;
    auto y = k.saveJob(kayit, simdi_ms(), kayit.value("surum", std::int64_t{0}));
    if (!y) return common::Basarisiz{y.hata()};
    if (!y->cakisan) break;
    if (deneme == kYazmaDenemesi) return common::Basarisiz{std::string(kAraDegisti)};
    kayit = std::move(*y->cakisan);
  }
  return EklenenSayfalar{onceki + 1, simdi - onceki};
}

}  // namespace kolvex::workspace
