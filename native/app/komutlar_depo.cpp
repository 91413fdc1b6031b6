/*
 * Handlers for the source-store commands. Each one finds the store folder under the app's data
 * folder, calls the matching store:: function there, and turns the result into a null, JSON or
 * raw-bytes reply. An error from finding the folder or from the store operation is passed on as
 * the user's message. Reads and copies run through u.engelleyerek with their own fallback message.
 * Exporting a stored PDF checks that the source file exists, asks for a target, copies it into
 * place and records the save.
 */
#include "app/komutlar_depo.h"

#include "app/komutlar_kayit.h"
#include "app/uygulama.h"
#include "common/yerine_yaz.h"
#include "store/kaynak_depo.h"

namespace kolvex::app {

namespace fs = std::filesystem;
using nlohmann::json;

// If the data folder is unavailable, u.veri()'s error is returned as it is; otherwise the result
// is store::klasor of that folder.
common::Sonuc<fs::path> depo_klasoru(Uygulama& u) {
  auto veri = u.veri();
  if (!veri) return veri;
  return store::klasor(*veri);
}

namespace {

// Runs a store operation in the store folder.
template <class F>
KomutSonucu depoda(Uygulama& u, F is) {
  // The folder is looked up again on every command and is not cached.
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  return is(*klasor);
}

KomutSonucu bos_yanit(common::Sonuc<void> s) {
  if (!s) return common::Basarisiz{s.hata()};
  return Yanit{nullptr};
}

}  // namespace

// A failing store::bos_alan gives "bosAlan": null instead of a failure; "surum" is always 1.
KomutSonucu kaynak_depo_bilgi(Uygulama& u) {
  return depoda(u, [](const fs::path& k) -> KomutSonucu {
    auto bos = store::bos_alan(k);
    return Yanit{json{{"surum", 1}, {"bosAlan", bos ? json(*bos) : json(nullptr)}}};
  });
}

// x-konum is required: a missing or unreadable header fails before the store is touched. A missing
// or non-ASCII x-kimlik becomes an empty id, and x-toplam is optional.
KomutSonucu kaynak_yaz(Uygulama& u, const HamIstek& istek) {
  auto konum = istek.sayi("x-konum");
  if (!konum) return common::Basarisiz{"Geçersiz yazım konumu."};
  std::string kimlik(istek.metin("x-kimlik").value_or(""));
  return depoda(u, [&](const fs::path& k) -> KomutSonucu {
    auto yeni = store::parca_yaz(k, kimlik, *konum, istek.govde, istek.sayi("x-toplam"), std::nullopt);
    if (!yeni) return common::Basarisiz{yeni.hata()};
    return Yanit{json(*yeni)};
  });
}

KomutSonucu kaynak_tampon_ac(Uygulama&, const TamponAcArg& a) {
  // The allowed range is 1 to 67108864 bytes (64 × 1024 × 1024); for example, 0 or 67108865 is
  // refused.
  if (a.boy < 1 || a.boy > 67108864) return common::Basarisiz{"Geçersiz tampon boyu."};
  return Yanit{nullptr};  // no shared buffers here; the page falls back to ordinary parts
}

// Always fails with the code "TAMPON_YOK" rather than a sentence.
KomutSonucu kaynak_yaz_tampon(Uygulama&, const TamponYazArg&) { return common::Basarisiz{"TAMPON_YOK"}; }

KomutSonucu kaynak_tampon_kapat(Uygulama&, const TamponArg&) { return Yanit{nullptr}; }

KomutSonucu kaynak_bitir(Uygulama& u, const BitirArg& a) {
  return depoda(u, [&](const fs::path& k) { return bos_yanit(store::bitir(k, a.kimlik, a.boyut)); });
}

KomutSonucu kaynak_iptal(Uygulama& u, const KimlikArg& a) {
  return depoda(u, [&](const fs::path& k) { return bos_yanit(store::iptal(k, a.kimlik)); });
}

// An outer failure becomes an error. An empty inner value becomes JSON null, so "no such source"
// is not an error.
KomutSonucu kaynak_boyut(Uygulama& u, const KimlikArg& a) {
  return depoda(u, [&](const fs::path& k) -> KomutSonucu {
    auto b = store::boyut(k, a.kimlik);
    if (!b) return common::Basarisiz{b.hata()};
    return Yanit{*b ? json(**b) : json(nullptr)};
  });
}

// The bytes go back as Ham, which reaches the page as a binary buffer.
KomutSonucu kaynak_oku(Uygulama& u, const OkuArg& a) {
  return depoda(u, [&](const fs::path& k) -> KomutSonucu {
    auto veri =
        u.engelleyerek([&] { return store::oku(k, a.kimlik, a.baslangic, a.uzunluk); }, "PDF diskten okunamadı.");
    if (!veri) return common::Basarisiz{veri.hata()};
    return Yanit{Ham{std::move(*veri)}};
  });
}

KomutSonucu kaynak_sil(Uygulama& u, const KimlikArg& a) {
  return depoda(u, [&](const fs::path& k) { return bos_yanit(store::sil(k, a.kimlik)); });
}

KomutSonucu kaynak_kopyala(Uygulama& u, const KopyalaArg& a) {
  return depoda(u, [&](const fs::path& k) {
    return bos_yanit(
        u.engelleyerek([&] { return store::kopyala(k, a.kaynak, a.hedef, std::nullopt); }, "PDF kopyalanamadı."));
  });
}

// Gives false when the user cancels the dialog and true after the copy and son_kayit_yap. The
// source is checked before the dialog, so the user is not asked for a place when there is nothing
// to copy. If son_kayit_yap fails, the call fails even though the file has already been written.
common::Sonuc<bool> pdfi_disa_kaydet(Uygulama& u, const fs::path& klasor, std::string_view kimlik,
                                     std::string_view ad) {
  auto kaynak = store::dosya_yolu(klasor, kimlik);
  if (!kaynak) return common::Basarisiz{kaynak.hata()};
  // The error_code overload turns a filesystem error into "not found" instead of an exception.
  if (std::error_code h; !fs::is_regular_file(*kaynak, h)) return common::Basarisiz{"Bu işin PDF'i diskte bulunamadı."};
  auto hedef = u.diyaloglar->kaydet(onerilen_ad(ad, "kolvex.pdf"), DosyaSuzgeci{"PDF", {"pdf"}});
  if (!hedef) return common::Basarisiz{"Kayıt yeri kullanılamıyor: " + hedef.hata()};
  if (!*hedef) return false;

  auto yazim = u.engelleyerek(
      [&]() -> common::Sonuc<void> {
        auto y = common::yerine_kopyala(*kaynak, **hedef);
        if (!y) return common::Basarisiz{store::disk_iletisi("Dosya yazılamadı", y.hata(), std::nullopt)};
        return {};
      },
      "Dosya yazılamadı.");
  if (!yazim) return common::Basarisiz{yazim.hata()};
  if (auto son = son_kayit_yap(u, **hedef); !son) return common::Basarisiz{son.hata()};
  return true;
}

// A cancelled dialog answers {"saved": false}, not a failure.
KomutSonucu kaynak_disa_kaydet(Uygulama& u, const DisaKaydetArg& a) {
  return depoda(u, [&](const fs::path& k) -> KomutSonucu {
    auto kaydedildi = pdfi_disa_kaydet(u, k, a.kimlik, a.ad);
    if (!kaydedildi) return common::Basarisiz{kaydedildi.hata()};
    return Yanit{json{{"saved", *kaydedildi}}};
  });
}

}  // namespace kolvex::app
