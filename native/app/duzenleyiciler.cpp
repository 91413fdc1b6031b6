#include "app/duzenleyiciler.h"

#include <utility>

#include "imposition/ayarlar.h"
#include "imposition/geometri.h"
#include "imposition/tercihler.h"
#include "store/kaynak_depo.h"
#include "workspace/kayit.h"
#include "workspace/kutuphane.h"

namespace kolvex::app {

using nlohmann::json;
using workspace::Adim;
using workspace::Gecmis;

namespace {

json durum(const AcikDuzenleyici& e, bool degisti, std::vector<std::string> bildirimler) {
  json ayarlar = e.gecmis->simdiki().ayarlar();
  imposition::sayfa_geometrilerini_ekle(ayarlar, e.kaynak);
  json c = {{"ayarlar", std::move(ayarlar)},
            {"gecmis", {{"imlec", e.gecmis->imlec()}, {"uzunluk", e.gecmis->uzunluk()}}},
            {"surum", e.surum},
            {"degisti", degisti},
            {"bildirimler", std::move(bildirimler)}};
  if (e.kaydedilemedi) c["kaydedilemedi"] = {{"neden", e.kaydedilemedi->neden}, {"ileti", e.kaydedilemedi->ileti}};
  return c;
}

// Steps stored by an older program lack the keys added since: they get their defaults, as the
// settings of an opened job do.
void eksikleri_tamamla(workspace::GecmisPenceresi& p, const json& kaynak) {
  const json varsayilan = imposition::kaynaktan_ayarlar(kaynak);
  std::map<std::string, workspace::ParcaPtr> parcalar;
  for (Adim& a : p.adimlar) {
    Adim::Parcalar tam = a.parcalar();
    for (auto it = varsayilan.begin(); it != varsayilan.end(); ++it) {
      if (tam.count(it.key()) || it.key() == "pageGeometries") continue;
      auto& parca = parcalar[it.key()];
      if (!parca) parca = workspace::parca_yap(it.value());
      tam.emplace(it.key(), parca);
    }
    if (tam.size() != a.parcalar().size()) a = Adim(std::move(tam));
  }
}

// The editor of a stored job: its settings as an opened job has them, reconciled with its stored
// history; the history is stored again at once when it has more than one step.
common::Sonuc<void> editoru_ac(workspace::Kutuphane& k, const std::string& id, AcikDuzenleyici& e) {
  auto is = k.isi_oku(id);
  if (!is) return common::Basarisiz{is.hata()};
  if (!imposition::geometri_guncel(is->value("source", json::object()))) {
    // Geometries made by older rules are read again from the stored PDF, as opening a tab does.
    auto yeni = k.loadJobPdf(*is, false);
    if (!yeni) return common::Basarisiz{yeni.hata()};
    is = std::move(yeni);
  }
  e.kaynak = is->value("source", json::object());
  e.surum = is->value("surum", std::int64_t{0});
  auto saklanan = k.gecmis_oku(id);
  std::optional<workspace::GecmisPenceresi> pencere =
      saklanan ? std::move(*saklanan) : std::nullopt;  // unreadable: ignored
  if (pencere) eksikleri_tamamla(*pencere, e.kaynak);
  e.kayitli = workspace::acik_ayarlar(*is);
  e.gecmis = Gecmis::ac(Adim::yap(e.kayitli), std::move(pencere));
  if (e.gecmis->uzunluk() > 1) (void)k.gecmis_yaz(id, e.gecmis->saklanacak());  // a failed write is ignored
  return {};
}

// Another writer moved the job on (a new source, pages added, its name changed): the source is read
// again. Whether its settings changed too is checked when this editor writes.
common::Sonuc<void> kaynagi_tazele(workspace::Kutuphane& k, const std::string& id, AcikDuzenleyici& e) {
  auto surum = k.surum_oku(id);
  if (!surum) return common::Basarisiz{surum.hata()};
  if (!*surum || **surum == e.surum) return {};
  auto is = k.isi_oku(id);
  if (!is) return common::Basarisiz{is.hata()};
  e.kaynak = is->value("source", json::object());
  return {};
}

common::Birim mesaj_birimi(const json& tercihler, std::optional<common::Birim> istenen) {
  if (istenen) return *istenen;
  return common::birim_oku(tercihler.value("birim", std::string("mm"))).value_or(common::Birim::mm);
}

}  // namespace

// The settings at the new history's cursor and the history stored in one transaction. A newer
// save of another window refuses the change; a failed write keeps it in the editor, unsaved, for
// the next write to store.
common::Sonuc<json> Duzenleyiciler::yaz(workspace::Kutuphane& k, const std::string& id, AcikDuzenleyici& e, Gecmis yeni,
                                        std::vector<std::string> bildirimler) {
  json ayarlar = yeni.simdiki().ayarlar();
  if (yeniAyarlar_) {
    json gorunen = ayarlar;
    imposition::sayfa_geometrilerini_ekle(gorunen, e.kaynak);
    yeniAyarlar_(id, gorunen);
  }
  auto y = k.ayarlari_kaydet(id, ayarlar, e.kayitli, yeni.saklanacak(), workspace::simdi_ms(), e.surum);
  if (y && y->cakisan) {
    json c = durum(e, false, std::move(bildirimler));
    c["cakisma"] = {{"ileti", y->ileti}};
    return c;
  }
  e.gecmis = std::move(yeni);
  if (!y) {
    e.kaydedilemedi = kayit_hatasi(y.hata());
  } else {
    e.kaydedilemedi.reset();
    e.kayitli = std::move(ayarlar);
    e.surum = y->surum;
  }
  return durum(e, true, std::move(bildirimler));
}

std::shared_ptr<AcikDuzenleyici> Duzenleyiciler::al(const std::string& id) {
  std::lock_guard l(kilit_);
  auto& e = acik_[id];
  if (!e) e = std::make_shared<AcikDuzenleyici>();
  return e;
}

void Duzenleyiciler::birak(const std::string& id, AcikDuzenleyici& e) {
  e.kapandi = true;
  std::lock_guard l(kilit_);
  auto it = acik_.find(id);
  if (it != acik_.end() && it->second.get() == &e) acik_.erase(it);
}

template <class F>
common::Sonuc<json> Duzenleyiciler::editorde(workspace::Kutuphane& k, const std::string& id, F is) {
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  for (;;) {
    auto e = al(id);
    std::lock_guard l(e->kilit);
    if (e->kapandi) continue;
    if (!e->gecmis) {
      if (auto a = editoru_ac(k, id, *e); !a) {
        birak(id, *e);
        return common::Basarisiz{a.hata()};
      }
    }
    return is(*e);
  }
}

common::Sonuc<json> Duzenleyiciler::ac(workspace::Kutuphane& k, const std::string& id) {
  return editorde(k, id, [&](AcikDuzenleyici& e) -> common::Sonuc<json> {
    if (auto t = kaynagi_tazele(k, id, e); !t) return common::Basarisiz{t.hata()};
    return durum(e, false, {});
  });
}

common::Sonuc<json> Duzenleyiciler::duzenle(workspace::Kutuphane& k, const std::string& id, const DuzenIslemi& islem,
                                            const std::optional<workspace::KutuGirdisi>& kutu,
                                            std::optional<common::Birim> birim) {
  return degistir_(
      k, id, [&](const json& a, const IslemOrtami& o) { return islemi_uygula(a, islem, o); }, kutu, birim);
}

common::Sonuc<json> Duzenleyiciler::degistir(workspace::Kutuphane& k, const std::string& id,
                                             const Degisiklik& degisiklik, std::optional<common::Birim> birim) {
  return degistir_(k, id, degisiklik, std::nullopt, birim);
}

common::Sonuc<json> Duzenleyiciler::degistir_(workspace::Kutuphane& k, const std::string& id,
                                              const Degisiklik& degisiklik,
                                              const std::optional<workspace::KutuGirdisi>& kutu,
                                              std::optional<common::Birim> birim) {
  return editorde(k, id, [&](AcikDuzenleyici& e) -> common::Sonuc<json> {
    if (auto t = kaynagi_tazele(k, id, e); !t) return common::Basarisiz{t.hata()};
    auto saklanan = k.deger_oku("kolvex-preferences");
    const json tercihler = imposition::readPreferences(saklanan && *saklanan ? **saklanan : json::object());
    json ayarlar = e.gecmis->simdiki().ayarlar();
    imposition::sayfa_geometrilerini_ekle(ayarlar, e.kaynak);
    imposition::YamaSonucu s = degisiklik(ayarlar, {tercihler, e.kaynak, mesaj_birimi(tercihler, birim)});
    Gecmis yeni = *e.gecmis;
    if (!s.degisti || !yeni.kaydet(Adim::yap(std::move(s.ayarlar), &e.gecmis->simdiki()), kutu))
      return durum(e, false, std::move(s.bildirimler));
    return yaz(k, id, e, std::move(yeni), std::move(s.bildirimler));
  });
}

common::Sonuc<json> Duzenleyiciler::adim_at(workspace::Kutuphane& k, const std::string& id, bool geri) {
  return editorde(k, id, [&](AcikDuzenleyici& e) -> common::Sonuc<json> {
    if (auto t = kaynagi_tazele(k, id, e); !t) return common::Basarisiz{t.hata()};
    Gecmis yeni = *e.gecmis;
    if (!(geri ? yeni.geri_al() : yeni.yinele())) return durum(e, false, {});
    return yaz(k, id, e, std::move(yeni), {});
  });
}

common::Sonuc<json> Duzenleyiciler::geri_al(workspace::Kutuphane& k, const std::string& id) {
  return adim_at(k, id, true);
}

common::Sonuc<json> Duzenleyiciler::yinele(workspace::Kutuphane& k, const std::string& id) {
  return adim_at(k, id, false);
}

void Duzenleyiciler::kapat(const std::string& id, bool unut) {
  std::shared_ptr<AcikDuzenleyici> e;
  {
    std::lock_guard l(kilit_);
    auto it = acik_.find(id);
    if (it == acik_.end()) return;
    e = it->second;
  }
  // Waits for a command of the job that is still running.
  std::lock_guard l(e->kilit);
  if (unut) birak(id, *e);
}

}  // namespace kolvex::app
