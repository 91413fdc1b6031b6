// The printed-area measurements that trims and the common scale start from: pages of a stored
// source rendered and their ink boxes found (see render/basili_alan.h), with progress as
// "basili_alan_ilerleme" events {biten, toplam, metin}. The settings that follow from them are
// worked out by the caller; this only measures.
#pragma once

#include <optional>
#include <vector>

#include "app/komut.h"
#include "common/uzunluk.h"

namespace kolvex::app {

struct BasiliAlanArg {
  std::string kimlik;
  std::vector<double> sayfalar;  // source pages from 1
  bool kaba = false;             // sizes only (560 pixels on the longer side)
  static BasiliAlanArg oku(const Argumanlar& a) {
    return {a.metin("kimlik"), a.sayilar("sayfalar"), a.mantik_secimli("kaba").value_or(false)};
  }
};

// "Kesimi basılı alana göre al": the chosen positions (`konumlar`, 0-based; all when absent)
// measured, then {ayarlar, ileti} with the trims taken from their printed areas.
struct BasiliKesimArg {
  std::string kimlik;
  const nlohmann::json* ayarlar;
  std::optional<std::vector<double>> konumlar;
  common::Birim birim;
  static BasiliKesimArg oku(const Argumanlar& a);
};

// "Tüm sayfaları tek ölçekte sığdır": every page of the layout measured by its printed size, then
// {ayarlar, ileti} with the one scale at which all fit their cells.
struct AyarOlcumArg {
  std::string kimlik;
  const nlohmann::json* ayarlar;
  common::Birim birim;
  static AyarOlcumArg oku(const Argumanlar& a);
};

inline constexpr const char* kOlcumOlayi = "basili_alan_ilerleme";

// {sonuclar: [{sayfa, l, t, w, h, r, b} (mm, tenths, from the MediaBox's edges) or
//  {sayfa, neden: "sayfa {n}: basılı alan yok" | "sayfa {n}: PDF'te döndürülmüş" (not with
//  `kaba`, whose sizes are as the page is displayed) | "sayfa {n}: {rasteriser's text}", hata: true}]}
KomutSonucu basili_alanlar(Uygulama& u, const BasiliAlanArg& a);
KomutSonucu basili_alana_gore_kes(Uygulama& u, const BasiliKesimArg& a);
KomutSonucu tek_olcege_sigdir(Uygulama& u, const AyarOlcumArg& a);

}  // namespace kolvex::app
