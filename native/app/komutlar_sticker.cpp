/*
 * Runs the sticker layout for a job open in the editor and lets it be cancelled. sticker_diz
 * builds the engine's job from the editor's current settings and registers a cancel flag under the
 * job id in the application's shared map. It then computes while blocking, sending progress at a
 * limited rate. sticker_iptal sets that flag, and a new run of the same id sets the older run's
 * flag before it takes the slot.
 */
#include "app/komutlar_sticker.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/duzenleyiciler.h"
#include "compose/sticker_yasaklari.h"
#include "labels/sticker_isi.h"
#include "store/kaynak_depo.h"
#include "workspace/kutuphane.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// Progress is said at most this often, besides the first and the last.
constexpr auto kIlerlemeAraligi = std::chrono::milliseconds(100);

}  // namespace

labels::StickerIsi sticker_isi(const std::string& id, const std::filesystem::path& kaynak, nlohmann::json ayarlar) {
  labels::StickerIsi is;
  is.id = id;
  is.kaynak = kaynak;
  // The forbidden areas are worked out from the settings before those settings are moved into the
  // job.
  is.yasaklar = compose::sticker_yasaklari(ayarlar);
  is.ayarlar = std::move(ayarlar);
  return is;
}

StickerArg StickerArg::oku(const Argumanlar& a) { return {a.metin("id")}; }

KomutSonucu sticker_diz(Uygulama& u, const StickerArg& a) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  auto depo = store::klasor(*veri);
  if (!depo) return common::Basarisiz{depo.hata()};
  auto kaynak = store::kaynak_yolu(*depo, a.id);
  if (!kaynak) return common::Basarisiz{kaynak.hata()};
  auto kutuphane = u.kutuphane();
  if (!kutuphane) return common::Basarisiz{kutuphane.hata()};
  auto durum = u.duzenleyiciler->ac(**kutuphane, a.id);
  if (!durum) return common::Basarisiz{durum.hata()};

  // The settings are moved out of the editor's state, which is not used again after this.
  labels::StickerIsi is = sticker_isi(a.id, *kaynak, std::move((*durum)["ayarlar"]));

  auto iptal = std::make_shared<std::atomic<bool>>(false);
  {
    auto iptaller = u.stickerIptalleri.kilitle();
    if (!iptaller) return common::Basarisiz{iptaller.hata()};
    auto& yer = (**iptaller)[a.id];
    // An older run of the same job is told to stop before this run's flag takes its place.
    if (yer) yer->store(true);
    yer = iptal;
  }
  auto son = std::chrono::steady_clock::time_point{};
  auto ilerleme = [&](double oran, const std::string& metin) {
    const auto simdi = std::chrono::steady_clock::now();
    // Progress strictly between 0 and 1 is dropped when less than 100 ms have passed. Values of 0,
    // 1 and below 0 always go out, and a negative value is sent as null.
    if (oran > 0 && oran < 1 && simdi - son < kIlerlemeAraligi) return;
    son = simdi;
    u.olaylar.yayinla(kStickerOlayi, {{"id", a.id}, {"oran", oran < 0 ? json(nullptr) : json(oran)}, {"metin", metin}});
  };
  auto h = u.engelleyerek([&] { return u.sticker->hesapla(is, ilerleme, iptal.get()); }, "Sticker dizimi yapılamadı.");
  if (auto iptaller = u.stickerIptalleri.kilitle(); iptaller) {
    auto i = (**iptaller).find(a.id);
    // The entry is erased only if it still holds this run's flag, so a newer run that replaced it
    // keeps its entry. If the lock fails, the entry is left in place.
    if (i != (**iptaller).end() && i->second == iptal) (**iptaller).erase(i);
  }
  if (!h) return common::Basarisiz{h.hata()};
  return Yanit{labels::hesap_json(*h)};
}

KomutSonucu sticker_iptal(Uygulama& u, const StickerArg& a) {
  auto iptaller = u.stickerIptalleri.kilitle();
  if (!iptaller) return common::Basarisiz{iptaller.hata()};
  // Cancelling an id with nothing running does nothing and still answers null.
  if (auto i = (**iptaller).find(a.id); i != (**iptaller).end()) i->second->store(true);
  return Yanit{nullptr};
}

}  // namespace kolvex::app
