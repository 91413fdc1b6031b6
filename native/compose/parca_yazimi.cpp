#include "compose/parca_yazimi.h"

#include <optional>
#include <vector>

#include "common/yerine_yaz.h"
#include "pdf/yazici.h"
#include "store/doldurma.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::dizgi {

namespace {

constexpr const char* kYazilamadi = "PDF yazılamadı";
constexpr std::string_view kIskeletIsareti = "%KVISKELET ";

DizgiHatasi ileti(std::string s) { return DizgiHatasi{std::move(s), std::nullopt}; }

}  // namespace

Sonuc<ParcaYazici, DizgiHatasi> ParcaYazici::ac(std::filesystem::path kaynak, const json& ayarlar,
                                                const YuzListesi& liste, bool kucult) {
  auto iskelet = iskeletli::iskelet_cikar(kaynak, 0);
  if (!iskelet) return Basarisiz{ileti(iskelet.hata())};
  return ParcaYazici(std::move(kaynak), std::move(*iskelet), ayarlar, liste, kucult);
}

Sonuc<ParcaCiktisi, DizgiHatasi> ParcaYazici::diz(std::span<const std::size_t> yuzler, const DizgiSecenekleri& s) const {
  auto k = pdf::Kaynak::bellekten(iskelet_);
  if (!k) return Basarisiz{DizgiHatasi{{}, k.hata()}};
  ParcaCiktisi c;
  auto pdf = yuzleri_diz(*k, *ayarlar_, *liste_, yuzler, c.notlar, s);
  if (!pdf) return Basarisiz{pdf.hata()};
  c.pdf = std::move(*pdf);
  return c;
}

Sonuc<ParcaKaydi, DizgiHatasi> ParcaYazici::yaz(const ParcaCiktisi& c, const std::filesystem::path& yol) const {
  ParcaKaydi kayit;
  if (c.pdf.find(kIskeletIsareti) == std::string::npos) {
    auto y = yerine_yaz(yol, [&](Dosya& d) { return d.yaz(c.pdf); });
    if (!y) return Basarisiz{ileti(depo::disk_iletisi(kYazilamadi, y.hata(), std::nullopt))};
    kayit.bayt = c.pdf.size();
    return kayit;
  }
  auto kaynaklar = iskeletli::kaynaklari_ac({kaynak_});
  if (!kaynaklar) return Basarisiz{ileti(kaynaklar.hata())};
  auto bilesik = pdf::Kaynak::bellekten(c.pdf);
  if (!bilesik) return Basarisiz{ileti(hata_iletisi(bilesik.hata()))};
  std::optional<pdf::DolumHatasi> dolumHatasi;
  auto y = yerine_yaz(yol, [&](Dosya& d) -> Sonuc<void, std::error_code> {
    pdf::DosyayaYazici cikti(d);
    auto r = pdf::doldur_ayarla(*bilesik, *kaynaklar, cikti, pdf::GecisAyari{std::nullopt, 0, kucult_});
    if (!r) {
      dolumHatasi = std::move(r).hata();
      return Basarisiz{std::make_error_code(std::errc::operation_canceled)};  // worded below
    }
    kayit.rapor = std::move(*r);
    return {};
  });
  if (!y)
    return Basarisiz{ileti(dolumHatasi ? dolum_iletisi(*dolumHatasi) : depo::disk_iletisi(kYazilamadi, y.hata(), std::nullopt))};
  kayit.bayt = kayit.rapor.toplamBayt;
  return kayit;
}

}  // namespace kolvex::dizgi
