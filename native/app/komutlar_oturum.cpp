/*
 * Runs export sessions kept in the application's session map under their id. A start creates a
 * session and its temporary file, parts are written at given offsets, and a save, a store or a
 * cancel takes the session out through oturumu_al, so it leaves the map on the first of them.
 * Sessions taken out for saving or storing carry a Silici for their file. The fill, which takes
 * long, runs through engelleyerek.
 */
#include "app/komutlar_oturum.h"

#include "app/komutlar_depo.h"
#include "app/komutlar_kayit.h"
#include "app/uygulama.h"
#include "common/silici.h"
#include "common/utf8.h"
#include "store/doldurma.h"
#include "store/kaynak_depo.h"

namespace kolvex::app {

namespace fs = std::filesystem;
using nlohmann::json;

KomutSonucu iskeletli_basla(Uygulama& u, const BaslaArg& a) {
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  auto oturum = store::oturum_kur(*veri, a.kaynaklar, a.amac);
  if (!oturum) return common::Basarisiz{oturum.hata()};
  auto kimlik = oturum->kimlik;
  auto dosya = oturum->dosya;
  auto harita = u.oturumlar.kilitle();
  if (!harita) {
    std::error_code yok;
    // If the map cannot be locked, the session file just made is removed so that nothing is left
    // behind. The error_code overload keeps a failed removal from throwing.
    fs::remove(dosya, yok);
    return common::Basarisiz{harita.hata()};
  }
  (**harita)[kimlik] = std::make_shared<store::Oturum>(std::move(*oturum));
  return Yanit{json(kimlik)};
}

KomutSonucu iskeletli_parca(Uygulama& u, const HamIstek& istek) {
  auto kimlik = istek.metin("x-oturum");
  auto konum = istek.sayi("x-konum");
  // Both headers must be present and readable. When either is missing, the call fails before the
  // map is locked.
  if (!kimlik || !konum) return common::Basarisiz{"Geçersiz yazım konumu."};
  auto harita = u.oturumlar.kilitle();
  if (!harita) return common::Basarisiz{harita.hata()};
  auto it = (*harita)->find(std::string(*kimlik));
  if (it == (*harita)->end()) return common::Basarisiz{store::kOturumYok};
  auto alinan = store::parca_ekle(*it->second, *konum, istek.govde);
  if (!alinan) return common::Basarisiz{alinan.hata()};
  return Yanit{json(*alinan)};
}

common::Sonuc<std::shared_ptr<store::Oturum>> oturumu_al(Uygulama& u, const std::string& kimlik) {
  auto harita = u.oturumlar.kilitle();
  if (!harita) return common::Basarisiz{harita.hata()};
  auto it = (*harita)->find(kimlik);
  if (it == (*harita)->end()) return common::Basarisiz{store::kOturumYok};
  // The pointer is moved out before the erase. A second take-out with the same id then finds
  // nothing and answers kOturumYok.
  auto oturum = std::move(it->second);
  (*harita)->erase(it);
  return oturum;
}

namespace {

json rapor_json(const pdf::DoldurRaporu& r) {
  return json{{"kucultulen", r.kucultulen},
              {"kucultKazanc", r.kucultKazanc},
              {"sikistirilan", r.sikistirilan},
              {"sikistirmaKazanc", r.sikistirmaKazanc},
              {"atlanan", r.atlanan}};
}

// A session taken out for `amac`: whatever happens afterwards, its file goes with `dosya`.
struct AlinanOturum {
  std::shared_ptr<store::Oturum> oturum;
  std::unique_ptr<common::Silici> dosya;
};

common::Sonuc<AlinanOturum> amacla_al(Uygulama& u, const std::string& kimlik, store::Oturum::Amac amac) {
  auto o = oturumu_al(u, kimlik);
  if (!o) return common::Basarisiz{o.hata()};
  // The Silici is made before the purpose check. A session asked for with the wrong purpose still
  // loses its file, and it cannot be tried again because it has already left the map.
  AlinanOturum alinan{*o, std::make_unique<common::Silici>((*o)->dosya)};
  if (alinan.oturum->amac != amac) return common::Basarisiz{store::kGecersizTur};
  return alinan;
}

// Fills the session into `hedef` with the image pass, whose work folder lives only as long as the
// fill.
common::Sonuc<pdf::DoldurRaporu> isleyerek_doldur(Uygulama& u, const store::Oturum& o, const fs::path& hedef) {
  // isKlasoru is declared before the folder is created, so the work folder is removed on every
  // return, including when create_directories fails partway.
  common::Silici isKlasoru(o.is_klasoru());
  std::error_code hata;
  fs::create_directories(o.is_klasoru(), hata);
  if (hata) return common::Basarisiz{store::disk_iletisi("PDF hazırlanamadı", hata, std::nullopt)};
  return u.engelleyerek([&] { return store::doldur_dosyaya(o, hedef); }, std::string(kYaridaKaldi));
}

}  // namespace

KomutSonucu iskeletli_kaydet(Uygulama& u, const KaydetArg& a) {
  auto alinan = amacla_al(u, a.oturum, store::Oturum::Amac::Disa);
  if (!alinan) return common::Basarisiz{alinan.hata()};
  const store::Oturum& o = *alinan->oturum;
  // A session that received no bytes is refused. Its file still goes with the Silici in alinan.
  if (o.alinan == 0) return common::Basarisiz{"PDF boş; kaydedilmedi."};

  auto hedef = hedef_yolu(u, a.hedef);
  if (!hedef) return common::Basarisiz{hedef.hata()};
  // When hedef_yolu yields no path, the answer is saved false with null fields instead of an
  // error. The session is used up all the same.
  if (!*hedef) return Yanit{json{{"saved", false}, {"ad", nullptr}, {"bayt", nullptr}, {"rapor", nullptr}}};
  auto rapor = isleyerek_doldur(u, o, **hedef);
  if (!rapor) return common::Basarisiz{rapor.hata()};
  // Only a target of kind Pencere goes through son_kayit_yap, after the file has been filled.
  if (a.hedef.tur == KayitHedefi::Tur::Pencere) {
    if (auto son = son_kayit_yap(u, **hedef); !son) return common::Basarisiz{son.hata()};
  }
  return Yanit{json{{"saved", true},
                    {"ad", common::utf8_onar((*hedef)->filename().string())},
                    {"bayt", rapor->toplamBayt},
                    {"rapor", rapor_json(*rapor)}}};
}

KomutSonucu iskeletli_depoya(Uygulama& u, const DepoyaArg& a) {
  auto alinan = amacla_al(u, a.oturum, store::Oturum::Amac::Depo);
  if (!alinan) return common::Basarisiz{alinan.hata()};
  const store::Oturum& o = *alinan->oturum;
  // The job id is checked only after the session is taken out, so an invalid id still ends the
  // session.
  if (!store::gecerli_kimlik(a.kimlik)) return common::Basarisiz{store::kGecersizKimlik};
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto boyut = u.engelleyerek([&] { return store::depoya_doldur(o, *klasor, a.kimlik); }, std::string(kYaridaKaldi));
  if (!boyut) return common::Basarisiz{boyut.hata()};
  return Yanit{json(*boyut)};
}

KomutSonucu iskeletli_iptal(Uygulama& u, const OturumArg& a) {
  auto oturum = oturumu_al(u, a.oturum);
  if (!oturum) return common::Basarisiz{oturum.hata()};
  std::error_code hata;
  // A cancel removes the file directly, not through a Silici, so a failed removal can be reported
  // to the caller.
  fs::remove((*oturum)->dosya, hata);
  if (hata) return common::Basarisiz{store::disk_iletisi("Geçici dosya silinemedi", hata, std::nullopt)};
  return Yanit{nullptr};
}

}  // namespace kolvex::app
