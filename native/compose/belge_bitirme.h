// Finishing a composed document after its last face: the notes about what the output leaves out,
// the optional-content configuration, the output intent, the document identifier and, for PDF/X-4,
// the Info dictionary and the XMP packet; then the catalog, the trailer and the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/sonuc.h"
#include "compose/cikti_amaci.h"
#include "compose/dizgi.h"
#include "compose/dizgi_kaynagi.h"
#include "pdf/belge.h"

namespace kolvex::compose {

struct Bitirme {
  pdf::Belge& belge;
  int kaynakNo = 0;
  DizgiKaynagi& kaynak;
  Notlar& notlar;
  std::int64_t an = 0;
  pdf::Ref agac;                    // the page tree, already written
  std::set<int> gorulen;            // source pages shown on the composed faces
  std::vector<std::size_t> yuzler;  // the composed faces
  bool kesim = false;
  std::optional<std::string> pdfx;  // the title, when PDF/X-4 is written
  std::optional<std::pair<CiktiAmaci, ProfilBilgisi>> profil;
  std::vector<pdf::Ref> katmanlar;  // the program's own groups (the job barcode's), shown
};

// The identification seed: title, time stamp, faces and kind joined by "|".
std::string kimlik_tohumu(const std::optional<std::string>& pdfx, std::int64_t an,
                          const std::vector<std::size_t>& yuzler, bool kesim);

common::Sonuc<std::string, pdf::Hata> belgeyi_bitir(Bitirme b);

}  // namespace kolvex::compose
