// The variable fields of an export: the checks made before anything is drawn (data and
// references, stray "$" words, boxes outside the cut, fonts, missing letters, empty and failing
// barcodes), the barcodes prepared once, then the fields drawn into every cell with a record and
// the text that spills reported when the faces are done.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "compose/alan_cizimi.h"
#include "compose/dizgi.h"
#include "imposition/yuz.h"
#include "pdf/belge.h"
#include "pdf/icerik.h"
#include "vdp/kayit_degerleri.h"

namespace kolvex::compose {

class AlanDizgisi {
 public:
  // Nothing when the job prints no fields; the failure is the first stop message.
  static common::Sonuc<std::unique_ptr<AlanDizgisi>> hazirla(const nlohmann::json& ayarlar,
                                                             const imposition::YuzListesi& liste,
                                                             std::span<const std::size_t> yuzler, Notlar& notlar,
                                                             pdf::Belge& belge);
  // The fields of the cell's record onto a face `yuk` mm high.
  void hucre(pdf::Icerik& ic, const imposition::Hucre& h, double yuk, bool arka);
  // The fonts for the resources of every page.
  std::string yazi_kaynaklari() const { return yazilar_.kaynaklar(); }
  // After the last face: what failed or spilled while drawing (stop or note), then the fonts.
  common::Sonuc<void> bitir(Notlar& notlar);

  explicit AlanDizgisi(pdf::Belge& belge) : yazilar_(belge) {}

 private:
  vdp::KayitDegerleri degerler(int kopya) const;

  vdp::Vdp vdp_;
  vdp::KayitBaglami baglam_;
  std::vector<vdp::Alan> alanlar_;
  std::vector<std::string> sutunlar_;
  AlanYazilari yazilar_;
  vdp::BarkodHaritasi barkodlar_;
  std::vector<std::string> hatalar_;
  struct Tasmalar {
    std::vector<long long> kesim, kutu, kucuk;
  };
  std::vector<Tasmalar> tasmalar_;  // per field
};

}  // namespace kolvex::compose
