/*
 * Runs the PDF export command. It reads the arguments, finds the job's stored source and the
 * library, then, on the blocking pool, opens the job's editor to take its current settings and
 * runs either the sticker export or the general one. PencereHedefi gives the export a save dialog
 * for one file or a folder for several; each time it raises the window and sends a progress event,
 * and the progress lambda sends the same event. When files were saved, the last one is stored in
 * the app's sonKayit, and the reply lists the saved flag, message, report, notes, bare file names
 * and bytes.
 */
#include "app/komutlar_disa.h"

#include <chrono>

#include "app/dosya_adi.h"
#include "app/duzenleyiciler.h"
#include "app/komutlar_kayit.h"
#include "app/komutlar_sticker.h"
#include "app/uygulama.h"
#include "common/base64.h"
#include "common/utf8.h"
#include "compose/disa_aktarim.h"
#include "compose/sticker_disa_aktarim.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The window's dialogs: a save dialog for one file, a new folder for several.
class PencereHedefi final : public compose::DisaHedef {
 public:
  explicit PencereHedefi(Uygulama& u) : u_(u) {}
  // The proposed name goes through onerilen_ad with "kolvex.pdf" as its fallback; a dialog failure
  // becomes an error with a Turkish prefix added to the dialog's own message.
  common::Sonuc<std::optional<fs::path>> dosya(const std::string& ad) override {
    bildir("Kaydetme penceresi açık…");
    auto h = u_.diyaloglar->kaydet(onerilen_ad(ad, "kolvex.pdf"), DosyaSuzgeci{"PDF", {"pdf"}});
    if (!h) return common::Basarisiz{"Kayıt yeri kullanılamıyor: " + h.hata()};
    return *h;
  }
  common::Sonuc<std::optional<fs::path>> klasor(const std::string& ad) override {
    bildir("Klasör penceresi açık…");
    return disa_klasoru_sec(u_, ad);
  }

 private:
  // The window is raised only when one exists; the event uses ratio 0, so the page shows the wait
  // for the dialog as progress that has not started.
  void bildir(const std::string& metin) {
    if (u_.pencere) u_.pencere->dikkat();
    u_.olaylar.yayinla(kIlerlemeOlayi, {{"oran", 0}, {"metin", metin}});
  }
  Uygulama& u_;
};

// A sticker job exports its nested sheets; the engine's caches answer a nesting already made.
common::Sonuc<compose::DisaAktarimSonucu, compose::DizgiHatasi> sticker_disa_aktar(
    Uygulama& u, const std::string& kimlik, const compose::DisaAktarimGirdisi& g, compose::DisaHedef& hedef,
    const compose::DisaIlerleme& ilerleme) {
  // The nesting is computed from the job id, the source path and the settings, with nullptr as the
  // second argument; its failure is wrapped as a DizgiHatasi with no PDF error, so the caller
  // reports its plain message.
  auto h = u.sticker->hesapla(sticker_isi(kimlik, g.kaynak, g.ayarlar), nullptr);
  if (!h) return common::Basarisiz{compose::DizgiHatasi{h.hata(), std::nullopt}};
  return compose::sticker_disa_aktar(g, *h, hedef, ilerleme);
}

}  // namespace

DisaAktarArg DisaAktarArg::oku(const Argumanlar& a) {
  DisaAktarArg d;
  d.kimlik = a.metin("kimlik");
  d.ad = a.metin("ad");
  // Defaults when a field is absent: prova 0, pdfx4 and boyutKucult true, profilSecili false;
  // splitEvery and an stay empty.
  d.prova = static_cast<int>(a.sayi_secimli("prova").value_or(0));
  d.splitEvery = a.sayi_secimli("splitEvery");
  d.pdfx4 = a.mantik_secimli("pdfx4").value_or(true);
  d.boyutKucult = a.mantik_secimli("boyutKucult").value_or(true);
  d.profilSecili = a.mantik_secimli("profilSecili").value_or(false);
  // The profile is taken only when `ciktiProfili` is an object whose `bayt` decodes as base64; a
  // failed decode leaves profil empty without an error, and a missing `ad` or `bayt` reads as an
  // empty string.
  if (const json* p = a.nesne_secimli("ciktiProfili"); p && p->is_object()) {
    auto bayt = common::base64_coz(p->value("bayt", ""));
    if (bayt) d.profil = compose::CiktiAmaci{p->value("ad", ""), std::move(*bayt)};
  }
  d.an = a.sayi_secimli("an");
  return d;
}

