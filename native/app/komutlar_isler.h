// The job library's and the job workflow's commands: the bridge side of workspace/. A job crosses
// the bridge as its record (`is`) with its revision `surum`; saves answer once the write is
// committed, so the page knows when nothing is left to lose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/komut.h"
#include "app/uygulama.h"
#include "workspace/ekleme.h"
#include "workspace/kutuphane.h"

namespace kolvex::app {

inline constexpr std::string_view kCokCalisti = "İşlem yapılamadı.";

// Runs a library operation on the blocking pool.
template <class F>
KomutSonucu kutuphanede(Uygulama& u, F is) {
  auto k = u.kutuphane();
  if (!k) return common::Basarisiz{k.hata()};
  return u.engelleyerek([&]() -> KomutSonucu { return is(**k); }, std::string(kCokCalisti));
}

struct IsArg {
  const nlohmann::json* is;
  std::optional<std::uint64_t> zaman, surum;
  bool taze;
  static IsArg oku(const Argumanlar& a) {
    return {&a.nesne("is"), a.u64_secimli("zaman"), a.u64_secimli("surum"), a.mantik_secimli("taze").value_or(false)};
  }
};
struct IdArg {
  std::string id;
  static IdArg oku(const Argumanlar& a) { return {a.metin("id")}; }
};
struct IdlerArg {
  std::vector<std::string> idler;
  static IdlerArg oku(const Argumanlar& a) { return {a.metinler("idler")}; }
};
struct IsKopyalaArg {
  std::string kaynak;
  const nlohmann::json* is;
  std::optional<std::uint64_t> zaman;
  static IsKopyalaArg oku(const Argumanlar& a) { return {a.metin("kaynak"), &a.nesne("is"), a.u64_secimli("zaman")}; }
};
struct GorselArg {
  std::string id, key;
  static GorselArg oku(const Argumanlar& a) { return {a.metin("id"), a.metin("key")}; }
};
struct AnahtarArg {
  std::string anahtar;
  static AnahtarArg oku(const Argumanlar& a) { return {a.metin("anahtar")}; }
};
struct DegerArg {
  std::string anahtar;
  const nlohmann::json* deger;
  static DegerArg oku(const Argumanlar& a) { return {a.metin("anahtar"), &a.deger("deger")}; }
};
struct EskiIslerArg {
  std::uint32_t gun;
  std::vector<std::string> acikSekmeler;
  std::optional<std::uint64_t> simdi;
  static EskiIslerArg oku(const Argumanlar& a) {
    return {a.u32("gun"), a.metinler("acikSekmeler"), a.u64_secimli("simdi")};
  }
};
// One file of an add: {"secim": token} from the picker, {"yuklenen": key, "ad", "tur"?} for a
// dropped file already uploaded, {"is": id} for a stored job.
struct EklenecekArg {
  enum class Tur { Secim, Yuklenen, Is } tur;
  std::string deger, ad, mime;
};
// The list `dosyalar` of an add.
std::vector<EklenecekArg> eklenecekler_oku(const nlohmann::json& dosyalar);
inline constexpr const char* kSecimYok = "Seçilen dosya artık listede değil; dosyaları yeniden seç.";
// The path of a file given to the page by the token `secim`.
common::Sonuc<std::filesystem::path> secilen_yol(Uygulama& u, const std::string& secim);

struct IsEkleArg {
  std::vector<EklenecekArg> dosyalar;
  workspace::EklemeKipi kip;         // `kip`: absent, "separate" or "merge"
  std::string ad;                    // `ad`: the merged job's name
  std::optional<std::string> islem;  // echoed in the progress events
  static IsEkleArg oku(const Argumanlar& a);
};

KomutSonucu isleri_listele(Uygulama& u);
KomutSonucu is_kaydet(Uygulama& u, const IsArg& a);
KomutSonucu is_kaydini_kaydet(Uygulama& u, const IsArg& a);
KomutSonucu yeni_is_kaydet(Uygulama& u, const IsArg& a);
KomutSonucu is_pdfini_yukle(Uygulama& u, const IsArg& a);
KomutSonucu is_kaydini_oku(Uygulama& u, const IsArg& a);
KomutSonucu pdf_nerede(Uygulama& u, const IdArg& a);
KomutSonucu is_kopyala(Uygulama& u, const IsKopyalaArg& a);
KomutSonucu is_kaldir(Uygulama& u, const IdArg& a);
KomutSonucu is_gorselleri(Uygulama& u, const IdArg& a);
KomutSonucu is_gorseli_oku(Uygulama& u, const GorselArg& a);
KomutSonucu is_gorseli_yaz(Uygulama& u, const HamIstek& istek);
KomutSonucu is_gorsellerini_sil(Uygulama& u, const IdArg& a);
KomutSonucu deger_oku(Uygulama& u, const AnahtarArg& a);
KomutSonucu deger_yaz(Uygulama& u, const DegerArg& a);
KomutSonucu deger_sil(Uygulama& u, const AnahtarArg& a);
KomutSonucu eski_isler(Uygulama& u, const EskiIslerArg& a);

KomutSonucu isleri_yukle(Uygulama& u);
KomutSonucu dosya_sec(Uygulama& u);

// Files dropped into the page, by name and type, before anything is uploaded.
struct DosyaTurleriArg {
  struct Dosya {
    std::string ad, mime;
    std::optional<std::uint64_t> boyut;
  };
  std::vector<Dosya> dosyalar;
  static DosyaTurleriArg oku(const Argumanlar& a) {
    DosyaTurleriArg d;
    const auto& liste = a.deger("dosyalar");
    if (!liste.is_array()) throw ArgumanHatasi("field `dosyalar`: expected an array");
    for (const auto& o : liste) {
      if (!o.is_object()) throw ArgumanHatasi("field `dosyalar`: expected objects");
      Argumanlar b(o);
      d.dosyalar.push_back({b.metin("ad"), b.metin_secimli("tur").value_or(""), b.u64_secimli("boyut")});
    }
    return d;
  }
};
KomutSonucu dosya_turleri(Uygulama& u, const DosyaTurleriArg& a);
KomutSonucu is_ekle(Uygulama& u, const IsEkleArg& a);
KomutSonucu etiket_isi_olustur(Uygulama& u);
KomutSonucu isleri_cogalt(Uygulama& u, const IdlerArg& a);
KomutSonucu isleri_sil(Uygulama& u, const IdlerArg& a);
KomutSonucu orijinal_pdfleri_kaydet(Uygulama& u, const IdlerArg& a);

}  // namespace kolvex::app
