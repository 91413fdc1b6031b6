// Objects compressed in object streams. A decoded object stream is kept in a small cache bounded
// by count and by bytes; when a new one would not fit, the whole cache is dropped, which is cheap
// and keeps the common case (reading the objects of one stream after another) fast.
#include <limits>

#include "common/ileti.h"
#include "pdf/ayr.h"
#include "pdf/kaynak_ic.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

NesneAkisiBasligi baslik_oku(std::string_view veri, std::uint64_t ilk, std::uint64_t adet) {
  const std::string_view baslik = veri.substr(0, std::min<std::uint64_t>(ilk, veri.size()));
  // A pair takes at least four bytes ("1 0 "), and the pairs kept share the stream's cap with
  // its data.
  const std::uint64_t sigan =
      (sinir::kNesneAkisiBayti - std::min<std::uint64_t>(veri.size(), sinir::kNesneAkisiBayti)) / sizeof(NesneCifti);
  adet = std::min<std::uint64_t>({adet, (baslik.size() + 1) / 4, sigan});
  NesneAkisiBasligi b;
  b.ciftler.reserve(adet);
  Ayr a{baslik, 0, true};
  while (b.ciftler.size() < adet) {
    std::optional<std::int64_t> cift[2];
    for (auto& c : cift) {
      if (!a.atla()) break;
      if (auto k = a.kelime()) c = tam(*k);
    }
    if (!cift[0] && !cift[1] && a.konum == baslik.size()) break;
    if (!cift[0] || !cift[1] || *cift[0] < 0 || *cift[1] < 0 || *cift[0] > std::numeric_limits<std::uint32_t>::max()) {
      b.bozuk = true;
      break;
    }
    // An offset past 4 GiB lies past the data in any case.
    constexpr std::int64_t kEnCok = std::numeric_limits<std::uint32_t>::max();
    b.ciftler.emplace_back(static_cast<std::uint32_t>(*cift[0]),
                           static_cast<std::uint32_t>(std::min(*cift[1], kEnCok)));
  }
  return b;
}

common::Sonuc<std::string, Hata> Kaynak::Ic::akis_verisi(const Nesne& n, std::uint64_t enCok) {
  std::string veri;
  auto c = akis_coz(*n.sozluk(), *n.akis, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    veri.append(p.substr(0, std::min<std::uint64_t>(p.size(), enCok - veri.size())));
    return veri.size() < enCok ? Devam::Evet : Devam::Dur;
  });
  if (!c) return common::Basarisiz{c.hata()};
  return veri;
}

common::Sonuc<std::shared_ptr<const NesneAkisi>, Hata> Kaynak::Ic::nesne_akisi(std::uint32_t no) {
  if (auto i = akislar.find(no); i != akislar.end()) return i->second;

  auto n = nesne(no);
  if (!n) return common::Basarisiz{n.hata()};
  if (!n->akis) return common::Basarisiz{Hata::bozuk("nesne akışı akış değil")};
  const Deger* adet = al(*n->sozluk(), "N");
  const Deger* ilk = al(*n->sozluk(), "First");
  if (!adet || !adet->tam() || *adet->tam() < 0 || !ilk || !ilk->tam() || *ilk->tam() < 0)
    return common::Basarisiz{Hata::bozuk(std::string("nesne akışında N/First yok"), n->akis->ofset)};
  auto veri = akis_verisi(*n, sinir::kNesneAkisiBayti);
  if (!veri) return common::Basarisiz{veri.hata()};

  auto akis = std::make_shared<NesneAkisi>();
  akis->veri = std::move(*veri);
  akis->ilk = static_cast<std::uint64_t>(*ilk->tam());
  auto baslik = baslik_oku(akis->veri, akis->ilk, static_cast<std::uint64_t>(*adet->tam()));
  if (baslik.bozuk) return common::Basarisiz{Hata::bozuk("nesne akışı başlığı", n->akis->ofset)};
  akis->ciftler = std::move(baslik.ciftler);

  const std::uint64_t boy = akis->veri.size() + akis->ciftler.size() * sizeof(akis->ciftler[0]);
  if (akislar.size() >= sinir::kNesneAkisiOnbellegi || akisBayti + boy > sinir::kNesneAkisiOnbellekBayti) {
    akislar.clear();
    akisBayti = 0;
  }
  akislar.emplace(no, akis);
  akisBayti += boy;
  return std::shared_ptr<const NesneAkisi>(std::move(akis));
}

common::Sonuc<Nesne, Hata> Kaynak::Ic::akistaki_nesne(std::uint32_t no, Akista g) {
  auto a = nesne_akisi(g.akis);
  if (!a) return common::Basarisiz{a.hata()};
  const NesneAkisi& akis = **a;
  std::size_t sira = g.sira;
  if (sira >= akis.ciftler.size() || akis.ciftler[sira].first != no) {
    sira = 0;
    while (sira < akis.ciftler.size() && akis.ciftler[sira].first != no) ++sira;
    if (sira == akis.ciftler.size()) return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} akışta yok", no))};
  }
  const std::uint64_t bas = akis.ilk + akis.ciftler[sira].second;
  if (bas > akis.veri.size()) return common::Basarisiz{Hata::bozuk("nesne akışı ofseti")};

  std::string_view kalan = std::string_view(akis.veri).substr(bas);
  Ayr bosluk{kalan, 0, true};
  (void)bosluk.atla();
  kalan.remove_prefix(bosluk.konum);
  // Past the failure budget, only the object's first kilobyte is parsed (see sinirlar.h).
  const bool sinirli = butce_bitti() && kalan.size() > sinir::kButceSonrasiPencere;
  Ayr govde{sinirli ? kalan.substr(0, sinir::kButceSonrasiPencere) : kalan, 0, !sinirli};
  auto d = govde.deger(0);
  if (!d) {
    bosaAyristirilan += govde.bayt.size();
    return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} (akışta)", no))};
  }
  Nesne n;
  n.no = no;
  n.ham = std::string(govde.bayt.substr(0, d->son));
  n.deger = std::move(d->deger);
  return n;
}

}  // namespace kolvex::pdf
