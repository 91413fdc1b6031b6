// The export of a job's print PDF ("PDF dışa aktar"): the command runs the whole flow on the
// blocking pool — layout, the files, the save dialog or the folder, parallel composition, writing
// — and reports progress as "disa_aktarim_ilerleme" events {oran, metin}.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/komut.h"
#include "imposition/cikti_amaci.h"

namespace kolvex::kopru {

struct DisaAktarArg {
  std::string kimlik;                    // the job, whose source is in the Source store
  const nlohmann::json* ayarlar = nullptr;  // layout settings with pageGeometries
  std::string ad;                        // the job name
  int prova = 0;
  std::optional<double> splitEvery;
  bool pdfx4 = true, boyutKucult = true, profilSecili = false;
  std::optional<dizgi::CiktiAmaci> profil;  // `ciktiProfili` {ad, bayt (base64)}
  std::optional<double> an;
  static DisaAktarArg oku(const Argumanlar& a);
};

inline constexpr const char* kIlerlemeOlayi = "disa_aktarim_ilerleme";

KomutSonucu pdf_disa_aktar(Uygulama& u, const DisaAktarArg& a);

}  // namespace kolvex::kopru
