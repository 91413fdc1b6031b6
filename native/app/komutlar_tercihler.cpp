/*
 * Commands over the library's stored preferences, templates, paper sizes, colour profiles and
 * backups. Each does its work inside kutuphanede and, after a stored change, publishes a change
 * event. Preferences go out with the new preferences, paper sizes with the refreshed list, and
 * templates and profiles with null. The unit for paper labels and checks is read from the
 * preferences each time it is needed.
 */
#include "app/komutlar_tercihler.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/komutlar_isler.h"
#include "app/komutlar_kayit.h"
#include "common/yerine_yaz.h"
#include "imposition/tercihler.h"
#include "workspace/kagitlar.h"
#include "workspace/renk_profilleri.h"
#include "workspace/sablon_deposu.h"
#include "workspace/sablonlar.h"
#include "workspace/tercih_deposu.h"
#include "workspace/yedek.h"

namespace kolvex::app {

namespace {

using nlohmann::json;
using workspace::Kutuphane;

std::int64_t simdi() {
  // Wall-clock milliseconds since the epoch, used as the time of added profiles, backups and
  // restores.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

common::Birim birim(Kutuphane& k) {
  // A `birim` text that birim_oku does not recognise falls back to mm.
  return common::birim_oku(workspace::readPreferences(k)["birim"].get<std::string>()).value_or(common::Birim::mm);
}

constexpr const char* kTercihOlayi = "tercihler_degisti";
constexpr const char* kSablonOlayi = "sablonlar_degisti";
constexpr const char* kKagitOlayi = "kagitlar_degisti";
constexpr const char* kProfilOlayi = "renk_profilleri_degisti";

// A change stored, then announced.
KomutSonucu tercih_duyur(Uygulama& u, common::Sonuc<json> s) {
  // A failure returns without publishing, so listeners hear only of changes that were stored.
  if (!s) return common::Basarisiz{s.hata()};
  u.olaylar.yayinla(kTercihOlayi, *s);
  return Yanit{*s};
}
KomutSonucu sablon_duyur(Uygulama& u, common::Sonuc<void> s) {
  if (!s) return common::Basarisiz{s.hata()};
  u.olaylar.yayinla(kSablonOlayi, nullptr);
  return Yanit{nullptr};
}

json sablon_listesi(Kutuphane& k) {
  json liste = json::array();
  for (const auto& [ad, t] : workspace::templates(k))
    liste.push_back({{"ad", ad}, {"sablon", t}, {"ozet", workspace::templateSummary(t)}});
  return liste;
}

std::optional<json> sablon_bul(Kutuphane& k, const std::string& ad) {
  // The first template with exactly this name is returned; none gives nullopt.
  for (auto& [a, t] : workspace::templates(k))
    if (a == ad) return t;
  return std::nullopt;
}

json kagit_listesi(Kutuphane& k) {
  const common::Birim b = birim(k);
  auto liste = [&](const std::vector<workspace::Kagit>& v) {
    json j = json::array();
    for (const auto& kg : v) {
      json e = workspace::kagit_json(kg);
      // Each paper is labelled in the preferred unit, so the list changes when the unit does.
      e["etiket"] = workspace::paperLabel(kg, b);
      j.push_back(std::move(e));
    }
    return j;
  };
  // Built-in and saved sizes are listed apart; kagit_kaydet and kagit_sil index only the saved
  // list.
  return {{"yerlesik", liste(workspace::builtinPaperSizes())}, {"kayitli", liste(workspace::savedPaperSizes(k))}};
}

}  // namespace

KomutSonucu tercihleri_oku(Uygulama& u) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu { return Yanit{workspace::readPreferences(k)}; });
}

KomutSonucu tercihleri_degistir(Uygulama& u, const DegisenArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return tercih_duyur(u, workspace::changePreferences(k, *a.degisen)); });
}

KomutSonucu varsayilanlara_don(Uygulama& u) {
  return kutuphanede(u, [&](Kutuphane& k) {
    // The layout defaults are reset on the current preferences, and the result is saved and
    // announced like any other change.
    return tercih_duyur(u,
                        workspace::savePreferences(k, imposition::resetLayoutDefaults(workspace::readPreferences(k))));
  });
}

