// The marks commands: the hints the marks settings show and the placement aids of the slug. The
// generators are imposition/'s; these read the first face of the settings in the request.
#pragma once

#include <optional>
#include <string>

#include "app/komut.h"
#include "common/uzunluk.h"

namespace kolvex::imposition {
struct YuzListesi;
}

namespace kolvex::app {

// A placement aid of the slug on the job's first face: `islem` "kose" (with `kose` "Sol alt",
// "Sağ alt", "Sol üst", "Sağ üst"), "kenar" (with `kenar` "long" or "short"), "ters" or "ac"
// (switched on). Answers {slug}: the whole record, for the editor to apply as one edit.
struct KunyeYeriArg {
  const nlohmann::json* ayarlar;
  std::string islem;
  std::optional<std::string> kose, kenar;
  static KunyeYeriArg oku(const Argumanlar& a) {
    return {&a.nesne("ayarlar"), a.metin("islem"), a.metin_secimli("kose"), a.metin_secimli("kenar")};
  }
};

KomutSonucu kunye_yerlestir(Uygulama& u, const KunyeYeriArg& a);

// What the layout's answer carries for the marks settings: `katlamaIpucu` (the fold panels, or
// their message, for brochures in modes "single" and "multi"), `kunyeKenari` ("long" or "short":
// the edge the slug lies along), `seritYatay` (the CMYK strip runs across the face) and
// `isBarkodu` ({icerik, notlar}: the job barcode of the first face with its checks). `l` is the
// layout of the settings, when it succeeded.
nlohmann::json isaret_ipuclari(const nlohmann::json& ayarlar, const imposition::YuzListesi* l, common::Birim birim);

}  // namespace kolvex::app
