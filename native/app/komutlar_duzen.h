// The layout commands: the bridge side of imposition/. Every command takes the job's settings as
// they stand (with `pageGeometries` attached) and answers with the new settings or the layout;
// nothing is kept between calls. Settings live in the request, so argument structs point into it.
#pragma once

#include <optional>
#include <set>

#include "app/duzen_islemi.h"
#include "app/komut.h"
#include "common/uzunluk.h"

namespace kolvex::app {

// The display unit of the messages: `birim` "mm" (default), "cm" or "in".
common::Birim birim_oku(const Argumanlar& a);
std::optional<common::Birim> birim_secimli(const Argumanlar& a);

struct AyarArg {
  const nlohmann::json* ayarlar;
  common::Birim birim;
  static AyarArg oku(const Argumanlar& a) { return {&a.nesne("ayarlar"), birim_oku(a)}; }
};
// A command that applies one edit to the settings in the request; the edit's fields are the
// request's own (`yama`, `kip` and `ek`, `tip`, `yon`, `islem` with its positions).
struct IstekIslemi {
  const nlohmann::json* ayarlar;
  DuzenIslemi islem;
  const nlohmann::json* tercihler;
  const nlohmann::json* kaynak;
  common::Birim birim;
};
template <IslemTuru T>
struct IslemArg : IstekIslemi {
  static IslemArg oku(const Argumanlar& a) {
    return {{&a.nesne("ayarlar"), DuzenIslemi::oku(a, T), a.nesne_secimli("tercihler"), a.nesne_secimli("kaynak"),
             birim_oku(a)}};
  }
};
struct DuzenKurArg {
  const nlohmann::json* ayarlar;
  std::uint64_t kusak;
  common::Birim birim;
  std::size_t yuzBaslangic, yuzSayisi;
  std::optional<bool> yazilanSutun;  // the count the user just typed, for the third proposal
  int yazilanSayi;
  bool basliklar = false;  // `kisaBasliklar`: every face's short caption
  static DuzenKurArg oku(const Argumanlar& a);
};
struct BilgiArg {
  const nlohmann::json* ayarlar;
  std::optional<std::uint64_t> konum;
  static BilgiArg oku(const Argumanlar& a) { return {&a.nesne("ayarlar"), a.u64_secimli("konum")}; }
};
struct KaynakKaydiArg {
  std::string kimlik, ad;
  static KaynakKaydiArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.metin("ad")}; }
};
struct AcArg {
  const nlohmann::json* kaynak;
  const nlohmann::json* saklanan;
  static AcArg oku(const Argumanlar& a) { return {&a.nesne("kaynak"), a.nesne_secimli("saklanan")}; }
};
struct TercihArg {
  const nlohmann::json* saklanan;
  static TercihArg oku(const Argumanlar& a) { return {a.nesne_secimli("saklanan")}; }
};
struct BicimleArg {
  std::vector<double> degerler;
  common::Birim birim;
  bool ince;
  static BicimleArg oku(const Argumanlar& a) {
    return {a.sayilar("degerler"), birim_oku(a), a.mantik_secimli("ince").value_or(false)};
  }
};
struct UzunlukOkuArg {
  std::string metin;
  std::optional<double> mevcut;
  common::Birim birim;
  static UzunlukOkuArg oku(const Argumanlar& a) { return {a.metin("metin"), a.sayi_secimli("mevcut"), birim_oku(a)}; }
};
struct SinirArg {
  double enAz, enCok, adim;
  common::Birim birim;
  static SinirArg oku(const Argumanlar& a) { return {a.sayi("enAz"), a.sayi("enCok"), a.sayi("adim"), birim_oku(a)}; }
};
struct AdimArg {
  double mevcut, enAz, enCok, adim;
  std::optional<double> yazilan;
  double yon;
  bool kaba;
  static AdimArg oku(const Argumanlar& a) {
    return {a.sayi("mevcut"),
            a.sayi("enAz"),
            a.sayi("enCok"),
            a.sayi("adim"),
            a.sayi_secimli("yazilan"),
            a.sayi("yon"),
            a.mantik_secimli("kaba").value_or(false)};
  }
};
struct SirtArg {
  const nlohmann::json* spine;
  double kapakEni;
  std::optional<std::string> capa;
  common::Birim birim;
  static SirtArg oku(const Argumanlar& a) {
    return {a.nesne_secimli("spine"), a.sayi("kapakEni"), a.metin_secimli("capa"), birim_oku(a)};
  }
};
// The page sections of the settings panel: the settings, the job's source record (its boxes,
// detected bleed and page geometries) and the selected page position.
struct SayfaAyarArg {
  const nlohmann::json* ayarlar;
  const nlohmann::json* kaynak;
  std::optional<std::uint64_t> konum;
  common::Birim birim;
  static SayfaAyarArg oku(const Argumanlar& a) {
    return {&a.nesne("ayarlar"), a.nesne_secimli("kaynak"), a.u64_secimli("konum"), birim_oku(a)};
  }
};
// An edit of one page position's own size: `degisen` holds `width`, `height`, `bleed` or `fit`.
struct SayfaEbadiArg {
  const nlohmann::json* ayarlar;
  std::uint64_t konum;
  const nlohmann::json* degisen;
  static SayfaEbadiArg oku(const Argumanlar& a) { return {&a.nesne("ayarlar"), a.u64("konum"), &a.nesne("degisen")}; }
};
struct KaymaArg {
  const nlohmann::json* ayarlar;
  std::optional<double> gramaj, mikron;
  std::string kagit;
  common::Birim birim;
  static KaymaArg oku(const Argumanlar& a) {
    return {&a.nesne("ayarlar"), a.sayi_secimli("gramaj"), a.sayi_secimli("mikron"),
            a.metin_secimli("kagit").value_or("1. hamur"), birim_oku(a)};
  }
};
struct BolmeArg {
  const nlohmann::json* ayarlar;
  std::string ad;
  common::Birim birim;
  static BolmeArg oku(const Argumanlar& a) { return {&a.nesne("ayarlar"), a.metin("ad"), birim_oku(a)}; }
};

