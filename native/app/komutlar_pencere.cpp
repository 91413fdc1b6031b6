/*
 * Shell commands that act on the application's window or its native dialogs. Window actions go
 * through pencereyle, which fails with "Pencere yok." when there is no window and otherwise runs
 * the action and answers null. Argument checks come before it, so bad input is refused even when
 * no window exists.
 */
#include "app/komutlar_pencere.h"

#include <algorithm>

#include "app/uygulama.h"

namespace kolvex::app {

namespace {

constexpr const char* kPencereYok = "Pencere yok.";

template <class F>
KomutSonucu pencereyle(Uygulama& u, F is) {
  if (!u.pencere) return common::Basarisiz{kPencereYok};
  is(*u.pencere);
  return Yanit{nullptr};
}

}  // namespace

KomutSonucu pencere_basligi(Uygulama& u, const BaslikArg& a) {
  return pencereyle(u, [&](Pencere& p) { p.baslik(a.baslik); });
}

KomutSonucu pencere_ilerlemesi(Uygulama& u, const IlerlemeArg& a) {
  return pencereyle(u, [&](Pencere& p) {
    // A missing percentage clears the progress. A given one is capped at 100, so 250 shows as 100.
    p.ilerleme(a.yuzde ? std::optional<unsigned>(std::min<std::uint32_t>(*a.yuzde, 100)) : std::nullopt);
  });
}

KomutSonucu pencere_dikkat(Uygulama& u) {
  return pencereyle(u, [](Pencere& p) { p.dikkat(); });
}

KomutSonucu pencere_kapatma_onayi(Uygulama& u, const AcikArg& a) {
  return pencereyle(u, [&](Pencere& p) { p.kapatmayi_yakala(a.acik); });
}

KomutSonucu pencere_kapat(Uygulama& u) {
  return pencereyle(u, [](Pencere& p) { p.kapat(); });
}

KomutSonucu pencere_yakinligi(Uygulama& u, const OranArg& a) {
  // The range is written as a negated test, so a NaN ratio, which fails both comparisons, is
  // refused as well. For example, 0.2 and 6 fail, and 0.25 and 5 pass.
  if (!(a.oran >= 0.25 && a.oran <= 5)) return common::Basarisiz{"Geçersiz yakınlaştırma oranı."};
  return pencereyle(u, [&](Pencere& p) { p.yakinlik(a.oran); });
}

KomutSonucu baglanti_ac(Uygulama& u, const AdresArg& a) {
  // Only web and mail addresses: a page must not start local programs or open local files.
  const auto& s = a.adres;
  if (!(s.starts_with("https://") || s.starts_with("http://") || s.starts_with("mailto:"))) {
    return common::Basarisiz{"Bu bağlantı açılamaz."};
  }
  return pencereyle(u, [&](Pencere& p) { p.baglanti_ac(s); });
}

KomutSonucu mesaj_goster(Uygulama& u, const DiyalogArg& a) {
  auto s = u.diyaloglar->mesaj(a.baslik, a.metin);
  // Dialog failures are prefixed with a text of their own, so the caller can tell them apart from
  // window errors.
  if (!s) return common::Basarisiz{"İleti gösterilemedi: " + s.hata()};
  return Yanit{nullptr};
}

KomutSonucu onay_sor(Uygulama& u, const DiyalogArg& a) {
  auto s = u.diyaloglar->onayla(a.baslik, a.metin);
  if (!s) return common::Basarisiz{"Soru gösterilemedi: " + s.hata()};
  return Yanit{nlohmann::json(*s)};
}

}  // namespace kolvex::app
