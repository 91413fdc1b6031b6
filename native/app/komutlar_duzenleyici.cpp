/*
 * Runs the job editor's commands. Each operation goes through editorle, which runs it inside
 * kutuphanede on the shared Duzenleyiciler and the library. editorle turns the returned state into
 * the reply, or its error into a failure. duzenleyicide is the entry point that other commands
 * share, and duzenle only forwards its parsed argument to it. Closing an editor does not use the
 * library.
 */
#include "app/komutlar_duzenleyici.h"

#include "app/duzenleyiciler.h"
#include "app/komutlar_duzen.h"
#include "app/komutlar_isler.h"
#include "app/uygulama.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// Runs an editor operation on the blocking pool: it reads and writes the job library.
template <class F>
KomutSonucu editorle(Uygulama& u, F is) {
  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    // The operation's result is moved into the reply as the editor's state.
    auto durum = is(*u.duzenleyiciler, k);
    if (!durum) return common::Basarisiz{durum.hata()};
    return Yanit{std::move(*durum)};
  });
}

}  // namespace

DuzenleArg DuzenleArg::oku(const Argumanlar& a) {
  // `kutu` stays empty unless the request has a "kutu" object.
  DuzenleArg s{a.metin("id"), DuzenIslemi::oku(Argumanlar(a.nesne("islem"))), std::nullopt, birim_secimli(a)};
  if (const json* k = a.nesne_secimli("kutu")) {
    Argumanlar kutu(*k);
    // "odak" is read as a number and truncated to int64; a missing "geriAl" counts as false.
    s.kutu = workspace::KutuGirdisi{kutu.metin("kutu"), static_cast<std::int64_t>(kutu.sayi("odak")),
                                    kutu.sayi("zaman"), kutu.mantik_secimli("geriAl").value_or(false)};
  }
  return s;
}

KomutSonucu duzenleyici_ac(Uygulama& u, const DuzenleyiciArg& a) {
  return editorle(u, [&](Duzenleyiciler& d, workspace::Kutuphane& k) { return d.ac(k, a.id); });
}

KomutSonucu duzenleyicide(Uygulama& u, const std::string& id, const DuzenIslemi& islem,
                          const std::optional<workspace::KutuGirdisi>& kutu, std::optional<common::Birim> birim) {
  return editorle(u, [&](Duzenleyiciler& d, workspace::Kutuphane& k) { return d.duzenle(k, id, islem, kutu, birim); });
}

KomutSonucu duzenle(Uygulama& u, const DuzenleArg& a) { return duzenleyicide(u, a.id, a.islem, a.kutu, a.birim); }

KomutSonucu geri_al(Uygulama& u, const DuzenleyiciArg& a) {
  return editorle(u, [&](Duzenleyiciler& d, workspace::Kutuphane& k) { return d.geri_al(k, a.id); });
}

KomutSonucu yinele(Uygulama& u, const DuzenleyiciArg& a) {
  return editorle(u, [&](Duzenleyiciler& d, workspace::Kutuphane& k) { return d.yinele(k, a.id); });
}

KomutSonucu duzenleyici_kapat(Uygulama& u, const KapatArg& a) {
  // Runs directly, outside the library call, with `unut` passed as given; the reply is null.
  u.duzenleyiciler->kapat(a.id, a.unut);
  return Yanit{nullptr};
}

}  // namespace kolvex::app
