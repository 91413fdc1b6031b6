// Checking a placeholder before its data is put back. The interface may change a placeholder's
// dictionary (colour space, decode array, hints to the image pass) but nothing that would make
// the source data read differently: its filters and its pixel grid. Its content line must be
// exactly the one the skeleton writer made.
#include <cstdint>
#include <limits>

#include "common/ileti.h"
#include "pdf/doldur.h"
#include "pdf/yazim.h"

namespace kolvex::pdf {

namespace {

constexpr std::string_view kDegismezler[] = {"Filter", "Width", "Height", "BitsPerComponent"};

// The value compared: a reference is replaced by the object it names. A composed file's writer may
// renumber the object that holds an indirect /Width; its value still has to match.
std::optional<Deger> cozulmus(Kaynak& k, const Deger* d) {
  if (!d) return std::nullopt;
  if (auto r = d->ref()) {
    auto n = k.nesne(r->no);
    if (n && !n->akis) return std::move(n->deger);
  }
  return *d;
}

}  // namespace

common::Sonuc<AkisYeri, DolumHatasi> kaynak_akisi(Kaynak& bilesik, std::span<Kaynak> kaynaklar, std::uint32_t nesneNo,
                                                  const Sozluk& sozluk, AkisYeri yer, std::int64_t kaynakNo,
                                                  std::int64_t kaynakNesneNo) {
  if (kaynakNo < 0 || static_cast<std::uint64_t>(kaynakNo) >= kaynaklar.size())
    return common::Basarisiz{Uyusmazlik{common::ileti("yer tutucu kaynağı {} yok", kaynakNo)}};

  const std::string beklenen = yer_tutucu(kaynakNo, kaynakNesneNo);
  const DolumHatasi degismis = Uyusmazlik{common::ileti("nesne {}: yer tutucu içeriği değişmiş", nesneNo)};
  if (yer.uzunluk != beklenen.size()) return common::Basarisiz{degismis};
  auto icerik = bilesik.veri_oku(yer.ofset, yer.uzunluk);
  if (!icerik) return common::Basarisiz{icerik.hata()};
  if (*icerik != beklenen) return common::Basarisiz{degismis};

  Kaynak& k = kaynaklar[static_cast<std::size_t>(kaynakNo)];
  // A placeholder names a stream the source holds: one that is not there is no null object.
  if (kaynakNesneNo <= 0 || kaynakNesneNo > std::numeric_limits<std::uint32_t>::max() ||
      !k.giris(static_cast<std::uint32_t>(kaynakNesneNo)))
    return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} yok", kaynakNesneNo))};
  auto n = k.nesne(static_cast<std::uint32_t>(kaynakNesneNo));
  if (!n) return common::Basarisiz{n.hata()};
  if (!n->akis || !n->sozluk())
    return common::Basarisiz{Uyusmazlik{common::ileti("kaynak nesnesi {} akış değil", kaynakNesneNo)}};

  for (std::string_view anahtar : kDegismezler) {
    auto bizde = cozulmus(bilesik, al(sozluk, anahtar));
    auto kaynakta = cozulmus(k, al(*n->sozluk(), anahtar));
    if (!ayni_deger(bizde ? &*bizde : nullptr, kaynakta ? &*kaynakta : nullptr))
      return common::Basarisiz{Uyusmazlik{common::ileti("nesne {}: {} kaynakla tutmuyor", nesneNo, anahtar)}};
  }
  return *n->akis;
}

}  // namespace kolvex::pdf
