// The export of a job's print PDF: the layout, the files it is divided into (a proof, signatures,
// intervals, or one file), the output intent and PDF/X decision, parallel composition of the parts
// on a pool of threads (one thread when the pool fails), each part written as soon as it is ready,
// progress, and the message shown at the end. The bridge and the command line run the same flow;
// only where files go (`DisaHedef`) differs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "compose/cikti_amaci.h"
#include "compose/dizgi.h"
#include "imposition/ayarlar.h"

namespace kolvex::compose {

namespace fs = std::filesystem;

struct DisaAktarimGirdisi {
  fs::path kaynak;                   // the source PDF
  json ayarlar;                      // the job's layout settings, with `pageGeometries`
  std::string ad;                    // the job name; ".pdf" at its end is dropped
  int prova = 0;                     // a proof of the first n sheets; 0 for the whole job
  std::optional<double> splitEvery;  // the interval chosen in the dialog (else the settings')
  bool pdfx4 = true;                 // preference `pdfx4`
  bool boyutKucult = false;          // preference `boyutKucult`
  bool profilSecili = false;         // `ciktiProfili` names a profile …
  std::optional<CiktiAmaci> profil;  // … and this is it, when this computer has it
  std::int64_t an = 0;               // time stamp, milliseconds
  unsigned isciSiniri = 0;           // at most this many threads (0: as cores and memory allow)
};

// Where the files go. A single file is asked for by name; several go into one folder asked for
// once. No path means the user cancelled.
class DisaHedef {
 public:
  virtual ~DisaHedef() = default;
  virtual common::Sonuc<std::optional<fs::path>> dosya(const std::string& ad) = 0;
  virtual common::Sonuc<std::optional<fs::path>> klasor(const std::string& ad) = 0;
};

struct DisaAktarimSonucu {
  bool kaydedildi = false;  // false: cancelled before anything was written
  std::string ileti;        // the success message with the size report
  std::string rapor;        // the size report alone, for the dialog's "Son kayıt"
  std::vector<std::string> notlar;
  std::vector<fs::path> dosyalar;
  std::uint64_t bayt = 0;
};

// Progress: the share of faces done (0 … 1) and the status text.
using DisaIlerleme = std::function<void(double oran, const std::string& metin)>;

// How many threads compose `parca` parts of a source of `kaynakBayti` bytes: bounded by the cores
// (one left for the rest of the program) and by about 3 × source + 150 MiB of memory each.
unsigned isci_sayisi(std::size_t parca, std::uint64_t kaynakBayti, unsigned enCok = 0);

// Sizes as the report shows them: whole MB from 10 MiB, one decimal from 1 MiB, else KB.
std::string boyut_metni(std::uint64_t bayt);

common::Sonuc<DisaAktarimSonucu, DizgiHatasi> disa_aktar(const DisaAktarimGirdisi& g, DisaHedef& hedef,
                                                         const DisaIlerleme& ilerleme = nullptr);

}  // namespace kolvex::compose
