// The source store's commands: the bridge side of store/kaynak_depo.
#pragma once

#include <filesystem>
#include <string_view>

#include "app/komut.h"

namespace kolvex::app {

// KimlikArg carries only the required string field `kimlik`; the cancel, size and delete commands
// take it.
struct KimlikArg {
  std::string kimlik;
  static KimlikArg oku(const Argumanlar& a) { return {a.metin("kimlik")}; }
};
struct BitirArg {
  std::string kimlik;
  std::uint64_t boyut;
  static BitirArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.u64("boyut")}; }
};
// OkuArg reads the stored source id together with the start and the length of the range to read,
// all three required.
struct OkuArg {
  std::string kimlik;
  std::uint64_t baslangic, uzunluk;
  static OkuArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.u64("baslangic"), a.u64("uzunluk")}; }
};
// `kaynak` and `hedef` are both store ids read as required strings.
struct KopyalaArg {
  std::string kaynak, hedef;
  static KopyalaArg oku(const Argumanlar& a) { return {a.metin("kaynak"), a.metin("hedef")}; }
};
struct DisaKaydetArg {
  std::string kimlik, ad;
  static DisaKaydetArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.metin("ad")}; }
};
struct TamponAcArg {
  std::uint64_t boy;
  static TamponAcArg oku(const Argumanlar& a) { return {a.u64("boy")}; }
};
struct TamponYazArg {
  // TamponYazArg::oku reads `tampon`, `kimlik`, `konum`, `uzunluk` and the optional `toplam`, then
  // discards each value with (void), so the struct it returns carries no fields.
  static TamponYazArg oku(const Argumanlar& a) {
    (void)a.u64("tampon"), (void)a.metin("kimlik"), (void)a.u64("konum"), (void)a.u64("uzunluk"),
        (void)a.u64_secimli("toplam");
    return {};
  }
};
struct TamponArg {
  // TamponArg::oku reads `tampon` and discards it in the same way, so the handler gets nothing
  // through this struct.
  static TamponArg oku(const Argumanlar& a) {
    (void)a.u64("tampon");
    return {};
  }
};

// A stored PDF saved through the save dialog under the proposed name `ad`: true when saved, false
// when the person cancelled.
common::Sonuc<bool> pdfi_disa_kaydet(Uygulama& u, const std::filesystem::path& klasor, std::string_view kimlik,
                                     std::string_view ad);
// The store folder in the data folder, created if missing.
common::Sonuc<std::filesystem::path> depo_klasoru(Uygulama& u);

KomutSonucu kaynak_depo_bilgi(Uygulama& u);
// kaynak_yaz takes the raw HamIstek rather than an argument struct, so it reads its request
// itself.
KomutSonucu kaynak_yaz(Uygulama& u, const HamIstek& istek);
KomutSonucu kaynak_tampon_ac(Uygulama& u, const TamponAcArg& a);
KomutSonucu kaynak_yaz_tampon(Uygulama& u, const TamponYazArg& a);
KomutSonucu kaynak_tampon_kapat(Uygulama& u, const TamponArg& a);
KomutSonucu kaynak_bitir(Uygulama& u, const BitirArg& a);
KomutSonucu kaynak_iptal(Uygulama& u, const KimlikArg& a);
KomutSonucu kaynak_boyut(Uygulama& u, const KimlikArg& a);
KomutSonucu kaynak_oku(Uygulama& u, const OkuArg& a);
KomutSonucu kaynak_sil(Uygulama& u, const KimlikArg& a);
KomutSonucu kaynak_kopyala(Uygulama& u, const KopyalaArg& a);
KomutSonucu kaynak_disa_kaydet(Uygulama& u, const DisaKaydetArg& a);

}  // namespace kolvex::app
