/*
 * Applies one table edit to a copy of the settings' `vdp` section and passes the whole section to
 * `applySettingsPatch`, so the edit is one settings change. The table is read from `vdp.data`,
 * edited and written back; a refused edit returns the settings as they were, with the refusal as
 * the notice.
 */
#include "vdp/tablo_islemi.h"

#include "common/ileti.h"
#include "imposition/ayarlar.h"
#include "vdp/tablo_duzenleme.h"

namespace kolvex::vdp {

using nlohmann::json;

namespace {

// The edit on the table; a message when it is refused.
common::Sonuc<std::string> uygula(Tablo& t, const TabloIslemi& i) {
  switch (i.tur) {
    case TabloIslemTuru::ice_aktar:
      // Only columns and rows are copied, so the existing numbering survives an import.
      t.columns = i.tablo.columns;
      t.rows = i.tablo.rows;
      return std::string();
    case TabloIslemTuru::temizle:
      t.columns.clear();
      t.rows.clear();
      return std::string();
    case TabloIslemTuru::sutun_ekle: sutun_ekle(t, i.ad); return std::string();
    case TabloIslemTuru::sutun_sil:
      if (auto s = sutun_sil(t, i.ad); !s) return common::Basarisiz{s.hata()};
      return std::string();
    case TabloIslemTuru::satir_ekle: satir_ekle(t, i.satir); return std::string();
    case TabloIslemTuru::satir_sil:
      if (auto s = satir_sil(t, i.satir); !s) return common::Basarisiz{s.hata()};
      return std::string();
    case TabloIslemTuru::hucre:
      if (auto s = hucre_yaz(t, i.satir, i.ad, i.deger); !s) return common::Basarisiz{s.hata()};
      return std::string();
    case TabloIslemTuru::degistir:
      // A non-empty success text becomes the notice, here the count of changed cells; an empty one
      // means no notice.
      if (auto n = tumunu_degistir(t, i.ad, i.deger); n > 0) return common::ileti(kDegistirildi, n);
      return common::Basarisiz{kDegisecekYok};
  }
  return std::string();
}

}  // namespace

imposition::YamaSonucu tablo_islemi(const json& ayarlar, const TabloIslemi& islem, common::Birim birim) {
  // A missing or non-object `vdp` starts from the defaults.
  json vdp = ayarlar.contains("vdp") && ayarlar["vdp"].is_object() ? ayarlar["vdp"] : imposition::varsayilan_vdp();
  Tablo t = tablo_oku(vdp.value("data", json::object()));
  auto bildirim = uygula(t, islem);
  if (!bildirim) return {ayarlar, false, {bildirim.hata()}};
  vdp["data"] = tablo_json(t);
  if (islem.tur == TabloIslemTuru::ice_aktar) vdp["enabled"] = true;
  auto sonuc = imposition::applySettingsPatch(ayarlar, {{"vdp", std::move(vdp)}}, birim);
  // The notice is added only when the patch reports a change.
  if (sonuc.degisti && !bildirim->empty()) sonuc.bildirimler.push_back(std::move(*bildirim));
  return sonuc;
}

}  // namespace kolvex::vdp
