// The job editor's commands: the page sends edits to an open editor and mirrors the state that
// comes back (duzenleyiciler.h). The settings are never sent whole to be stored.
#pragma once

#include <optional>
#include <string>

#include "app/duzen_islemi.h"
#include "app/komut.h"
#include "common/uzunluk.h"
#include "workspace/gecmis.h"

namespace kolvex::app {

struct DuzenleyiciArg {
  std::string id;
  static DuzenleyiciArg oku(const Argumanlar& a) { return {a.metin("id")}; }
};
struct DuzenleArg {
  std::string id;
  DuzenIslemi islem;
  std::optional<workspace::KutuGirdisi> kutu;  // the edit was typed into this text box
  std::optional<common::Birim> birim;
  static DuzenleArg oku(const Argumanlar& a);
};
struct KapatArg {
  std::string id;
  bool unut;
  static KapatArg oku(const Argumanlar& a) { return {a.metin("id"), a.mantik("unut")}; }
};

// One edit of the open editor of job `id`, as `duzenle` makes it; for the commands of other areas
// whose edit arrives in another form (an imported file).
KomutSonucu duzenleyicide(Uygulama& u, const std::string& id, const DuzenIslemi& islem,
                          const std::optional<workspace::KutuGirdisi>& kutu, std::optional<common::Birim> birim);

KomutSonucu duzenleyici_ac(Uygulama& u, const DuzenleyiciArg& a);
KomutSonucu duzenle(Uygulama& u, const DuzenleArg& a);
KomutSonucu geri_al(Uygulama& u, const DuzenleyiciArg& a);
KomutSonucu yinele(Uygulama& u, const DuzenleyiciArg& a);
KomutSonucu duzenleyici_kapat(Uygulama& u, const KapatArg& a);

}  // namespace kolvex::app
