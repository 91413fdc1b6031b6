// The jobs list's commands: the query of shown jobs, the list's stored choices, a job's thumbnail
// and the changes the list makes on several jobs at once (name, pin, delivered, due date, job
// information). Duplicating, deleting, saving the source PDFs and merging are the workflow's
// commands (komutlar_isler.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/komut.h"
#include "app/komutlar_isler.h"
#include "app/uygulama.h"
#include "workspace/is_listesi.h"

namespace kolvex::app {

struct IsListesiArg {
  workspace::ListeSorgusu sorgu;
  static IsListesiArg oku(const Argumanlar& a);
};
struct ListeAyariArg {
  std::optional<std::string> sira, gorunum;
  std::optional<bool> ipucuKapali;
  static ListeAyariArg oku(const Argumanlar& a) {
    return {a.metin_secimli("sira"), a.metin_secimli("gorunum"), a.mantik_secimli("ipucuKapali")};
  }
};
struct IsleriDegistirArg {
  std::vector<std::string> idler;
  workspace::BilgiDegisikligi degisiklik;
  std::optional<std::uint64_t> simdi;
  static IsleriDegistirArg oku(const Argumanlar& a);
};

KomutSonucu is_listesi(Uygulama& u, const IsListesiArg& a);
KomutSonucu is_listesi_ayari(Uygulama& u, const ListeAyariArg& a);
KomutSonucu is_kucuk_resmi(Uygulama& u, const IdArg& a);
KomutSonucu isleri_degistir(Uygulama& u, const IsleriDegistirArg& a);

}  // namespace kolvex::app