KomutSonucu duzen_secenekleri(Uygulama& u);
KomutSonucu birim_tablosu(Uygulama& u);
KomutSonucu kaynak_kaydi(Uygulama& u, const KaynakKaydiArg& a);
KomutSonucu ayarlari_ac(Uygulama& u, const AcArg& a);
KomutSonucu etiket_isi_ayarlari(Uygulama& u, const TercihArg& a);
KomutSonucu ayar_dogrula(Uygulama& u, const AyarArg& a);
KomutSonucu ayar_degistir(Uygulama& u, const IslemArg<IslemTuru::yama>& a);
KomutSonucu duzen_turu_sec(Uygulama& u, const IslemArg<IslemTuru::kip>& a);
KomutSonucu is_tipi_kartlari(Uygulama& u, const AyarArg& a);
KomutSonucu is_tipi_sec(Uygulama& u, const IslemArg<IslemTuru::is_tipi>& a);
KomutSonucu sayfa_listesi_duzenle(Uygulama& u, const IslemArg<IslemTuru::sayfa_listesi>& a);
KomutSonucu is_yonu(Uygulama& u, const IslemArg<IslemTuru::is_yonu>& a);
KomutSonucu duzen_kur(Uygulama& u, const DuzenKurArg& a);
KomutSonucu duzen_bilgisi(Uygulama& u, const BilgiArg& a);
KomutSonucu bolme_bilgisi(Uygulama& u, const BolmeArg& a);
KomutSonucu kayma_hesapla(Uygulama& u, const KaymaArg& a);
KomutSonucu sirt_cizgileri(Uygulama& u, const SirtArg& a);
KomutSonucu sayfa_ayar_bilgisi(Uygulama& u, const SayfaAyarArg& a);
KomutSonucu sayfa_ebadi_yamasi(Uygulama& u, const SayfaEbadiArg& a);
KomutSonucu uzunluk_bicimle(Uygulama& u, const BicimleArg& a);
KomutSonucu uzunluk_oku(Uygulama& u, const UzunlukOkuArg& a);
KomutSonucu uzunluk_siniri(Uygulama& u, const SinirArg& a);
KomutSonucu uzunluk_adimi(Uygulama& u, const AdimArg& a);

}  // namespace kolvex::app
