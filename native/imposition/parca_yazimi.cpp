/*
 * Composes one part's faces into PDF bytes against a source opened fresh on each call, then writes
 * those bytes to the target path.
 */
#include "imposition/parca_yazimi.h"

#include "common/yerine_yaz.h"

namespace kolvex::dizgi {

Sonuc<ParcaCiktisi, DizgiHatasi> ParcaYazici::diz(std::span<const std::size_t> yuzler, const DizgiSecenekleri& s) const {
  auto k = pdf::Kaynak::dosyadan(kaynak_);
  // A failed open carries only the reader's error, with no message text of its own.
  if (!k) return Basarisiz{DizgiHatasi{{}, k.hata()}};
  ParcaCiktisi c;
  auto pdf = yuzleri_diz(*k, ayarlar_, liste_, yuzler, c.notlar, s);
  if (!pdf) return Basarisiz{pdf.hata()};
  c.pdf = std::move(*pdf);
  return c;
}

Sonuc<std::uint64_t, DizgiHatasi> ParcaYazici::yaz(const ParcaCiktisi& c, const std::filesystem::path& yol) const {
  auto y = yerine_yaz(yol, [&](Dosya& d) { return d.yaz(c.pdf); });
  if (!y) return Basarisiz{DizgiHatasi{kDosyaYazilamadi + y.hata().message(), std::nullopt}};
  // Reports the size of the composed bytes as the count written.
  return static_cast<std::uint64_t>(c.pdf.size());
}

}  // namespace kolvex::dizgi