KomutSonucu pdf_disa_aktar(Uygulama& u, const DisaAktarArg& a) {
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  auto depo = store::klasor(*veri);
  if (!depo) return common::Basarisiz{depo.hata()};
  auto kaynak = store::kaynak_yolu(*depo, a.kimlik);
  if (!kaynak) return common::Basarisiz{kaynak.hata()};
  auto kutuphane = u.kutuphane();
  if (!kutuphane) return common::Basarisiz{kutuphane.hata()};

  compose::DisaAktarimGirdisi g;
  g.kaynak = *kaynak;
  g.ad = a.ad;
  g.prova = a.prova;
  g.splitEvery = a.splitEvery;
  g.pdfx4 = a.pdfx4;
  g.boyutKucult = a.boyutKucult;
  g.profilSecili = a.profilSecili;
  g.profil = a.profil;
  // A given `an` is truncated to int64 milliseconds; otherwise the current wall-clock time in
  // milliseconds since the epoch is used.
  g.an =
      a.an ? static_cast<std::int64_t>(*a.an)
           : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count();
  PencereHedefi hedef(u);
  auto ilerleme = [&](double oran, const std::string& metin) {
    u.olaylar.yayinla(kIlerlemeOlayi, {{"oran", oran}, {"metin", metin}});
  };
  auto s = u.engelleyerek(
      [&]() -> common::Sonuc<compose::DisaAktarimSonucu> {
        // The settings in force of the job's editor, never ones the page holds: a page that kept an
        // older copy cannot export it.
        auto durum = u.duzenleyiciler->ac(**kutuphane, a.kimlik);
        if (!durum) return common::Basarisiz{durum.hata()};
        g.ayarlar = std::move((*durum)["ayarlar"]);
        // Only an `isTipi` exactly equal to the string "sticker" picks the sticker path; a missing
        // key compares as null and takes the general export.
        auto r = g.ayarlar.value("isTipi", json()) == json("sticker")
                     ? sticker_disa_aktar(u, a.kimlik, g, hedef, ilerleme)
                     : compose::disa_aktar(g, hedef, ilerleme);
        // A PDF-level error is turned into a message by store::hata_iletisi; otherwise the
        // export's own message is passed on.
        if (!r) return common::Basarisiz{r.hata().pdf ? store::hata_iletisi(*r.hata().pdf) : r.hata().ileti};
        return std::move(*r);
      },
      "PDF oluşturulamadı; ayarı düzeltip yeniden dene.");
  if (!s) return common::Basarisiz{s.hata()};
  // The last file is remembered only when something was saved and the list is not empty; back() is
  // the last file written.
  if (!s->dosyalar.empty() && s->kaydedildi) {
    auto son = u.sonKayit.kilitle();
    if (!son) return common::Basarisiz{son.hata()};
    **son = s->dosyalar.back();
  }
  json dosyalar = json::array();
  // Only file names go back, not full paths, each passed through utf8_onar before it reaches the
  // JSON.
  for (const auto& d : s->dosyalar) dosyalar.push_back(common::utf8_onar(d.filename().string()));
  return Yanit{json{{"saved", s->kaydedildi},
                    {"ileti", s->ileti},
                    {"rapor", s->rapor},
                    {"notlar", s->notlar},
                    {"dosyalar", dosyalar},
                    {"bayt", s->bayt}}};
}

}  // namespace kolvex::app
