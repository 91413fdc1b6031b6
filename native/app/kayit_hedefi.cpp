/*
 * Reads a save target from a command's JSON and turns it into a path: one chosen in a save dialog,
 * a name in the chosen export folder, or a sibling of the last saved PDF.
 */
#include "app/kayit_hedefi.h"

#include "app/dosya_adi.h"
#include "app/komutlar_kayit.h"
#include "app/uygulama.h"

namespace kolvex::app {

namespace fs = std::filesystem;

KayitHedefi KayitHedefi::oku(const nlohmann::json& j) {
  Argumanlar a(j);
  std::string tur = a.metin("tur");
  // Pencere and Klasor read only ad, Yanina only ek; any other tur throws with the accepted values
  // named.
  if (tur == "pencere") return {Tur::Pencere, a.metin("ad"), {}};
  if (tur == "klasor") return {Tur::Klasor, a.metin("ad"), {}};
  if (tur == "yanina") return {Tur::Yanina, {}, a.metin("ek")};
  throw ArgumanHatasi("field `tur`: unknown variant `" + tur + "`, expected one of `pencere`, `klasor`, `yanina`");
}

common::Sonuc<std::optional<fs::path>> hedef_yolu(Uygulama& u, const KayitHedefi& h) {
  switch (h.tur) {
    case KayitHedefi::Tur::Pencere: {
      // An unusable dialog becomes an error; a cancelled dialog's empty optional is passed
      // straight through.
      auto secilen = u.diyaloglar->kaydet(onerilen_ad(h.ad, "kolvex.pdf"), DosyaSuzgeci{"PDF", {"pdf"}});
      if (!secilen) return common::Basarisiz{"Kayıt yeri kullanılamıyor: " + secilen.hata()};
      return *secilen;
    }
    case KayitHedefi::Tur::Klasor: {
      auto klasor = secilen_klasor(u);
      if (!klasor) return common::Basarisiz{klasor.hata()};
      // The name is passed through safe_name before being joined to the folder.
      return std::optional<fs::path>(*klasor / safe_name(h.ad));
    }
    case KayitHedefi::Tur::Yanina: {
      auto son = son_kayit(u);
      if (!son) return common::Basarisiz{son.hata()};
      auto yol = yan_dosya(*son, h.ek, "pdf");
      if (!yol) return common::Basarisiz{"Geçersiz dosya eki."};
      return std::optional<fs::path>(std::move(*yol));
    }
  }
  // Reached only for a tur value outside the three enumerators.
  return common::Basarisiz{"Geçersiz kayıt türü."};
}

}  // namespace kolvex::app
