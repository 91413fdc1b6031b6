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

namespace kolvex::iskeletli {

namespace {

constexpr const char* kYazilamadi = "PDF yazılamadı";

// The sources and the composed file of a session, opened.
struct Acilmis {
  std::vector<pdf::Kaynak> kaynaklar;
  pdf::Kaynak bilesik;
};

Sonuc<Acilmis> oturumu_ac(const Oturum& o) {
  auto kaynaklar = kaynaklari_ac(o.kaynaklar);
  if (!kaynaklar) return Basarisiz{kaynaklar.hata()};
  auto bilesik = pdf::Kaynak::dosyadan(o.dosya);
  if (!bilesik) return Basarisiz{hata_iletisi(bilesik.hata())};
  return Acilmis{std::move(*kaynaklar), std::move(*bilesik)};
}

}  // namespace

Sonuc<std::vector<pdf::Kaynak>> kaynaklari_ac(const std::vector<fs::path>& yollar) {
  std::vector<pdf::Kaynak> kaynaklar;
  kaynaklar.reserve(yollar.size());
  for (const fs::path& yol : yollar) {
    auto k = pdf::Kaynak::dosyadan(yol);
    if (!k) return Basarisiz{hata_iletisi(k.hata())};
    kaynaklar.push_back(std::move(*k));
  }
  return kaynaklar;
}

Sonuc<std::string> iskelet_cikar(const fs::path& kaynak, std::uint32_t kaynakNo) {
  auto k = pdf::Kaynak::dosyadan(kaynak);
  if (!k) return Basarisiz{hata_iletisi(k.hata())};
  std::string iskelet;
  pdf::BellegeYazici cikti(iskelet);
  auto ist = pdf::iskelet_yaz(*k, pdf::IskeletAyari{kIskeletEsigi, kaynakNo}, cikti);
  if (!ist) return Basarisiz{hata_iletisi(ist.hata())};
  return iskelet;
}

Sonuc<std::string> sayfa_cikar(const fs::path& kaynak, std::uint32_t sayfa, std::uint32_t enCok) {
  if (sayfa == 0) return Basarisiz{std::string(kGecersizSayfa)};
  auto k = pdf::Kaynak::dosyadan(kaynak);
  if (!k) return Basarisiz{hata_iletisi(k.hata())};
  std::string pdf;
  pdf::SinirliYazici cikti(pdf);
  const std::uint32_t sinir = enCok == 0 ? 0 : std::max(enCok, kEnKucukOnizleme);
  if (auto y = pdf::sayfa_yaz_ayarla(*k, sayfa - 1, cikti, sinir); !y) return Basarisiz{hata_iletisi(y.hata())};
  return pdf;
}

Sonuc<std::string> doldur_bellege(const std::vector<fs::path>& yollar, std::string bilesikBayt, std::uint64_t sinir) {
  auto kaynaklar = kaynaklari_ac(yollar);
  if (!kaynaklar) return Basarisiz{kaynaklar.hata()};
  auto bilesik = pdf::Kaynak::bellekten(std::move(bilesikBayt));
  if (!bilesik) return Basarisiz{dolum_iletisi(bilesik.hata())};
  std::string dolu;
  pdf::SinirliYazici cikti(dolu, sinir);
  auto rapor = pdf::doldur_ayarla(*bilesik, *kaynaklar, cikti, pdf::GecisAyari{});
  if (!rapor) return Basarisiz{dolum_iletisi(rapor.hata())};
  return dolu;
}

Sonuc<pdf::DoldurRaporu> doldur_dosyaya(const Oturum& o, const fs::path& hedef) {
  auto acilmis = oturumu_ac(o);
  if (!acilmis) return Basarisiz{acilmis.hata()};

  const pdf::GecisAyari gecis{o.is_klasoru(), 0, true};
  std::optional<pdf::DolumHatasi> dolumHatasi;
  pdf::DoldurRaporu rapor;
  auto yazim = yerine_yaz(hedef, [&](Dosya& d) -> Sonuc<void, std::error_code> {
    pdf::DosyayaYazici cikti(d);
    auto r = pdf::doldur_ayarla(acilmis->bilesik, acilmis->kaynaklar, cikti, gecis);
    if (!r) {
      dolumHatasi = std::move(r).hata();
      return Basarisiz{std::make_error_code(std::errc::operation_canceled)};  // worded below
    }
    rapor = std::move(*r);
    return {};
  });
  if (!yazim)
    return Basarisiz{dolumHatasi ? dolum_iletisi(*dolumHatasi) : depo::disk_iletisi(kYazilamadi, yazim.hata(), std::nullopt)};
  return rapor;
}

Sonuc<std::uint64_t> depoya_doldur(const Oturum& o, const fs::path& depoKlasoru, std::string_view kimlik) {
  auto yarim = depo::yarim_yolu(depoKlasoru, kimlik);
  if (!yarim) return Basarisiz{yarim.hata()};
  auto acilmis = oturumu_ac(o);
  if (!acilmis) return Basarisiz{acilmis.hata()};

  constexpr const char* kDiskeYazilamadi = "PDF diske yazılamadı";
  auto dosya = Dosya::ac(*yarim, Dosya::Kip::YazSifirdan);
  if (!dosya) return Basarisiz{depo::disk_iletisi(kDiskeYazilamadi, dosya.hata(), std::nullopt)};
  Silici silici(*yarim);  // until the store takes the file

  pdf::DosyayaYazici cikti(*dosya);
  auto rapor = pdf::doldur_ayarla(acilmis->bilesik, acilmis->kaynaklar, cikti, pdf::GecisAyari{});
  if (!rapor) return Basarisiz{dolum_iletisi(rapor.hata())};
  if (auto k = dosya->kapat(); !k) return Basarisiz{depo::disk_iletisi(kDiskeYazilamadi, k.hata(), std::nullopt)};
  if (auto b = depo::bitir(depoKlasoru, kimlik, rapor->toplamBayt); !b) return Basarisiz{b.hata()};
  silici.birak();
  return rapor->toplamBayt;
}

}  // namespace kolvex::iskeletli