KomutSonucu sablonlari_oku(Uygulama& u) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu { return Yanit{sablon_listesi(k)}; });
}

KomutSonucu sablon_kaydet(Uygulama& u, const SablonKaydetArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) {
    // The template is built from the given settings, not from the job, then stored under `ad`.
    return sablon_duyur(u, workspace::saveTemplate(k, a.ad, workspace::templateFromSettings(*a.ayarlar)));
  });
}

KomutSonucu sablon_sil(Uygulama& u, const AdArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return sablon_duyur(u, workspace::deleteTemplate(k, a.ad)); });
}

KomutSonucu sablon_duzenle(Uygulama& u, const SablonDuzenleArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) {
    // The preferred unit is passed along with the changes when the template is edited.
    return sablon_duyur(u, workspace::editTemplate(k, a.eski, a.yeni, *a.degisiklikler, birim(k)));
  });
}

// The changes the editor applies as one step, with the template's name.
KomutSonucu sablon_uygula(Uygulama& u, const SablonAyarArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto t = sablon_bul(k, a.ad);
    // Unlike sablon_durumu, a missing template here is an error.
    if (!t) return common::Basarisiz{workspace::kSablonYok};
    json d = workspace::applyTemplate(*t, *a.ayarlar);
    // The name is added to the changes, which is how the job's `sablonAdi` gets set when the
    // editor applies them.
    d["sablonAdi"] = a.ad;
    return Yanit{d};
  });
}

// "yok", "degisti" or "ayni" for the template named by the job's `sablonAdi`.
KomutSonucu sablon_durumu(Uygulama& u, const SablonAyarArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto t = sablon_bul(k, a.ad);
    // A missing template is a plain answer, so the page can show it as a status.
    if (!t) return Yanit{json("yok")};
    return Yanit{json(workspace::templateChanged(*t, *a.ayarlar) ? "degisti" : "ayni")};
  });
}

KomutSonucu kagit_ebatlari(Uygulama& u) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu { return Yanit{kagit_listesi(k)}; });
}

// A new paper appended, or saved paper `sira` replaced, after the check against every other paper.
KomutSonucu kagit_kaydet(Uygulama& u, const KagitArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto kayitli = workspace::savedPaperSizes(k);
    // An index past the end fails before anything is built. With 3 saved papers, sira 3 is refused
    // and sira 2 replaces the last one.
    if (a.sira && *a.sira >= kayitli.size()) return common::Basarisiz{"Kâğıt ebadı bulunamadı."};
    const workspace::Kagit yeni = workspace::kagit_girdisi(*a.kagit);
    std::vector<workspace::Kagit> digerleri = workspace::builtinPaperSizes();
    for (std::size_t i = 0; i < kayitli.size(); ++i)
      if (!a.sira || i != *a.sira) digerleri.push_back(kayitli[i]);
    // checkPaperSize signals a clash with a non-empty message, which becomes the error text.
    if (auto ileti = workspace::checkPaperSize(yeni, digerleri, birim(k)); !ileti.empty())
      return common::Basarisiz{ileti};
    if (a.sira)
      kayitli[*a.sira] = yeni;
    else
      kayitli.push_back(yeni);
    if (auto s = workspace::storePaperSizes(k, kayitli); !s) return common::Basarisiz{s.hata()};
    // The list is rebuilt from the library after storing, so the event and the answer show what
    // was saved.
    json liste = kagit_listesi(k);
    u.olaylar.yayinla(kKagitOlayi, liste);
    return Yanit{liste};
  });
}

KomutSonucu kagit_sil(Uygulama& u, const SiraArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto kayitli = workspace::savedPaperSizes(k);
    if (a.sira >= kayitli.size()) return common::Basarisiz{"Kâğıt ebadı bulunamadı."};
    // Later papers move down by one, so their indexes change for the next call.
    kayitli.erase(kayitli.begin() + a.sira);
    if (auto s = workspace::storePaperSizes(k, kayitli); !s) return common::Basarisiz{s.hata()};
    json liste = kagit_listesi(k);
    u.olaylar.yayinla(kKagitOlayi, liste);
    return Yanit{liste};
  });
}

