#include "app/komutlar_sayfa_ekle.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "store/kaynak_depo.h"
#include "workspace/sayfa_ekleme.h"

namespace kolvex::app {

using nlohmann::json;
namespace fs = std::filesystem;

KomutSonucu pdf_sayfalari_ekle(Uygulama& u, const IdArg& a) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  auto yollar = u.diyaloglar->dosyalari_ac("PDF sayfaları ekle", DosyaSuzgeci{"PDF", {"pdf"}});
  if (!yollar) return common::Basarisiz{"Dosya seçilemiyor: " + yollar.hata()};
  if (yollar->empty()) return Yanit{nullptr};
  std::vector<workspace::BirlestirilecekPdf> pdfler;
  std::uint64_t toplam = 0;
  for (const fs::path& yol : *yollar) {
    std::error_code hata;
    std::uint64_t boyut = fs::file_size(yol, hata);
    pdfler.push_back({yol.filename().string(), yol, hata ? 0 : boyut});
    toplam += pdfler.back().boyut;
  }
  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    if (auto b = store::boyut(k.depo(), a.id); b && *b) toplam += **b;
    auto dinleyici = [&](std::size_t, std::uint64_t biten) {
      u.olaylar.yayinla("sayfa_ekleme", {{"id", a.id}, {"bitenBayt", biten}, {"toplamBayt", toplam}});
    };
    auto s = workspace::pdf_sayfalari_ekle(k, a.id, pdfler, dinleyici);
    if (!s) return common::Basarisiz{s.hata()};
    return Yanit{json{{"ilk", s->ilk}, {"adet", s->adet}}};
  });
}

}  // namespace kolvex::app
