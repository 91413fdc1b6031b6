#include "workspace/sayfa_ekleme.h"

#include "store/kaynak_depo.h"
#include "workspace/kayit.h"
#include "workspace/kucuk_resim.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

using nlohmann::json;

namespace {
constexpr int kYazmaDenemesi = 3;
constexpr const char* kAraDegisti = "İş bu sırada başka yerden değişti; sayfaları yeniden ekle.";
// The stored job with its source record, the name of its PDF and where the store keeps it.
struct IsPdfi {
  json is, eski;
  std::string ad;
  std::filesystem::path yol;
};
common::Sonuc<IsPdfi> is_pdfi(Kutuphane& k, const std::string& id) {
  auto is = k.isi_oku(id);
  if (!is) return common::Basarisiz{is.hata()};
  json eski = is->value("source", json::object());
  std::string ad = eski.value("name", is->value("name", std::string()));
  auto yol = store::kaynak_yolu(k.depo(), id);
  if (!yol) return common::Basarisiz{yol.hata()};
  return IsPdfi{std::move(*is), std::move(eski), std::move(ad), std::move(*yol)};
}

}  // namespace

common::Sonuc<json> kaynagi_yenile(Kutuphane& k, const std::string& id, bool kucukResim) {
  auto p = is_pdfi(k, id);
  if (!p) return common::Basarisiz{p.hata()};
  const json& eski = p->eski;
  const std::filesystem::path* yol = &p->yol;
  auto kaynak = kaynak_kaydi_oku(*yol, p->ad);
  if (!kaynak) return common::Basarisiz{kaynak.hata()};
  if (kucukResim)
    (*kaynak)["thumbnails"] = eklemeKucukResmi(*yol, (*kaynak)["pageCount"].get<std::uint64_t>());
  else if (eski.contains("thumbnails"))
    (*kaynak)["thumbnails"] = eski["thumbnails"];
  // Only the source changes. Settings stored meanwhile by the editor are kept: the write is
  // based on the revision it read and tried again on the newer record.
  json kayit = std::move(p->is);
  for (int deneme = 0;; ++deneme) {
    kayit["source"] = *kaynak;
    auto y = k.saveJob(kayit, simdi_ms(), kayit.value("surum", std::int64_t{0}));
    if (!y) return common::Basarisiz{y.hata()};
    if (!y->cakisan) break;
    if (deneme == kYazmaDenemesi) return common::Basarisiz{std::string(kAraDegisti)};
    kayit = std::move(*y->cakisan);
  }
  return k.isi_oku(id);
}

}  // namespace kolvex::workspace
