// The export of a job's print PDF ("PDF dışa aktar"), with the settings in force of the job's
// editor (opened from the library when it is not open): the command runs the whole flow on the
// blocking pool — layout, the files, the save dialog or the folder, parallel composition, writing
// — and reports progress as "disa_aktarim_ilerleme" events {oran, metin}.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/komut.h"
#include "compose/cikti_amaci.h"

namespace kolvex::app {

struct DisaAktarArg {
  std::string kimlik;  // the job: its source in the Source store, its settings those of its editor
  std::string ad;      // the job name
  int prova = 0;
  std::optional<double> splitEvery;
  bool pdfx4 = true, boyutKucult = true, profilSecili = false;
  std::optional<compose::CiktiAmaci> profil;  // `ciktiProfili` {ad, bayt (base64)}
  std::optional<double> an;
  static DisaAktarArg oku(const Argumanlar& a);
};

inline constexpr const char* kIlerlemeOlayi = "disa_aktarim_ilerleme";

KomutSonucu pdf_disa_aktar(Uygulama& u, const DisaAktarArg& a);

}  // namespace kolvex::app
