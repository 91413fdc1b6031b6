/*
 * Opens PDF sources and composed files and produces outputs from them: a skeleton of one source,
 * one page as a small PDF, or the composed file filled with its sources, written to memory, over a
 * target file or into the store. Opening failures become user messages through hata_iletisi,
 * filling failures through dolum_iletisi and disk failures through disk_iletisi. oturumu_ac
 * bundles the opening steps that the file and store paths share.
 */
#include "store/doldurma.h"

#include <algorithm>
#include <optional>

#include "common/dosya.h"
#include "common/silici.h"
#include "common/yerine_yaz.h"
#include "pdf/iskelet.h"
#include "pdf/sayfa_yaz.h"
#include "pdf/yazici.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::store {

namespace {

constexpr const char* kYazilamadi = "PDF yazılamadı";

// The sources and the composed file of a session, opened.
struct Acilmis {
  std::vector<pdf::Kaynak> kaynaklar;
  pdf::Kaynak bilesik;
};

common::Sonuc<Acilmis> oturumu_ac(const Oturum& o) {
  auto kaynaklar = kaynaklari_ac(o.kaynaklar);
  if (!kaynaklar) return common::Basarisiz{kaynaklar.hata()};
  auto bilesik = pdf::Kaynak::dosyadan(o.dosya);
  if (!bilesik) return common::Basarisiz{hata_iletisi(bilesik.hata())};
  return Acilmis{std::move(*kaynaklar), std::move(*bilesik)};
}

}  // namespace

// Stops at the first source that fails to open; the ones already opened are released with the
// vector.
common::Sonuc<std::vector<pdf::Kaynak>> kaynaklari_ac(const std::vector<fs::path>& yollar) {
  std::vector<pdf::Kaynak> kaynaklar;
  kaynaklar.reserve(yollar.size());
  for (const fs::path& yol : yollar) {
    auto k = pdf::Kaynak::dosyadan(yol);
    if (!k) return common::Basarisiz{hata_iletisi(k.hata())};
    kaynaklar.push_back(std::move(*k));
  }
  return kaynaklar;
}

common::Sonuc<std::string> iskelet_cikar(const fs::path& kaynak, std::uint32_t kaynakNo, bool* sifreliydi) {
  auto k = pdf::Kaynak::dosyadan(kaynak);
  if (!k) return common::Basarisiz{hata_iletisi(k.hata())};
  // The encryption flag is reported only when the caller passes a place for it.
  if (sifreliydi) *sifreliydi = k->sifreliydi();
  std::string iskelet;
  pdf::BellegeYazici cikti(iskelet);
  auto ist = pdf::iskelet_yaz(*k, pdf::IskeletAyari{kIskeletEsigi, kaynakNo}, cikti);
  if (!ist) return common::Basarisiz{hata_iletisi(ist.hata())};
  return iskelet;
}

common::Sonuc<std::string> sayfa_cikar(const fs::path& kaynak, std::uint32_t sayfa, std::uint32_t enCok) {
  // Page numbers are 1-based here: 0 is refused and sayfa - 1 is passed on.
  if (sayfa == 0) return common::Basarisiz{std::string(kGecersizSayfa)};
  auto k = pdf::Kaynak::dosyadan(kaynak);
  if (!k) return common::Basarisiz{hata_iletisi(k.hata())};
  std::string pdf;
  pdf::SinirliYazici cikti(pdf);
  // 0 means no limit; any other limit is raised to at least kEnKucukOnizleme.
  const std::uint32_t sinir = enCok == 0 ? 0 : std::max(enCok, kEnKucukOnizleme);
  if (auto y = pdf::sayfa_yaz_ayarla(*k, sayfa - 1, cikti, sinir); !y) return common::Basarisiz{hata_iletisi(y.hata())};
  return pdf;
}

