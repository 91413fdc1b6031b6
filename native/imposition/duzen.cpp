#include "imposition/duzen.h"

#include "imposition/dogrulama.h"
#include "imposition/motor.h"

namespace kolvex::dizgi {

namespace {

Sonuc<Ayar> dogrulanmis(const json& ayarlar, Birim birim) {
  auto iletiler = validateSettings(ayarlar, birim);
  if (!iletiler.empty()) return Basarisiz{iletiler.front()};
  return ayar_oku(ayarlar);
}

// Mixed sizes go only where the flow layout or mode "none" can place them.
Sonuc<bool> karisik_ebat(const Ayar& a) {
  bool karisik = isMixedSize(a);
  if (karisik && a.mode != Kip::yok && (a.mode != Kip::cok || kes_montaji(a.pattern)))
    return Basarisiz{kKarisikEbatIletisi};
  return karisik;
}

Sonuc<YuzListesi> diz(const Ayar& a, Liste& l, const Kayitlar& k, bool karisik, Birim birim) {
  YuzListesi y;
  y.listeIndeksli = l.genisledi;
  if (kitapcik_kipi(a.mode)) {
    kitapcik_diz(a, l, k, y);
  } else if (karisik && a.mode == Kip::cok) {
    if (auto s = karma_diz(a, l, k, birim, y); !s) return Basarisiz{s.hata()};
  } else {
    izgara_diz(a, l, k, karisik, y);
  }
  return y;
}

}  // namespace

Sonuc<YuzListesi> duzen_kur(const Ayar& a, Birim birim) {
  auto karisik = karisik_ebat(a);
  if (!karisik) return Basarisiz{karisik.hata()};
  Liste l{a.order, {}, false};
  if (auto genis = expandQuantities(a)) {
    l.kullanici = std::move(*genis);
    l.sira.resize(l.kullanici.size());
    for (std::size_t i = 0; i < l.kullanici.size(); ++i)
      l.sira[i] = l.kullanici[i] >= 0 ? a.order[l.kullanici[i]] : 0;
    l.genisledi = true;
  }
  Kayitlar k = kayitlari_uygula(a, l);
  return diz(a, l, k, *karisik, birim);
}

Sonuc<YuzListesi> layoutFaces(const json& ayarlar, Birim birim) {
  auto a = dogrulanmis(ayarlar, birim);
  if (!a) return Basarisiz{a.hata()};
  return duzen_kur(*a, birim);
}

Sonuc<YuzListesi> layoutGrid(const json& ayarlar, Birim birim) {
  auto a = dogrulanmis(ayarlar, birim);
  if (!a) return Basarisiz{a.hata()};
  auto karisik = karisik_ebat(*a);
  if (!karisik) return Basarisiz{karisik.hata()};
  Liste l{a->order, {}, false};
  return diz(*a, l, Kayitlar{}, *karisik, birim);
}

Sonuc<YuzListesi> layoutMixed(const json& ayarlar, Birim birim) {
  auto a = dogrulanmis(ayarlar, birim);
  if (!a) return Basarisiz{a.hata()};
  Liste l{a->order, {}, false};
  YuzListesi y;
  if (auto s = karma_diz(*a, l, Kayitlar{}, birim, y); !s) return Basarisiz{s.hata()};
  return y;
}

}  // namespace kolvex::dizgi
