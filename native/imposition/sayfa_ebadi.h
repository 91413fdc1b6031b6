// One page position's own size ("Seçili sayfanın ebadı"): what it shows, an edit of it stored as
// that position's copy override (`copyOverrides`), and the way back to the PDF's own size.
#pragma once

#include <optional>
#include <string>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "imposition/ayar.h"

namespace kolvex::imposition {

// Pages placed at their own sizes (a mixed-size job, or mode "none" with own sizes): the panel
// shows the selected page's size without being asked; otherwise only when the user applies a size
// to the selected page alone, and the first such edit pins the other pages to the job's size.
bool sayfa_ebadi_kendiliginden(const Ayar& a);

struct SayfaEbadi {
  double width = 0, height = 0, bleed = 0;
  bool fit = false;
};
// The size position `konum` is placed at now: its own geometry where pages keep their own sizes,
// else the job's. None for a blank entry.
std::optional<SayfaEbadi> sayfa_ebadi(const Ayar& a, int konum);

// An edit of `width`, `height`, `bleed` or `fit` (the keys of `degisen`) of position `konum`: the
// settings patch, or the message why it cannot be made. A new bleed keeps the outer size.
common::Sonuc<json> sayfa_ebadi_yamasi(const json& ayarlar, int konum, const json& degisen);

// "PDF’teki ölçüye dön (…)": when the position or its page carries an override of its size.
struct PdfOlcusu {
  std::string etiket;
  json yama;
};
std::optional<PdfOlcusu> pdf_olcusune_don(const json& ayarlar, const json& kaynak, int konum, common::Birim birim);

// The hint under the fields: for position `konum`, or (konum < 0) how to choose one.
std::string sayfa_ebadi_ipucu(int konum);

}  // namespace kolvex::imposition
