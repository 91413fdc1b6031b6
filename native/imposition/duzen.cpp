/*
 * Runs the layout pipeline. The settings are validated and read into an Ayar, and mixed page sizes
 * are refused outside the modes that place them. Quantities are then expanded and variable-data
 * records applied. Finally the faces are laid out as a booklet, a mixed-size flow or a grid.
 */
#include "imposition/duzen.h"

#include "imposition/dogrulama.h"
#include "imposition/motor.h"

namespace kolvex::imposition {

namespace {

common::Sonuc<Ayar> dogrulanmis(const json& ayarlar, common::Birim birim) {
  auto iletiler = validateSettings(ayarlar, birim);
  // Only the first validation message is returned.
  if (!iletiler.empty()) return common::Basarisiz{iletiler.front()};
  return ayar_oku(ayarlar);
}

// Mixed sizes go only where the flow layout or mode "none" can place them.
common::Sonuc<bool> karisik_ebat(const Ayar& a) {
  bool karisik = isMixedSize(a);
  // Mixed sizes pass only in mode "none", or in "multi" with a pattern other than the three cut
  // patterns; a mixed booklet, for example, fails.
  if (karisik && a.mode != Kip::none && (a.mode != Kip::multi || kes_montaji(a.pattern)))
    return common::Basarisiz{kKarisikEbatIletisi};
  return karisik;
}

common::Sonuc<YuzListesi> diz(const Ayar& a, Liste& l, const Kayitlar& k, bool karisik, common::Birim birim) {
  YuzListesi y;
  y.listeIndeksli = l.genisledi;
  // Booklet and crossfold take the booklet path even when sizes are mixed. Only mixed "multi"
  // takes the flow path, which can fail.
  if (kitapcik_kipi(a.mode)) {
    kitapcik_diz(a, l, k, y);
  } else if (karisik && a.mode == Kip::multi) {
    if (auto s = karma_diz(a, l, k, birim, y); !s) return common::Basarisiz{s.hata()};
  } else {
    izgara_diz(a, l, k, karisik, y);
  }
  return y;
}

}  // namespace

common::Sonuc<YuzListesi> duzen_kur(const Ayar& a, common::Birim birim) {
  auto karisik = karisik_ebat(a);
  if (!karisik) return common::Basarisiz{karisik.hata()};
  Liste l{a.order, {}, false};
  if (auto genis = expandQuantities(a)) {
    l.kullanici = std::move(*genis);
    l.sira.resize(l.kullanici.size());
    // The expanded list holds user positions, and −1 maps to page 0, the blank. For example, order
    // [4,7] expanded to [0,0,1,−1] gives sira [4,4,7,0].
    for (std::size_t i = 0; i < l.kullanici.size(); ++i) l.sira[i] = l.kullanici[i] >= 0 ? a.order[l.kullanici[i]] : 0;
    l.genisledi = true;
  }
  // Records are applied after expansion, to the expanded list.
  Kayitlar k = kayitlari_uygula(a, l);
  return diz(a, l, k, *karisik, birim);
}

common::Sonuc<YuzListesi> layoutFaces(const json& ayarlar, common::Birim birim) {
  auto a = dogrulanmis(ayarlar, birim);
  if (!a) return common::Basarisiz{a.hata()};
  return duzen_kur(*a, birim);
}

common::Sonuc<YuzListesi> layoutGrid(const json& ayarlar, common::Birim birim) {
  auto a = dogrulanmis(ayarlar, birim);
  if (!a) return common::Basarisiz{a.hata()};
  auto karisik = karisik_ebat(*a);
  if (!karisik) return common::Basarisiz{karisik.hata()};
  Liste l{a->order, {}, false};
  // An empty Kayitlar and the unexpanded order lay out the user's list as it stands.
  return diz(*a, l, Kayitlar{}, *karisik, birim);
}

common::Sonuc<YuzListesi> layoutMixed(const json& ayarlar, common::Birim birim) {
  auto a = dogrulanmis(ayarlar, birim);
  if (!a) return common::Basarisiz{a.hata()};
  Liste l{a->order, {}, false};
  YuzListesi y;
  // Calls the flow layout directly, without the mixed-size or mode checks.
  if (auto s = karma_diz(*a, l, Kayitlar{}, birim, y); !s) return common::Basarisiz{s.hata()};
  return y;
}

}  // namespace kolvex::imposition