KomutSonucu renk_profilleri(Uygulama& u) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto liste = workspace::listColourProfiles(k);
    if (!liste) return common::Basarisiz{liste.hata()};
    json j = json::array();
    for (const auto& p : *liste) j.push_back(workspace::profil_json(p));
    return Yanit{j};
  });
}

// Picks several .icc / .icm files and adds them one by one; the failures together as
// "{file}: {message}" joined by " · ".
KomutSonucu renk_profili_ekle(Uygulama& u) {
  auto secilen = u.diyaloglar->dosyalari_ac("Renk profili ekle", DosyaSuzgeci{"ICC", {"icc", "icm"}});
  if (!secilen) return common::Basarisiz{secilen.hata()};
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    std::string hatalar;
    int eklenen = 0;
    for (const auto& yol : *secilen) {
      std::string ileti;
      std::error_code h;
      // The size is read first, so a file that cannot be read or is larger than kProfilSiniri is
      // refused without being opened.
      auto boy = std::filesystem::file_size(yol, h);
      if (h) {
        ileti = "Dosya okunamadı.";
      } else if (boy > workspace::kProfilSiniri) {
        ileti = workspace::kProfilBuyuk;
      } else {
        std::ifstream f(yol, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        auto p = workspace::addColourProfile(k, yol.filename().string(), s.str(), simdi());
        if (p)
          ++eklenen;
        else
          ileti = p.hata();
      }
      // Failures are joined in the order picked. For example, two failures give "a.icc: Dosya
      // okunamadı. · b.icm: …".
      if (!ileti.empty()) hatalar += (hatalar.empty() ? "" : " · ") + yol.filename().string() + ": " + ileti;
    }
    // The event goes out only when at least one profile was added. The answer gives the count and
    // the failures even when every file failed.
    if (eklenen) u.olaylar.yayinla(kProfilOlayi, nullptr);
    return Yanit{json{{"eklenen", eklenen}, {"hatalar", hatalar}}};
  });
}

KomutSonucu renk_profili_sil(Uygulama& u, const ProfilArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    if (auto s = workspace::deleteColourProfile(k, a.id); !s) return common::Basarisiz{s.hata()};
    u.olaylar.yayinla(kProfilOlayi, nullptr);
    return Yanit{nullptr};
  });
}

// The backup written through the save dialog; the empty text when the person cancels.
KomutSonucu yedek_al(Uygulama& u) {
  const std::int64_t an = simdi();
  auto hedef =
      u.diyaloglar->kaydet(onerilen_ad(workspace::yedek_adi(an), "kolvex.json"), DosyaSuzgeci{"JSON", {"json"}});
  if (!hedef) return common::Basarisiz{"Kayıt yeri kullanılamıyor: " + hedef.hata()};
  // A cancelled dialog answers with the empty text, and the library is not opened.
  if (!*hedef) return Yanit{json("")};
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    const std::string metin = workspace::makeBackup(k, an, std::nullopt);
    auto s = common::yerine_yaz(**hedef, [&](common::Dosya& d) { return d.yaz(metin); });
    if (!s) return common::Basarisiz{"Yedek kaydedilemedi: " + s.hata().message()};
    return Yanit{json(workspace::yedek_iletisi(k))};
  });
}

// A backup file picked and restored; the answer is the status text.
KomutSonucu yedekten_yukle(Uygulama& u) {
  auto secilen = u.diyaloglar->dosyalari_ac("Yedekten geri yükle", DosyaSuzgeci{"JSON", {"json"}});
  if (!secilen) return common::Basarisiz{secilen.hata()};
  // Picking nothing answers with the empty text. Only the first picked file is restored.
  if (secilen->empty()) return Yanit{json("")};
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto r = workspace::restoreBackup(k, secilen->front(), simdi());
    if (!r) return common::Basarisiz{r.hata()};
    // After a restore, the preferences, templates and paper lists are each announced; no profile
    // event is sent.
    u.olaylar.yayinla(kTercihOlayi, workspace::readPreferences(k));
    u.olaylar.yayinla(kSablonOlayi, nullptr);
    u.olaylar.yayinla(kKagitOlayi, kagit_listesi(k));
    return Yanit{json(r->durum())};
  });
}

}  // namespace kolvex::app
