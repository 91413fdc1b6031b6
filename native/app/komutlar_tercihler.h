// Commands of the settings that live outside jobs: preferences, templates, paper sizes, colour
// profiles and backups (workspace/). Every change is announced to every window: "tercihler_degisti"
// with the new record, "sablonlar_degisti", "kagitlar_degisti", "renk_profilleri_degisti".
#pragma once

#include <string>

#include "app/komut.h"
#include "app/uygulama.h"

namespace kolvex::app {

struct DegisenArg {
  const nlohmann::json* degisen;
  static DegisenArg oku(const Argumanlar& a) { return {&a.nesne("degisen")}; }
};
struct SablonKaydetArg {
  std::string ad;
  const nlohmann::json* ayarlar;
  static SablonKaydetArg oku(const Argumanlar& a) { return {a.metin("ad"), &a.nesne("ayarlar")}; }
};
struct AdArg {
  std::string ad;
  static AdArg oku(const Argumanlar& a) { return {a.metin("ad")}; }
};
struct SablonDuzenleArg {
  std::string eski, yeni;
  const nlohmann::json* degisiklikler;
  static SablonDuzenleArg oku(const Argumanlar& a) {
    return {a.metin("eski"), a.metin("yeni"), &a.nesne("degisiklikler")};
  }
};
// The template named `ad` for the job's settings `ayarlar`.
struct SablonAyarArg {
  std::string ad;
  const nlohmann::json* ayarlar;
  static SablonAyarArg oku(const Argumanlar& a) { return {a.metin("ad"), &a.nesne("ayarlar")}; }
};
struct KagitArg {
  std::optional<std::uint32_t> sira;  // the saved paper edited; absent: a new paper
  const nlohmann::json* kagit;
  static KagitArg oku(const Argumanlar& a) { return {a.u32_secimli("sira"), &a.nesne("kagit")}; }
};
// A colour profile by its id ("{ad}|{boyut}").
struct ProfilArg {
  std::string id;
  static ProfilArg oku(const Argumanlar& a) { return {a.metin("id")}; }
};
struct SiraArg {
  std::uint32_t sira;
  static SiraArg oku(const Argumanlar& a) { return {a.u32("sira")}; }
};

KomutSonucu tercihleri_oku(Uygulama& u);
KomutSonucu tercihleri_degistir(Uygulama& u, const DegisenArg& a);
KomutSonucu varsayilanlara_don(Uygulama& u);
KomutSonucu sablonlari_oku(Uygulama& u);
KomutSonucu sablon_kaydet(Uygulama& u, const SablonKaydetArg& a);
KomutSonucu sablon_sil(Uygulama& u, const AdArg& a);
KomutSonucu sablon_duzenle(Uygulama& u, const SablonDuzenleArg& a);
KomutSonucu sablon_uygula(Uygulama& u, const SablonAyarArg& a);
KomutSonucu sablon_durumu(Uygulama& u, const SablonAyarArg& a);
KomutSonucu kagit_ebatlari(Uygulama& u);
KomutSonucu kagit_kaydet(Uygulama& u, const KagitArg& a);
KomutSonucu kagit_sil(Uygulama& u, const SiraArg& a);
KomutSonucu renk_profilleri(Uygulama& u);
KomutSonucu renk_profili_ekle(Uygulama& u);
KomutSonucu renk_profili_sil(Uygulama& u, const ProfilArg& a);
KomutSonucu yedek_al(Uygulama& u);
KomutSonucu yedekten_yukle(Uygulama& u);

}  // namespace kolvex::app
