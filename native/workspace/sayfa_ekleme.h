// Pages of other PDFs added to a stored job. The job's PDF and the new files are merged into one,
// written through the store's partial file and renamed over the old one, so the stored PDF is
// whole at every moment and its existing pages keep their numbers. The merged PDF is read again
// into the job's source record and stored with the job; the settings are not touched here: the
// page list takes the new pages as an edit of the open editor, which reads the changed source
// because the job's revision moved on.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/birlestirme.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

struct EklenenSayfalar {
  int ilk = 0;   // the first new source page, 1-based
  int adet = 0;  // how many pages came
};

// The job's stored PDF changed: it is read again into the job's source record, which is stored
// with the job (settings stored meanwhile by the editor are kept). `kucukResim`: the first page's
// thumbnail is made again, else the old one stays. The stored job is answered.
common::Sonuc<nlohmann::json> kaynagi_yenile(Kutuphane& k, const std::string& id, bool kucukResim);

// A file that cannot be read stops it with its own sentence ("{ad} okunamadı: …") and leaves the
// job as it was.
common::Sonuc<EklenenSayfalar> pdf_sayfalari_ekle(Kutuphane& k, const std::string& id,
                                                  const std::vector<BirlestirilecekPdf>& pdfler,
                                                  const BirlestirmeDinleyici& dinleyici);

}  // namespace kolvex::workspace