common::Sonuc<std::string> doldur_bellege(const std::vector<fs::path>& yollar, std::string bilesikBayt,
                                          std::uint64_t sinir) {
  auto kaynaklar = kaynaklari_ac(yollar);
  if (!kaynaklar) return common::Basarisiz{kaynaklar.hata()};
  auto bilesik = pdf::Kaynak::bellekten(std::move(bilesikBayt));
  if (!bilesik) return common::Basarisiz{dolum_iletisi(bilesik.hata())};
  std::string dolu;
  // sinir caps how many bytes the filled PDF may take in memory.
  pdf::SinirliYazici cikti(dolu, sinir);
  auto rapor = pdf::doldur_ayarla(*bilesik, *kaynaklar, cikti, pdf::GecisAyari{});
  if (!rapor) return common::Basarisiz{dolum_iletisi(rapor.hata())};
  return dolu;
}

common::Sonuc<pdf::DoldurRaporu> doldur_dosyaya(const Oturum& o, const fs::path& hedef) {
  auto acilmis = oturumu_ac(o);
  if (!acilmis) return common::Basarisiz{acilmis.hata()};

  // Only this path builds GecisAyari from the job folder; the memory and store paths use the
  // defaults.
  const pdf::GecisAyari gecis{o.is_klasoru(), 0, true};
  std::optional<pdf::DolumHatasi> dolumHatasi;
  pdf::DoldurRaporu rapor;
  // yerine_yaz runs this writer against the target. A filling failure is kept in dolumHatasi, and
  // the error code returned only signals failure.
  auto yazim = common::yerine_yaz(hedef, [&](common::Dosya& d) -> common::Sonuc<void, std::error_code> {
    pdf::DosyayaYazici cikti(d);
    auto r = pdf::doldur_ayarla(acilmis->bilesik, acilmis->kaynaklar, cikti, gecis);
    if (!r) {
      dolumHatasi = std::move(r).hata();
      return common::Basarisiz{std::make_error_code(std::errc::operation_canceled)};  // worded below
    }
    rapor = std::move(*r);
    return {};
  });
  // If dolumHatasi is set, the failure was the filling's; otherwise the disk write failed.
  if (!yazim)
    return common::Basarisiz{dolumHatasi ? dolum_iletisi(*dolumHatasi)
                                         : disk_iletisi(kYazilamadi, yazim.hata(), std::nullopt)};
  return rapor;
}

common::Sonuc<std::uint64_t> depoya_doldur(const Oturum& o, const fs::path& depoKlasoru, std::string_view kimlik) {
  // The partial path is resolved before any source is opened.
  auto yarim = yarim_yolu(depoKlasoru, kimlik);
  if (!yarim) return common::Basarisiz{yarim.hata()};
  auto acilmis = oturumu_ac(o);
  if (!acilmis) return common::Basarisiz{acilmis.hata()};

  constexpr const char* kDiskeYazilamadi = "PDF diske yazılamadı";
  auto dosya = common::Dosya::ac(*yarim, common::Dosya::Kip::YazSifirdan);
  if (!dosya) return common::Basarisiz{disk_iletisi(kDiskeYazilamadi, dosya.hata(), std::nullopt)};
  // Every early return from here on deletes the partial file; birak after bitir keeps it.
  common::Silici silici(*yarim);  // until the store takes the file

  pdf::DosyayaYazici cikti(*dosya);
  auto rapor = pdf::doldur_ayarla(acilmis->bilesik, acilmis->kaynaklar, cikti, pdf::GecisAyari{});
  if (!rapor) return common::Basarisiz{dolum_iletisi(rapor.hata())};
  // The file is closed before bitir, so a write error at close is reported and bitir receives the
  // file already closed.
  if (auto k = dosya->kapat(); !k) return common::Basarisiz{disk_iletisi(kDiskeYazilamadi, k.hata(), std::nullopt)};
  if (auto b = bitir(depoKlasoru, kimlik, rapor->toplamBayt); !b) return common::Basarisiz{b.hata()};
  silici.birak();
  return rapor->toplamBayt;
}

}  // namespace kolvex::store
