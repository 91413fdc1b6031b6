/*
 * Makes thumbnails. `kucuk_cizim` opens a PDF, writes one page alone into memory with its images
 * held to kKucukResimSiniri, and renders that copy scaled to kKucukKenar. `eklemeKucukResmi` uses
 * it on page 1 and wraps the PNG as a base64 data address in a one-item list, skipping sources
 * large enough to be previewed through a light copy.
 */
#include "workspace/kucuk_resim.h"

#include <algorithm>
#include <string_view>

#include "common/base64.h"
#include "pdf/kaynak.h"
#include "pdf/resim.h"
#include "pdf/sayfa_yaz.h"
#include "pdf/yazici.h"
#include "store/pdf_iletisi.h"

namespace kolvex::workspace {

namespace {

constexpr std::uint64_t kMiB = 1048576;

}  // namespace

common::Sonuc<render::Goruntu> kucuk_cizim(const std::filesystem::path& kaynakYolu, int sayfa) {
  auto kaynak = pdf::Kaynak::dosyadan(kaynakYolu);
  if (!kaynak) return common::Basarisiz{store::hata_iletisi(kaynak.hata())};
  // The page is checked only after the file opens, so an unreadable file reports its own error
  // first.
  if (sayfa < 1) return common::Basarisiz{std::string(kOnizlemeOlusturulamadi)};
  std::string tek;
  pdf::SinirliYazici cikti(tek);
  // Pages count from 1 here and from 0 for `sayfa_yaz_ayarla`.
  if (auto y = pdf::sayfa_yaz_ayarla(*kaynak, static_cast<std::uint64_t>(sayfa) - 1, cikti, kKucukResimSiniri); !y)
    return common::Basarisiz{store::hata_iletisi(y.hata())};
  auto belge = render::Belge::bellekten(std::move(tek));
  if (!belge || belge->sayfa_sayisi() < 1) return common::Basarisiz{std::string(kOnizlemeOlusturulamadi)};
  auto boyut = belge->sayfa_boyutu(0);
  if (!boyut || boyut->first <= 0 || boyut->second <= 0) return common::Basarisiz{std::string(kOnizlemeOlusturulamadi)};
  // Uses the smaller of the two scales, so the longer side becomes 220 px: a 595 × 842 pt page is
  // drawn at about 0.261, roughly 155 × 220 px.
  auto g = belge->ciz(0, {.olcek = std::min(kKucukKenar / boyut->first, kKucukKenar / boyut->second)});
  if (!g) return common::Basarisiz{std::string(kOnizlemeOlusturulamadi)};
  return std::move(*g);
}

bool needsPreviewProxy(std::uint64_t boyut, std::uint64_t sayfa) {
  // Both limits must be passed: 20 MiB over 10 pages (2 MiB a page) is false, 20 MiB over 4 pages
  // (5 MiB a page) is true; 0 pages divide as 1.
  return boyut > 12 * kMiB && static_cast<double>(boyut) / static_cast<double>(std::max<std::uint64_t>(1, sayfa)) >
                                  static_cast<double>(3 * kMiB);
}

nlohmann::json eklemeKucukResmi(const std::filesystem::path& kaynak, std::uint64_t sayfa) {
  nlohmann::json liste = nlohmann::json::array();
  std::error_code hata;
  const std::uint64_t boyut = std::filesystem::file_size(kaynak, hata);
  // A file whose size cannot be read, a source of 0 pages and a proxied source all give the empty
  // list.
  if (hata || sayfa == 0 || needsPreviewProxy(boyut, sayfa)) return liste;
  auto g = kucuk_cizim(kaynak, 1);
  if (!g) return liste;
  auto png =
      pdf::resim::png_yaz(std::string_view(reinterpret_cast<const char*>(g->piksel.data()), g->piksel.size()),
                          static_cast<std::uint32_t>(g->genislik), static_cast<std::uint32_t>(g->yukseklik), g->kanal);
  // A failed PNG encoding also leaves the list empty.
  if (png) liste.push_back("data:image/png;base64," + common::base64_yaz(*png));
  return liste;
}

}  // namespace kolvex::workspace
