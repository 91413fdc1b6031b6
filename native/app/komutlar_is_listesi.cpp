/*
 * Runs the jobs list's commands. The requests are parsed here: unknown filter or sort names and
 * blank names are refused with ArgumanHatasi before any work. The job-info object is rebuilt from
 * a fixed set of keys. Each command then makes one workspace call inside kutuphanede and returns
 * its result or its error.
 */
#include "app/komutlar_is_listesi.h"

#include <algorithm>

#include "workspace/kayit.h"

namespace kolvex::app {

using nlohmann::json;
using workspace::Kutuphane;

IsListesiArg IsListesiArg::oku(const Argumanlar& a) {
  IsListesiArg s;
  // A missing search text counts as empty.
  s.sorgu.arama = a.metin_secimli("arama").value_or("");
  if (auto f = a.metin_secimli("suzgec")) {
    // An unknown filter name rejects the whole request; a missing one leaves the query's default.
    auto suzgec = workspace::suzgec_oku(*f);
    if (!suzgec) throw ArgumanHatasi("field `suzgec`: expected \"tum\", \"bugun\", \"gec\", \"hafta\" or \"sabit\"");
    s.sorgu.suzgec = *suzgec;
  }
  if (auto sira = a.metin_secimli("sira")) {
    s.sorgu.sira = workspace::sira_oku(*sira);
    if (!s.sorgu.sira) throw ArgumanHatasi("field `sira`: expected \"duzenleme\", \"teslim\", \"ad\" or \"eklenme\"");
  }
  // A missing "simdi" is passed as 0.
  s.sorgu.simdi = static_cast<std::int64_t>(a.u64_secimli("simdi").value_or(0));
  if (auto bas = a.u32_secimli("bas")) s.sorgu.bas = *bas;
  // A larger count is cut down to kEnCokPencere, not refused.
  if (auto adet = a.u32_secimli("adet")) s.sorgu.adet = std::min<std::size_t>(*adet, workspace::kEnCokPencere);
  return s;
}

IsleriDegistirArg IsleriDegistirArg::oku(const Argumanlar& a) {
  // "simdi" stays optional and is filled with the current time when the change runs.
  IsleriDegistirArg s{a.metinler("idler"), {}, a.u64_secimli("simdi")};
  auto& d = s.degisiklik;
  d.sabit = a.mantik_secimli("sabit");
  d.teslimEdildi = a.mantik_secimli("teslimEdildi");
  d.teslim = a.metin_secimli("teslim");
  d.ad = a.metin_secimli("ad");
  if (const json* info = a.nesne_secimli("info")) {
    Argumanlar b(*info);
    // Only these six keys are kept, and each missing one becomes empty text, so a sent info object
    // sets all six fields and other keys are dropped.
    json bilgi = json::object();
    for (const char* k : {"customer", "reference", "notes", "kagit", "makine", "teslim"})
      bilgi[k] = b.metin_secimli(k).value_or("");
    d.info = std::move(bilgi);
  }
  if (d.ad) {
    // Spaces, tabs, CR and LF are trimmed from both ends: "  Afiş\n" becomes "Afiş". A name of
    // only these characters ends up empty and is refused.
    std::string kirpik = *d.ad;
    kirpik.erase(0, kirpik.find_first_not_of(" \t\r\n"));
    kirpik.erase(kirpik.find_last_not_of(" \t\r\n") + 1);
    if (kirpik.empty()) throw ArgumanHatasi("field `ad`: expected a name");
    d.ad = kirpik;
  }
  return s;
}

KomutSonucu is_listesi(Uygulama& u, const IsListesiArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto liste = workspace::isleri_sorgula(k, a.sorgu);
    if (!liste) return common::Basarisiz{liste.hata()};
    return Yanit{std::move(*liste)};
  });
}

KomutSonucu is_listesi_ayari(Uygulama& u, const ListeAyariArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto s = workspace::liste_ayarini_yaz(k, a.sira, a.gorunum, a.ipucuKapali);
    if (!s) return common::Basarisiz{s.hata()};
    return Yanit{nullptr};
  });
}

KomutSonucu is_kucuk_resmi(Uygulama& u, const IdArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto r = workspace::kucuk_resmi_oku(k, a.id);
    if (!r) return common::Basarisiz{r.hata()};
    // A job without a thumbnail gives null, not a failure.
    return Yanit{*r ? json{{"adres", **r}} : json(nullptr)};
  });
}

KomutSonucu isleri_degistir(Uygulama& u, const IsleriDegistirArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    // The request's time is used when given, otherwise the current time in ms.
    std::int64_t simdi = a.simdi ? static_cast<std::int64_t>(*a.simdi) : workspace::simdi_ms();
    auto c = workspace::isleri_degistir(k, a.idler, a.degisiklik, simdi);
    if (!c) return common::Basarisiz{c.hata()};
    return Yanit{json{{"isler", c->isler}, {"bildirim", c->bildirim}}};
  });
}

}  // namespace kolvex::app
