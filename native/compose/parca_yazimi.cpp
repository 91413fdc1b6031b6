/*
 * Drives one export part from faces to file. `ac` extracts the source's skeleton once and records
 * whether the source was encrypted. `diz` composes the requested faces against a fresh in-memory
 * reader of that skeleton and runs finishing on the result. `yaz` then either writes the finished
 * bytes directly or, when placeholders or image-pass requests remain, runs the filler with the
 * source reopened. Both branches of `yaz` write through `yerine_yaz`.
 */
#include "compose/parca_yazimi.h"

#include <optional>
#include <vector>

#include "common/yerine_yaz.h"
#include "pdf/yazici.h"
#include "store/doldurma.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::compose {

namespace {

constexpr const char* kYazilamadi = "PDF yazılamadı";
// Marker searched for in the finished bytes: its presence means placeholders remain even when
// finishing wrote no requests.
constexpr std::string_view kIskeletIsareti = "%KVISKELET ";

// A plain-message error that carries no pdf::Hata.
DizgiHatasi ileti(std::string s) { return DizgiHatasi{std::move(s), std::nullopt}; }

}  // namespace

common::Sonuc<ParcaYazici, DizgiHatasi> ParcaYazici::ac(std::filesystem::path kaynak, const json& ayarlar,
                                                        const imposition::YuzListesi& liste, bool kucult) {
  bool sifreli = false;
  auto iskelet = store::iskelet_cikar(kaynak, 0, &sifreli);
  if (!iskelet) return common::Basarisiz{ileti(iskelet.hata())};
  ParcaYazici y(std::move(kaynak), std::move(*iskelet), ayarlar, liste, kucult);
  y.sifreli_ = sifreli;
  return y;
}

common::Sonuc<ParcaCiktisi, DizgiHatasi> ParcaYazici::diz(std::span<const std::size_t> yuzler,
                                                          const DizgiSecenekleri& s) const {
  // Each call builds its own reader over the skeleton, so concurrent `diz` calls share no reader
  // state.
  auto k = pdf::Kaynak::bellekten(iskelet_);
  if (!k) return common::Basarisiz{DizgiHatasi{{}, k.hata()}};
  ParcaCiktisi c;
  auto pdf = yuzleri_diz(*k, *ayarlar_, *liste_, yuzler, c.notlar, s);
  if (!pdf) return common::Basarisiz{pdf.hata()};
  auto bitmis = belgeyi_son_isle(std::move(*pdf), kucult_);
  if (!bitmis) return common::Basarisiz{DizgiHatasi{{}, bitmis.hata()}};
  c.pdf = std::move(bitmis->pdf);
  c.rapor = bitmis->rapor;
  // Filling is needed when finishing wrote image-pass requests or when the skeleton marker
  // survives in the output.
  c.doldurulacak = bitmis->ipucu || c.pdf.find(kIskeletIsareti) != std::string::npos;
  return c;
}

common::Sonuc<ParcaKaydi, DizgiHatasi> ParcaYazici::yaz(const ParcaCiktisi& c, const std::filesystem::path& yol) const {
  // `bayt` is set by whichever branch runs; `rapor` starts as finishing's report.
  ParcaKaydi kayit{0, c.rapor};
  if (!c.doldurulacak) {
    auto y = common::yerine_yaz(yol, [&](common::Dosya& d) { return d.yaz(c.pdf); });
    if (!y) return common::Basarisiz{ileti(store::disk_iletisi(kYazilamadi, y.hata(), std::nullopt))};
    kayit.bayt = c.pdf.size();
    return kayit;
  }
  // The source is opened again for every filled part.
  auto kaynaklar = store::kaynaklari_ac({kaynak_});
  if (!kaynaklar) return common::Basarisiz{ileti(kaynaklar.hata())};
  auto bilesik = pdf::Kaynak::bellekten(c.pdf);
  if (!bilesik) return common::Basarisiz{ileti(store::hata_iletisi(bilesik.hata()))};
  std::optional<pdf::DolumHatasi> dolumHatasi;
  auto y = common::yerine_yaz(yol, [&](common::Dosya& d) -> common::Sonuc<void, std::error_code> {
    pdf::DosyayaYazici cikti(d);
    // The pass does only what finishing asked for in the dictionaries.
    auto r = pdf::doldur_ayarla(*bilesik, *kaynaklar, cikti, pdf::GecisAyari{std::nullopt, 0, true});
    if (!r) {
      // The callback can only return an error_code, so the filler's own error is kept aside and
      // the canceled code just aborts the write.
      dolumHatasi = std::move(r).hata();
      return common::Basarisiz{std::make_error_code(std::errc::operation_canceled)};  // worded below
    }
    kayit.rapor.doldurma_ekle(*r);
    // The filler's total is used as the byte count because filling changes the size from `c.pdf`.
    kayit.bayt = r->toplamBayt;
    return {};
  });
  // When both could apply, the filler's error takes precedence over the disk error in the message.
  if (!y)
    return common::Basarisiz{ileti(dolumHatasi ? store::dolum_iletisi(*dolumHatasi)
                                               : store::disk_iletisi(kYazilamadi, y.hata(), std::nullopt))};
  return kayit;
}

}  // namespace kolvex::compose
